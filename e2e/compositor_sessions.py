"""Private Wayland compositors for running the real window natively: sway and
mutter on their headless backends (mutter also nested in a private Xvfb, for
its pointer and its pixels), kwin on its virtual one, each in a folder of its
own and cleaned up on exit. The game runs as the calling user; sway refuses to run as root,
so for root it runs as the user nobody, and the game reaches its socket by
its full path. Standard library only."""

import json
import os
import pwd
import re
import shutil
import subprocess
import tempfile

from dbus_client import Bus, BusError
from xsession import Session, XSession, wait_for


class CompositorSession(Session):
    """What the matrix and WaylandGame need of a compositor: env for the game,
    runtime for its logs, x for a nested X display (none here)."""

    name = ""
    x = None
    bus = None  # a session bus of the compositor's own, where it needs one

    def __init__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix=f"flumox-{self.name}-")
        os.chmod(self.runtime.name, 0o700)
        self.compositor = None
        self.env = None
        self.log_path = os.path.join(self.runtime.name, f"{self.name}.log")

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()[-800:]

    def game_env(self, socket):
        """The game's environment: its own runtime folder and home, the
        compositor's socket, the client's protocol log on its error output."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name, HOME=self.runtime.name, WAYLAND_DISPLAY=socket,
                   QT_QPA_PLATFORM="wayland", FLUMOX_BENCH_STARTUP="1", WAYLAND_DEBUG="client")
        for variable in ("DISPLAY", "QT_SCALE_FACTOR", "QT_FONT_DPI", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(variable, None)
        return env

    def _watch(self, what, probe, seconds=30):
        def ready():
            if self.compositor.poll() is not None:
                raise RuntimeError(f"{self.name} ended at start: " + self.log())
            return probe()
        return wait_for(what, ready, seconds=seconds)

    def _start_bus(self, env):
        """A session bus of the compositor's own; its address goes into env."""
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()

    def close(self):
        try:
            if self.compositor and self.compositor.poll() is None:
                self.compositor.terminate()
                try:
                    self.compositor.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    self.compositor.kill()
                    self.compositor.wait()
        finally:
            bus, self.bus = self.bus, None
            if bus and bus.poll() is None:
                bus.terminate()
                bus.wait(timeout=5)
            self.runtime.cleanup()


def sway_user():
    """The command prefix that runs sway as someone other than root, or None
    when that cannot be done."""
    if os.geteuid() != 0:
        return []
    if shutil.which("setpriv") is None:
        return None
    try:
        nobody = pwd.getpwnam("nobody")
    except KeyError:
        return None
    return ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]


class SwaySession(CompositorSession):
    """sway on its headless backend with one output of `size` at `scale`;
    every window floats with its title bar, as a dialog-like game's does."""

    name = "sway"

    def __init__(self, scale=1, size=(1280, 1024)):
        super().__init__()
        self.scale = scale
        self.size = size

    def _start(self):
        prefix = sway_user()
        # sway's own folder, the user's it runs as.
        self.sway_dir = os.path.join(self.runtime.name, "sway")
        os.mkdir(self.sway_dir, 0o700)
        if prefix:
            os.chmod(self.runtime.name, 0o711)
            nobody = pwd.getpwnam("nobody")
            os.chown(self.sway_dir, nobody.pw_uid, nobody.pw_gid)
        config = os.path.join(self.runtime.name, "sway.config")
        with open(config, "w") as text:
            text.write(f"output HEADLESS-1 resolution {self.size[0]}x{self.size[1]} scale {self.scale}\n"
                       "xwayland disable\n"
                       "default_floating_border normal\n"
                       "for_window [app_id=\".*\"] floating enable\n")
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.sway_dir,
               "XDG_RUNTIME_DIR": self.sway_dir, "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
               "WLR_RENDERER": "pixman"}
        with open(self.log_path, "w") as log:
            self.compositor = subprocess.Popen(prefix + ["sway", "--config", config], env=env, stdout=log,
                                               stderr=subprocess.STDOUT, cwd=self.sway_dir)

        def sockets():
            names = os.listdir(self.sway_dir)
            wayland = [name for name in names if re.fullmatch(r"wayland-\d+", name)]
            ipc = [name for name in names if name.startswith("sway-ipc.")]
            return wayland and ipc and (wayland[0], ipc[0])
        wayland, ipc = self._watch("sway's sockets", sockets)
        self.ipc = os.path.join(self.sway_dir, ipc)
        self.env = self.game_env(os.path.join(self.sway_dir, wayland))

    def msg(self, *command, kind=None):
        """swaymsg's answer, as JSON."""
        args = ["swaymsg", "-s", self.ipc, "-r"] + (["-t", kind] if kind else []) + [" ".join(command)] * bool(command)
        return json.loads(subprocess.run(args, capture_output=True, text=True, timeout=10).stdout or "null")

    def view(self, pid):
        """The game's window in sway's tree: its node, or None."""
        def walk(node):
            if node.get("pid") == pid:
                return node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = walk(child)
                if found:
                    return found
            return None
        return walk(self.msg(kind="get_tree"))

    def on_game(self, pid, command):
        return self.msg(f"[pid={pid}] {command}")

    def pixel(self, x, y):
        """The colour at a point of the output, in logical pixels."""
        shot = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} 1x1", "-"], env=self.grim_env(),
                              capture_output=True, timeout=10).stdout
        return tuple(shot[-3:])

    def grim_env(self):
        return dict(self.env, WAYLAND_DEBUG="")


# mutter's keys for the states, as X keysyms: Super and a letter.
SUPER = 0xFFEB
MAXIMIZE_KEY, UNMAXIMIZE_KEY, FULL_SCREEN_KEY = "<Super>m", "<Super>n", "<Super>f"
KEYSYMS = {"<Super>m": ord("m"), "<Super>n": ord("n"), "<Super>f": ord("f")}


class MutterSession(CompositorSession):
    """mutter headless with one virtual monitor, on a private session bus;
    or, nested, as a window of that size on a private Xvfb, where xdotool
    moves and presses its pointer and the window shows its output."""

    name = "mutter"

    def __init__(self, size=(1280, 1024), nested=False):
        super().__init__()
        self.size = size
        self.nested = nested

    def _start(self):
        socket = "wayland-flumox-mutter"
        # Its settings from a file of its own: full screen has no key unless given one.
        settings = os.path.join(self.runtime.name, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/desktop/wm/keybindings]\n"
                          f"toggle-fullscreen=['{FULL_SCREEN_KEY}']\nmaximize=['{MAXIMIZE_KEY}']\n"
                          f"unmaximize=['{UNMAXIMIZE_KEY}']\n")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name, HOME=self.runtime.name, GSETTINGS_BACKEND="keyfile",
                   XDG_CONFIG_HOME=os.path.join(self.runtime.name, "config"))
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(variable, None)
        if self.nested:
            self.x = XSession(screen=f"{self.size[0]}x{self.size[1]}x24", window_manager=False).__enter__()
            # Nested, mutter's one monitor takes its size from here.
            env.update(DISPLAY=self.x.env["DISPLAY"], MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.size[0]}x{self.size[1]}")
            backend = ["--nested"]
        else:
            backend = ["--headless", "--virtual-monitor", f"{self.size[0]}x{self.size[1]}"]
        # A session bus of its own, which mutter needs to start.
        self._start_bus(env)
        self.bus_env = env
        with open(self.log_path, "w") as log:
            self.compositor = subprocess.Popen(
                ["mutter"] + backend + ["--wayland", "--no-x11", f"--wayland-display={socket}"], env=env, stdout=log,
                stderr=subprocess.STDOUT)
        self._watch("mutter's socket", lambda: os.path.exists(os.path.join(self.runtime.name, socket)))
        self._watch("mutter's monitor", lambda: "Using Wayland display name" in self.log())
        self.env = self.game_env(socket)
        if self.nested:
            self.window = self._watch("mutter's window", self._output_window)
        # Keys come through a remote-desktop session, which lives as long as
        # the bus connection that made it.
        self.keyboard = Bus(env["DBUS_SESSION_BUS_ADDRESS"])
        desktop = "org.gnome.Mutter.RemoteDesktop"

        def session():
            try:
                return self.keyboard.call(desktop, "/org/gnome/Mutter/RemoteDesktop", desktop, "CreateSession")
            except BusError:  # not on the bus yet
                return None
        self.remote = self._watch("mutter's remote desktop", session)
        self.keyboard.call(desktop, self.remote, desktop + ".Session", "Start")

    def press(self, combination):
        """Presses and lets go a key of KEYSYMS with Super, as a player does."""
        desktop = "org.gnome.Mutter.RemoteDesktop"
        for keysym, down in ((SUPER, True), (KEYSYMS[combination], True), (KEYSYMS[combination], False),
                             (SUPER, False)):
            self.keyboard.call(desktop, self.remote, desktop + ".Session", "NotifyKeyboardKeysym", "ub", keysym, down)

    def _output_window(self):
        for line in self.x.run(["xwininfo", "-root", "-children"]).stdout.splitlines():
            if line.strip().endswith(f"{self.size[0]}x{self.size[1]}+0+0  +0+0") and '"mutter"' in line:
                return line.split()[0]
        return None

    def move(self, x, y, lead=1):
        """The pointer to a point of the output. Measured: nested mutter
        tells a window of no absolute move after the pointer comes on it
        until a relative one comes; the last `lead` pixels of each move,
        across and down, are one."""
        self.x.xdotool("mousemove", "--window", self.window, x - lead, y - lead, "mousemove_relative", "--sync",
                       lead, lead)

    def pixel(self, x, y):
        """The colour at a point of the output, from the window that shows it."""
        return tuple(self.x.run(["import", "-window", self.window, "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                                text=False).stdout[:3])

    def set_scale(self, scale):
        """The virtual monitor's scale, through mutter's display configuration."""
        config = "org.gnome.Mutter.DisplayConfig"
        path = "/org/gnome/Mutter/DisplayConfig"
        serial = self.keyboard.call(config, path, config, "GetCurrentState")
        mode = f"{self.size[0]}x{self.size[1]}@60.000"
        self.keyboard.call(config, path, config, "ApplyMonitorsConfig", "uua(iiduba(ssa{sv}))a{sv}", serial,
                           1, [(0, 0, float(scale), 0, True, [("Meta-0", mode, {})])], {})

    def close(self):
        keyboard, self.keyboard = getattr(self, "keyboard", None), None
        if keyboard:
            keyboard.close()
        try:
            super().close()
        finally:
            x, self.x = self.x, None
            if x:
                x.close()


def kwin_program(folder):
    """The kwin_wayland to run: the installed one, or a copy of it in folder
    without its file capability. Debian gives it cap_sys_resource, and where
    that capability is outside the bounding set (a container's), the kernel
    refuses to start the program at all; it only raises limits with it."""
    program = shutil.which("kwin_wayland")
    try:
        os.getxattr(program, "security.capability")
    except OSError:
        return program
    with open("/proc/self/status") as status:
        bounding = next(int(line.split()[1], 16) for line in status if line.startswith("CapBnd:"))
    if bounding & (1 << 24):  # CAP_SYS_RESOURCE
        return program
    copy = os.path.join(folder, "kwin_wayland")
    shutil.copyfile(program, copy)
    os.chmod(copy, 0o755)
    return copy


class KWinSession(CompositorSession):
    """kwin_wayland on its virtual backend with one output of `size` at
    `scale`, on a private session bus, with a home and settings of its own.
    KWin's own scripts act on windows as its menus and keys do, and say
    where a window stands."""

    name = "kwin"

    def __init__(self, size=(1280, 1024), scale=1):
        super().__init__()
        self.size = size
        self.scale = scale
        self.scripts = 0

    def _start(self):
        socket = "wayland-flumox-kwin"
        home = os.path.join(self.runtime.name, "home")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        # No animations to wait for. (The title bar is kwin's default,
        # Breeze's, from kwin-style-breeze: without it kwin draws none.)
        with open(os.path.join(config, "kdeglobals"), "w") as rc:
            rc.write("[KDE]\nAnimationDurationFactor=0\n")
        # kwin is a Qt program itself: nothing of the game's Qt settings or
        # of the caller's session reaches it.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "XDG_RUNTIME_DIR": self.runtime.name,
               "XDG_CONFIG_HOME": config, "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache"), "LC_ALL": "C.UTF-8",
               "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1", "QT_LOGGING_RULES": "kwin_scripting.debug=true"}
        self._start_bus(env)
        self.kwin_env, self.socket = env, socket
        with open(self.log_path, "w") as log:
            self.compositor = subprocess.Popen(
                [kwin_program(self.runtime.name), "--virtual", "--socket", socket, "--width", str(self.size[0]),
                 "--height", str(self.size[1]), "--scale", str(self.scale), "--no-lockscreen",
                 "--no-global-shortcuts", "--no-kactivities"], env=env, stdout=log, stderr=subprocess.STDOUT, cwd=home)
        self._watch("kwin's socket", lambda: os.path.exists(os.path.join(self.runtime.name, socket)))
        self.control = Bus(env["DBUS_SESSION_BUS_ADDRESS"])

        def scripting():
            try:
                return "org.kde.kwin.Scripting" in self.control.call(
                    "org.kde.KWin", "/Scripting", "org.freedesktop.DBus.Introspectable", "Introspect")
            except BusError:  # not on the bus yet
                return None
        self._watch("kwin's scripting", scripting)
        self.env = self.game_env(socket)

    def full_log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def script(self, source, answer=True):
        """Runs a KWin script; with answer, what it gave answer() last
        (its print() lands in kwin's log), read from JSON."""
        self.scripts += 1
        name = f"flumox-{self.scripts}"
        path = os.path.join(self.runtime.name, name + ".js")
        marker = f"FLUMOX-{self.scripts}:"
        with open(path, "w") as text:
            text.write(f"function answer(value) {{ print('{marker}' + JSON.stringify(value)); }}\n{source}\n")
        number = self.control.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript", "ss",
                                   path, name)
        try:
            self.control.call("org.kde.KWin", f"/{number}", "org.kde.kwin.Script", "run")
            if not answer:
                return None
            def printed():
                log = self.full_log()
                failed = re.search(re.escape(path) + r":\d+: error: .*", log)
                if failed:
                    raise RuntimeError(f"kwin's script: {failed[0]}")
                return re.findall(re.escape(marker) + r"(.*)", log)
            found = wait_for(f"kwin's script {name}", printed)
            return json.loads(found[-1])
        finally:
            self.control.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript", "s", name)

    def pixel(self, x, y):
        """The colour at a point of the output, in logical pixels, from
        KWin's own screenshot of that point (read from a pipe it writes)."""
        shots = "org.kde.KWin.ScreenShot2"
        reading, writing = os.pipe()
        try:
            self.control.call("org.kde.KWin", "/org/kde/KWin/ScreenShot2", shots, "CaptureArea", "iiuua{sv}h",
                              x, y, 1, 1, {}, writing)
            os.close(writing)
            writing = None
            data = b""
            while chunk := os.read(reading, 4096):
                data += chunk
        finally:
            os.close(reading)
            if writing is not None:
                os.close(writing)
        # A 32-bit image in memory order: blue, green, red, alpha.
        return tuple(data[2::-1]) if len(data) >= 4 else None

    def set_scale(self, scale):
        """The output's scale, as the display settings set it: kscreen-doctor
        over KDE's output management, its backend started on kwin's bus."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.kwin_env["HOME"],
               "XDG_RUNTIME_DIR": self.runtime.name, "XDG_CONFIG_HOME": self.kwin_env["XDG_CONFIG_HOME"],
               "WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland", "LC_ALL": "C.UTF-8",
               "DBUS_SESSION_BUS_ADDRESS": self.kwin_env["DBUS_SESSION_BUS_ADDRESS"]}
        # The virtual backend's one output.
        done = subprocess.run(["kscreen-doctor", f"output.Virtual-0.scale.{scale}"], env=env,
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError(f"kscreen-doctor: status {done.returncode}: {done.stderr[-400:]}")

    def close(self):
        control, self.control = getattr(self, "control", None), None
        if control:
            control.close()
        super().close()

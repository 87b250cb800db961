"""A private Wayland compositor for running the real window natively on
Wayland: weston on its headless backend (no input), or on its X11 backend
inside a private Xvfb, where xdotool types into weston's window and weston
passes the keys on to the focused client. Standard library only."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import time

from xsession import Session, Timeout, XSession, wait_for

# Weston's own key bindings (its "binding modifier" is the Super key).
MAXIMIZE = "super+shift+m"
FULLSCREEN = "super+shift+f"


def wayland_missing():
    """What running the game natively on Wayland needs and is not installed."""
    missing = [tool for tool in ("weston",) if shutil.which(tool) is None]
    plugin_dirs = [os.path.join(path, "platforms") for path in os.environ.get("QT_PLUGIN_PATH", "").split(":") if path]
    plugin_dirs += glob.glob("/usr/lib/*/qt6/plugins/platforms") + ["/usr/lib/qt6/plugins/platforms"]
    if not any(glob.glob(os.path.join(folder, "libqwayland-generic.so")) for folder in plugin_dirs):
        missing.append("qt6-wayland")
    return missing


def pointer_places(game):
    """The pointer's places on the game's surface, in the surface's own
    coordinates, as its protocol log tells them: newest last."""
    return re.findall(r"wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), ([\d.]+), ([\d.]+)\)",
                      game.errors())


class WestonSession(Session):
    """weston with the given backend ("headless" or "x11") and shell
    ("desktop" or "kiosk", which makes every window full screen)."""

    def __init__(self, backend="headless", shell="desktop", size=(1024, 768), xwayland=False):
        self.backend = backend
        self.shell = shell
        self.size = size
        self.xwayland = xwayland
        self.runtime = tempfile.TemporaryDirectory(prefix="flumox-wl-")
        self.x = None
        self.compositor = None
        self.env = None

    def _start(self):
        os.chmod(self.runtime.name, 0o700)
        if self.backend == "x11":
            self.x = XSession(window_manager=False).__enter__()
        self._start_compositor()

    def _start_compositor(self):
        socket = "wayland-flumox"
        env = dict(self.x.env if self.x else os.environ, XDG_RUNTIME_DIR=self.runtime.name)
        # No key repeat: a loaded machine may deliver a key's release late,
        # and a repeated Tab would go past the board.
        config = os.path.join(self.runtime.name, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[keyboard]\nrepeat-rate=0\n")
        command = ["weston", f"--config={config}", f"--backend={self.backend}-backend.so", f"--shell={self.shell}-shell.so",
                   f"--socket={socket}", f"--width={self.size[0]}", f"--height={self.size[1]}", "--idle-time=0"]
        command += ["--xwayland"] * self.xwayland
        self.log_path = os.path.join(self.runtime.name, "weston.log")
        with open(self.log_path, "w") as log:
            self.compositor = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)

        def ready():
            if self.compositor.poll() is not None:
                raise RuntimeError("weston ended at start: " + self.log())
            return os.path.exists(os.path.join(self.runtime.name, socket))
        wait_for("weston's socket", ready, seconds=20)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name, WAYLAND_DISPLAY=socket,
                        QT_QPA_PLATFORM="wayland", HOME=self.runtime.name, FLUMOX_BENCH_STARTUP="1")
        for variable in ("DISPLAY", "QT_SCALE_FACTOR", "QT_FONT_DPI"):
            self.env.pop(variable, None)
        if self.x:
            # The client's protocol log says when it has the keyboard, and
            # where the pointer is on it.
            self.env["WAYLAND_DEBUG"] = "client"
        if self.x:
            self.window = wait_for("weston's window", self._output_window)
            # The shell's own surfaces take the keyboard when they come up:
            # the game starts once the desktop's background shows.
            wait_for("weston's desktop", self._desktop_shows, seconds=20)

    def _desktop_shows(self):
        return any(self.pixel(5, self.size[1] // 2))

    def pixel(self, x, y):
        """The colour at a point of the output, read from weston's X window."""
        return self.x.pixel(self.window, x, y)

    def _output_window(self):
        # xdotool's search does not find it (weston names it in UTF-8 only).
        for line in self.x.run(["xwininfo", "-root", "-children"]).stdout.splitlines():
            if '"Weston Compositor' in line:
                return line.split()[0]
        return None

    def log(self, whole=False):
        with open(self.log_path, errors="replace") as log:
            text = log.read()
        return text if whole else text[-800:]

    def surface_origin(self, game):
        """Where the game's surface (with whatever decoration the game draws
        on it) has its top-left corner on the output. The outer pointer goes
        over weston's window until the game is told it is on its surface, in
        the surface's own coordinates (its protocol log says so); then it goes
        off the window again, so that no hover changes what the window shows."""
        pointer = self.x

        def places():
            return pointer_places(game)
        before = len(places())
        where = dict(line.split("=") for line in pointer.xdotool("getmouselocation", "--shell").splitlines())
        visited = [(int(where["X"]), int(where["Y"]))]  # it may stand on the window already
        for py in range(60, self.size[1], 40):
            for px in range(20, self.size[0], 40):
                if len(places()) == before:
                    pointer.xdotool("mousemove", "--sync", px, py)
                    visited.append((px, py))
        # The game is told a moment later: one of the last places is on it.
        origin = None
        for px, py in reversed(visited[-4:]):
            seen = len(places())
            pointer.xdotool("mousemove", "--sync", px + 1, py + 1)
            try:
                local = wait_for("the pointer on the window", lambda: places()[seen:], seconds=2)[-1]
            except Timeout:
                continue
            origin = (round(px + 1 - float(local[0])), round(py + 1 - float(local[1])))
            break
        self.pointer_off(game)
        if origin is None:
            raise Timeout("the pointer never found the game's window")
        return origin

    def pointer_off(self, game):
        """The pointer on weston's panel, which no window covers but a full
        screen one: the game is told it left."""
        self.x.xdotool("mousemove", "--sync", self.size[0] // 2, 5)

        def left():
            events = re.findall(r"wl_pointer@\d+\.(enter|leave)\(", game.errors())
            return not events or events[-1] == "leave"
        wait_for("the pointer off the window", left, seconds=5)

    def keys(self, *keys):
        """Types into weston's window; weston hands the keys to the focused
        window or acts on its own bindings."""
        self.x.xdotool("windowfocus", "--sync", self.window)
        for key in keys:
            self.x.xdotool("key", key)
            time.sleep(0.1)  # one at a time, as a player types

    def end(self, signal_number):
        """Ends the compositor with a signal, as a log-out or a crash does."""
        self.compositor.send_signal(signal_number)
        self.compositor.wait(timeout=10)

    def close(self):
        if self.compositor and self.compositor.poll() is None:
            self.compositor.terminate()
            try:
                self.compositor.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.compositor.kill()
                self.compositor.wait()
        if self.x:
            self.x.close()
        self.runtime.cleanup()


class WaylandGame:
    """The real binary as a Wayland client of a WestonSession, in the current folder."""

    def __init__(self, weston, binary):
        self.errors_path = os.path.join(weston.runtime.name, f"flumox-{time.monotonic_ns()}.log")
        with open(self.errors_path, "w") as errors:
            self.process = subprocess.Popen([binary], env=weston.env, stdout=subprocess.DEVNULL, stderr=errors)
        wait_for("the first paint", lambda: self.ended_early() or "first-paint" in self.errors(), seconds=20)
        if weston.x:
            wait_for("the keyboard", lambda: re.search(r"wl_keyboard@\d+\.enter\(", self.errors()), seconds=20)

    def ended_early(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"the game ended with {self.process.returncode}: {self.errors()}")
        return False

    def errors(self):
        with open(self.errors_path) as errors:
            return errors.read()

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self):
        return self.process.wait(timeout=10)

    def end(self):
        if self.running():
            self.process.kill()
            self.process.wait()

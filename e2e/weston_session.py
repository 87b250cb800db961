"""A private Wayland compositor for running the real window natively on
Wayland: weston on its headless backend (no input), or on its X11 backend
inside a private Xvfb, where xdotool types into weston's window and weston
passes the keys on to the focused client. Where a window stands on weston's
output is read from weston's own scene graph (weston-debug), never guessed
from the pointer. Standard library only."""

import glob
import os
import re
import subprocess
import tempfile
import time

import test_tools
from xsession import Session, Timeout, XSession, wait_for

# Weston's own key bindings (its "binding modifier" is the Super key).
MAXIMIZE = "super+shift+m"
FULLSCREEN = "super+shift+f"


def wayland_missing():
    """What running the game natively on Wayland needs and is not installed."""
    missing = test_tools.missing("weston", "weston-debug")
    plugin_dirs = [os.path.join(path, "platforms") for path in os.environ.get("QT_PLUGIN_PATH", "").split(":") if path]
    plugin_dirs += glob.glob("/usr/lib/*/qt6/plugins/platforms") + ["/usr/lib/qt6/plugins/platforms"]
    if not any(glob.glob(os.path.join(folder, "libqwayland-generic.so")) for folder in plugin_dirs):
        missing.append("Qt's Wayland platform (qt6-wayland)")
    return missing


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
            # The X screen just as large as weston's window: the X pointer
            # can never leave it, and weston's pointer follows its moves only.
            self.x = XSession(screen=f"{self.size[0]}x{self.size[1]}x24", window_manager=False).__enter__()
        self._start_compositor()

    def _start_compositor(self):
        socket = "wayland-flumox"
        env = dict(self.x.env if self.x else os.environ, XDG_RUNTIME_DIR=self.runtime.name)
        # No key repeat: a loaded machine may deliver a key's release late,
        # and a repeated Tab would go past the board.
        config = os.path.join(self.runtime.name, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[keyboard]\nrepeat-rate=0\n")
        # --debug: the scene graph (where each window stands) for weston-debug.
        command = ["weston", f"--config={config}", f"--backend={self.backend}-backend.so", f"--shell={self.shell}-shell.so",
                   f"--socket={socket}", f"--width={self.size[0]}", f"--height={self.size[1]}", "--idle-time=0",
                   "--debug"]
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
            # The X keyboard focus on weston's window for good, before any
            # client comes: X's default focus follows the pointer, and each
            # change of it tells weston that its window lost the keyboard and
            # got it back, whereupon weston gives it to the surface that had
            # it before, which may be its shell's rather than the game's.
            self.x.xdotool("windowfocus", "--sync", self.window)
            # The shell's own surfaces take the keyboard when they come up:
            # the game starts once the desktop's background shows.
            wait_for("weston's desktop", self._desktop_shows, seconds=20)
            self._pointer_in_step()

    def views(self):
        """Each view of weston's scene graph, topmost layer first, as
        (role, client's PID, (left, top, right, bottom)) on the output."""
        env = dict(self.env)
        env.pop("WAYLAND_DEBUG", None)
        graph = subprocess.run(["weston-debug", "scene-graph"], env=env, capture_output=True, text=True,
                               timeout=10).stdout
        return [(view[1], int(view[2]), tuple(int(edge) for edge in view.group(3, 4, 5, 6)))
                for view in re.finditer(r"View \d+ \(role ([^,]+), PID (\d+),.*\n\s*"
                                        r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", graph)]

    def cursor(self):
        """Where weston draws the pointer's image (its hot spot's place
        less the hot spot), or None while no client has set one."""
        return next((place[:2] for role, _, place in self.views() if role == "wl_pointer-cursor"), None)

    def _pointer_in_step(self):
        """weston's X11 backend moves its own pointer by how far the X pointer
        moved, from a place of its own, and may not take the place the X
        pointer enters at: at about one start in three it stood off the X
        pointer (by 20 and 60 pixels, measured), so that a move aimed at a
        window went past it. Pressed against two opposite corners, the two
        stand together: each edge stops weston's pointer where X's stops.
        Checked by where weston draws the cursor, from the corner to the middle."""
        corner, middle = (0, 0), (self.size[0] // 2, self.size[1] // 2)
        for _ in range(3):
            for place in (corner, (self.size[0] - 1, self.size[1] - 1), corner):
                self.x.xdotool("mousemove", "--sync", *place)
            # Near the corner, by no more than a cursor image's hot spot: the
            # move back from the far corner has arrived.
            def at_the_corner():
                place = self.cursor()
                return place if place and abs(place[0]) < 64 and abs(place[1]) < 64 else None
            at_corner = wait_for("weston's cursor at the corner", at_the_corner, seconds=5)
            self.x.xdotool("mousemove", "--sync", *middle)
            expected = (at_corner[0] + middle[0], at_corner[1] + middle[1])
            try:
                wait_for("weston's cursor in the middle", lambda: self.cursor() == expected, seconds=2)
                return
            except Timeout:
                pass
        raise Timeout(f"weston's pointer never came in step with X's: the cursor at {self.cursor()}, "
                      f"expected {expected}")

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
        on it) has its top-left corner on the output, as weston's scene graph
        has it."""
        def place():
            return next((edges[:2] for role, pid, edges in self.views()
                         if role == "xdg_toplevel" and pid == game.process.pid), None)
        return wait_for("the game's window in weston's scene", place, seconds=10)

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

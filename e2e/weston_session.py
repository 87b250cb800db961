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

from xsession import Session, XSession, wait_for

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


class WestonSession(Session):
    """weston with the given backend ("headless" or "x11") and shell
    ("desktop" or "kiosk", which makes every window full screen)."""

    def __init__(self, backend="headless", shell="desktop", size=(1024, 768)):
        self.backend = backend
        self.shell = shell
        self.size = size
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
        pixel = self.x.run(["import", "-window", self.window, "-crop", f"1x1+5+{self.size[1] // 2}", "-depth", "8",
                            "rgb:-"], text=False).stdout
        return any(pixel)

    def _output_window(self):
        # xdotool's search does not find it (weston names it in UTF-8 only).
        for line in self.x.run(["xwininfo", "-root", "-children"]).stdout.splitlines():
            if '"Weston Compositor' in line:
                return line.split()[0]
        return None

    def log(self):
        with open(self.log_path) as log:
            return log.read()[-800:]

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

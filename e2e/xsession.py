"""A private X display for running the real window: Xvfb on a display number
it picks itself, with a window manager (icewm unless told otherwise; icewm
honours the hint that the window has no maximise button), cleaned up on exit.
Standard library only."""

import os
import random
import select
import subprocess
import tempfile
import time


class Timeout(Exception):
    pass


def wait_for(what, probe, seconds=10.0, interval=0.05):
    """Polls probe() until it returns something true; returns that."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(interval)


# How each window manager is started on the session's display.
WINDOW_MANAGERS = {
    "icewm": ["icewm"],
    "openbox": ["openbox"],
    "fluxbox": ["fluxbox"],
    "metacity": ["metacity", "--sm-disable"],
}


class Session:
    """A test's private session, used with `with`: `_start` brings it up,
    and whatever a start that failed part way had begun is closed again."""

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()


class XSession(Session):
    def __init__(self, screen="1280x1024x24", window_manager=True):
        """window_manager: True for icewm, False for none, or a name of WINDOW_MANAGERS."""
        self.screen = screen
        self.window_manager = "icewm" if window_manager is True else window_manager
        self.processes = []
        self.home = tempfile.TemporaryDirectory(prefix="flumox-x-")
        self.env = None

    def _start(self):
        self._start_server()
        if self.window_manager:
            self._start_window_manager()

    def _start_server(self):
        # Without -noreset the server resets when its last client leaves and,
        # told to report its display number, dies trying to report it again.
        # Servers started at the same moment by other programs can still
        # collide on a display number; a start that fails is tried again.
        attempts = 8
        for attempt in range(attempts):
            if self._try_server(attempt):
                return
            time.sleep(random.uniform(0.05, 0.25))
        raise Timeout("Xvfb did not start: " + self._log(f"xvfb-{attempts - 1}.log"))

    def _log(self, name):
        path = os.path.join(self.home.name, name)
        if not os.path.exists(path):
            return ""
        with open(path) as log:
            return log.read()[-500:]

    def _try_server(self, attempt):
        read_end, write_end = os.pipe()
        with open(os.path.join(self.home.name, f"xvfb-{attempt}.log"), "w") as log:
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        self.processes.append(server)
        os.close(write_end)
        # The server writes the number and then a newline; closing the pipe
        # before the newline arrives kills it (it cannot write), so read the
        # whole line.
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                break
            number += chunk
        number = number.decode().strip() if number.endswith(b"\n") else ""
        os.close(read_end)
        if number:
            self.env = dict(os.environ, DISPLAY=f":{number}", HOME=self.home.name)
            self.env.pop("QT_QPA_PLATFORM", None)
            # The game's state (single-instance names, records) under the
            # private home, never in the developer's own state folder.
            self.env.pop("XDG_STATE_HOME", None)
            self.env.pop("QT_SCALE_FACTOR", None)
            try:
                if server.poll() is None and self.run(["xprop", "-root", "-len", "0"], check=False).returncode == 0:
                    return True
            except subprocess.TimeoutExpired:
                pass
        self.processes.remove(server)
        if server.poll() is None:
            server.terminate()
        server.wait()
        return False

    def _start_window_manager(self):
        name = self.window_manager
        log_path = os.path.join(self.home.name, f"{name}.log")
        with open(log_path, "w") as log:
            manager = self.spawn(WINDOW_MANAGERS[name], stdout=subprocess.DEVNULL, stderr=log)

        def running():
            if manager.poll() is not None:
                with open(log_path) as log:
                    raise RuntimeError(f"{name} ended at start: " + log.read()[-500:])
            return "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout
        wait_for("the window manager", running, seconds=20)

    def spawn(self, command, **options):
        options.setdefault("env", self.env)
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def run(self, command, check=True, timeout=10, text=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=text, check=check, timeout=timeout)

    def xdotool(self, *args):
        return self.run(["xdotool", *map(str, args)]).stdout.strip()

    @property
    def pointer(self):
        """The display whose pointer the window manager follows: this one."""
        return self

    def pixel(self, window, x, y):
        """The colour (red, green, blue) at a point of a window."""
        shot = self.run(["import", "-window", window, "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                        text=False).stdout
        return tuple(shot[:3])

    def window_id(self, title):
        found = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], check=False).stdout.split()
        return found[0] if found else None

    def geometry(self, window):
        """(left, top, inner width, inner height, map state) of a window."""
        info = {}
        for line in self.run(["xwininfo", "-id", window]).stdout.splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]), info["Map State"])

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        self.home.cleanup()

#!/usr/bin/env python3
"""The real program's command line, as a terminal user meets it.

Usage: command_line_e2e.py BUILD/flumox VERSION [--with-display]

Without a display: --help and --version answer and exit 0, a mistake is named
with a pointer to --help and exits 2, a plain start says it cannot open a
display and exits 1, and so does a start at an X display or a Wayland socket
where nothing answers; none of them writes a file or dumps core.

With --with-display, under Xvfb and icewm: --help and --version still open no
window, and a start without XDG_RUNTIME_DIR plays and closes with nothing on
standard error."""

import os
import pwd
import socket
import stat
import subprocess
import sys
import tempfile

from flumox_e2e import Game, cannot_run, check
from xsession import XSession

NO_DISPLAY = "flumox: cannot open a display: set DISPLAY or WAYLAND_DISPLAY\n"
NOT_OURS = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR")

# (what, arguments, extra environment, exit status, standard output, standard
# error); a text ending in "..." only has to start the stream, a tuple lists
# words the stream must hold.
WITHOUT_DISPLAY = [
    ("--help", ["--help"], {}, 0, ("Usage:", "--help", "--version", "Flumox.dat"), ""),
    ("-h", ["-h"], {}, 0, ("Usage:", "--version"), ""),
    ("--version", ["--version"], {}, 0, "flumox {version}\n", ""),
    ("-v", ["-v"], {}, 0, "flumox {version}\n", ""),
    ("--version beside Qt's own option", ["-platform", "xcb", "--version"], {}, 0, "flumox {version}\n", ""),
    ("an unknown option", ["--fullscreen"], {}, 2, "", ("fullscreen", "'flumox --help'")),
    ("an unknown short option", ["-x"], {}, 2, "", ("'x'", "'flumox --help'")),
    ("a missing value", ["-platform"], {}, 2, "", ("platform", "'flumox --help'")),
    ("a stray word", ["Flumox.dat"], {}, 2, "", ("Flumox.dat", "'flumox --help'")),
    ("a plain start", [], {}, 1, "", NO_DISPLAY),
    ("X11 asked for", ["-platform", "xcb"], {}, 1, "", NO_DISPLAY),
    ("Wayland asked for, no compositor", [], {"QT_QPA_PLATFORM": "wayland"}, 1, "", NO_DISPLAY),
]


def answers(address):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(address)
            return True
        except OSError:
            return False


def silent_x_display():
    """An X display number where no server listens, neither on its socket
    file nor on its abstract socket."""
    for number in range(170, 400):
        path = f"/tmp/.X11-unix/X{number}"
        if not os.path.exists(path) and not answers("\0" + path):
            return f":{number}"
    raise RuntimeError("no free X display number")


def silent_displays(binary, version, env):
    """Named displays where nothing answers: the start must end with one
    line and status 1, never with the toolkit's abort."""
    with tempfile.TemporaryDirectory(prefix="flumox-runtime-") as runtime:
        os.chmod(runtime, 0o700)
        x11 = silent_x_display()
        wayland = {"WAYLAND_DISPLAY": "wayland-flumox-none", "XDG_RUNTIME_DIR": runtime}
        rows = [
            ("an X display that does not answer", [], {"DISPLAY": x11}, 1, "",
             f"flumox: cannot open a display: nothing answers at DISPLAY={x11}\n"),
            ("a Wayland socket without a compositor", [], wayland, 1, "",
             "flumox: cannot open a display: nothing answers at WAYLAND_DISPLAY=wayland-flumox-none\n"),
            ("neither answers", [], dict(wayland, DISPLAY=x11), 1, "",
             "flumox: cannot open a display: nothing answers at WAYLAND_DISPLAY=wayland-flumox-none, "
             f"DISPLAY={x11}\n"),
        ]
        run_table(binary, version, rows, env)


def matches(text, expected, version):
    if isinstance(expected, tuple):
        return all(word in text for word in expected)
    return text == expected.format(version=version)


def run_table(binary, version, rows, env):
    for what, arguments, extra, status, out, err in rows:
        with tempfile.TemporaryDirectory(prefix="flumox-cli-") as work:
            run = subprocess.run([binary, *arguments], cwd=work, env=dict(env, **extra), capture_output=True,
                                 text=True, timeout=20)
            check(run.returncode == status, f"{what}: exit status {status} (got {run.returncode})")
            check(matches(run.stdout, out, version), f"{what}: standard output {out!r} (got {run.stdout!r})")
            check(matches(run.stderr, err, version), f"{what}: standard error {err!r} (got {run.stderr!r})")
            check(not os.listdir(work), f"{what}: writes nothing")


def quiet_start(session, binary):
    """A start without XDG_RUNTIME_DIR, as in a root shell: the game makes its
    own private runtime folder (here in a private temporary folder) and says
    nothing about it."""
    with tempfile.TemporaryDirectory(prefix="flumox-quiet-") as work:
        temporary = os.path.join(work, "tmp")
        os.mkdir(temporary, 0o700)
        os.chdir(work)
        env = dict(session.env, TMPDIR=temporary)
        env.pop("XDG_RUNTIME_DIR", None)
        game = Game(session, binary, env=env)
        game.press_keys("Escape")
        check(game.wait_for_exit() == 0, "a start without XDG_RUNTIME_DIR plays and closes with exit status 0")
        error = game.process.stderr.read()
        check(error == "", f"and says nothing on standard error (got {error!r})")
        folder = os.path.join(temporary, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name)
        mode = stat.S_IMODE(os.lstat(folder).st_mode) if os.path.isdir(folder) else None
        check(mode == 0o700, f"its runtime folder is private (mode {mode and oct(mode)})")


def main():
    binary, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    if "--with-display" not in sys.argv[3:]:
        env = {name: value for name, value in os.environ.items() if name not in NOT_OURS}
        run_table(binary, version, WITHOUT_DISPLAY, env)
        silent_displays(binary, version, env)
        return 0
    if (code := cannot_run()) is not None:
        return code
    with XSession() as session:
        answered = [(what, arguments, {}, 0, out, err) for what, arguments, _, _, out, err in WITHOUT_DISPLAY[:3]]
        run_table(binary, version, answered, session.env)
        quiet_start(session, binary)
    return 0


if __name__ == "__main__":
    sys.exit(main())

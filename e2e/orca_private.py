"""Runs the screen reader as /usr/bin/orca does, but apart from every other
Orca of the same user on the machine: Orca's launcher refuses to start while
any process of this user is named "orca" (or, with --replace, kills them all),
and a developer's own Orca refuses to start while one of ours is. So the
launcher is read from /usr/bin/orca and run with its two steps about other
Orcas replaced: this one is named "flumox-orca" and looks for no other.
Everything else (its buses, speech, settings) the caller makes private.
Run by the system's Python, with Orca's own arguments."""

import ctypes
import sys

LAUNCHER = "/usr/bin/orca"
PROCESS_NAME = b"flumox-orca"  # at most 15 bytes: the kernel's limit
PR_SET_NAME = 15


def name_this_process(_name):
    ctypes.CDLL(None).prctl(PR_SET_NAME, ctypes.c_char_p(PROCESS_NAME), 0, 0, 0)


def line_buffered_open(file, mode="r", *args, **kwargs):
    """The launcher's own open, for its debug log: written line by line, so
    that a test reads what Orca sent to speech as soon as it was sent."""
    if "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return open(file, mode, *args, **kwargs)


def main():
    with open(LAUNCHER, encoding="utf-8") as source:
        code = compile(source.read(), LAUNCHER, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER, "open": line_buffered_open}
    exec(code, launcher)
    steps = ("setProcessName", "otherOrcas", "main")
    missing = [step for step in steps if not callable(launcher.get(step))]
    if missing:
        sys.exit(f"{LAUNCHER} has no {', '.join(missing)}: this Orca cannot be run apart from others")
    launcher["setProcessName"] = name_this_process
    launcher["otherOrcas"] = lambda: []
    sys.argv[0] = LAUNCHER
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())

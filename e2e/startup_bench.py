#!/usr/bin/env python3
"""Start-up bench: time from starting the program to its first painted window
under Xvfb without a window manager, the processor time it took to get there
and its peak memory, beside the least Qt Widgets program that paints a window,
measured in the same session, turn about.

Usage: startup_bench.py BUILD/flumox BUILD/ui/bench/flumox-startup-floor [ROUNDS] [OTHER/flumox]
                        [--peer PROGRAM]... [--external]

The floor is a window showing one line of text, and the same window with the
game's control panel, to tell apart what the controls cost. An other build of
the game, given after the rounds, is measured in the same run, turn about, for
a before and after.

The Qt programs say when they first painted (FLUMOX_BENCH_STARTUP). A peer, any
other program (a puzzle of another toolkit, say), says nothing, so with a peer
every program of the run is watched from outside instead, in the same way: the
first new window on the screen that shows more than one colour. A peer that is
not installed is left out. --external watches from outside without a peer."""

import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from screen_probe import ScreenProbe
from xsession import XSession

_libc = ctypes.CDLL(None, use_errno=True)


def cpu_seconds(pid):
    """Processor time a running process has used so far, all its threads."""
    clock = ctypes.c_int()
    if _libc.clock_getcpuclockid(pid, ctypes.byref(clock)) != 0:
        return float("nan")
    try:
        return time.clock_gettime(clock.value)
    except OSError:
        return float("nan")


def wait_for_report(process, binary, deadline):
    seen = b""
    while b"first-paint" not in seen:
        ready, _, _ = select.select([process.stderr], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            process.kill()
            raise RuntimeError(f"{binary} painted nothing within 20 s")
        chunk = os.read(process.stderr.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"{binary} ended before painting")
        seen += chunk
    return time.monotonic()


def one_start(session, command, work, probe):
    """(ms to first paint, ms of processor time by then, peak MB)."""
    binary = command[0]
    env = dict(session.env) if probe else dict(session.env, FLUMOX_BENCH_STARTUP="1")
    known = probe.top_level_windows() if probe else None
    started = time.monotonic()
    process = session.spawn(command, env=env, cwd=work, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL if probe else subprocess.PIPE)
    if probe:
        try:
            painted = probe.wait_for_first_paint(known, lambda: process.poll() is None)
        except RuntimeError as error:
            process.kill()
            raise RuntimeError(f"{binary}: {error}") from None
    else:
        painted = wait_for_report(process, binary, started + 20)
    cpu = cpu_seconds(process.pid)
    time.sleep(0.3)  # let it settle, then take its peak
    process.terminate()
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = 0
    session.processes.remove(process)
    return (painted - started) * 1000.0, cpu * 1000.0, usage.ru_maxrss / 1024.0


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("floor")
    parser.add_argument("rounds", nargs="?", type=int, default=9)
    parser.add_argument("other", nargs="?")
    parser.add_argument("--peer", action="append", default=[], help="another program, watched from outside")
    parser.add_argument("--external", action="store_true", help="watch every program from outside")
    return parser.parse_args()


def main():
    args = arguments()
    commands = {"flumox": [os.path.abspath(args.game)], "floor": [os.path.abspath(args.floor), "text"],
                "floor+panel": [os.path.abspath(args.floor), "panel"]}
    if args.other:
        commands["other"] = [os.path.abspath(args.other)]
    for peer in args.peer:
        if os.access(peer, os.X_OK):
            commands[os.path.basename(peer)] = [peer]
        else:
            print(f"peer {peer} is not installed: left out")
    peers = [name for name in commands if name not in ("flumox", "floor", "floor+panel", "other")]
    external = args.external or bool(peers)
    results = {name: [] for name in commands}
    # No window manager: what is measured is the program, not the manager's placement.
    with tempfile.TemporaryDirectory(prefix="flumox-bench-") as work, XSession(window_manager=False) as session:
        probe = ScreenProbe(session.env["DISPLAY"]) if external else None
        try:
            for command in commands.values():  # once each unmeasured, to warm the file cache
                one_start(session, command, work, probe)
            for _ in range(args.rounds):
                for name, command in commands.items():
                    results[name].append(one_start(session, command, work, probe))
                    path = os.path.join(work, "Flumox.dat")
                    if os.path.exists(path):
                        os.remove(path)
        finally:
            if probe:
                probe.close()

    def summary(name):
        times = [t for t, _, _ in results[name]]
        return (statistics.median(times), min(times), max(times), statistics.median(c for _, c, _ in results[name]),
                statistics.median(m for _, _, m in results[name]))

    figures = {name: summary(name) for name in commands}
    how = "seen on the screen from outside" if external else "as the program reports it"
    print(f"start to first painted window ({how}), median of {args.rounds} (min-max); "
          "processor time by then, median; peak memory (max RSS), median:")
    for name, (median, low, high, cpu, memory) in figures.items():
        print(f"  {name:13s} {median:7.1f} ms ({low:.1f}-{high:.1f})   cpu {cpu:6.1f} ms   {memory:6.1f} MB")
    for name in [n for n in ["flumox", "other"] + peers if n in figures]:
        for floor_name in ("floor", "floor+panel"):
            ratio = figures[name][0] / figures[floor_name][0]
            print(f"  {name} / {floor_name:11s} {ratio:5.2f} x" + ("   (target 1.15 x or less)" if floor_name == "floor" and name == "flumox" else ""))
        print(f"  {name} - floor        {figures[name][4] - figures['floor'][4]:5.1f} MB" + ("    (target 4 MB or less)" if name == "flumox" else ""))
    for peer in peers:
        print(f"  flumox / {peer:11s} {figures['flumox'][0] / figures[peer][0]:5.2f} x   (target below 1)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

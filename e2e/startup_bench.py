#!/usr/bin/env python3
"""Start-up bench: time from starting the program to its first painted board
under Xvfb with icewm, and its peak memory, beside the least Qt Widgets program
that paints a window, measured in the same session, turn about.

Usage: startup_bench.py BUILD/flumox BUILD/ui/bench/flumox-startup-floor [ROUNDS] [OTHER/flumox]

The floor is a window showing one line of text, and the same window with the
game's control panel, to tell apart what the controls cost. An other build of
the game, given last, is measured in the same run, turn about, for a before and
after."""

import os
import select
import statistics
import sys
import tempfile
import time

from xsession import XSession


def one_start(session, command, work):
    binary = command[0]
    env = dict(session.env, FLUMOX_BENCH_STARTUP="1")
    started = time.monotonic()
    process = session.spawn(command, env=env, cwd=work, stdout=open(os.devnull, "w"), stderr=__import__("subprocess").PIPE)
    seen = b""
    deadline = started + 20
    while b"first-paint" not in seen:
        ready, _, _ = select.select([process.stderr], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            process.kill()
            raise RuntimeError(f"{binary} painted nothing within 20 s")
        chunk = os.read(process.stderr.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"{binary} ended before painting")
        seen += chunk
    elapsed = time.monotonic() - started
    time.sleep(0.3)  # let it settle, then take its peak
    process.terminate()
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = 0
    session.processes.remove(process)
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    game, floor = (os.path.abspath(path) for path in sys.argv[1:3])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    commands = {"flumox": [game], "floor": [floor, "text"], "floor+panel": [floor, "panel"]}
    if len(sys.argv) > 4:
        commands["other"] = [os.path.abspath(sys.argv[4])]
    results = {name: [] for name in commands}
    # No window manager: what is measured is the program, not the manager's placement.
    with tempfile.TemporaryDirectory(prefix="flumox-bench-") as work, XSession(window_manager=False) as session:
        for command in commands.values():  # once each unmeasured, to warm the file cache
            one_start(session, command, work)
        for _ in range(rounds):
            for name, command in commands.items():
                results[name].append(one_start(session, command, work))
                for leftover in ("Flumox.dat",):
                    path = os.path.join(work, leftover)
                    if os.path.exists(path):
                        os.remove(path)

    def summary(name):
        times = [t for t, _ in results[name]]
        memory = [m for _, m in results[name]]
        return statistics.median(times), min(times), max(times), statistics.median(memory)

    figures = {name: summary(name) for name in commands}
    print(f"start to first painted window, median of {rounds} (min-max); peak memory (max RSS), median:")
    for name, (median, low, high, memory) in figures.items():
        print(f"  {name:11s} {median:7.1f} ms ({low:.1f}-{high:.1f})   {memory:6.1f} MB")
    for name in [n for n in ("flumox", "other") if n in figures]:
        for floor_name in ("floor", "floor+panel"):
            ratio = figures[name][0] / figures[floor_name][0]
            print(f"  {name} / {floor_name:11s} {ratio:5.2f} x" + ("   (target 1.15 x or less)" if floor_name == "floor" else ""))
        print(f"  {name} - floor        {figures[name][3] - figures['floor'][3]:5.1f} MB    (target 4 MB or less)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real program natively on Wayland, in weston: the compositor ended (as a
log-out or a crash ends it) while a game is in progress leaves a complete,
current save; a full screen and a maximise that the compositor imposes leave
the game running and saving; the window's place is never saved from Wayland,
where it means nothing.

Usage: wayland_e2e.py BUILD/flumox"""

import os
import signal
import sys
import tempfile

from flumox_e2e import SKIPPED, check, read_save, save_file_lines, tools_missing, write_save
from weston_session import FULLSCREEN, MAXIMIZE, WaylandGame, WestonSession, wayland_missing
from xsession import wait_for

PLACE = [" 1500 ", " 1500 "]
TAB_TO_BOARD = ["Tab"] * 5
# The cursor jumps to the next tile outside the play area, picks it up, jumps
# to the next empty slot and puts the tile down.
ONE_MOVE = ["t", "space", "s", "space"]


def tiles_outside_lines(count):
    """The 3 x 3 game of save_file_lines with `count` straight tiles waiting
    in the top row instead of one."""
    lines = save_file_lines()
    lines[5] = f" {count} "
    lines[7] = "F" * count + "a" * (16 - count)
    return lines


def current_save():
    """The save as it stands, or None while it cannot be read whole."""
    try:
        return read_save()
    except (OSError, AssertionError, UnicodeDecodeError):
        return None


def saved(what, condition):
    return wait_for(what, lambda: (lambda lines: lines if lines and condition(lines) else None)(current_save()))


def imposed_full_screen_saves(binary):
    """weston's kiosk shell makes every window full screen; it is then ended
    with SIGTERM, as a log-out does."""
    write_save(save_file_lines())
    with WestonSession(shell="kiosk") as weston:
        game = WaylandGame(weston, binary)
        lines = saved("the full screen's cell size saved", lambda lines: lines[6] != " 20 ")
        check(game.running(), "kiosk full screen: the game runs in the size it is given")
        check(lines[6] == " 40 ", f"and saves the cell size that fills it: {lines[6]}")
        check(lines[3:5] == PLACE, f"and the place read at start-up: {lines[3:5]}")
        weston.end(signal.SIGTERM)
        code = game.wait_for_exit()
        check(read_save() == lines, f"compositor ended with SIGTERM: the game ends ({code}) and the save stands whole")


def log_out_signals_first(binary):
    """A log-out that signals the game before it ends the compositor."""
    write_save(save_file_lines())
    with WestonSession() as weston:
        game = WaylandGame(weston, binary)
        game.process.send_signal(signal.SIGTERM)
        weston.end(signal.SIGTERM)
        check(game.wait_for_exit() == 0, "a signal before the compositor ends: the game saves and exits 0")
        lines = read_save()
        check(lines[7][0] == "F" and lines[3:5] == PLACE, f"with the game and the place read at start-up: {lines[3:5]}")


def states_and_a_crash(binary):
    """weston on X11, driven by keys: moves are saved during play, in the
    normal window, maximised and full screen; then the compositor is killed
    with a tile in the hand."""
    if tools_missing():
        return
    write_save(tiles_outside_lines(4))
    with WestonSession(backend="x11") as weston:
        game = WaylandGame(weston, binary)
        weston.keys(*TAB_TO_BOARD, *ONE_MOVE)
        lines = saved("the first move saved", lambda lines: lines[7 + 6][6] == "F")
        check(lines[7][:4] == "aFFF" and lines[3:5] == PLACE,
              f"a move is saved during play, with the place read at start-up: {lines[3:5]}")

        weston.keys(MAXIMIZE, *ONE_MOVE)
        lines = saved("the move while maximised saved", lambda lines: lines[7 + 6][7] == "F")
        check(game.running(), f"maximised by the compositor: the game runs and saves (cell size {lines[6].strip()})")

        weston.keys(MAXIMIZE, FULLSCREEN, *ONE_MOVE)
        lines = saved("the move at full screen saved", lambda lines: lines[7 + 6][8] == "F")
        check(game.running(), f"full screen by the compositor: the game runs and saves (cell size {lines[6].strip()})")

        weston.keys("t", "space")  # the last tile in the hand
        weston.end(signal.SIGKILL)
        game.wait_for_exit()
        lines = read_save()
        check(lines[7][:4] == "aaaF" and "".join(lines[13:16]).count("F") == 3,
              "compositor killed with a tile in the hand: the save holds every move, the tile back where it was")


def main():
    missing = wayland_missing()
    if missing:
        print("skipped: not installed:", ", ".join(missing))
        return SKIPPED
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="flumox-wl-game-") as work:
        os.chdir(work)
        imposed_full_screen_saves(binary)
        log_out_signals_first(binary)
        states_and_a_crash(binary)
    return 0


if __name__ == "__main__":
    sys.exit(main())

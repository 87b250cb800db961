#!/usr/bin/env python3
"""The real program natively on Wayland, in weston: the compositor ended (as a
log-out or a crash ends it) while a game is in progress leaves a complete,
current save; a full screen and a maximise that the compositor imposes leave
the game running and saving; the window's place is never saved from Wayland,
where it means nothing.

Usage: wayland_e2e.py BUILD/flumox"""

import os
import re
import signal
import subprocess
import sys
import tempfile

import test_tools
from flumox_e2e import NEEDED, check, read_save, save_file_lines, write_save
from weston_session import FULLSCREEN, MAXIMIZE, WaylandGame, WestonSession, wayland_missing
from xsession import Timeout, wait_for

PLACE = [" 1500 ", " 1500 "]
# The board is last in the Tab order: one step back from the first list, or
# from no focus at all, reaches it.
TAB_TO_BOARD = ["shift+Tab"]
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
    try:
        return wait_for(what, lambda: (lambda lines: lines if lines and condition(lines) else None)(current_save()))
    except Timeout:
        lines = current_save()
        raise Timeout(f"timed out waiting for {what}; the save: " + (" / ".join(lines[5:8] + lines[13:16]) if lines else "none"))


class KeysLost(Exception):
    """The first keys never reached the game: nothing moved at all."""


def first_move_saved(weston):
    """Tabs to the board and moves the first tile into the play area. Now and
    then on a loaded machine the nested compositor's shell still holds the
    keyboard when the keys come; that is the test's set-up failing, not the
    game, and is told apart by a save in which nothing moved."""
    weston.keys(*TAB_TO_BOARD, *ONE_MOVE)
    try:
        return saved("the first move saved", lambda lines: lines[7 + 6][6] == "F")
    except Timeout:
        lines = current_save()
        if lines and lines[7].count("F") == 4:
            raise KeysLost() from None
        raise


def answers(weston, binary):
    """Whether the game in this folder is alive: a second start hands over
    to it, which the game must answer from its event loop, and exits 0."""
    second = subprocess.run([binary], env=weston.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            timeout=20)
    return second.returncode == 0


def imposed_full_screen(binary):
    """weston's kiosk shell makes every window full screen from the start; it
    is then ended with SIGTERM, as a log-out does."""
    write_save(save_file_lines())
    with WestonSession(shell="kiosk") as weston:
        game = WaylandGame(weston, binary)
        check(answers(weston, binary), "full screen from the start: the game runs in the size it is given")
        weston.end(signal.SIGTERM)
        code = game.wait_for_exit()
        lines = read_save()
        check(lines == save_file_lines(), f"compositor ended with SIGTERM: the game ends ({code}), the save stands whole")


def log_out_signals_first(binary):
    """A log-out that signals the game and ends the compositor once the game
    is gone: the close's own save, with the place read at start-up."""
    write_save(save_file_lines())
    with WestonSession() as weston:
        game = WaylandGame(weston, binary)
        game.process.send_signal(signal.SIGTERM)
        check(game.wait_for_exit() == 0, "a signal before the compositor ends: the game saves and exits 0")
        weston.end(signal.SIGTERM)
        lines = read_save()
        check(lines[7][0] == "F" and lines[3:5] == PLACE, f"with the game and the place read at start-up: {lines[3:5]}")


def log_out_both_at_once(weston, game):
    """A log-out that signals the game and the compositor at the same moment:
    whichever the game sees first, the save holds the game, the carried tile
    back where it was."""
    first_move_saved(weston)
    weston.keys("t", "space")
    game.process.send_signal(signal.SIGTERM)
    weston.end(signal.SIGTERM)
    code = game.wait_for_exit()
    lines = read_save()
    check(lines[7].count("F") == 3 and lines[7 + 6][6] == "F" and lines[3:5] == PLACE,
          f"game and compositor signalled at once: the game ends ({code}), the save holds it whole")


def states_and_a_crash(weston, game):
    """Moves are saved during play, in the normal window, maximised and full
    screen; then the compositor is killed with a tile in the hand."""
    lines = first_move_saved(weston)
    check(lines[7].count("F") == 3 and lines[3:5] == PLACE,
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
    check(lines[7].count("F") == 1 and "".join(lines[13:16]).count("F") == 3,
          "compositor killed with a tile in the hand: the save holds every move, the tile back where it was")


def answers_to_resizing(log):
    """Each size the compositor offered during an interactive resize, with
    every window size the game answered before the next offer."""
    offered, pairs = None, []
    for line in log.splitlines():
        offer = re.search(r"xdg_toplevel@\d+\.configure\((\d+), (\d+), array", line)
        if offer and "->" not in line:
            offered = (int(offer[1]), int(offer[2]))
            continue
        answer = re.search(r"-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", line)
        if answer and offered and offered != (0, 0):
            pairs.append((offered, (int(answer[1]), int(answer[2]))))
    return pairs


def resizing_never_answers_larger(binary):
    """The player drags the window larger with weston's own resize (Super and
    the right button): each size weston offers is answered with one no larger
    than it. The client's protocol log (WAYLAND_DEBUG) tells where the window
    is, when the pointer enters it, and what was offered and answered."""
    write_save(save_file_lines())
    with WestonSession(backend="x11") as weston:
        game = WaylandGame(weston, binary)
        x = weston.x
        origin = weston.surface_origin(game)
        check(origin, f"the pointer finds the window at {origin}")
        start = (origin[0] + 300, origin[1] + 350)  # in its bottom-right quarter
        x.xdotool("mousemove", "--sync", *start)
        x.xdotool("keydown", "super")
        x.xdotool("mousedown", 3)
        for step in range(1, 30):
            x.xdotool("mousemove", "--sync", start[0] + 7 * step, start[1] + 9 * step)
        x.xdotool("mouseup", 3)
        x.xdotool("keyup", "super")
        wait_for("the last answer", lambda: len(answers_to_resizing(game.errors())) > 10)
        pairs = answers_to_resizing(game.errors())
        larger = [pair for pair in pairs if pair[1][0] > pair[0][0] or pair[1][1] > pair[0][1]]
        check(not larger and game.running(),
              f"an interactive resize: {len(pairs)} answers, none larger than offered: {larger[:3]}")
        game.end()


def in_nested_weston(binary, run):
    """weston on X11, driven by keys, with a game of four tiles to place; once
    more in a fresh compositor when the first keys were lost."""
    for attempt in (1, 2):
        write_save(tiles_outside_lines(4))
        with WestonSession(backend="x11") as weston:
            game = WaylandGame(weston, binary)
            try:
                run(weston, game)
                return
            except KeysLost:
                keyboard = re.findall(r"wl_keyboard@\d+\.(enter|leave|key)\(", game.errors())
                if attempt == 2:
                    raise KeysLost(f"the game's keyboard: {keyboard[-6:]}") from None
                print(f"note - the first keys never reached the game (its keyboard: {keyboard[-6:]}); "
                      "once more in a fresh compositor")
            finally:
                game.end()


def main():
    # The nested runs type into weston with the X tools.
    missing = wayland_missing() + test_tools.missing(*NEEDED)
    if missing:
        return test_tools.skip("not installed: " + ", ".join(missing))
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="flumox-wl-game-") as work:
        os.chdir(work)
        imposed_full_screen(binary)
        log_out_signals_first(binary)
        in_nested_weston(binary, states_and_a_crash)
        in_nested_weston(binary, log_out_both_at_once)
        resizing_never_answers_larger(binary)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Hint and check in the real program under Xvfb and icewm: a game finished by
following hints with the board's keys alone (H, Space, H, Space), checked
through the save written at close; a check that marks the tiles whose pipes
fail and changes nothing in the game.

Usage: assist_e2e.py BUILD/flumox [--screenshots DIR]

With --screenshots, the window with a hint and with a check on show are
written to DIR as PNG files (the README shows them)."""

import os
import sys
import tempfile

from flumox_e2e import Game, cannot_run, check, read_save, write_save
from xsession import Timeout, XSession, wait_for

CELL = 24
# A 3 x 3 network (rows and columns 6 to 8), as cell codes + 65.
NETWORK = {6: "DHG", 7: "LPO", 8: "JNM"}


def save_lines(board, outside):
    """The save of a 3 x 3 game in style "A" with this board, `outside` tiles
    waiting, and the network above as its answer."""
    answer = ["a" * 6 + NETWORK[row] + "a" * 7 if row in NETWORK else "a" * 16 for row in range(16)]
    return [" 0 ", " 1 ", " 1 ", " 1500 ", " 1500 ", f" {outside} ", f" {CELL} "] + board + answer


def board_with(placed, waiting):
    """The play area's slots with `placed` {(row, col): code}, the `waiting`
    tiles on row 2 from column 2, every other cell empty."""
    board = [["a"] * 16 for _ in range(16)]
    for row in range(6, 9):
        for col in range(6, 9):
            board[row][col] = "Q"
    for (row, col), code in placed.items():
        board[row][col] = code
    for i, code in enumerate(waiting):
        board[2][2 + i] = code
    return ["".join(line) for line in board]


def focus_board(game):
    """Tab until the board's cursor frame shows on cell (0, 0)."""
    corner = game.cell_picture(0, 0)
    for tabs in range(1, 8):
        game.press_keys("Tab")
        try:
            wait_for("the cursor frame", lambda: game.cell_picture(0, 0) != corner, seconds=1)
            return tabs
        except Timeout:
            pass
    raise AssertionError("Tab never reached the board")


def keys(game, *names):
    game.session.xdotool("windowactivate", "--sync", game.window)
    game.session.xdotool("key", "--clearmodifiers", "--delay", "40", *names)


def hint_run(session, binary, screenshots):
    write_save(save_lines(board_with({}, "DHGLPOJNM"), 9))
    game = Game(session, binary)
    game.settled_cell_size()
    tabs = focus_board(game)
    check(True, f"Tab reaches the board after {tabs} presses")
    slot = game.cell_picture(6, 6)
    keys(game, "h")
    wait_for("the hint's ring on its slot", lambda: game.cell_picture(6, 6) != slot, seconds=5)
    check(True, "H rings the hinted tile's slot")
    if screenshots:
        game.screenshot(os.path.join(screenshots, "game-hint.png"))
    message = game.cell_picture(4, 7)
    # The first H is given; each round picks the tile up, asks where it goes,
    # puts it down there and asks for the next.
    for _ in range(9):
        keys(game, "space", "h", "space", "h")
    wait_for("the result message", lambda: game.cell_picture(4, 7) != message, seconds=5)
    check(True, "nine rounds of Space, H, Space, H finish the game")
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "Esc closes the game finished by hints")
    lines = read_save()
    check(lines[5] == " 255 ", "the save has its result, Perfect")
    check(lines[7:23] == lines[23:39], "and its board is the layout that was built")


def check_run(session, binary, screenshots):
    # A cross in the area's top-left corner and a corner piece in its
    # bottom-right one, both with two pipe ends out of the area; a T that fits.
    board = board_with({(6, 6): "P", (8, 8): "D", (7, 6): "L"}, "HGOJNM")
    write_save(save_lines(board, 6))
    game = Game(session, binary)
    game.settled_cell_size()
    corners = game.cell_picture(6, 6), game.cell_picture(8, 8)
    fits = game.cell_picture(7, 6)
    game.press_keys("ctrl+k")
    wait_for("the check's marks",
             lambda: game.cell_picture(6, 6) != corners[0] and game.cell_picture(8, 8) != corners[1], seconds=5)
    check(game.cell_picture(7, 6) == fits, "Ctrl+K marks the two tiles whose pipes lead out, not the one that fits")
    if screenshots:
        game.screenshot(os.path.join(screenshots, "game-check.png"))
    wait_for("the marks to go", lambda: (game.cell_picture(6, 6), game.cell_picture(8, 8)) == corners, seconds=10)
    check(True, "the marks go after a few seconds and leave the board as it was")
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "Esc closes the game")
    check(read_save()[7:23] == board, "a check changes nothing in the game")


def main():
    if (code := cannot_run()) is not None:
        return code
    binary = os.path.abspath(sys.argv[1])
    screenshots = None
    if len(sys.argv) > 3 and sys.argv[2] == "--screenshots":
        screenshots = os.path.abspath(sys.argv[3])
        os.makedirs(screenshots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="flumox-assist-e2e-") as work:
        os.chdir(work)
        with XSession() as session:
            hint_run(session, binary, screenshots)
            check_run(session, binary, screenshots)
    return 0


if __name__ == "__main__":
    sys.exit(main())

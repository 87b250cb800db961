#!/usr/bin/env python3
"""The real program under Xvfb and icewm: its window's size, a tile dragged
with the mouse, a game won by the keys alone, the window snapping while
resized, minimise and restore, and the save file written when Esc or Alt+F4
closes it.

Usage: flumox_e2e.py BUILD/flumox [--screenshots DIR]

With --screenshots, the window of a game in progress and of a finished game
are written to DIR as PNG files (the README shows them)."""

import hashlib
import os
import subprocess
import sys
import tempfile
import time

from test_tools import skip_unless_installed
from xsession import Timeout, XSession, wait_for

BORDER = 4        # the board view's sunken border, both sides, in pixels


class Layout:
    """The window's laid-out sizes at a screen density: the panel (4695
    twips) and the board view's top (720 twips) in whole pixels."""

    def __init__(self, twips=15):  # Xvfb's screen reads as 96 pixels per inch
        self.twips = twips
        self.board_top = round(720 / twips)
        self.panel = round(4695 / twips)

    def inner_size(self, cell):
        board = 16 * cell + BORDER
        return max(board, self.panel), self.board_top + board

    def cell_size_of(self, width, height):
        """The cell size a window of this inner size is laid out for, or None."""
        for cell in range(20, 41, 2):
            if self.inner_size(cell) == (width, height):
                return cell
        return None


# A 3 x 3 game whose only tile waiting outside, a straight piece (code 5,
# "F"), lies in the top-left corner.
def save_file_lines():
    outside = "a" * 16
    across = "aaaaaaQQQaaaaaaa"
    board = ["Faaaaaaaaaaaaaaa"] + [across if 6 <= row <= 8 else outside for row in range(1, 16)]
    answer = [("aaaaaaAAFaaaaaaa" if row == 7 else across) if 6 <= row <= 8 else outside for row in range(16)]
    return [" 0 ", " 1 ", " 1 ", " 1500 ", " 1500 ", " 1 ", " 20 "] + board + answer


def write_save(lines):
    with open("Flumox.dat", "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


# A 3 x 3 network in style "A" with every tile in place but its centre cross
# (code 15, "P"), which waits on row 2.
def one_move_from_perfect_lines(cell):
    rows = {6: "DHG", 7: "LPO", 8: "JNM"}
    answer = ["a" * 6 + rows[row] + "a" * 7 if row in rows else "a" * 16 for row in range(16)]
    board = list(answer)
    board[7] = "aaaaaaLQOaaaaaaa"
    board[2] = "aaPaaaaaaaaaaaaa"
    return [" 0 ", " 1 ", " 1 ", " 1500 ", " 1500 ", " 1 ", f" {cell} "] + board + answer


def read_save():
    with open("Flumox.dat", "rb") as f:
        data = f.read()
    assert data.endswith(b"\r\n"), "last line not ended by CR LF"
    lines = data.decode("ascii").split("\r\n")[:-1]
    assert len(lines) == 39, f"{len(lines)} lines"
    return lines


class Game:
    def __init__(self, session, binary, layout=None, env=None):
        self.session = session
        self.layout = layout or Layout()
        self.process = session.spawn([binary], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                     env=env or session.env)
        self.window = wait_for("the FLUMOX window", lambda: session.window_id("FLUMOX"))

    def geometry(self):
        return self.session.geometry(self.window)

    def settled_cell_size(self):
        """Waits until the window stands laid out for a cell size, and returns it."""
        def laid_out():
            left, top, width, height, state = self.geometry()
            return state == "IsViewable" and self.layout.cell_size_of(width, height)
        return wait_for("the window to snap to a cell size", laid_out)

    def board_point(self, x, y):
        left, top, width, _, _ = self.geometry()
        board_left = (width - (16 * self.settled_cell_size() + BORDER)) // 2
        return left + board_left + BORDER // 2 + x, top + self.layout.board_top + BORDER // 2 + y

    def cell_picture(self, row, col, cells=1):
        """A digest of what a square of cells shows, from its top-left cell."""
        cell = self.settled_cell_size()
        left, top, width, _, _ = self.geometry()
        board_left = (width - (16 * cell + BORDER)) // 2 + BORDER // 2
        edge = cell * cells
        crop = f"{edge}x{edge}+{board_left + col * cell}+{self.layout.board_top + BORDER // 2 + row * cell}"
        shot = self.session.run(["import", "-window", self.window, "-crop", crop, "rgb:-"], text=False).stdout
        return hashlib.sha1(shot).hexdigest()

    def drag(self, source, target, release=True):
        """Presses on one cell and moves in four steps to another; releases
        there unless told not to, so the tile can be shown in the hand."""
        x, y = self.cell_centre(*source)
        self.session.xdotool("mousemove", "--sync", x, y)
        self.session.xdotool("mousedown", 1)
        self.move(source, target)
        if release:
            self.session.xdotool("mouseup", 1)

    def cell_centre(self, row, col):
        cell = self.settled_cell_size()
        return self.board_point(col * cell + cell // 2, row * cell + cell // 2)

    def move(self, source, target):
        for step in range(1, 5):
            sx, sy = self.cell_centre(source[0] + (target[0] - source[0]) * step // 4,
                                      source[1] + (target[1] - source[1]) * step // 4)
            self.session.xdotool("mousemove", "--sync", sx, sy)

    def screenshot(self, path):
        self.session.run(["import", "-window", self.window, path])

    def press_keys(self, keys):
        self.session.xdotool("windowactivate", "--sync", self.window)
        self.session.xdotool("key", "--clearmodifiers", keys)

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Timeout("the window did not close")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok -", message, flush=True)


def first_run(session, binary):
    game = Game(session, binary)
    check(game.settled_cell_size() == 20, "starts laid out for CellSize 20: inner %dx%d" % game.geometry()[2:4])

    before = game.cell_picture(7, 7)
    game.drag((0, 0), (7, 7))
    wait_for("the dragged tile to show", lambda: game.cell_picture(7, 7) != before, seconds=5)
    check(True, "a tile dragged with the mouse shows in its new cell")

    left, top, width, height, _ = game.geometry()
    session.xdotool("windowsize", game.window, width + 170, height + 190)
    wait_for("a larger cell size", lambda: game.settled_cell_size() > 20)
    cell = game.settled_cell_size()
    check(cell > 20 and cell % 2 == 0, f"resizing snaps to an even CellSize: {cell}, inner {game.geometry()[2:4]}")

    # The player drags the frame's corner inwards: after every step the window
    # settles on a size it is laid out for, and the cells only ever shrink.
    left, top, width, height, _ = game.geometry()
    corner_x, corner_y = left + width + 2, top + height + 2
    session.xdotool("mousemove", "--sync", corner_x, corner_y)
    session.xdotool("mousedown", 1)
    seen = []
    for step in range(1, 13):
        session.xdotool("mousemove", "--sync", corner_x - 6 * step, corner_y - 7 * step)
        seen.append(game.settled_cell_size())
    session.xdotool("mouseup", 1)
    shrunk = game.settled_cell_size()
    check(shrunk < cell and seen == sorted(seen, reverse=True),
          f"dragging the frame snaps at every step: cell sizes {seen}")
    cell = shrunk

    size = game.geometry()[2:4]
    session.xdotool("windowminimize", game.window)
    wait_for("the window to be minimised", lambda: game.geometry()[4] != "IsViewable")
    session.xdotool("windowactivate", game.window)
    wait_for("the window to come back", lambda: game.geometry()[4] == "IsViewable")
    check(game.settled_cell_size() == cell and game.geometry()[2:4] == size, "minimise and restore keep the size")

    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "Esc closes the window")
    lines = read_save()
    check(lines[7][0] == "a" and lines[7 + 7][7] == "F", "the save file holds the tile where it was dragged")
    check(lines[6] == f" {cell} ", "the save file holds the cell size")
    check(lines[3:5] == [" 1500 ", " 1500 "], "the window stood and is saved where the last run left it")
    return cell


def second_run(session, binary, cell):
    game = Game(session, binary)
    check(game.settled_cell_size() == cell, "the next start comes back at the saved size")
    os.remove("Flumox.dat")
    game.press_keys("alt+F4")
    check(game.wait_for_exit() == 0, "Alt+F4 closes the window")
    check(len(read_save()) == 39, "and saves the game")


def finished_run(session, binary, screenshots):
    write_save(one_move_from_perfect_lines(24))
    game = Game(session, binary)
    check(game.settled_cell_size() == 24, "a saved game comes back at its cell size")
    before = game.cell_picture(4, 7)  # three rows above the play area: the message's top
    game.drag((2, 2), (4, 12), release=False)  # in the hand, on its way
    if screenshots:
        game.screenshot(os.path.join(screenshots, "game-in-progress.png"))
    game.move((4, 12), (7, 7))
    session.xdotool("mouseup", 1)
    wait_for("the result message", lambda: game.cell_picture(4, 7) != before, seconds=5)
    check(True, "the last tile put in place shows the result above the play area")
    if screenshots:
        game.screenshot(os.path.join(screenshots, "game-finished.png"))
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "Esc closes the finished game")
    check(read_save()[5] == " 255 ", "and saves it with its result, Perfect")


def keyboard_run(session, binary):
    """The same game won by the keys alone: Tab to the board, T to the tile
    waiting outside, Space, S to the empty slot, Space, then Esc."""
    write_save(one_move_from_perfect_lines(20))
    game = Game(session, binary)
    game.settled_cell_size()
    before = game.cell_picture(4, 7)
    corner = game.cell_picture(0, 0)
    # The board's cursor frame on cell (0, 0) shows once the board has the focus.
    def board_focused():
        try:
            return wait_for("the cursor frame", lambda: game.cell_picture(0, 0) != corner, seconds=1)
        except Timeout:
            return False
    tabs = 0
    while tabs < 7:
        game.press_keys("Tab")
        tabs += 1
        if board_focused():
            break
    check(game.cell_picture(0, 0) != corner, f"Tab reaches the board after {tabs} presses")
    for key in ("t", "space", "s", "space"):
        game.press_keys(key)
    wait_for("the result message", lambda: game.cell_picture(4, 7) != before, seconds=5)
    check(True, "T, Space, S, Space put the last tile in place and show the result")
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "Esc closes the game won by the keys")
    check(read_save()[5] == " 255 ", "and saves it with its result, Perfect")


# Densities other than 96 per inch, as Qt reads them from the font DPI with
# its own scaling off: (twips per pixel, dots per inch).
DENSITIES = [(12, 120), (10, 144), (14, 103)]
EVEN_CELL_SIZES = list(range(20, 41, 2))
FULL_SCREEN_ROUNDS = 4


def density_run(session, binary, twips, dpi):
    if os.path.exists("Flumox.dat"):
        os.remove("Flumox.dat")
    layout = Layout(twips)
    env = dict(session.env, QT_ENABLE_HIGHDPI_SCALING="0", QT_FONT_DPI=str(dpi))
    game = Game(session, binary, layout, env)
    at = f"at {twips} twips per pixel"
    check(game.settled_cell_size() == 20, f"{at} starts laid out for CellSize 20: inner {game.geometry()[2:4]}")

    # A wheel over the height list, which has no focus: no new game.
    board = game.cell_picture(0, 0, cells=16)
    left, top, _, _, _ = game.geometry()
    session.xdotool("mousemove", "--sync", left + round(1560 / twips) + 10, top + round(285 / twips) + 8)
    session.xdotool("click", 5)
    session.xdotool("click", 5)
    check(game.settled_cell_size() == 20 and game.cell_picture(0, 0, cells=16) == board,
          f"{at} a wheel over a list without the focus deals no new game")

    # The player drags the frame's corner outwards, then back: every even cell
    # size comes on the way, and at every step the window holds the whole board.
    left, top, width, height, _ = game.geometry()
    corner_x, corner_y = left + width + 2, top + height + 2
    session.xdotool("mousemove", "--sync", corner_x, corner_y)
    session.xdotool("mousedown", 1)
    seen = []
    for step in list(range(1, 45)) + list(range(43, -1, -1)):
        session.xdotool("mousemove", "--sync", corner_x + 8 * step, corner_y + 8 * step)
        seen.append(game.settled_cell_size())
    session.xdotool("mouseup", 1)
    peak = seen.index(max(seen))
    check(sorted(set(seen)) == EVEN_CELL_SIZES and seen[:peak + 1] == sorted(seen[:peak + 1])
          and seen[peak:] == sorted(seen[peak:], reverse=True),
          f"{at} dragging the frame reaches every even CellSize and snaps at every step: {sorted(set(seen))}")

    session.xdotool("windowsize", game.window, 1200, 1100)
    wait_for("the largest board", lambda: game.settled_cell_size() == 40)
    check(game.geometry()[2:4] == layout.inner_size(40),
          f"{at} asking for 1200 x 1100 gives CellSize 40, inner {game.geometry()[2:4]}")

    # The window manager's full screen, asked for again and again: each time
    # the window comes back to the same place and size, in the normal state.
    # The window first goes where its title bar is on the screen, away from
    # the corner where the full screen puts it.
    session.xdotool("windowmove", "--sync", game.window, 40, 30)
    wait_for("the window's new place", lambda: game.geometry()[:2] != (0, 0) and game.geometry()[1] > 0)
    time.sleep(0.3)
    place = game.geometry()
    for attempt in range(1, FULL_SCREEN_ROUNDS + 1):
        game.press_keys("alt+F11")
        time.sleep(0.5)
        state = session.run(["xprop", "-id", game.window, "_NET_WM_STATE"], check=False).stdout
        try:
            wait_for("the normal window", lambda: game.geometry() == place, seconds=3)
        except Timeout:
            pass
        check("FULLSCREEN" not in state and game.settled_cell_size() == 40 and game.geometry() == place,
              f"{at} full screen (Alt+F11) is undone, round {attempt}: back to {place[:4]}, now {game.geometry()[:4]}")

    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, f"{at} Esc closes the window")
    check(read_save()[6] == " 40 ", f"{at} the save file holds CellSize 40")


NEEDED = ("Xvfb", "icewm", "xdotool", "xprop", "xwininfo", "import")


def cannot_run(*more):
    """None when the programs an X11 run needs (and `more`) are installed,
    else the exit code of a run that cannot be made here."""
    return skip_unless_installed(*NEEDED, *more)


def main():
    if (code := cannot_run()) is not None:
        return code
    binary = os.path.abspath(sys.argv[1])
    screenshots = None
    if len(sys.argv) > 3 and sys.argv[2] == "--screenshots":
        screenshots = os.path.abspath(sys.argv[3])
        os.makedirs(screenshots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="flumox-e2e-") as work:
        os.chdir(work)
        write_save(save_file_lines())
        with XSession() as session:
            cell = first_run(session, binary)
            second_run(session, binary, cell)
            finished_run(session, binary, screenshots)
            keyboard_run(session, binary)
            for twips, dpi in DENSITIES:
                density_run(session, binary, twips, dpi)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real window natively on one Wayland compositor: per compositor, the
rows that apply there, each reported PASS, FAIL or SKIP with its reason.

Usage: wayland_matrix_e2e.py BUILD/flumox ENVIRONMENT
ENVIRONMENT: sway, mutter, weston, kwin

Rows:
  ring         the focus ring at its control after a new cell size re-centres the panel
  maximise     the compositor's maximised size followed; back to the normal board, which the save keeps
  full-screen  the same for full screen
  title-bar    from a cell-40 save on a small output (sway: at scale 1.5), the window with its title bar on it
  offers       every size the compositor offered during the rows answered with one no larger
  drag         a resize in steps, as a drag makes them, ends at a board's size
  scale        the output's scale changed while the game runs: drawn at the new scale
  no-display   an X display where nothing answers, a Wayland socket with no compositor: status 1, one line

A row the compositor has no means for is reported "not here" and is not
part of its matrix. A row that cannot be made for want of a program is
reported SKIP outside CI and fails under it (CI=true). A row where the
set-up, not the game, went wrong (the compositor never saw the keys) or
where Qt 6.4 left the window geometry behind the size the window drew (see
stale_window_geometry; the toolkit's fault, seen on a loaded machine) runs
once more in a fresh compositor, and fails when it happens again."""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from compositor_sessions import (FULL_SCREEN_KEY, MAXIMIZE_KEY, UNMAXIMIZE_KEY, KWinSession, MutterSession,
                                 SwaySession, sway_user)
from dbus_client import BusError
import test_tools
from flumox_e2e import Layout, read_save, save_file_lines, write_save
from weston_session import WaylandGame, WestonSession, wayland_missing
from xsession import Timeout, wait_for

PANEL = Layout().panel
# Type's list in the panel, in pixels at 96 per inch: left, top, width, height.
TYPE_LIST = (round(120 / 15), round(285 / 15), round(615 / 15), round(300 / 15))
RING_OUT = 3  # the ring's outer edge from its control: a pixel's gap and two of ring


class Skip(Exception):
    """The row cannot be made here: a program it needs is missing."""


class NotHere(Skip):
    """The compositor has no means for what the row asks: not part of its matrix."""


class StaleWindowGeometry(Exception):
    """Qt 6.4's fault, reported and not counted: the window drew the size
    the compositor offered, but never told it as its window geometry."""


def stale_window_geometry(log):
    """Qt 6.4 sends the window geometry only while the window counts as
    exposed, and it does not while a frame callback is more than 100 ms late,
    as on a loaded machine; a configure that comes then is drawn at its size
    and the old geometry stays for good. What the log shows of that, or None."""
    offers = [offer for offer in re.finditer(r"xdg_toplevel@\d+\.configure\((\d+), (\d+), array", log)
              if offer[1] != "0"]
    if not offers:
        return None
    offer, after = offers[-1], log[offers[-1].end():]
    width, height = offer[1], offer[2]
    if re.search(r"-> xdg_surface@\d+\.set_window_geometry\(", after) or not re.search(
            rf"-> wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@\d+, \d+, {width}, {height},", after):
        return None
    told = re.findall(r"-> xdg_surface@\d+\.set_window_geometry\((-?\d+, -?\d+, \d+, \d+)\)", log[:offer.start()])
    return (f"offered {width} x {height}, the window drew buffers of that size but its window geometry stayed "
            f"({told[-1] if told else 'none'}): Qt 6.4 tells it only while no frame callback is late")


class KeysLost(Exception):
    """The set-up failing, not the game: the compositor never saw the keys.
    The row is run once more in a fresh compositor."""


def saved_lines(cell):
    lines = save_file_lines()
    lines[6] = f" {cell} "
    return lines


def answers_to_offers(log):
    """Each size the compositor offered, at least the smallest the game told
    it, with every window size the game committed before the next offer (a
    window size counts once a commit makes it the window's)."""
    offered, pairs, smallest, pending = None, [], (0, 0), None
    for line in log.splitlines():
        told = re.search(r"-> xdg_toplevel@\d+\.set_min_size\((\d+), (\d+)\)", line)
        if told:
            smallest = (int(told[1]), int(told[2]))
        offer = re.search(r"xdg_toplevel@\d+\.configure\((\d+), (\d+), array", line)
        if offer and "->" not in line:
            offered = (int(offer[1]), int(offer[2]))
            # Below the smallest size the window told, no board fits: the
            # compositor was told, and the window keeps its smallest board.
            if offered[0] < smallest[0] or offered[1] < smallest[1]:
                offered = None
            continue
        answer = re.search(r"-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", line)
        if answer:
            pending = (int(answer[1]), int(answer[2]))
        if re.search(r"-> wl_surface@\d+\.commit\(", line) and pending:
            if offered and offered != (0, 0):
                pairs.append((offered, pending))
            pending = None
    return pairs


def last_answer(game):
    """The window's size as the game last set it, or None."""
    found = re.findall(r"-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", game.errors())
    return (int(found[-1][0]), int(found[-1][1])) if found else None


def end(game):
    """Ends the game as a log-out does, which saves as the close does."""
    game.process.send_signal(signal.SIGTERM)
    assert game.wait_for_exit() == 0, "the game ends with status 0"


class Driver:
    """What a row asks of a compositor; what it has no means for raises NotHere."""

    def __init__(self, binary):
        self.binary = binary
        self.games = []
        self.pairs = []  # every offer and answer of the rows, for the offers row

    def start(self, session, lines):
        write_save(lines)
        game = WaylandGame(session, self.binary)
        self.games.append(game)
        return game

    @contextlib.contextmanager
    def running(self, **options):
        """A compositor session; its games' offers and answers are kept when it ends."""
        with self.session(**options) as session:
            try:
                yield session
            finally:
                for game in self.games:
                    game.end()
                    self.pairs += answers_to_offers(game.errors())
                self.games.clear()

    def session(self, **options):
        raise NotImplementedError

    def impose(self, session, game, state, on):
        raise NotHere(f"{state}: no way to ask this compositor for it")

    def offer(self, session, game, width, height):
        """A size offered to the window: by default through a drag to it."""
        self.drag(session, game, [(width, height)])

    # Whether the compositor resizes a window on command, as its drag does.
    resizes_on_command = False

    def drag(self, session, game, sizes):
        """The window resized through `sizes` in turn, as one drag makes them:
        the compositor's own resizes one after another, where it has them."""
        if not self.resizes_on_command:
            raise NotHere("no pointer to drag with")
        for width, height in sizes:
            self.offer(session, game, width, height)
            time.sleep(0.05)

    def decoration(self, game):
        """(left, top, across, down): what the game draws around its contents
        itself, where the compositor draws no frame."""
        return 0, 0, 0, 0

    # The session options of an output whose scale can change.
    scalable = {}

    # The session options of a small output for a cell-40 window, and the
    # scale it is set to before the game starts.
    small = dict(size=(800, 600)), 1

    def set_scale(self, session, scale):
        raise NotHere("no output scale to change while a window is shown")

    def content(self, session, game):
        """The window's contents on the output: left, top, width, height."""
        raise NotHere("the window's place on the output cannot be read")

    def pixel(self, session, x, y):
        raise NotHere("no screenshots of this compositor")

    def frame_on_output(self, session, game):
        """(frame, output): the window with its title bar, and the output, as (left, top, width, height)."""
        raise NotHere("the window's place on the output cannot be read")

    # The session options of a compositor whose pointer the test moves and
    # whose output it reads.
    pointed = {}


class SwayDriver(Driver):
    def session(self, **options):
        return SwaySession(**options)

    def node(self, session, game):
        return wait_for("the window in sway's tree", lambda: session.view(game.process.pid))

    def impose(self, session, game, state, on):
        # sway has no maximised state: a tiled window's size is imposed the same way.
        command = {"maximise": "floating " + ("disable" if on else "enable"),
                   "full-screen": "fullscreen " + ("enable" if on else "disable")}[state]
        session.on_game(game.process.pid, command)

        def taken():
            node = session.view(game.process.pid)
            imposed = node["fullscreen_mode"] == 1 if state == "full-screen" else node["type"] == "con"
            return node if imposed == on else None
        wait_for(f"{state} {'on' if on else 'off'}", taken)

    resizes_on_command = True
    small = dict(scale=1.5), 1

    def offer(self, session, game, width, height):
        session.on_game(game.process.pid, f"resize set {width} {height}")

    def set_scale(self, session, scale):
        session.msg(f"output HEADLESS-1 scale {scale}")

    def content(self, session, game):
        node = self.node(session, game)
        rect, inner = node["rect"], node["window_rect"]
        return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]

    def pixel(self, session, x, y):
        return session.pixel(x, y)

    def frame_on_output(self, session, game):
        node = self.node(session, game)
        rect, deco = node["rect"], node["deco_rect"]
        output = session.msg(kind="get_outputs")[0]["rect"]
        # sway's title bar lies outside the container's rect, above it.
        top = min(rect["y"], deco["y"])
        frame = (rect["x"], top, rect["width"], rect["y"] + rect["height"] - top)
        return frame, (output["x"], output["y"], output["width"], output["height"])


class WestonDriver(Driver):
    """weston without XWayland; nested in Xvfb for its keys and pixels."""

    def session(self, size=(1280, 1024), **options):
        return WestonSession(backend="x11", size=size)

    def impose(self, session, game, state, on):
        key = {"maximise": "super+shift+m", "full-screen": "super+shift+f"}[state]

        def configures():
            return len(re.findall(r"xdg_toplevel@\d+\.configure\(", game.errors()))
        # Now and then on a loaded machine the nested compositor's shell still
        # holds the keyboard when the key comes: it is pressed again only when
        # weston sent nothing at all.
        def keyboard_lost():
            events = re.findall(r"wl_keyboard@\d+\.(enter|leave)\(", game.errors())
            return events and events[-1] == "leave"
        for attempt in (1, 2):
            if keyboard_lost():
                # weston's own switch between windows gives it back.
                session.keys("super+Tab")
                time.sleep(0.3)
            before = configures()
            session.keys(key)
            try:
                wait_for(f"weston's answer to {key}", lambda: configures() > before, seconds=3)
                return
            except Timeout:
                if attempt == 2:
                    focus = re.findall(r"wl_keyboard@\d+\.(enter|leave|key)\(", game.errors())[-3:]
                    raise KeysLost(f"weston never answered {key} (the game's keyboard: {focus})") from None

    def decoration(self, game):
        """weston draws no frame for a Wayland window: Qt draws its own, a
        title bar above and one border on the other three sides, and tells
        weston its smallest size with it, around the smallest board."""
        told = wait_for("the smallest size told", lambda: smallest_told(game))
        inner = Layout().inner_size(20)
        across, down = told[0] - inner[0], told[1] - inner[1]
        return across // 2, down - across // 2, across, down

    def surface(self, session, game):
        """The window on the output, Qt's frame and all: left, top, width, height."""
        return session.surface_origin(game) + last_answer(game)

    def content(self, session, game):
        left, top, width, height = self.surface(session, game)
        side, title, across, down = self.decoration(game)
        return left + side, top + title, width - across, height - down

    def pixel(self, session, x, y):
        return session.pixel(x, y)

    def frame_on_output(self, session, game):
        return self.surface(session, game), (0, 0) + session.size

    def drag(self, session, game, sizes):
        """The player's drag, with the outer pointer: the window moved to the
        output's top-left with weston's own binding (Super and the left
        button), where its corner has room to go; then the corner of Qt's
        frame pressed (Qt asks weston to resize) and moved through the sizes."""
        left, top, _, _ = self.surface(session, game)
        press_and_move(session, game, (left + 60, top + 60), [(60, 60)], hold="super")
        left, top, width, height = self.surface(session, game)
        corner = (left + width - 2, top + height - 2)
        press_and_move(session, game, corner, [(corner[0] + w - width, corner[1] + h - height) for w, h in sizes])
        session.pointer_off(game)


def press_and_move(session, game, start, places, hold=None):
    """The left button pressed at `start` on weston's output, with the key
    `hold` held, moved through `places`, a few steps to each, and let go."""
    pointer = session.x

    def requests():
        return len(re.findall(r"-> xdg_toplevel@\d+\.(?:move|resize)\(", game.errors()))
    seen, asked = len(pointer_places(game)), requests()
    pointer.xdotool("mousemove", "--sync", *start)
    wait_for("the pointer on the window", lambda: pointer_places(game)[seen:], seconds=5)
    if hold:
        pointer.xdotool("keydown", hold)
    pointer.xdotool("mousedown", 1)
    if not hold:
        # Qt's frame asks weston, which takes the request only while the
        # button is still down.
        wait_for("the game's request to weston", lambda: requests() > asked, seconds=5)
    here = start
    for place in places:
        for step in range(1, 5):
            pointer.xdotool("mousemove", "--sync", *(a + (b - a) * step // 4 for a, b in zip(here, place)))
            time.sleep(0.03)
        here = place
    pointer.xdotool("mouseup", 1)
    if hold:
        pointer.xdotool("keyup", hold)


def pointer_places(game):
    """Where the window was told the pointer is on it, in its own coordinates, one after another."""
    return re.findall(r"wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), ([\d.]+), ([\d.]+)\)",
                      game.errors())


# A configure of the window, with the length of its states.
# The protocol log's time stamp is padded with spaces to seven digits.
CONFIGURE = re.compile(r"^\[ *[\d.]+\] xdg_toplevel@\d+\.configure\(-?\d+, -?\d+, array\[(\d+)\]\)", re.MULTILINE)


def configured_states(game):
    """The length of the states of each configure of the window, one after another."""
    return CONFIGURE.findall(game.errors())


class MutterDriver(Driver):
    """mutter headless, keys and scale through its D-Bus interfaces; nested
    on Xvfb for the rows that need its pointer or its pixels."""

    def __init__(self, binary):
        super().__init__(binary)
        if all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xwininfo", "import")):
            self.pointed = {"nested": True}

    def session(self, size=(1280, 1024), nested=False, **options):
        return MutterSession(size=size, nested=nested)

    def surface_at(self, session, game):
        """Where the window's surface stands on the output: a place the
        pointer was put, less where the window was told it is on it."""
        if not session.x:
            raise Skip("no pointer to find the window with (Xvfb, xdotool, xwininfo or ImageMagick's import missing)")

        # Across the output until the window says the pointer came on it,
        # which it says a moment later, the later the busier the machine:
        # one of the last places is the one it tells of.
        seen = len(pointer_places(game))
        visited = []
        for y in range(10, session.size[1], 40):
            for x in range(10, session.size[0], 40):
                if len(pointer_places(game)) == seen:
                    session.move(x, y)
                    visited.append((x, y))
        told = wait_for("the pointer on the window", lambda: pointer_places(game)[seen:], seconds=10)[0]
        told = round(float(told[0])), round(float(told[1]))
        size = last_answer(game)
        middle = (size[0] // 2, size[1] // 2)

        def told_after(aim):
            """Where the window says the pointer is, once moved to aim from
            20 pixels up and left: the second of two places 20 apart, which
            no word late from an earlier move is."""
            seen = len(pointer_places(game))
            session.move(*aim, lead=20)

            def pair():
                places = [(round(float(x)), round(float(y))) for x, y in pointer_places(game)[seen:]]
                return next((after for before, after in zip(places, places[1:])
                             if (after[0] - before[0], after[1] - before[1]) == (20, 20)), None)
            try:
                return wait_for("the pointer on the window", pair, seconds=2)
            except Timeout:
                return None
        # Each of those places, latest first, gives about where the window
        # would stand: the pointer put on that window's middle tells where
        # it does, and once more on the middle found, to be sure.
        for x, y in reversed(visited[-12:]):
            aim = (x - told[0] + middle[0], y - told[1] + middle[1])
            local = told_after(aim)
            if local is None:
                continue
            left, top = aim[0] - local[0], aim[1] - local[1]
            if told_after((left + middle[0], top + middle[1])) == middle:
                return left, top
        raise AssertionError("the pointer found no window on the output")

    def decoration(self, game):
        """Qt's own decoration around the contents, as mutter draws none: its
        left border, its top (the title bar), and the width and height it
        adds, from the first window, a cell-20 board's, with the same border
        left, right and below."""
        found = re.search(r"-> xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", game.errors())
        inner = Layout().inner_size(20)
        width, height = int(found[1]) - inner[0], int(found[2]) - inner[1]
        return width // 2, height - width // 2, width, height

    def content(self, session, game):
        left, top = self.surface_at(session, game)
        # mutter draws the pointer on its output: out of the way of the pixels read.
        session.move(session.size[0] - 2, session.size[1] - 2)
        side, title, width, height = self.decoration(game)
        size = last_answer(game)
        return left + side, top + title, size[0] - width, size[1] - height

    def pixel(self, session, x, y):
        if not session.x:
            raise Skip("no screenshots of mutter headless")
        return session.pixel(x, y)

    def drag(self, session, game, sizes):
        """A drag of the window's bottom-right corner, on Qt's decoration,
        with the first button."""
        left, top = self.surface_at(session, game)
        width, height = last_answer(game)
        steps = [(across - width, down - height) for across, down in sizes]
        corner = (width - 2, height - 2)  # in the window's own coordinates

        def on_corner():
            places = pointer_places(game)
            return places and (round(float(places[-1][0])), round(float(places[-1][1]))) == corner
        # The window must know the pointer is on its corner before the press.
        for nudge in (0, 1, 0, 1, 0):
            session.move(left + corner[0] - nudge, top + corner[1] - nudge)
            try:
                wait_for("the pointer on the corner", on_corner, seconds=1)
                break
            except Timeout:
                pass
        states = configured_states(game)

        def resizes():
            return len(re.findall(r"-> xdg_toplevel@\d+\.resize\(", game.errors()))
        before = resizes()
        session.x.xdotool("mousedown", 1)
        # Qt's decoration asks mutter for the resize.
        wait_for("the window's asking for a resize from its corner", lambda: resizes() > before, seconds=5)
        for dx, dy in steps:
            time.sleep(0.05)
            session.move(min(left + corner[0] + dx, session.size[0] - 1),
                         min(top + corner[1] + dy, session.size[1] - 1))
        time.sleep(0.3)
        session.x.xdotool("mouseup", 1)
        # While the drag lasts the window fills each size offered; the
        # configure that ends it has the states of before again (no
        # resizing), and the window's answer to it is committed on its
        # surface (not the pointer's).
        surface = re.search(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)\)",
                            game.errors())[1]

        def ended():
            log = game.errors()
            found = list(CONFIGURE.finditer(log))
            if len(found) <= len(states) or found[-1][1] != states[-1]:
                return False
            after = log[found[-1].end():]
            answers = list(re.finditer(r"-> xdg_surface@\d+\.set_window_geometry\(", after))
            return answers and re.search(rf"-> wl_surface@{surface}\.commit\(", after[answers[-1].end():])
        wait_for("the end of the resize", ended, seconds=20)
        # The game lays the window out once more after that answer: its size
        # counts once it holds.
        sizes = [None]

        def holds():
            sizes.append(last_answer(game))
            return sizes[-1] == sizes[-2] and ended()
        wait_for("the window's size after the drag", holds, seconds=20, interval=0.5)

    def offer(self, session, game, width, height):
        """A drag of the corner to where the window is width x height, as
        far as the output reaches."""
        now = last_answer(game)
        dx, dy = width - now[0], height - now[1]
        self.drag(session, game, [(now[0] + dx * step // 10, now[1] + dy * step // 10) for step in range(1, 11)])

    def impose(self, session, game, state, on):
        keys = {("maximise", True): MAXIMIZE_KEY, ("maximise", False): UNMAXIMIZE_KEY,
                ("full-screen", True): FULL_SCREEN_KEY, ("full-screen", False): FULL_SCREEN_KEY}
        session.press(keys[state, on])

    # mutter offers a scale of 2 only where the output is at least 1600 x 1200 at 1.
    scalable = {"size": (2560, 1600)}
    # At 200 % mutter says an output's logical size is its size in pixels:
    # the window must fit the half of it that it really has.
    small = dict(size=(1600, 1200)), 2

    def set_scale(self, session, scale):
        session.set_scale(scale)


class KWinDriver(Driver):
    """kwin_wayland on its virtual output. KWin's own scripts do what its
    window menu does (maximise, full screen, a size), and say where the
    window stands; its screenshots give the pixels."""

    resizes_on_command = True

    def session(self, size=(1280, 1024), **options):
        return KWinSession(size=size)

    def on_window(self, session, game, body):
        """Runs body in a KWin script with `window` the game's window; the
        script's answer, or None while the window is not there yet."""
        return session.script("var window = null;\n"
                              "workspace.clientList().forEach(function (each) {\n"
                              f"    if (each.pid == {game.process.pid}) window = each;\n"
                              "});\n"
                              f"if (!window) answer(null); else {{\n{body}\n}}")

    def geometry(self, session, game, which):
        rect = wait_for("the window in kwin", lambda: self.on_window(
            session, game, f"answer([window.{which}.x, window.{which}.y, window.{which}.width, "
                           f"window.{which}.height]);"))
        return tuple(round(value) for value in rect)

    def impose(self, session, game, state, on):
        flag = "true" if on else "false"
        action = f"window.setMaximize({flag}, {flag});" if state == "maximise" else f"window.fullScreen = {flag};"
        wait_for(f"kwin's window for {state}", lambda: self.on_window(session, game, action + " answer(true);"))

    def offer(self, session, game, width, height):
        # The frame's size, title bar and all, as a drag of its edge sets it.
        self.on_window(session, game, "var at = window.frameGeometry;\n"
                                      f"window.frameGeometry = {{x: at.x, y: at.y, width: {width}, height: {height}}};\n"
                                      "answer(true);")

    def set_scale(self, session, scale):
        if shutil.which("kscreen-doctor") is None:
            raise Skip("kscreen-doctor (libkf5screen-bin, with qtwayland5) is not installed")
        session.set_scale(scale)

    def content(self, session, game):
        # The surface's place, moved by the part of it the game calls its window.
        left, top, _, _ = self.geometry(session, game, "bufferGeometry")
        inner = re.findall(r"-> xdg_surface@\d+\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)",
                           game.errors())[-1]
        x, y, width, height = (int(value) for value in inner)
        return left + x, top + y, width, height

    def pixel(self, session, x, y):
        return session.pixel(x, y)

    def frame_on_output(self, session, game):
        frame = self.geometry(session, game, "frameGeometry")
        output = session.script("var area = workspace.virtualScreenGeometry;\n"
                                "answer([area.x, area.y, area.width, area.height]);")
        return frame, tuple(output)


DRIVERS = {"sway": SwayDriver, "mutter": MutterDriver, "weston": WestonDriver, "kwin": KWinDriver}


def row_ring(driver, binary):
    with driver.running(**driver.pointed) as session:
        game = driver.start(session, saved_lines(20))
        driver.content(session, game)
        # Type's list has the focus from the start; a larger cell size widens
        # the window and centres the panel over the board.
        driver.offer(session, game, 1200, 1000)
        wait_for("the largest board", lambda: last_answer(game) and last_answer(game)[0] > 600)
        time.sleep(0.5)
        left, top, width, _ = driver.content(session, game)
        panel_left = left + (width - PANEL) // 2
        x, y, _, height = TYPE_LIST
        middle = top + y + height // 2
        outside = driver.pixel(session, panel_left + x - RING_OUT - 3, middle)
        found = [driver.pixel(session, panel_left + x - out, middle) for out in (2, 3)]
        end(game)
    assert all(color != outside for color in found), \
        f"the ring's left side at x {panel_left + x - 3}: {found}, the panel beside it {outside}"


def imposed_state(driver, state):
    with driver.running() as session:
        game = driver.start(session, saved_lines(24))
        normal = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.5)
        normal = last_answer(game)
        driver.impose(session, game, state, True)
        try:
            wait_for("the imposed size", lambda: last_answer(game) != normal, seconds=5)
        except Timeout:
            stale = stale_window_geometry(game.errors())
            if stale:
                raise StaleWindowGeometry(stale) from None
            raise
        time.sleep(0.5)
        assert game.running(), f"{state}: the game runs in the imposed size"
        driver.impose(session, game, state, False)
        try:
            wait_for("the normal size", lambda: last_answer(game) == normal, seconds=5)
        except Timeout:
            pass
        time.sleep(0.5)
        now = last_answer(game)
        stale = stale_window_geometry(game.errors()) if now != normal else None
        end(game)
    if stale:
        raise StaleWindowGeometry(stale)
    lines = read_save()
    assert now == normal, f"back to {normal}: now {now}"
    assert lines[3:5] == [" 1500 ", " 1500 "] and lines[6] == " 24 ", \
        f"saved at the normal place and size: {lines[3:5] + lines[6:7]}"


def row_maximise(driver, binary):
    imposed_state(driver, "maximise")


def row_full_screen(driver, binary):
    imposed_state(driver, "full-screen")


def row_title_bar(driver, binary):
    small, scale = driver.small
    with driver.running(**small) as session:
        if scale != 1:
            driver.set_scale(session, scale)
            time.sleep(0.5)
        game = driver.start(session, saved_lines(40))
        time.sleep(1.5)
        size = last_answer(game)
        try:
            frame, output = driver.frame_on_output(session, game)
        except Skip:
            frame, output = None, (0, 0) + tuple(length // scale for length in small["size"])
        end(game)
    # No cell-40 window fits, and none is imposed: the board gave way to a smaller one.
    saved_cell = int(read_save()[6])
    assert saved_cell < 40, f"saved at cell size {saved_cell}, the window {size}"
    if frame is None:
        # The compositor places the window, title bar and all: it must fit.
        assert size[0] <= output[2] and size[1] <= output[3], f"the window {size} on the output {output[2:]}"
        # A window larger than the room mutter has is maximised by it, to the output's size.
        assert size != tuple(output[2:]), f"the window made as large as the output, {size}: it did not fit"
        return
    # Across, the whole frame on the output; down, its title bar, and no
    # more height than the output's. A client cannot know weston's panel,
    # over the output's top, below which weston puts every window.
    assert frame[0] >= output[0] and frame[1] >= output[1] and frame[0] + frame[2] <= output[0] + output[2] \
        and frame[3] <= output[3], f"the frame {frame} on the output {output}"


def smallest_told(game):
    found = re.findall(r"-> xdg_toplevel@\d+\.set_min_size\((\d+), (\d+)\)", game.errors())
    return (int(found[-1][0]), int(found[-1][1])) if found else None


def row_offers(driver, binary):
    """The smallest board's window is no larger than the smallest size the
    window tells the compositor (which offers no less during a drag); then
    the sizes offered in the rows before, and on sway and kwin a few of their own."""
    with driver.running() as session:
        game = driver.start(session, saved_lines(20))
        smallest = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.3)
        told = smallest_told(game)
        if isinstance(driver, (SwayDriver, KWinDriver)):
            for width, height in ((330, 400), (500, 561), (701, 803), (100, 100), (1279, 1000)):
                driver.offer(session, game, width, height)
                time.sleep(0.4)
        end(game)
    assert told and smallest[0] <= told[0] and smallest[1] <= told[1], \
        f"the smallest window {smallest}, larger than the smallest size told, {told}"
    pairs = driver.pairs
    if not pairs:
        raise Skip("the compositor offered no size")
    larger = [pair for pair in pairs if pair[1][0] > pair[0][0] or pair[1][1] > pair[0][1]]
    assert not larger, f"{len(pairs)} answers, larger than offered: {larger[:3]}"


def row_drag(driver, binary):
    """A resize in steps, one after another as a drag makes them: the window
    answers the last with a board's size."""
    with driver.running(**driver.pointed) as session:
        game = driver.start(session, saved_lines(20))
        first = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.5)
        driver.drag(session, game, [(first[0] + 17 * step, first[1] + 23 * step) for step in range(1, 12)])
        time.sleep(1.0)
        # The window's own answer: sway keeps the frame at the size it set
        # through its command, around a smaller window.
        _, _, across, down = driver.decoration(game)
        width, height = last_answer(game)
        end(game)
    board = Layout().cell_size_of(width - across, height - down)
    assert board and board > 20, f"dragged from {first} to {width} x {height}: no larger board's size"


def row_scale(driver, binary):
    """The output's scale changed from 1 to 2 while the game runs: the window
    is drawn anew in buffers of twice its size, and back at 1."""
    with driver.running(**driver.scalable) as session:
        game = driver.start(session, saved_lines(20))
        size = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.5)
        found = []
        for scale in (2, 1):
            seen = len(game.errors())
            driver.set_scale(session, scale)

            def buffer_at_scale():
                buffers = re.findall(r"-> wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+)",
                                     game.errors()[seen:])
                return buffers and (int(buffers[-1][0]), int(buffers[-1][1])) == (size[0] * scale, size[1] * scale)
            try:
                wait_for(f"buffers at scale {scale}", buffer_at_scale, seconds=5)
                found.append(scale)
            except Timeout:
                pass
        running = game.running()
        end(game)
    assert found == [2, 1] and running, f"drawn at scales {found} of 2 and 1; running: {running}"


def row_no_display(driver, binary):
    with tempfile.TemporaryDirectory(prefix="flumox-none-") as runtime:
        os.chmod(runtime, 0o700)
        number = next(n for n in range(150, 400) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DEBUG")}
        for what, env in (("DISPLAY", dict(base, DISPLAY=f":{number}", XDG_RUNTIME_DIR=runtime)),
                          ("WAYLAND_DISPLAY", dict(base, WAYLAND_DISPLAY="wayland-none", XDG_RUNTIME_DIR=runtime))):
            done = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=20, cwd=runtime)
            lines = done.stderr.splitlines()
            assert done.returncode == 1 and len(lines) == 1 and "nothing answers" in lines[0], \
                f"{what} with nothing behind it: status {done.returncode}, said {lines}"


ROWS = [("ring", row_ring), ("maximise", row_maximise), ("full-screen", row_full_screen),
        ("title-bar", row_title_bar), ("offers", row_offers), ("drag", row_drag),
        ("scale", row_scale), ("no-display", row_no_display)]


# What each compositor's rows need, beyond Qt's Wayland platform; the rows
# that drag with a pointer or read pixels run the compositor nested in Xvfb.
NESTED = ("Xvfb", "xdotool", "xwininfo", "import")
PROGRAMS = {"sway": ("sway", "swaymsg", "grim"), "mutter": ("mutter", "dbus-daemon") + NESTED,
            "weston": ("weston", "weston-debug") + NESTED, "kwin": ("kwin_wayland", "dbus-daemon", "kscreen-doctor")}


def environment_missing(environment):
    missing = test_tools.missing(*PROGRAMS[environment])
    missing += [name for name in wayland_missing() if not name.startswith("weston")]
    if environment == "sway" and sway_user() is None:
        missing.append("a user other than root to run sway (setpriv and the user nobody)")
    return missing


def main():
    binary, environment = os.path.abspath(sys.argv[1]), sys.argv[2]
    if environment not in DRIVERS:
        print(f"unknown environment {environment}")
        return 2
    missing = environment_missing(environment)
    if missing:
        return test_tools.skip(f"{environment}: not installed: {', '.join(missing)}")
    driver = DRIVERS[environment](binary)
    failures = []
    with tempfile.TemporaryDirectory(prefix="flumox-wlm-") as work:
        os.chdir(work)
        for name, row in ROWS:
            try:
                try:
                    row(driver, binary)
                except (KeysLost, StaleWindowGeometry) as lost:
                    print(f"note - {environment} {name}: {lost}; once more in a fresh compositor", flush=True)
                    row(driver, binary)
                print(f"{environment} {name}: PASS", flush=True)
            except NotHere as reason:
                print(f"{environment} {name}: not here: {reason}", flush=True)
            except Skip as reason:
                if test_tools.under_ci():
                    print(f"{environment} {name}: FAIL: under CI nothing may skip: {reason}", flush=True)
                    failures.append(name)
                else:
                    print(f"{environment} {name}: SKIP: {reason}", flush=True)
            except (AssertionError, Timeout, KeysLost, StaleWindowGeometry, RuntimeError, OSError, KeyError,
                    BusError, subprocess.SubprocessError) as fault:
                print(f"{environment} {name}: FAIL: {fault}", flush=True)
                failures.append(name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

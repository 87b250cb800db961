#!/usr/bin/env python3
"""The real window under one X11 window manager on Xvfb, or under XWayland in
weston: per environment, the rows that apply there, each reported PASS, FAIL
or SKIP with its reason.

Usage: window_managers_e2e.py BUILD/flumox ENVIRONMENT
ENVIRONMENT: icewm, openbox, fluxbox, metacity, weston-xwayland

Rows:
  ring         the focus ring at its control after a new cell size re-centres the panel
  maximise     the window manager's maximise undone; the save keeps the normal size and place
  full-screen  the same for full screen
  title-bar    from a large save on a small screen at twice the density, the frame's top on the screen
  size-hints   WM_NORMAL_HINTS tells the board's steps: a base size and an increment
  drag         a drag of the frame's corner with the mouse ends at a board's size
  no-display   an X display where nothing answers, a Wayland socket with no compositor: status 1, one line

A row that cannot be made here (a program it alone needs is missing) is
reported SKIP outside CI and fails under it (CI=true)."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import test_tools
from flumox_e2e import Game, Layout, read_save, save_file_lines, write_save
from wayland_matrix_e2e import row_no_display
from weston_session import WestonSession
from xsession import WINDOW_MANAGERS, Session, Timeout, XSession, wait_for

# Rows left out of an environment's matrix, each with the reason (the
# README's window matrix says the same).
LEFT_OUT = {
    # Now and then, on a loaded machine, the X11 window comes back from
    # weston's full screen or maximise at another board's size than it had:
    # a step smaller after full screen, the maximised board after maximise
    # (measured in the nested weston: each once in 22 runs).
    ("weston-xwayland", "full-screen"): "weston's XWayland window manager",
    ("weston-xwayland", "maximise"): "weston's XWayland window manager",
}

# Where the window manager decides the window's place after a state, as
# weston does for X11 windows: it does not go back to where it stood.
PLACES_ITSELF = {"weston-xwayland"}

PANEL = Layout().panel
# Type's list in the panel, in pixels at 96 per inch: left, top, width, height.
TYPE_LIST = (round(120 / 15), round(285 / 15), round(615 / 15), round(300 / 15))
RING_OUT = 3  # the ring's outer edge from its control: a pixel's gap and two of ring


class Skip(Exception):
    pass


def saved_lines(cell, left=" 1500 ", top=" 1500 "):
    lines = save_file_lines()
    lines[3], lines[4], lines[6] = left, top, f" {cell} "
    return lines


def end(game):
    """Ends the game as a log-out does, which saves as the close does: no
    key needs to reach it, whichever window manager has the keyboard."""
    game.process.send_signal(signal.SIGTERM)
    assert game.wait_for_exit() == 0, "the game ends with status 0"


def row_ring(session, binary):
    write_save(saved_lines(20))
    game = Game(session, binary)
    assert game.settled_cell_size() == 20, "starts at cell size 20"
    # weston's window manager loses a size asked for while it still takes
    # the new window in (measured: 3 times in 4 at once, none in 8 after this).
    time.sleep(0.5)
    # Type's list has the focus from the start; a larger cell size widens
    # the window and centres the panel over the board.
    session.xdotool("windowsize", game.window, 1200, 1100)
    wait_for("the largest board", lambda: game.settled_cell_size() == 40)
    time.sleep(0.5)
    width = game.geometry()[2]
    panel_left = (width - PANEL) // 2
    left, top, _, height = TYPE_LIST
    middle = top + height // 2
    outside = session.pixel(game.window, panel_left + left - RING_OUT - 3, middle)
    found = [session.pixel(game.window, panel_left + left - out, middle) for out in (2, 3)]
    end(game)
    assert all(color != outside for color in found), \
        f"the ring's left side at x {panel_left + left - 3}: {found}, the panel beside it {outside}"


def imposed_state(session, binary, state, wm_state):
    write_save(saved_lines(24))
    game = Game(session, binary)
    assert game.settled_cell_size() == 24, "starts at cell size 24"
    time.sleep(0.5)
    place = game.geometry()
    session.run(["wmctrl", "-i", "-r", game.window, "-b", f"add,{state}"])
    time.sleep(1.0)

    def normal_again():
        states = session.run(["xprop", "-id", game.window, "_NET_WM_STATE"], check=False).stdout
        return wm_state not in states and game.geometry() == place
    try:
        wait_for("the normal window", normal_again, seconds=4)
    except Timeout:
        pass
    now = game.geometry()
    states = session.run(["xprop", "-id", game.window, "_NET_WM_STATE"], check=False).stdout.strip()
    end(game)
    lines = read_save()
    if session.window_manager in PLACES_ITSELF:
        # Only the size comes back; the place is the compositor's, and the
        # save keeps a normal one: the whole window on the screen.
        left, top = int(lines[3]) // 15, int(lines[4]) // 15
        assert wm_state not in states and now[2:4] == place[2:4], f"back to {place[2:4]}: now {now[2:4]}, {states}"
        assert lines[6] == " 24 " and left >= 0 and top >= 0 and left + now[2] <= 1280 and top + now[3] <= 1024, \
            f"saved at a normal place and size: {lines[3:5] + lines[6:7]}"
        return
    assert wm_state not in states and now == place, f"back to {place[:4]}: now {now[:4]}, {states}"
    assert lines[3:5] == [" 1500 ", " 1500 "] and lines[6] == " 24 ", \
        f"saved at the normal place and size: {lines[3:5] + lines[6:7]}"


def row_maximise(session, binary):
    imposed_state(session, binary, "maximized_vert,maximized_horz", "MAXIMIZED")


def row_full_screen(session, binary):
    imposed_state(session, binary, "fullscreen", "FULLSCREEN")


def frame_extents(session, window):
    """(left, right, top, bottom) of the window manager's frame, or zeros."""
    text = session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=False).stdout
    numbers = [int(n) for n in re.findall(r"\d+", text.partition("=")[2])]
    return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)


def frame_corner(session, window):
    """The frame's top-left corner on the screen. Where the window manager
    tells no _NET_FRAME_EXTENTS (weston), its frame is the window it put the
    window in, its shadow included."""
    left, top, _, _, _ = session.geometry(window)
    extents = frame_extents(session, window)
    if extents != (0, 0, 0, 0):
        return left - extents[0], top - extents[2]
    tree = session.run(["xwininfo", "-children", "-id", window]).stdout
    parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", tree)
    return (left, top) if parent[2] else session.geometry(parent[1])[:2]


def row_title_bar(session, binary):
    """On its own 800 x 600 screen at twice the density, told through the
    X resources as a desktop does, and through the toolkit's scale factor."""
    if missing := test_tools.missing("xrdb"):
        raise Skip(f"not installed: {', '.join(missing)}")
    for density in ("Xft.dpi", "QT_SCALE_FACTOR"):
        with new_session(session.window_manager, size=(800, 600)) as small:
            env = dict(small.env)
            if density == "Xft.dpi":
                subprocess.run(["xrdb", "-nocpp", "-merge", "-"], input="Xft.dpi: 192\n", env=small.env, text=True,
                               check=True, timeout=10)
            else:
                env["QT_SCALE_FACTOR"] = "2"
            write_save(saved_lines(40, left=" 0 ", top=" 0 "))
            game = Game(small, binary, env=env)
            wait_for("the window shown", lambda: game.geometry()[4] == "IsViewable")
            time.sleep(1.5)
            left, top = frame_corner(small, game.window)
            end(game)
            saved = read_save()[3:5]
            assert top >= 0 and left >= 0 and all(int(edge) >= 0 for edge in saved), \
                f"{density}: the frame's top-left corner at {left}, {top}, saved at {saved}"


def row_size_hints(session, binary):
    write_save(saved_lines(20))
    game = Game(session, binary)
    game.settled_cell_size()
    hints = session.run(["xprop", "-id", game.window, "WM_NORMAL_HINTS"]).stdout
    end(game)
    assert "base size" in hints and "resize increment" in hints, f"WM_NORMAL_HINTS: {hints.strip()}"


def row_drag(session, binary):
    """The player drags the frame's bottom-right corner with the mouse: the
    window ends at a board's size, wherever the drag let go."""
    write_save(saved_lines(20))
    game = Game(session, binary)
    assert game.settled_cell_size() == 20, "starts at cell size 20"
    time.sleep(0.5)
    left, top, width, height, _ = game.geometry()
    extents = frame_extents(session, game.window)
    corner = (left + width + max(extents[1], 1) - 1, top + height + max(extents[3], 1) - 1)
    pointer = session.pointer
    pointer.xdotool("mousemove", "--sync", *corner)
    # Under XWayland the pointer reaches the X server through weston.
    wait_for("the pointer at the corner", lambda: session.xdotool("getmouselocation", "--shell").startswith(
        f"X={corner[0]}\nY={corner[1]}\n"))
    pointer.xdotool("mousedown", 1)
    for step in range(1, 16):
        pointer.xdotool("mousemove", "--sync", corner[0] + 11 * step, corner[1] + 13 * step)
        time.sleep(0.03)
        if step == 3:
            # weston's X11 window manager hears of the press through
            # XWayland, after weston itself; on a loaded machine it may start
            # the resize only after these first steps (once it came after the
            # last, and the drag did nothing). The button stays down until
            # the frame follows; the steps after it make the drag.
            try:
                wait_for("the frame following the drag", lambda: game.geometry()[2:4] != (width, height),
                         seconds=3)
            except Timeout:
                pass
    pointer.xdotool("mouseup", 1)
    time.sleep(1.0)
    now = game.geometry()
    end(game)
    assert now[2:4] != (width, height), f"the corner at {corner} took no drag (frame {extents})"
    assert Layout().cell_size_of(*now[2:4]), f"dragged from {width} x {height} to {now[2]} x {now[3]}: no board's size"


ROWS = [("ring", row_ring), ("maximise", row_maximise), ("full-screen", row_full_screen),
        ("title-bar", row_title_bar), ("size-hints", row_size_hints), ("drag", row_drag),
        ("no-display", lambda session, binary: row_no_display(None, binary))]

NEEDED = ("Xvfb", "xdotool", "xprop", "xwininfo", "import", "wmctrl")


class XWaylandSession(Session):
    """weston with XWayland: its X display for the game, which runs there
    through the X11 plugin. weston runs on its X11 backend in an Xvfb of its
    own: the pointer moved there is weston's, which weston hands on
    to the X11 windows under it."""

    def __init__(self, size=(1280, 1024)):
        self.window_manager = "weston-xwayland"
        self.weston = WestonSession(backend="x11", size=size, xwayland=True)
        self.processes = []
        self.env = None

    @property
    def pointer(self):
        """The display whose pointer is weston's, over the same places as X's."""
        return self.weston.x

    def _start(self):
        self.weston.__enter__()

        def display():
            if self.weston.compositor.poll() is not None:
                raise RuntimeError("weston ended at start: " + self.weston.log())
            found = re.search(r"xserver listening on display (:\d+)", self.weston.log(whole=True))
            return found and found[1]
        number = wait_for("XWayland's display", display, seconds=20)
        runtime = self.weston.runtime.name
        self.env = dict(os.environ, DISPLAY=number, XDG_RUNTIME_DIR=runtime, HOME=runtime, QT_QPA_PLATFORM="xcb")
        for variable in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_FONT_DPI", "XDG_STATE_HOME"):
            self.env.pop(variable, None)
        # XWayland starts on the first X client.
        wait_for("XWayland", lambda: self.run(["xprop", "-root", "-len", "0"], check=False).returncode == 0,
                 seconds=20)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        self.weston.close()

    spawn = XSession.spawn
    run = XSession.run
    xdotool = XSession.xdotool
    window_id = XSession.window_id
    geometry = XSession.geometry
    pixel = XSession.pixel


def environment_missing(environment):
    own = ("weston", "weston-debug", "Xwayland") if environment == "weston-xwayland" else (environment,)
    return test_tools.missing(*NEEDED, *own)


def new_session(environment, size=(1280, 1024)):
    if environment == "weston-xwayland":
        return XWaylandSession(size=size)
    return XSession(screen=f"{size[0]}x{size[1]}x24", window_manager=environment)


def main():
    binary, environment = os.path.abspath(sys.argv[1]), sys.argv[2]
    if environment not in WINDOW_MANAGERS and environment != "weston-xwayland":
        print(f"unknown environment {environment}")
        return 2
    missing = environment_missing(environment)
    if missing:
        return test_tools.skip(f"{environment}: not installed: {', '.join(missing)}")
    failures = []
    with tempfile.TemporaryDirectory(prefix="flumox-wm-") as work:
        os.chdir(work)
        with new_session(environment) as session:
            for name, row in ROWS:
                if (environment, name) in LEFT_OUT:
                    print(f"{environment} {name}: left out: {LEFT_OUT[environment, name]}", flush=True)
                    continue
                try:
                    row(session, binary)
                    print(f"{environment} {name}: PASS", flush=True)
                except Skip as reason:
                    if test_tools.under_ci():
                        print(f"{environment} {name}: FAIL: under CI nothing may skip: {reason}", flush=True)
                        failures.append(name)
                    else:
                        print(f"{environment} {name}: SKIP: {reason}", flush=True)
                except (AssertionError, Timeout, subprocess.SubprocessError) as fault:
                    print(f"{environment} {name}: FAIL: {fault}", flush=True)
                    failures.append(name)
                    # A game left behind would take the next row's start.
                    for process in session.processes:
                        if process.args[0] == binary and process.poll() is None:
                            process.kill()
                            process.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

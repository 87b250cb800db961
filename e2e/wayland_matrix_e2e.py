#!/usr/bin/env python3
"""The real window natively on one Wayland compositor: per compositor, the
rows that apply there, each reported PASS, FAIL or SKIP with its reason.

Usage: wayland_matrix_e2e.py BUILD/flumox ENVIRONMENT
ENVIRONMENT: sway, mutter, weston

Rows:
  ring         the focus ring at its control after a new cell size re-centres the panel
  maximise     the compositor's maximised size followed; back to the normal board, which the save keeps
  full-screen  the same for full screen
  title-bar    from a cell-40 save on a small output (sway: at scale 1.5), the window with its title bar on it
  offers       every size the compositor offered during the rows answered with one no larger
  drag         a resize in steps, as a drag makes them, ends at a board's size
  scale        the output's scale changed while the game runs: drawn at the new scale
  no-display   an X display where nothing answers, a Wayland socket with no compositor: status 1, one line

A row in KNOWN_FAULTS is run and reported, but its failure does not fail
the test: the fault is known and not mended yet."""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from compositor_sessions import FULL_SCREEN_KEY, MAXIMIZE_KEY, UNMAXIMIZE_KEY, MutterSession, SwaySession, sway_user
from dbus_client import BusError
from flumox_e2e import SKIPPED, Layout, read_save, save_file_lines, write_save
from weston_session import WaylandGame, WestonSession, wayland_missing
from xsession import Timeout, wait_for

KNOWN_FAULTS = {
    # mutter 43 sends the output's new scale with its logical size unchanged
    # (the size in pixels: 2560 x 1600 at 200 %), and Qt 6.4 then tells the
    # program nothing: no new screen, size or density to follow.
    ("mutter", "scale"),
}

PANEL = Layout().panel
# Type's list in the panel, in pixels at 96 per inch: left, top, width, height.
TYPE_LIST = (round(120 / 15), round(285 / 15), round(615 / 15), round(300 / 15))
RING_OUT = 3  # the ring's outer edge from its control: a pixel's gap and two of ring


class Skip(Exception):
    pass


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
    """What a row asks of a compositor; what it cannot do raises Skip."""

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
        raise Skip(f"{state}: no way to ask this compositor for it here")

    def offer(self, session, game, width, height):
        raise Skip("no way to offer a size here")

    # The session options of an output whose scale can change.
    scalable = {}

    def set_scale(self, session, scale):
        raise Skip("no output scale to change while a window is shown here")

    def content(self, session, game):
        """The window's contents on the output: left, top, width, height."""
        raise Skip("the window's place on the output cannot be read here")

    def pixel(self, session, x, y):
        raise Skip("no screenshots of this compositor")

    def frame_on_output(self, session, game):
        """(frame, output): the window with its title bar, and the output, as (left, top, width, height)."""
        raise Skip("the window's place on the output cannot be read here")

    # The session options of a compositor whose pointer the test moves and
    # whose output it reads.
    pointed = {}

    def drag(self, session, game, steps):
        """A resize in steps, as a drag makes them: each step the (dx, dy)
        from where it started."""
        raise Skip("no pointer to drag with here")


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

    def offer(self, session, game, width, height):
        session.on_game(game.process.pid, f"resize set {width} {height}")

    def drag(self, session, game, steps):
        # sway's own resizes, one after another.
        for dx, dy in steps:
            self.offer(session, game, 330 + dx, 400 + dy)
            time.sleep(0.05)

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
        return WestonSession(backend="x11" if shutil.which("xdotool") else "headless", size=size)

    def impose(self, session, game, state, on):
        if not session.x:
            raise Skip("xdotool is not installed")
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

    def content(self, session, game):
        raise Skip("weston tells no client where a window stands")


def pointer_places(game):
    """Where the window was told the pointer is on it, in its own coordinates, one after another."""
    return re.findall(r"wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), ([\d.]+), ([\d.]+)\)",
                      game.errors())


# A configure of the window, with the length of its states.
CONFIGURE = re.compile(r"^\[[\d.]+\] xdg_toplevel@\d+\.configure\(-?\d+, -?\d+, array\[(\d+)\]\)", re.MULTILINE)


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

    def frame(self, game):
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
        side, title, width, height = self.frame(game)
        size = last_answer(game)
        return left + side, top + title, size[0] - width, size[1] - height

    def pixel(self, session, x, y):
        if not session.x:
            raise Skip("no screenshots of mutter headless")
        return session.pixel(x, y)

    def drag(self, session, game, steps):
        """A drag of the window's bottom-right corner, on Qt's decoration,
        with the first button."""
        left, top = self.surface_at(session, game)
        width, height = last_answer(game)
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
        self.drag(session, game, [(dx * step // 10, dy * step // 10) for step in range(1, 11)])

    def impose(self, session, game, state, on):
        keys = {("maximise", True): MAXIMIZE_KEY, ("maximise", False): UNMAXIMIZE_KEY,
                ("full-screen", True): FULL_SCREEN_KEY, ("full-screen", False): FULL_SCREEN_KEY}
        session.press(keys[state, on])

    # mutter offers a scale of 2 only where the output is at least 1600 x 1200 at 1.
    scalable = {"size": (2560, 1600)}

    def set_scale(self, session, scale):
        session.set_scale(scale)


DRIVERS = {"sway": SwayDriver, "mutter": MutterDriver, "weston": WestonDriver}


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
        wait_for("the imposed size", lambda: last_answer(game) != normal, seconds=5)
        time.sleep(0.5)
        assert game.running(), f"{state}: the game runs in the imposed size"
        driver.impose(session, game, state, False)
        try:
            wait_for("the normal size", lambda: last_answer(game) == normal, seconds=5)
        except Timeout:
            pass
        time.sleep(0.5)
        now = last_answer(game)
        end(game)
    lines = read_save()
    assert now == normal, f"back to {normal}: now {now}"
    assert lines[3:5] == [" 1500 ", " 1500 "] and lines[6] == " 24 ", \
        f"saved at the normal place and size: {lines[3:5] + lines[6:7]}"


def row_maximise(driver, binary):
    imposed_state(driver, "maximise")


def row_full_screen(driver, binary):
    imposed_state(driver, "full-screen")


def row_title_bar(driver, binary):
    small = dict(scale=1.5) if isinstance(driver, SwayDriver) else dict(size=(800, 600))
    with driver.running(**small) as session:
        game = driver.start(session, saved_lines(40))
        time.sleep(1.5)
        size = last_answer(game)
        try:
            frame, output = driver.frame_on_output(session, game)
        except Skip:
            frame, output = None, (0, 0) + small["size"]
        end(game)
    if frame is None:
        # The compositor places the window, title bar and all: it must fit.
        assert size[0] <= output[2] and size[1] <= output[3], f"the window {size} on the output {output[2:]}"
        return
    assert frame[0] >= output[0] and frame[1] >= output[1] and frame[0] + frame[2] <= output[0] + output[2] \
        and frame[1] + frame[3] <= output[1] + output[3], f"the frame {frame} on the output {output}"


def smallest_told(game):
    found = re.findall(r"-> xdg_toplevel@\d+\.set_min_size\((\d+), (\d+)\)", game.errors())
    return (int(found[-1][0]), int(found[-1][1])) if found else None


def row_offers(driver, binary):
    """The smallest board's window is no larger than the smallest size the
    window tells the compositor (which offers no less during a drag); then
    the sizes offered in the rows before, and on sway a few of its own."""
    with driver.running() as session:
        game = driver.start(session, saved_lines(20))
        smallest = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.3)
        told = smallest_told(game)
        if isinstance(driver, SwayDriver):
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
    answers the last with a board's size, within the frame around it."""
    if isinstance(driver, WestonDriver):
        raise Skip("no pointer to drag with here (weston's drag: e2e.wayland)")
    with driver.running(**driver.pointed) as session:
        game = driver.start(session, saved_lines(20))
        first = wait_for("the first size", lambda: last_answer(game))
        time.sleep(0.5)
        driver.drag(session, game, [(17 * step, 23 * step) for step in range(1, 12)])
        time.sleep(1.0)
        # The window's own answer: sway keeps the frame at the size it set
        # through its command, around a smaller window.
        width, height = last_answer(game)
        end(game)
    inner = Layout().inner_size(20)
    frame = (first[0] - inner[0], first[1] - inner[1])  # the decoration the window draws itself, if any
    assert (width, height) != first and Layout().cell_size_of(width - frame[0], height - frame[1]), \
        f"from {first} left at {width} x {height}: no other board's size (the window's own frame: {frame})"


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


def environment_missing(environment):
    missing = wayland_missing() if environment == "weston" else [
        tool for tool in {"sway": ("sway", "swaymsg", "grim"), "mutter": ("mutter", "dbus-daemon")}[environment]
        if shutil.which(tool) is None]
    if environment != "weston":
        missing += [name for name in wayland_missing() if name != "weston"]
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
        print(f"skipped: {environment}: not installed: {', '.join(missing)}")
        return SKIPPED
    driver = DRIVERS[environment](binary)
    failures = []
    with tempfile.TemporaryDirectory(prefix="flumox-wlm-") as work:
        os.chdir(work)
        for name, row in ROWS:
            try:
                try:
                    row(driver, binary)
                except KeysLost as lost:
                    print(f"note - {environment} {name}: {lost}; once more in a fresh compositor", flush=True)
                    row(driver, binary)
                print(f"{environment} {name}: PASS", flush=True)
            except Skip as reason:
                print(f"{environment} {name}: SKIP: {reason}", flush=True)
            except (AssertionError, Timeout, KeysLost, RuntimeError, OSError, KeyError, BusError,
                    subprocess.SubprocessError) as fault:
                known = (environment, name) in KNOWN_FAULTS
                print(f"{environment} {name}: FAIL{' (known, not mended yet)' if known else ''}: {fault}",
                      flush=True)
                if not known:
                    failures.append(name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

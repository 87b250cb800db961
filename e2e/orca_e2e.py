"""A blind player's game: the real program under Orca, played by keys alone,
checked by what Orca actually said (speech-dispatcher writes every utterance
to a file). A 2 x 2 game from a save file, Tab through the panel to the board,
the cursor, a pick-up, a refused drop and its reason, what the carried tile's
pipes would meet, the neighbours, an undo and a redo, checks and hints,
"Perfect!!" with its time and moves, the status key and the help window read
line by line; a restart midway that goes on with the clock and the moves; the
records window read as a table. Orca's own commands too: the
window's title, Where Am I (which must not also act in the game, in an open
list neither), the table command on the board (which claims no table). The
board's entry is timed and must not be lost to a key pressed 0.1 s later.
Exit code 77 (skipped) when a program is missing; under CI a failure."""

import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import test_tools  # noqa: E402
from orca_session import OrcaSession, missing_programs  # noqa: E402
from xsession import Timeout, wait_for  # noqa: E402

NEEDED = ["Xvfb", "icewm", "xdotool", "xprop"]


# A 2 x 2 ring (rows and columns 8 and 9 as a player counts them) whose four
# tiles wait on row 1: right-and-down, down-and-left, right-and-up, left-and-up.
def two_by_two_lines():
    outside = "a" * 16
    slots = "a" * 7 + "QQ" + "a" * 7
    board = ["DGJM" + "a" * 12] + [slots if row in (7, 8) else outside for row in range(1, 16)]
    answer = [outside] * 7 + ["a" * 7 + "DG" + "a" * 7, "a" * 7 + "JM" + "a" * 7] + [outside] * 7
    return [" 0 ", " 0 ", " 0 ", " 1500 ", " 1500 ", " 4 ", " 20 "] + board + answer


# A 3 x 3 network (rows and columns 7 to 9) whose nine tiles wait on row 1 in
# another order; the player finds each by T and what Orca says of it.
THREE_BY_THREE = {6: "DHG", 7: "LPO", 8: "JNM"}
WORDS = {"D": "right and down", "H": "right, down and left", "G": "down and left", "L": "right, down and up",
         "P": "right, down, left and up", "O": "down, left and up", "J": "right and up", "N": "right, left and up",
         "M": "left and up"}


def three_by_three_lines():
    outside = "a" * 16
    slots = "a" * 6 + "QQQ" + "a" * 7
    board = ["MJNOPLGHD" + "a" * 7] + [slots if row in THREE_BY_THREE else outside for row in range(1, 16)]
    answer = ["a" * 6 + THREE_BY_THREE[row] + "a" * 7 if row in THREE_BY_THREE else outside for row in range(16)]
    return [" 0 ", " 1 ", " 1 ", " 1500 ", " 1500 ", " 9 ", " 20 "] + board + answer


def load_average():
    """How busy the machine was over the last minute, for timings printed."""
    with open("/proc/loadavg") as load:
        return load.read().split()[0]


class Player:
    """Presses keys and waits for Orca to say something, failing with what it did say."""

    def __init__(self, session):
        self.session = session
        self.mark = len(session.said())
        self.failures = []

    def heard_since_mark(self):
        return " ".join(" ".join(self.session.said()[self.mark:]).split())

    def seek(self, key, pattern, tries=12):
        """Presses a key until Orca names what is sought."""
        for _ in range(tries):
            self.mark = len(self.session.said())
            self.session.xdotool("key", "--clearmodifiers", key)
            try:
                wait_for("speech", lambda: re.search(r"outside the play area", self.heard_since_mark()), seconds=5)
            except Timeout:
                continue
            if re.search(pattern, self.heard_since_mark()):
                print(f"ok - {key} found: {self.heard_since_mark()}")
                return
        self.failures.append(f"not ok - {key} never reached {pattern!r}")

    def press(self, key, *expected, seconds=10):
        self.mark = len(self.session.said())
        self.session.xdotool("key", "--clearmodifiers", key)
        self.expect(key, *expected, seconds=seconds)

    def press_then(self, key, delay, follow, *expected, seconds=10):
        """Presses a key and another one a moment later, before the first is
        spoken; prints how long the first one's words took to come. Those
        words (the first pattern) are judged by what Orca sent to speech: the
        second key's notification cancels what speech-dispatcher has not yet
        handed to its output module, and on a loaded machine the module that
        writes what is said may still be busy 0.1 s later (a player hears the
        first words cut short, as with any screen reader). The rest is judged
        by what was said."""
        self.mark = len(self.session.said())
        sent_before = len(self.session.sent())
        pressed = time.monotonic()
        self.session.xdotool("key", "--clearmodifiers", key)
        time.sleep(delay)
        self.session.xdotool("key", "--clearmodifiers", follow)
        first = expected[0]

        def sent_since():
            return " ".join(" ".join(self.session.sent()[sent_before:]).split())
        try:
            wait_for(f"Orca to speak after {key}", lambda: re.search(first, sent_since()), seconds=seconds,
                     interval=0.01)
            print(f"# {key} sent to speech after {time.monotonic() - pressed:.2f} s (load {load_average()})")
        except Timeout:
            message = f"not ok - {key}: expected {first!r} sent to speech, Orca sent: {sent_since()!r}"
            print(message)
            self.failures.append(message)
        # A single pattern is the second key's words, which nothing cancels.
        self.expect(f"{key}, {follow} {delay} s later", *(expected[1:] or expected), seconds=seconds)

    def press_until(self, key, pattern, tries=12):
        """Presses a key until Orca says what is sought (a line of a text)."""
        for _ in range(tries):
            self.mark = len(self.session.said())
            self.session.xdotool("key", "--clearmodifiers", key)
            try:
                wait_for("speech", lambda: self.heard_since_mark(), seconds=5, interval=0.05)
                time.sleep(0.3)
            except Timeout:
                continue
            if re.search(pattern, self.heard_since_mark()):
                print(f"ok - {key} reached: {self.heard_since_mark()}")
                return
        self.failures.append(f"not ok - {key} never reached {pattern!r}")

    def silent(self, what, pattern, seconds=1.5):
        """Nothing matching is said for a while after the last key."""
        time.sleep(seconds)
        heard = self.heard_since_mark()
        if re.search(pattern, heard):
            self.failures.append(f"not ok - {what}: Orca said {heard!r}")
        else:
            print(f"ok - {what}")

    def expect(self, what, *expected, seconds=10):
        def all_said():
            text = self.heard_since_mark()
            return all(re.search(pattern, text) for pattern in expected)
        try:
            wait_for(f"Orca to speak after {what}", all_said, seconds=seconds, interval=0.1)
            print(f"ok - {what}: {self.heard_since_mark()}")
        except Timeout:
            message = f"not ok - {what}: expected {expected}, Orca said: {self.heard_since_mark()!r}"
            print(message)
            self.failures.append(message)


def start(session, binary, work, lines=None):
    """Starts the game in `work`, from a save with these lines if given, else
    from the save that is there."""
    if lines:
        with open(os.path.join(work, "Flumox.dat"), "wb") as save:
            save.write("".join(line + "\r\n" for line in lines).encode("ascii"))
    # The game's warnings timed, to be set beside the times in Orca's debug log.
    env = dict(session.env, QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{message}")
    return session.spawn([binary], cwd=work, env=env, stdout=open(os.path.join(work, "flumox.out"), "w"),
                         stderr=open(os.path.join(work, "flumox.err"), "w"))


def wait_for_exit(player, game):
    try:
        wait_for("the game to close", lambda: game.poll() is not None, seconds=10)
    except Timeout:
        player.failures.append("not ok - Esc did not close the game")


# A time as said (a slow machine may take a minute or more), and a game's
# time and moves as the result and R say them.
DURATION = r"(?:\d+ minutes? )?\d+ seconds?"
TALLY = rf"Time {DURATION}, \d+ moves?\."


def play_two_by_two(session, binary, work):
    player = Player(session)
    game = start(session, binary, work, two_by_two_lines())
    # The style list has the focus at start: its name and value.
    player.expect("start", r"Type combo box", r"\bA\b", seconds=30)
    # Orca's title command names the window.
    player.press("Insert+KP_Enter", r"FLUMOX")
    # Orca's Where Am I (keypad Enter) tells the list's value too, and deals nothing.
    player.press("KP_Enter", r"Type combo box\. A\. Alt\+T")
    player.silent("keypad Enter on a list deals nothing", r"New game")
    player.press("Tab", r"Width combo box", r"\b2\b")
    # The open list: said as it opens; Where Am I in it picks nothing.
    player.press("alt+Down", r"Width list open: 2")
    player.press("Down", r"\b3\b")
    player.press("KP_Enter", r"\b3\b")
    player.silent("keypad Enter in an open list picks nothing", r"New game")
    player.press("End", r"\b8\b")
    player.press("Down", r"End of the list")
    player.press("Escape", r"Width combo box", r"\b2\b")
    player.press("Tab", r"Height combo box", r"\b2\b")
    player.press("Tab", r"Start push button")
    player.press("Tab", r"End push button")
    player.press_then("Tab", 0.1, "r", r"Board canvas.*row 1, column 1: tile with pipes right and down, "
                      r"outside the play area", r"4 tiles left.*Cursor on row 1, column 1")
    # No table is claimed: Orca's table command says so, and Where Am I names no table cell.
    player.press("Insert+F11", r"Not in a table")
    player.press("KP_Enter", r"row 1, column 1: tile with pipes right and down")
    player.silent("Where Am I on the board claims no table cell and deals nothing", r"table cell|New game")
    player.press("Right", r"row 1, column 2: tile with pipes down and left")
    player.press("Left", r"row 1, column 1")
    player.press("Left", r"Edge of the board")
    player.press("space", r"Picked up tile with pipes right and down from row 1, column 1", r"3 tiles left")
    player.press("Right", r"row 1, column 2")
    player.press("space", r"Cannot drop here: tile with pipes down and left lies on row 1, column 2")
    player.press("s", r"row 8, column 8: empty slot, in the play area", r"The carried tile here: right open, down open")
    player.press("n", r"Around row 8, column 8: above, empty; right, empty slot; below, empty slot; left, empty")
    player.press("space", r"Put down tile with pipes right and down on row 8, column 8")
    player.press("t", r"Wrapped to the top of the board", r"row 1, column 2: tile with pipes down and left")
    player.press("space", r"Picked up tile with pipes down and left")
    player.press("s", r"row 8, column 9: empty slot", r"down open, left meets a pipe")
    player.press("space", r"Put down tile with pipes down and left on row 8, column 9", r"2 tiles left")
    player.press("ctrl+z", r"Undone: tile with pipes down and left moved from row 8, column 9 to row 1, column 2")
    player.press("ctrl+y", r"Redone: tile with pipes down and left moved from row 1, column 2 to row 8, column 9")
    # The window's menu from the keyboard is heard as it opens, on its first
    # entry; Escape gives the board back.
    player.press("shift+F10", r"\bHint\b")
    player.press("Down", r"\bCheck\b")
    player.press("Escape", r"row 8, column 9")
    # Help: a check with all in order, a hint that takes the cursor to its
    # tile, the tile put on a wrong slot, a check that finds it, and hints
    # that bring it to its own slot, the carried one included.
    player.press("c", r"Check: all placed pipes meet")
    player.press("h", r"Hint: the tile with pipes right and up on row 1, column 3 belongs on row 9, column 8",
                 r"row 1, column 3: tile with pipes right and up")
    player.press("space", r"Picked up tile with pipes right and up from row 1, column 3")
    player.press("s", r"row 9, column 8: empty slot")
    player.press("s", r"row 9, column 9: empty slot")
    player.press("space", r"Put down tile with pipes right and up on row 9, column 9")
    player.press("c", r"Check: 1 pipe end meets nothing, on row 9, column 9")
    player.press("h", r"Hint: the tile with pipes right and up on row 9, column 9 belongs on row 9, column 8")
    player.press("space", r"Picked up tile with pipes right and up from row 9, column 9")
    player.press("h", r"Hint: the carried tile with pipes right and up belongs on row 9, column 8",
                 r"row 9, column 8: empty slot")
    player.press("space", r"Put down tile with pipes right and up on row 9, column 8", r"1 tile left")
    player.press("t", r"tile with pipes left and up")
    player.press("space", r"Picked up tile with pipes left and up", r"The last tile to place is in hand")
    player.press("s", r"row 9, column 9")
    player.press("space", r"Put down tile with pipes left and up on row 9, column 9", r"Perfect!!",
                 TALLY)
    player.press("r", r"Perfect!!", TALLY, r"Cursor on row 9, column 9")
    # The help, read through at once and then line by line: each key with
    # its meaning on its line, no invisible separators read out.
    player.press("F1", r"How to play", r"Tab: moves through the lists", r"Every step is spoken", seconds=30)
    player.press_until("Down", r"^Space: picks up the tile", tries=40)
    player.press_until("Down", r"^R: repeats the status", tries=10)
    if re.search(r"no break space|\ufdd0", " ".join(session.said())):
        player.failures.append("not ok - the help reads separators aloud")
    player.press("Escape", r"row 9, column 9")
    player.press("Return", r"New game: play area 2 by 2")
    player.press("Escape", r".*")
    wait_for_exit(player, game)
    return player.failures


def seconds_said(player):
    found = re.search(r"Time (?:(\d+) minutes? )?(\d+) seconds?, 3 moves\.", player.heard_since_mark())
    return int(found.group(1) or 0) * 60 + int(found.group(2)) if found else None


def restart_midway(player, game, binary, work):
    """Three tiles placed, the game ended by SIGTERM (which saves) and started
    again in its folder: R tells the same moves and a clock that went on."""
    player.press("r", r"6 tiles left", rf"Time {DURATION}, 3 moves\.")
    before = seconds_said(player)
    game.send_signal(signal.SIGTERM)
    wait_for_exit(player, game)
    player.mark = len(player.session.said())
    restarted = time.monotonic()
    game = start(player.session, binary, work)
    player.expect("the restart", r"Type combo box", seconds=30)
    player.press_then("shift+Tab", 0.1, "r", rf"6 tiles left outside the play area\. Time {DURATION}, 3 moves\.")
    after = seconds_said(player)
    since = time.monotonic() - restarted
    if before is None or after is None or after < before:
        player.failures.append(f"not ok - the clock went back over the restart: {before} s, then {after} s")
    else:
        print(f"ok - the restart goes on with 3 moves and the clock: {before} s, then {after} s")
    # A fresh clock would say at most the time since the restart.
    if since >= before:
        print(f"# the restart took {since:.1f} s, as long as the clock before it: a fresh one would pass too")
    return game


# The first game's row: dealt twice (from its save, then anew), finished
# once with help, "Perfect!!", in its time and 5 moves.
TWO_BY_TWO_ROW = rf"2 by 2\. 2\. 0\. 0\. 0\. none\. none\. 1\. 1\. 0\. {DURATION}\. 5\.$"


def read_records(player):
    """The records read as a table: Ctrl+R names the window, tells this game's
    time and moves, the table's size and the cell it stands on; the arrows read
    a whole row (Orca's default) or a cell with its column's header, or its
    row's when it moves up or down in a column (after Orca's Insert+F11); Tab
    goes round the buttons and back; Esc returns to the board."""
    player.press("ctrl+r", r"Records dialog", rf"This game, play area 3 by 3, finished: Time {DURATION}, 9 moves\.",
                 r"Records for each play area\. table with 2 rows 12 columns " + TWO_BY_TWO_ROW)
    # Dealt once: the restart goes on with the game, it deals none.
    player.press("Down", rf"^3 by 3\. 1\. 1\. 1\. 0\. {DURATION}\. 9\. 0\. 0\. 0\. none\. none\.$")
    player.press("Right", r"^Dealt column header 1\.$")
    player.press("End", r"^Fewest moves with help column header none\.$")
    player.press("Home", r"^Play area column header 3 by 3\.$")
    player.press("Insert+F11", r"Speak cell")
    player.press("Right", r"^Dealt column header 1\.$")
    player.press("Up", r"^2 by 2 row header 2\.$")
    player.press("Insert+F11", r"Speak row")
    player.press("KP_Enter", r"Dealt\. 2 by 2\. table cell\. 2\. column 2 of 12 row 1 of 2")
    player.press("Tab", r"Clear Records\.\.\. push button")
    player.press("Tab", r"Close push button")
    player.press("Tab", r"Records for each play area\. table with 2 rows 12 columns " + TWO_BY_TWO_ROW)
    player.press("Escape", r"FLUMOX frame", r"Board canvas", r"row 9, column 9")


def play_three_by_three(session, binary, work):
    """Every tile found by T and what Orca says of it, put into the next empty
    slot by S, the fit heard before each drop; then a list deals a new game."""
    player = Player(session)
    game = start(session, binary, work, three_by_three_lines())
    player.expect("start", r"Type combo box", seconds=30)
    player.press("Down", r"Type B: raised gold bars on bevelled gold blocks")
    player.press("Up", r"Type A: chrome pipes on riveted plates")
    # The board's entry is said at once, also when a key follows at once.
    player.press_then("shift+Tab", 0.1, "r", r"row 1, column 1: tile with pipes left and up",
                      r"9 tiles left.*Cursor on row 1, column 1")
    slots = [(row, col) for row in sorted(THREE_BY_THREE) for col in range(3)]
    for number, (row, col) in enumerate(slots):
        letter = THREE_BY_THREE[row][col]
        player.seek("t", rf"tile with pipes {WORDS[letter]}, outside")
        player.press("space", rf"Picked up tile with pipes {WORDS[letter]}")
        player.press("s", rf"row {row + 1}, column {col + 7}: empty slot", r"The carried tile here")
        if number + 1 < len(slots):
            player.press("space", rf"Put down tile with pipes {WORDS[letter]}", rf"{8 - number} tiles? left")
        else:
            player.press("space", r"Perfect!!", TALLY)
        if number == 2:
            game = restart_midway(player, game, binary, work)
    player.press("r", r"Perfect!!", TALLY)
    read_records(player)
    # Back to the height list; a new size deals a new game, said at once.
    player.press("shift+Tab", r"End push button")
    player.press("shift+Tab", r"Start push button")
    player.press("shift+Tab", r"Height combo box", r"\b3\b")
    player.press("Down", r"Height: 4\. New game: play area 3 by 4")
    # The solve, taken back and done again, is said as the one step it is.
    player.press("ctrl+shift+s", r"Solved: every tile lies where it was built\.", r"Perfect!!")
    player.press("ctrl+z", r"Undone: the solve; \d+ tiles back where they were\.", r"\d+ tiles left")
    player.press("ctrl+y", r"Redone: the solve; \d+ tiles laid where they were built\.", r"Perfect!!")
    player.press("Escape", r".*")
    wait_for_exit(player, game)
    return player.failures


def main():
    missing = test_tools.missing(*NEEDED) + missing_programs()
    if missing:
        return test_tools.skip("not installed: " + ", ".join(missing))
    binary = os.path.abspath(sys.argv[1])
    logs = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="flumox-orca-") as work:
        with OrcaSession() as session:
            failures = play_two_by_two(session, binary, work) + play_three_by_three(session, binary, work)
            if logs:
                session.keep_logs(logs)
                shutil.copy(os.path.join(work, "flumox.err"), logs)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""How the real program ends and starts under Xvfb and icewm: SIGTERM, SIGHUP
and SIGINT each save the game in progress with a carried tile back where it
was picked up; so does the display going away; a second start in the same
folder brings the first window to the front and opens none; a close whose save
fails asks "Try Again" or "Close Without Saving"; a game ended by SIGTERM goes
on after the restart with its clock and move count, kept in the records.

Usage: lifecycle_e2e.py BUILD/flumox"""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from flumox_e2e import Game, Layout, cannot_run, check, read_save, save_file_lines, write_save
from xsession import XSession, wait_for

DIALOG = "Game Not Saved"


def carry_a_tile(game):
    """Picks up the tile waiting in the top-left corner and holds it over the
    play area; the save file of the start is removed, so that only a new save
    can bring it back."""
    game.settled_cell_size()
    os.remove("Flumox.dat")
    before = game.cell_picture(7, 7)
    game.drag((0, 0), (7, 7), release=False)
    wait_for("the carried tile to show", lambda: game.cell_picture(7, 7) != before, seconds=5)


def check_tile_back(how):
    lines = read_save()
    check(lines[7][0] == "F" and lines[5] == " 1 ", f"{how}: saved with the carried tile back on its pick cell")
    check(lines[3:5] == [" 1500 ", " 1500 "], f"{how}: and the window's place")


def signals_save(session, binary):
    for name in ("SIGTERM", "SIGHUP", "SIGINT"):
        write_save(save_file_lines())
        game = Game(session, binary)
        carry_a_tile(game)
        game.process.send_signal(getattr(signal, name))
        code = game.wait_for_exit()
        session.xdotool("mouseup", 1)
        check(code == 0, f"{name} ends the game with exit code 0")
        check_tile_back(name)


def lost_display_saves(session, binary):
    """Ends the session's X server: the last step in it."""
    write_save(save_file_lines())
    game = Game(session, binary)
    carry_a_tile(game)
    server = session.processes[0]
    server.terminate()  # closes every client connection, as a crash of the server would
    server.wait()
    game.wait_for_exit()
    check_tile_back("the X server gone")


def windows(session):
    return session.run(["xdotool", "search", "--onlyvisible", "--name", "^FLUMOX$"], check=False).stdout.split()


def one_game_per_folder(session, binary, elsewhere):
    first = Game(session, binary)
    first.settled_cell_size()
    session.xdotool("windowminimize", first.window)
    wait_for("the window to be minimised", lambda: first.geometry()[4] != "IsViewable")
    second = session.spawn([binary], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check(second.wait(timeout=10) == 0, "a second start in the same folder exits 0")
    wait_for("the first window to come back", lambda: first.geometry()[4] == "IsViewable")
    check(windows(session) == [first.window], "and brings the running window to the front, opening none")

    other = subprocess.Popen([binary], cwd=elsewhere, env=session.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    session.processes.append(other)
    wait_for("a window for the other folder", lambda: len(windows(session)) == 2)
    check(True, "a start in another folder opens its own window")
    other.terminate()
    other.wait(timeout=10)

    first.process.kill()
    first.process.wait()
    third = Game(session, binary)
    check(third.settled_cell_size() > 0, "a name left by a killed game does not stop the next start")
    third.press_keys("Escape")
    third.wait_for_exit()


def as_player(folder):
    """Runs the game as an ordinary user when the tests run as root, who may
    write anywhere: returns the command prefix, the environment additions and
    how to make the folder writable again."""
    if os.geteuid() != 0:
        return [], {}, lambda: os.chmod(folder, 0o755)
    nobody = pwd.getpwnam("nobody")
    home = tempfile.mkdtemp(prefix="flumox-nobody-")
    os.chown(home, nobody.pw_uid, nobody.pw_gid)
    prefix = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]
    return prefix, {"HOME": home, "XDG_RUNTIME_DIR": ""}, lambda: os.chmod(folder, 0o777)


def failed_save_asks(session, binary, folder):
    prefix, extra, make_writable = as_player(folder)
    env = dict(session.env, **extra)
    if not extra.get("XDG_RUNTIME_DIR", "x"):
        del env["XDG_RUNTIME_DIR"]

    def start():
        if os.path.exists(os.path.join(folder, "Flumox.dat")):
            os.remove(os.path.join(folder, "Flumox.dat"))
        os.chmod(folder, 0o555)
        game = Game.__new__(Game)
        game.session = session
        game.layout = Layout()
        game.process = subprocess.Popen(prefix + [binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        session.processes.append(game.process)
        game.window = wait_for("the FLUMOX window", lambda: session.window_id("FLUMOX"))
        game.settled_cell_size()
        game.press_keys("Escape")
        return game, wait_for("the failed-save message", lambda: session.window_id(DIALOG))

    game, dialog = start()
    check(game.process.poll() is None, "a close in a read-only folder shows the failed save and waits")
    second = subprocess.Popen(prefix + [binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    session.processes.append(second)
    check(second.wait(timeout=10) == 0, "a second start while the question is on show is answered (exit code 0)")
    check(session.window_id(DIALOG) == dialog and game.process.poll() is None, "and the question stays on show")
    make_writable()
    session.xdotool("windowactivate", "--sync", dialog)
    session.xdotool("key", "Return")
    check(game.wait_for_exit() == 0, "Try Again after the folder is made writable closes the window")
    os.chdir(folder)
    check(len(read_save()) == 39, "and saves the game")

    game, dialog = start()
    session.xdotool("windowactivate", "--sync", dialog)
    session.xdotool("key", "Escape")
    check(game.wait_for_exit() == 0, "Close Without Saving closes the window")
    check(not os.path.exists(os.path.join(folder, "Flumox.dat")), "and writes nothing")
    os.chmod(folder, 0o755)


def folder_game(state):
    """The clock and moves kept in the records for the one folder played in."""
    with open(os.path.join(state, "flumox", "records")) as records:
        games = [line.split() for line in records if line.startswith("game ")]
    check(len(games) == 1, f"the records keep one game in progress ({len(games)})")
    words = games[0]
    return int(words[words.index("ms") + 1]), int(words[words.index("moves") + 1])


# The waiting tile's way round outside the play area, four cells a move (the
# drag's steps need each to be a cell of its own).
ROUND = [(0, 0), (4, 0), (4, 4), (0, 4), (0, 0)]


def move(game, number):
    """Drags the waiting tile on to the next cell of its way round: a move."""
    source, target = ROUND[number], ROUND[number + 1]
    before = game.cell_picture(*target)
    # The pointer off the board before and after: a move onto where it already
    # is would wait for ever, here or in the next run.
    game.session.xdotool("mousemove", 0, 0)
    game.drag(source, target)
    game.session.xdotool("mousemove", 0, 0)
    wait_for("the move to show", lambda: game.cell_picture(*target) != before, seconds=5)


def clock_survives_restart(session, binary, folder):
    """Three moves and a pause, SIGTERM, a restart and one move more: the
    records the game writes at each end hold the moves added up and a clock
    that went on. The second run is kept shorter than the first, so that a
    clock started afresh would show less than the first run kept."""
    state = os.path.join(folder, "state")
    env = dict(session.env, XDG_STATE_HOME=state)
    os.chdir(folder)
    write_save(save_file_lines())
    started = time.monotonic()
    first = Game(session, binary, env=env)
    first.settled_cell_size()
    for number in range(3):
        move(first, number)
    time.sleep(3)
    first.process.send_signal(signal.SIGTERM)
    check(first.wait_for_exit() == 0, "SIGTERM ends a game after three moves")
    kept_ms, moves = folder_game(state)
    check(moves == 3 and 3000 <= kept_ms <= (time.monotonic() - started) * 1000,
          f"and the records keep its clock and moves: {kept_ms} ms, {moves} moves")

    started = time.monotonic()
    second = Game(session, binary, env=env)
    second.settled_cell_size()
    move(second, 3)
    second.process.send_signal(signal.SIGTERM)
    check(second.wait_for_exit() == 0, "the restart in the same folder ends by SIGTERM after one move")
    lasted = (time.monotonic() - started) * 1000
    ms, moves = folder_game(state)
    check(lasted < kept_ms, f"(the second run lasted {lasted:.0f} ms, less than the first)")
    check(moves == 4 and kept_ms < ms <= kept_ms + lasted + 1000,
          f"and goes on with the clock and the moves: {ms} ms, {moves} moves")


def main():
    if (code := cannot_run("setpriv")) is not None:
        return code
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="flumox-life-") as work:
        playing = os.path.join(work, "game")
        elsewhere = os.path.join(work, "elsewhere")
        read_only = os.path.join(work, "read-only")
        restarted = os.path.join(work, "restarted")
        for folder in (playing, elsewhere, read_only, restarted):
            os.mkdir(folder)
        os.chmod(work, 0o755)
        os.chdir(playing)
        with XSession() as session:
            signals_save(session, binary)
            clock_survives_restart(session, binary, restarted)
            os.chdir(playing)
            one_game_per_folder(session, binary, elsewhere)
            failed_save_asks(session, binary, read_only)
            os.chdir(playing)
            lost_display_saves(session, binary)
        os.chmod(read_only, 0o755)
        shutil.rmtree(read_only, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

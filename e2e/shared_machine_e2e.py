#!/usr/bin/env python3
"""The real program on a machine it shares, under Xvfb and icewm: signals that
must not end a save (SIGPIPE with standard error on a closed pipe, SIGXFSZ
under a file-size limit, a second ending signal 2 ms after the first), a
stopped first game that later starts neither replace nor wait for forever, and
a listener of another user at the rendezvous name (root only: it needs a
second user) that cannot keep the game from opening.

Usage: shared_machine_e2e.py BUILD/flumox"""

import glob
import hashlib
import os
import pwd
import resource
import signal
import subprocess
import sys
import tempfile
import time

from flumox_e2e import SKIPPED, Game, Layout, check, read_save, save_file_lines, tools_missing, write_save
from xsession import XSession, wait_for

NOT_RESPONDING = "FLUMOX Is Already Running"
DAMAGED = b"not a save\n"


def start(session, binary, **options):
    """A start whose window the test waits for; `options` go to Popen."""
    game = Game.__new__(Game)
    game.session = session
    game.layout = Layout()
    options.setdefault("stdout", subprocess.DEVNULL)
    options.setdefault("stderr", subprocess.DEVNULL)
    game.process = session.spawn([binary], **options)
    game.window = wait_for("the FLUMOX window", lambda: session.window_id("FLUMOX"))
    game.settled_cell_size()
    return game


def windows(session, title="FLUMOX"):
    return session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], check=False).stdout.split()


def bytes_of(name):
    with open(name, "rb") as f:
        return f.read()


def closed_standard_error(session, binary):
    """The damaged save is kept aside with a line on standard error, which
    nobody reads any more; the game still saves and exits 0."""
    with open("Flumox.dat", "wb") as f:
        f.write(DAMAGED)
    read_end, write_end = os.pipe()
    game = start(session, binary, stderr=write_end)
    os.close(write_end)
    os.close(read_end)
    game.process.send_signal(signal.SIGTERM)
    check(game.wait_for_exit() == 0, "standard error on a closed pipe: SIGTERM still ends with exit code 0")
    check(len(read_save()) == 39, "and the game is saved")
    check(bytes_of("Flumox.dat.unreadable") == DAMAGED, "and the damaged save kept aside")
    os.remove("Flumox.dat.unreadable")


def file_size_limit(session, binary):
    """A save larger than the limit fails as a write: the old save stays whole."""
    write_save(save_file_lines())
    old = bytes_of("Flumox.dat")

    def limited():
        resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
    game = start(session, binary, preexec_fn=limited)
    game.process.send_signal(signal.SIGTERM)
    check(game.wait_for_exit() == 0, "a save past the file-size limit: exit code 0, not SIGXFSZ")
    check(bytes_of("Flumox.dat") == old, "and the old save is left byte for byte")
    check(not glob.glob("Flumox.dat.*"), "and no fresh file is left")


def second_signal(session, binary):
    """SIGTERM, a second ending signal 2 ms later, and the same again every
    2 ms until the game has ended: none of them may end it with its own status."""
    for second in (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTERM):
        write_save(save_file_lines())
        game = start(session, binary)
        os.remove("Flumox.dat")
        game.process.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + 10
        while game.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.002)
            game.process.send_signal(second)
        code = game.wait_for_exit()
        check(code == 0, f"SIGTERM, then {second.name} 2 ms later and on: exit code 0 (got {code})")
        check(len(read_save()) == 39, f"and the game is saved ({second.name})")


def stopped_first_game(session, binary):
    write_save(save_file_lines())
    first = start(session, binary)
    os.remove("Flumox.dat")
    first.process.send_signal(signal.SIGSTOP)
    later = [session.spawn([binary], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
             for _ in range(6)]
    codes = {}
    deadline = time.monotonic() + 60
    while len(codes) < len(later) and time.monotonic() < deadline:
        shown = windows(session)
        if shown != [first.window]:
            raise AssertionError(f"a second FLUMOX window opened: {shown}")
        for box in windows(session, NOT_RESPONDING):
            # The key only once the box is active, never into the stopped game;
            # a box that went away meanwhile is never activated: the next round.
            try:
                session.run(["xdotool", "windowactivate", "--sync", box, "key", "Return"], check=False, timeout=3)
            except subprocess.TimeoutExpired:
                pass
        for index, process in enumerate(later):
            if index not in codes and process.poll() is not None:
                codes[index] = (process.returncode, process.stderr.read())
        time.sleep(0.1)
    check(len(codes) == 6, "6 starts beside a stopped game each end after a bounded wait")
    check(all(code == 1 for code, _ in codes.values()), "each with exit code 1 and no window of its own")
    said = f"FLUMOX is already running in this folder (process {first.process.pid}) and does not respond"
    check(all(said in words for _, words in codes.values()), "each saying so on standard error, with the process id")
    first.process.send_signal(signal.SIGCONT)
    first.press_keys("Escape")
    check(first.wait_for_exit() == 0, "the first game, continued, still closes")
    lines = read_save()
    check(lines[7:] == save_file_lines()[7:] and lines[:3] == save_file_lines()[:3], "and saves its own game")


LISTENER = r"""
import os, socket, sys
folder, name = sys.argv[1], sys.argv[2]
if not os.path.isdir(folder):
    os.mkdir(folder)
    os.chmod(folder, 0o777)
server = socket.socket(socket.AF_UNIX)
server.bind(os.path.join(folder, name))
os.chmod(os.path.join(folder, name), 0o777)
server.listen(16)
print("ready", flush=True)
while True:
    client, _ = server.accept()
    client.sendall(b"raised\n")
    client.close()
"""


def foreign_listener(session, binary, work):
    """Another user makes the folders where the player's games would meet and
    answers "raised" there to everyone, at the name the game uses and at the
    name an earlier version used (a hash of the folder's path in the
    temporary folder): the game opens all the same."""
    if os.geteuid() != 0:
        print("skipped - a listener of another user: needs root for a second user")
        return
    nobody = pwd.getpwnam("nobody")
    shared_temp = os.path.join(work, "shared-tmp")
    os.mkdir(shared_temp)
    os.chmod(shared_temp, 0o1777)
    theirs = os.path.join(shared_temp, f"flumox-{os.getuid()}")
    here = os.stat(".")
    earlier = hashlib.sha256(os.path.realpath(".").encode() + b"\0" + str(os.getuid()).encode()).hexdigest()[:16]
    as_nobody = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]
    # Taken first, so that the toolkit refuses it as the runtime folder and
    # the earlier version met in the temporary folder itself.
    qt_runtime = os.path.join(shared_temp, "runtime-" + pwd.getpwuid(os.getuid()).pw_name)
    subprocess.run(as_nobody + ["mkdir", "-m", "0777", qt_runtime], check=True)
    for folder, name in ((theirs, f"flumox-{here.st_dev:x}-{here.st_ino:x}"), (shared_temp, f"flumox-{earlier}")):
        listener = session.spawn(as_nobody + [sys.executable, "-c", LISTENER, folder, name],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        check(listener.stdout.readline().strip() == "ready", f"another user listens at {name}")
    env = dict(session.env, TMPDIR=shared_temp, XDG_RUNTIME_DIR=theirs)
    game = start(session, binary, env=env, stderr=subprocess.PIPE, text=True)
    check(True, "the game opens its window all the same")
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "and closes as usual")
    check("will not be noticed" in game.process.stderr.read(), "saying on standard error that it runs unguarded")


def main():
    if tools_missing():
        return SKIPPED
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="flumox-shared-") as work:
        os.chmod(work, 0o755)
        playing = os.path.join(work, "game")
        os.mkdir(playing)
        os.chdir(playing)
        with XSession() as session:
            closed_standard_error(session, binary)
            file_size_limit(session, binary)
            second_signal(session, binary)
            stopped_first_game(session, binary)
            foreign_listener(session, binary, work)
        os.chdir(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())

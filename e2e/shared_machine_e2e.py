#!/usr/bin/env python3
"""The real program on a machine it shares, under Xvfb and icewm: signals that
must not end a save (SIGPIPE with standard error on a closed pipe, SIGXFSZ
under a file-size limit, a second ending signal 2 ms after the first), a
stopped first game that later starts neither replace nor wait for forever, and
a listener of another user at the rendezvous name (root only: it needs a
second user) that cannot keep the game from opening. Then a table of cases,
each with what it must give: limits on open files (each start in a child with
limits of its own), a save a passing fault keeps from being read, another
user's link planted in a folder without the sticky bit (for root and for an
ordinary player), a temporary folder of another user's and a planted lock
where the games meet, a long runtime folder name, a leftover whose random
part is 8000000000000000 or more, a display that stops answering; another
user's link in the middle of the state folder's path, root started with a
player's home, another game holding the records' lock, and a state and a
runtime folder whose names are not UTF-8.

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

from flumox_e2e import Game, Layout, cannot_run, check, one_move_from_perfect_lines, read_save, save_file_lines, write_save
from test_tools import missing, skip_part
from xsession import XSession, wait_for

NOT_RESPONDING = "FLUMOX Is Already Running"
DAMAGED = b"not a save\n"
DIALOG = "Game Not Saved"
UNGUARDED = "will not be noticed"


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
        skip_part("a listener of another user: needs root for a second user")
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
    check(any(name.endswith(".lock") for name in os.listdir(os.path.join(session.env["HOME"], ".local/state/flumox"))),
          "and meets its own games in the player's state folder instead")
    game.press_keys("Escape")
    check(game.wait_for_exit() == 0, "and closes as usual")
    check(UNGUARDED not in game.process.stderr.read(), "guarded, without a word on standard error")


def as_user(name):
    entry = pwd.getpwnam(name)
    return ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}", "--clear-groups"]


def spawn_game(session, command, env=None, cwd=None, limits=None):
    game = Game.__new__(Game)
    game.session = session
    game.layout = Layout()
    game.process = session.spawn(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                 env=env or session.env, cwd=cwd,
                                 preexec_fn=(lambda: resource.setrlimit(resource.RLIMIT_NOFILE, limits))
                                 if limits else None)
    game.window = wait_for("the FLUMOX window", lambda: session.window_id("FLUMOX"))
    game.settled_cell_size()
    return game


def open_file_limits(session, binary):
    """Each start in a child with limits of its own: a soft limit is raised to
    the hard one; a hard limit too low for the toolkit is said in one line
    before it starts (exit code 1, no window, the save untouched)."""
    rows = [((12, 4096), "opens"), ((8, 8), "refused"), ((11, 11), "refused"), ((12, 12), "refused"),
            ((31, 31), "refused"), ((32, 32), "opens")]
    for limits, expected in rows:
        write_save(save_file_lines())
        before = bytes_of("Flumox.dat")
        if expected == "opens":
            game = spawn_game(session, [binary], limits=limits)
            game.process.send_signal(signal.SIGTERM)
            check(game.wait_for_exit() == 0, f"open files {limits}: the game opens and a SIGTERM ends it (exit 0)")
            check(read_save()[7:] == save_file_lines()[7:], f"open files {limits}: and saves the game it restored")
            continue
        done = subprocess.run([binary], env=session.env, capture_output=True, text=True, timeout=20,
                              preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, limits))
        lines = done.stderr.splitlines()
        check(done.returncode == 1 and len(lines) == 1 and "open files" in lines[0],
              f"open files {limits}: one line and exit code 1 (got {done.returncode}: {done.stderr!r})")
        check(bytes_of("Flumox.dat") == before and not windows(session), f"open files {limits}: no window, the save untouched")


def passing_fault(session, binary):
    """A save whose read fails with an I/O error (a link to the process's own
    memory, a regular file that reads as EIO): the default game, the file left
    as it is during play, from outside and after Close Without Saving; only
    Try Again keeps it aside and saves."""
    os.remove("Flumox.dat")
    os.symlink("/proc/self/mem", "Flumox.dat")
    game = spawn_game(session, [binary])
    game.press_keys("Return")  # a new game: a change the save during play would write
    time.sleep(2)
    check(os.readlink("Flumox.dat") == "/proc/self/mem", "an unreadable save: the save during play leaves it")
    game.process.send_signal(signal.SIGTERM)
    code = game.wait_for_exit()
    said = game.process.stderr.read()
    check("could not be read (cannot read it: Input/output error); it is left as it is" in said,
          "standard error says it could not be read and is left as it is")
    check(code == 0 and os.readlink("Flumox.dat") == "/proc/self/mem" and not glob.glob("Flumox.dat.*"),
          f"SIGTERM: exit code 0 (got {code}), the file left as it is, nothing aside")
    for key, what in (("Escape", "Close Without Saving"), ("Return", "Try Again")):
        game = spawn_game(session, [binary])
        game.press_keys("Escape")
        dialog = wait_for("the failed-save question", lambda: session.window_id(DIALOG))
        session.xdotool("windowactivate", "--sync", dialog)
        session.xdotool("key", key)
        check(game.wait_for_exit() == 0, f"the close asks; {what} closes the window")
        said = game.process.stderr.read()
        check("so it is left as it is; Try Again keeps it as Flumox.dat.unreadable" in said,
              "the question's reason says why and what Try Again does")
    check(os.readlink("Flumox.dat.unreadable") == "/proc/self/mem" and len(read_save()) == 39,
          "Try Again kept it aside and saved the game")
    os.remove("Flumox.dat.unreadable")


def foreign_link_without_sticky_bit(session, binary, work):
    """Another user plants Flumox.dat -> the player's file in a folder everyone
    may write, without the sticky bit, after the start: the close leaves the
    file alone, for root and for an ordinary player."""
    if os.geteuid() != 0:
        skip_part("another user's link: needs root for a second user")
        return
    for player, planter in (("root", "nobody"), ("nobody", "daemon")):
        folder = os.path.join(work, f"open-{player}")
        os.mkdir(folder)
        os.chmod(folder, 0o777)
        entry = pwd.getpwnam(player)
        secret = os.path.join(work, f"secret-{player}.txt")
        with open(secret, "w") as f:
            f.write("the player's own words\n")
        os.chown(secret, entry.pw_uid, entry.pw_gid)
        os.chmod(secret, 0o600)
        home = tempfile.mkdtemp(prefix="flumox-home-", dir=work)
        os.chown(home, entry.pw_uid, entry.pw_gid)
        env = dict(session.env, HOME=home)
        prefix = [] if player == "root" else as_user(player)
        game = spawn_game(session, prefix + [binary], env=env, cwd=folder)
        subprocess.run(as_user(planter) + ["ln", "-s", secret, os.path.join(folder, "Flumox.dat")], check=True)
        game.process.send_signal(signal.SIGTERM)
        code = game.wait_for_exit()
        said = game.process.stderr.read()
        with open(secret) as f:
            kept = f.read()
        check(kept == "the player's own words\n" and os.readlink(os.path.join(folder, "Flumox.dat")) == secret,
              f"{planter}'s link planted for {player} in a 0777 folder: the player's file untouched (exit {code})")
        check("a link owned by another user in a folder that other users can write" in said,
              f"and standard error says why ({player})")


LOCK_HOLDER = r"""
import fcntl, os, sys
os.makedirs(sys.argv[1], exist_ok=True)
lock = open(os.path.join(sys.argv[1], sys.argv[2]), "w")
fcntl.flock(lock, fcntl.LOCK_EX)
lock.write("31337\n"); lock.flush()
print("ready", flush=True)
sys.stdin.read()
"""


def guard_in_a_foreign_temporary_folder(session, binary, work):
    """Without a runtime folder, when another user owns the temporary folder:
    the games meet in the player's home, so moving the temporary folder's
    contents away changes nothing; and a planted folder with a held lock never
    makes a start say that a game does not respond."""
    if os.geteuid() != 0:
        skip_part("another user's temporary folder: needs root for a second user")
        return
    theirs = os.path.join(work, "their-tmp")
    os.mkdir(theirs)
    os.chmod(theirs, 0o777)
    os.chown(theirs, pwd.getpwnam("nobody").pw_uid, -1)
    env = dict(session.env, TMPDIR=theirs)
    env.pop("XDG_RUNTIME_DIR", None)
    env.pop("XDG_STATE_HOME", None)
    first = spawn_game(session, [binary], env=env)
    away = os.path.join(work, "moved-away")
    subprocess.run(as_user("nobody") + ["sh", "-c", f"mkdir -p {away} && mv {theirs}/* {away}/ 2>/dev/null; true"])
    second = session.spawn([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check(second.wait(timeout=15) == 0 and windows(session) == [first.window],
          "their temporary folder emptied: a second start hands over (exit 0), one window")
    first.process.send_signal(signal.SIGTERM)
    first.wait_for_exit()
    check(UNGUARDED not in first.process.stderr.read(), "the first game was guarded, in the player's home")

    # No home to meet in either (a home below a file of the player's own: a
    # home of another user's would be left for the player's own home): the
    # planted lock is theirs, so the game opens.
    here = os.stat(".")
    name = f"flumox-{here.st_dev:x}-{here.st_ino:x}.lock"
    holder = session.spawn(as_user("nobody") + [sys.executable, "-c", LOCK_HOLDER,
                                                os.path.join(theirs, f"flumox-{os.getuid()}"), name],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    check(holder.stdout.readline().strip() == "ready", "another user holds a lock where the game would meet")
    not_a_folder = os.path.join(work, "not-a-folder")
    with open(not_a_folder, "w"):
        pass
    env["HOME"] = os.path.join(not_a_folder, "home")
    for attempt in range(3):
        game = spawn_game(session, [binary], env=env)
        game.process.send_signal(signal.SIGTERM)
        check(game.wait_for_exit() == 0, f"start {attempt + 1} beside their lock opens its window and ends as usual")
        check(UNGUARDED in game.process.stderr.read(), "saying that it runs unguarded")
    holder.stdin.close()


def long_runtime_folder(session, binary, work):
    """A runtime folder whose name is too long for a socket address: the
    guard works all the same."""
    runtime = os.path.join(work, "run")
    while len(runtime) < 160:
        runtime = os.path.join(runtime, "a-rather-long-folder-name")
    os.makedirs(runtime)
    os.chmod(runtime, 0o700)
    env = dict(session.env, XDG_RUNTIME_DIR=runtime)
    first = spawn_game(session, [binary], env=env)
    second = session.spawn([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    code = second.wait(timeout=15)
    check(code == 0 and windows(session) == [first.window],
          f"a {len(runtime)}-byte runtime folder: the second start hands over (exit {code}), one window")
    first.process.send_signal(signal.SIGTERM)
    first.wait_for_exit()
    check(UNGUARDED not in first.process.stderr.read(), "and the first game never said it was unguarded")


def high_leftover(session, binary):
    """A leftover of a killed save whose random part has its top bit set is
    removed at the next save, as any other."""
    write_save(save_file_lines())
    dead = subprocess.Popen(["true"])
    dead.wait()
    leftover = f"Flumox.dat.{dead.pid}-8000000000000000.tmp"
    with open(leftover, "w") as f:
        f.write("left\n")
    game = spawn_game(session, [binary])
    game.process.send_signal(signal.SIGTERM)
    game.wait_for_exit()
    check(not os.path.exists(leftover), "a leftover ...-8000000000000000.tmp is removed at the next save")


def stopped_display(session, binary):
    """The X server stops (SIGSTOP) while the game runs: a SIGTERM still ends
    the game, saved, with exit code 0, though its way out waits on the display."""
    write_save(save_file_lines())
    game = spawn_game(session, [binary])
    os.remove("Flumox.dat")
    server = session.processes[0]
    server.send_signal(signal.SIGSTOP)
    try:
        game.process.send_signal(signal.SIGTERM)
        try:
            code = game.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            code = "none: still running"
    finally:
        server.send_signal(signal.SIGCONT)
    check(code == 0, f"a stopped display: SIGTERM ends the game (exit code {code})")
    check(len(read_save()) == 39, "and it is saved")


def second_start_hands_over(session, binary, env, first):
    """A second start beside `first`: its exit code, or what it did instead
    of ending (a window of its own), and whether one window is shown."""
    second = session.spawn([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        code = second.wait(timeout=15)
    except subprocess.TimeoutExpired:
        code = f"none, still running beside {len(windows(session))} windows"
        second.kill()
        second.wait()
    return code, code == 0 and windows(session) == [first.window]


def link_in_the_state_path(session, binary, work):
    """XDG_STATE_HOME names a link that another user planted in a folder
    everyone may write, pointing into the player's own folder: nothing is
    made where it points, the player is told in one line, and the games meet
    in the next place, so that a second start after the link was pointed
    elsewhere still hands over to the first."""
    if os.geteuid() != 0:
        skip_part("another user's link in the state folder's path: needs root for a second user")
        return
    public = os.path.join(work, "pub")
    os.mkdir(public)
    os.chmod(public, 0o777)
    first_target, second_target = os.path.join(work, "player-A"), os.path.join(work, "player-B")
    for folder in (first_target, second_target):
        os.mkdir(folder, 0o700)
    link = os.path.join(public, "st")
    subprocess.run(as_user("nobody") + ["ln", "-s", first_target, link], check=True)
    temp = os.path.join(work, "link-tmp")
    os.mkdir(temp)
    os.chmod(temp, 0o1777)
    env = dict(session.env, XDG_STATE_HOME=link, TMPDIR=temp)
    env.pop("XDG_RUNTIME_DIR", None)
    write_save(save_file_lines())
    first = spawn_game(session, [binary], env=env)
    subprocess.run(as_user("nobody") + ["ln", "-sfn", second_target, link], check=True)
    code, one_window = second_start_hands_over(session, binary, env, first)
    check(one_window, f"the link pointed elsewhere between two starts: the second hands over (exit {code}), one window")
    first.process.send_signal(signal.SIGTERM)
    check(first.wait_for_exit() == 0, "and the first ends by SIGTERM")
    said = first.process.stderr.read()
    made = os.listdir(first_target) + os.listdir(second_target)
    check(not made, f"nothing made where the link points ({made})")
    refused = [line for line in said.splitlines() if line.startswith(f"Flumox: {link}/flumox is not used")]
    check(len(refused) == 1, f"the player is told in one line: {refused}")
    check(UNGUARDED not in said, "and the game is guarded all the same")
    print(f"said: {refused[0]}", flush=True)


def root_with_a_players_home(session, binary, work):
    """Root started with a player's home (sudo -E, env HOME=...): nothing in
    that home changes; the game says so on standard error and takes root's
    own home instead. Root's state, cache and configuration folders are the
    test's own (root's, so the game keeps them): nothing is written in root's
    real home, and what it holds is checked to stay as it was."""
    if os.geteuid() != 0:
        skip_part("root with a player's home: needs root")
        return
    home = os.path.join(work, "players-home")
    os.mkdir(home, 0o700)
    os.chown(home, pwd.getpwnam("nobody").pw_uid, pwd.getpwnam("nobody").pw_gid)
    roots = os.path.join(work, "roots-folders")
    os.mkdir(roots, 0o700)
    own = pwd.getpwuid(0).pw_dir

    def tree(folder):
        return sorted((path, os.lstat(path).st_uid, os.lstat(path).st_mode)
                      for path in [folder] + [os.path.join(d, n) for d, ds, fs in os.walk(folder) for n in ds + fs])
    before = tree(home)
    owns_before = set(os.listdir(own)) if os.path.isdir(own) else set()
    env = dict(session.env, HOME=home)
    for name, folder in (("XDG_STATE_HOME", "state"), ("XDG_CACHE_HOME", "cache"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data")):
        env[name] = os.path.join(roots, folder)
    env.pop("XDG_RUNTIME_DIR", None)
    write_save(save_file_lines())
    game = spawn_game(session, [binary], env=env)
    game.press_keys("Return")  # a new game: a deal for the records
    game.process.send_signal(signal.SIGTERM)
    check(game.wait_for_exit() == 0, "root with a player's home: the game opens and ends by SIGTERM")
    said = game.process.stderr.read()
    check(tree(home) == before, f"nothing in the player's home changed: {tree(home)}")
    line = f"Flumox: HOME ({home}) belongs to another user; nothing is written there, the game uses {own} instead"
    check(line in said.splitlines(), f"and standard error says so: {said!r}")
    check(os.path.isfile(os.path.join(roots, "state", "flumox", "records")), "root's records are in root's own folder")
    owns_after = set(os.listdir(own)) if os.path.isdir(own) else set()
    check(owns_after <= owns_before, f"and nothing new in root's own home: {sorted(owns_after - owns_before)}")
    print(f"said: {line}", flush=True)


def held_records_lock(session, binary, work):
    """Another game holds the records' lock for as long as this one plays:
    the window keeps answering, the last tile put in place while the lock is
    held is in the save after a SIGTERM, and the finished game, its result
    and its clock are counted once the lock is free."""
    state = os.path.join(work, "held-state")
    env = dict(session.env, XDG_STATE_HOME=state)
    holder = session.spawn([sys.executable, "-c", LOCK_HOLDER, os.path.join(state, "flumox"), "records.lock"],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    check(holder.stdout.readline().strip() == "ready", "another game holds the records' lock")
    write_save(one_move_from_perfect_lines(24))
    game = spawn_game(session, [binary], env=env)

    # Each step without --sync: the second drag comes while the old game's
    # window waited on the lock, and must reach the X server all the same.
    def drag(source, target):
        for step in range(5):
            x, y = game.cell_centre(source[0] + (target[0] - source[0]) * step // 4,
                                    source[1] + (target[1] - source[1]) * step // 4)
            session.xdotool("mousemove", x, y)
            if step == 0:
                session.xdotool("mousedown", 1)
            time.sleep(0.05)
        session.xdotool("mouseup", 1)
    drag((2, 2), (2, 5))  # a move off the play area: a save during play a second later
    time.sleep(1.2)
    drag((2, 5), (7, 7))  # the last tile, while that save has the records to write
    time.sleep(1.5)
    game.process.send_signal(signal.SIGTERM)
    started = time.monotonic()
    code = game.wait_for_exit()
    print(f"the close took {time.monotonic() - started:.1f} s", flush=True)
    said = game.process.stderr.read()
    check(code == 0 and read_save()[5] == " 255 ",
          f"the last tile put in while the lock is held is saved (exit {code}, Remain {read_save()[5].strip()})")
    holder.stdin.close()
    holder.wait()
    game = spawn_game(session, [binary], env=env)
    game.process.send_signal(signal.SIGTERM)
    check(game.wait_for_exit() == 0, "a restart once the lock is free ends by SIGTERM")
    with open(os.path.join(state, "flumox", "records")) as f:
        records = f.read()
    sizes = [line.split() for line in records.splitlines() if line.startswith("size 3 3 ")]
    games = [line.split() for line in records.splitlines() if line.startswith("game ")]
    check(sizes and sizes[0][sizes[0].index("perfect") + 1] == "1", f"the result is counted: {records!r}")
    check(len(games) == 1 and int(games[0][games[0].index("ms") + 1]) >= 2000,
          f"and the clock kept for the restart: {games}")
    check(not glob.glob(os.path.join(state, "flumox", "records.later-*")), "nothing is left kept aside")
    print("said: " + " | ".join(line for line in said.splitlines() if "records" in line), flush=True)


def non_utf8_folders(session, binary, work):
    """A state folder, and a runtime folder, whose name is not UTF-8: the
    games meet there all the same, and a second start hands over."""
    for variable, folder, meeting in ((b"XDG_STATE_HOME", b"st\xff\xfe-\xe9t\xe9", b"flumox"),
                                      (b"XDG_RUNTIME_DIR", b"run\xff\xfe-\xe9t\xe9", b"")):
        named = os.path.join(work.encode(), folder)
        os.mkdir(named, 0o700)
        env = {key.encode(): value.encode() for key, value in session.env.items()
               if key not in ("XDG_RUNTIME_DIR", "XDG_STATE_HOME")}
        env[variable] = named
        write_save(save_file_lines())
        first = spawn_game(session, [binary], env=env)
        code, one_window = second_start_hands_over(session, binary, env, first)
        what = variable.decode()
        check(one_window, f"{what} named in bytes that are no UTF-8: the second start hands over (exit {code}), "
                          "one window")
        first.process.send_signal(signal.SIGTERM)
        first.wait_for_exit()
        said = first.process.stderr.read()
        check(UNGUARDED not in said, f"and the first game never said it was unguarded ({what}): {said!r}")
        check(any(name.endswith(b".lock") for name in os.listdir(os.path.join(named, meeting) if meeting else named)),
              f"its lock is in that very folder ({what})")


def main():
    if (code := cannot_run("setpriv")) is not None:
        return code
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
            open_file_limits(session, binary)
            passing_fault(session, binary)
            foreign_link_without_sticky_bit(session, binary, work)
            guard_in_a_foreign_temporary_folder(session, binary, work)
            long_runtime_folder(session, binary, work)
            high_leftover(session, binary)
            stopped_display(session, binary)
            link_in_the_state_path(session, binary, work)
            root_with_a_players_home(session, binary, work)
            held_records_lock(session, binary, work)
            non_utf8_folders(session, binary, work)
        os.chdir(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())

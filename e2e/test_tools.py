"""The programs the end-to-end runs need, looked up in the one list of them
(scripts/test-tools.txt), and what a run does when one is missing: outside CI
it skips with the program and its package named; under CI (CI=true), where
everything is installed, the same finding fails the run, so that nothing
passes there without having run. Standard library only."""

import os
import shutil

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "test-tools.txt")

# Exit code that ctest reads as "skipped".
SKIPPED = 77


def _packages():
    table = {}
    with open(LIST) as listing:
        for line in listing:
            fields = line.split("#", 1)[0].split()
            if len(fields) == 2 and fields[0] != "-":
                table[fields[0]] = fields[1]
    return table


PACKAGES = _packages()


def under_ci():
    return os.environ.get("CI") == "true"


def missing(*programs):
    """Each of `programs` that is not installed, as "program (package)". A
    program missing from the list is the test's own mistake, found at once."""
    for program in programs:
        if program not in PACKAGES:
            raise KeyError(f"{program} is not in {os.path.relpath(LIST)}: add it with its package")
    return [f"{program} ({PACKAGES[program]})" for program in programs if shutil.which(program) is None]


def skip(reason):
    """The exit code of a run that cannot be made here, said on one line:
    skipped outside CI, failed under it."""
    if under_ci():
        print(f"FAIL: under CI nothing may skip, and this run would: {reason}", flush=True)
        return 1
    print(f"skipped: {reason}", flush=True)
    return SKIPPED


def skip_unless_installed(*programs):
    """None when every program is there, else the exit code of skip()."""
    gone = missing(*programs)
    return skip("not installed: " + ", ".join(gone)) if gone else None


def skip_part(reason):
    """A part of a run that cannot be made here: said and passed over outside
    CI; under CI an AssertionError, which fails the run."""
    if under_ci():
        raise AssertionError(f"under CI nothing may skip, and this part would: {reason}")
    print(f"skipped - {reason}", flush=True)

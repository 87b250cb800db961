#!/usr/bin/env python3
"""Checks that every translation of the game is complete and fits its source.

For each translations/flumox_<language>.ts: no unfinished, obsolete or
vanished entry; each translation keeps its source's placeholders (%1, %n) and
HTML tags; access keys (the letter after "&") are unique within each window.
Given lupdate and the list of source files, it first brings a copy of each
file up to the sources, so that a new text without its translation fails too.

    check_translations.py [--lupdate PATH --sources LIST --include DIR] file.ts...
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

# Contexts whose texts share one window; every other context is a window of
# its own.
WINDOWS = {
    "main window": {"ControlPanel", "flumox::ControlPanel", "flumox::Form1", "Form1"},
    # The window's menu: its entries for the board and the records' entry at its end.
    "window's menu": {"GameMenu", "flumox::GameMenu", "flumox::RecordsKeeper"},
}

PLACEHOLDER = re.compile(r"%(?:n|L?\d{1,2})")
TAG = re.compile(r"</?([a-zA-Z0-9]+)[^>]*>")
ACCESS_KEY = re.compile(r"&([^&\s])")


def window_of(context):
    for window, contexts in WINDOWS.items():
        if context in contexts:
            return window
    return context


def access_key(text):
    match = ACCESS_KEY.search(text.replace("&&", ""))
    return match.group(1).lower() if match else None


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    if forms:
        return [form.text or "" for form in forms]
    return [translation.text or ""]


def check_file(path, shown_as):
    problems = []
    root = ET.parse(path).getroot()
    language = root.get("language")
    if not language:
        problems.append(f"{shown_as}: no language attribute")
    keys = {}  # (window, key) -> source texts, for the source and the translation
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{shown_as}: [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where}: {kind}")
                continue
            texts = translations_of(message)
            if not texts or any(not text.strip() for text in texts):
                problems.append(f"{where}: empty translation")
                continue
            for text in texts:
                wanted = Counter(PLACEHOLDER.findall(source))
                found = Counter(PLACEHOLDER.findall(text))
                if message.get("numerus") == "yes" and len(texts) == 1:
                    found.setdefault("%n", wanted.get("%n", 0))
                if wanted != found:
                    problems.append(f"{where}: placeholders {sorted(found)} instead of {sorted(wanted)}: {text!r}")
                if Counter(TAG.findall(source)) != Counter(TAG.findall(text)):
                    problems.append(f"{where}: HTML tags differ from the source's: {text!r}")
                if (access_key(source) is None) != (access_key(text) is None):
                    problems.append(f"{where}: access key only on one side: {text!r}")
                key = access_key(text)
                if key:
                    keys.setdefault((window_of(name), key), []).append(text)
    for (window, key), texts in sorted(keys.items()):
        if len(texts) > 1:
            problems.append(f"{shown_as}: access key '{key}' twice in the {window}: {texts}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("--include")
    parser.add_argument("files", nargs="+", type=Path)
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        checked = []
        for path in args.files:
            copy = Path(scratch) / path.name
            shutil.copyfile(path, copy)
            checked.append((copy, path.name))
        if args.lupdate:
            # The copies brought up to the sources: what a new text lacks shows
            # as unfinished, what a removed one left behind would show as
            # vanished (kept here, unlike the update target).
            command = [args.lupdate, "-silent", "-locations", "none", "-no-ui-lines", f"@{args.sources}"]
            if args.include:
                command += ["-I", args.include]
            subprocess.run(command + ["-ts"] + [str(copy) for copy, _ in checked], check=True)
        for copy, shown_as in checked:
            problems += check_file(copy, shown_as)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; `cmake --build <dir> --target flumox_update_translations` updates "
              "the files, Qt Linguist or an editor fills them in", file=sys.stderr)
        return 1
    print(f"{len(args.files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The golden trace: short scripted runs of the shell scenes (the splash into the start menu,
the intro into the party menu), compared whole with shell.trace.jsonl, so that any change in
the order or timing of frames and events shows at once.

Usage: golden_trace.py TRIO [--update]

When behaviour changes on purpose, regenerate the file and commit it with the change:
    python3 tests/golden/golden_trace.py build/bin/trio --update
"""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "shell.trace.jsonl")
# Each run: its scene (None: the entry scene) and its length in seconds of run time.
RUNS = [(None, 4), ("Intro", 4)]


def trace(trio):
    lines = []
    with tempfile.TemporaryDirectory() as tmp:
        for scene, seconds in RUNS:
            data = os.path.join(tmp, "data")
            shutil.rmtree(data, ignore_errors=True)
            args = [trio, "--seconds", str(seconds), "--data", data, "--trace", "-", "--date", "2026-12-26",
                    "--input", os.path.join(HERE, "shell.input"), "--host", os.path.join(HERE, "shell.host")]
            if scene:
                args += ["--scene", scene]
            run = subprocess.run(args, capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"golden trace: {' '.join(args)} exited {run.returncode}: {run.stderr.strip()}")
            # The data folder is a temporary one: it shows as DATA.
            lines += [line.replace(data, "DATA") for line in run.stdout.splitlines()]
    return [line + "\n" for line in lines]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    got = trace(sys.argv[1])
    if "--update" in sys.argv[2:]:
        with open(GOLDEN, "w", encoding="utf-8") as f:
            f.writelines(got)
        print(f"golden trace: wrote {len(got)} events to {GOLDEN}")
        return 0
    with open(GOLDEN, encoding="utf-8") as f:
        want = f.readlines()
    if got == want:
        return 0
    sys.stdout.writelines(difflib.unified_diff(want, got, "shell.trace.jsonl", "this build"))
    print("\ngolden trace: the runs differ from tests/golden/shell.trace.jsonl. If the change is meant,")
    print("regenerate it: python3 tests/golden/golden_trace.py build/bin/trio --update")
    return 1


if __name__ == "__main__":
    sys.exit(main())

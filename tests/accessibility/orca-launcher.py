#!/usr/bin/env python3
"""Starts the system's Orca (/usr/bin/orca) with two changes a test session needs: its debug file
is written line by line, so that what it speaks can be read while it runs, and it neither names
its process "orca" nor refuses to start beside another Orca of the same user, so that it lives
beside the player's own screen reader and no one's Orca is taken for it."""

import builtins
import sys

ORCA = "/usr/bin/orca"

real_open = builtins.open


def line_buffered_open(file, mode="r", *arguments, **options):
    if isinstance(file, str) and file.endswith(".debug") and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
    return real_open(file, mode, *arguments, **options)


def main():
    builtins.open = line_buffered_open
    with real_open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    orca = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, orca)
    orca["otherOrcas"] = lambda: []
    orca["setProcessName"] = lambda name: True
    sys.argv = [ORCA] + sys.argv[1:]
    return orca["main"]()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays keys to the game with Orca listening and prints what Orca speaks after each step: a
tool for hearing the game as a blind player does. Usage: orca-listen.py GAME [STEP...], each
step a space-separated list of xdotool key names ("ctrl+n", "Tab Tab", "sleep:2")."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession  # noqa: E402
from sessionkit import become_subreaper  # noqa: E402


def main():
    game, steps = os.path.abspath(sys.argv[1]), sys.argv[2:]
    become_subreaper()
    with tempfile.TemporaryDirectory(prefix="tsifrel-orca-") as folder:
        start = os.path.join(folder, "start")
        os.makedirs(start)
        session = OrcaSession(folder, game, start)
        try:
            session.start()
            print("start:", session.quiet(4))
            for step in steps:
                if step.startswith("sleep:"):
                    print(step, session.quiet(float(step[6:])))
                    continue
                session.keys(*step.split())
                print(step, "->", session.quiet(2.5))
        finally:
            session.stop()
            if os.environ.get("KEEP_LOG"):
                import shutil
                shutil.copy(session.log_path, os.environ["KEEP_LOG"])


if __name__ == "__main__":
    main()

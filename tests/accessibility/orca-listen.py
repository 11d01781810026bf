#!/usr/bin/env python3
"""Plays keys to the game with Orca listening and prints what Orca speaks after each step: a
tool for hearing the game as a blind player does. Usage: orca-listen.py GAME [STEP...], each
step a space-separated list of xdotool key names ("ctrl+n", "Tab Tab", "sleep:2")."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import orca_session  # noqa: E402


def main():
    game, steps = os.path.abspath(sys.argv[1]), sys.argv[2:]
    with orca_session(game) as session:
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
            if os.environ.get("KEEP_LOG"):
                import shutil
                shutil.copy(session.log_path, os.environ["KEEP_LOG"])


if __name__ == "__main__":
    main()

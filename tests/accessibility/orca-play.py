#!/usr/bin/env python3
"""A game played by keys alone while Orca, the screen reader, listens: what it speaks is read from
its debug log and checked at every step.

Usage: orca-play.py GAME WRITE_SAVED_GAME

New game from the menu; the cursor to cell 1-1 and its place heard; chosen; down to 2-1 and
chosen: the strike and "Кол-во пар: 1" heard; Ctrl+Z heard; six Tabs and six Shift+Tabs around
the window, each stop heard by its name and nothing changed; three rewrites to 24 rows and
Ctrl+Home to row 1; then a saved game of one row "19" opened and won, "ПОБЕДА" heard. Exits 0
when all is heard, 1 at the first thing that is not, 77 when Orca is not installed."""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession  # noqa: E402
from sessionkit import become_subreaper  # noqa: E402

STEP = 8  # seconds for anything the game says to be heard


def open_menu_item(session, downs, item):
    """Opens the game menu from the keyboard (Alt alone, then Down) and goes down to the item."""
    session.keys("down:Alt_L", "up:Alt_L")
    session.hear(r"^Игра", STEP)
    session.keys("Down")
    session.hear(r"Новая игра", STEP)
    if downs:
        session.keys(*(["Down"] * downs))
        session.hear(item, STEP)
    session.keys("Return")


def play(session, write_saved_game):
    session.quiet(2)
    open_menu_item(session, 0, "Новая игра")
    session.hear(r"Новая игра, уровень 1", STEP)

    session.keys("Home")
    session.hear(r"^1, строка 1, столбец 1", STEP)
    session.keys("space")
    session.hear(r"Выбрана 1, строка 1, столбец 1", STEP)
    session.keys("Down")
    session.hear(r"^1, строка 2, столбец 1", STEP)
    session.keys("space")
    heard = session.hear(r"Вычеркнуты 1, строка 1, столбец 1 и 1, строка 2, столбец 1", 6)
    if not any("Кол-во пар: 1" in line for line in heard):
        raise AssertionError(f"the pairs counter not heard with the strike: {heard}")
    session.keys("ctrl+z")
    session.hear(r"Ход отменён", 5)

    # Around the window and back, Undo disabled: every stop says its name, and nothing is
    # played.
    around = []
    for step, key in enumerate(["Tab"] * 6 + ["shift+Tab"] * 6):
        session.keys(key)
        around += session.hear(r"Доска" if step % 2 else r"Прокрутка", STEP)
    around += session.quiet(1)
    for line in around:
        if re.search(r"Вычеркнуты|Переписано|Ход отменён|Выбрана", line):
            raise AssertionError(f"moving around the window played: {around}")
    session.keys("F2")
    session.hear(r"Кол-во пар: 0\. Кол-во строк: 0\. Видны строки 1–3 из 3", STEP)

    # Three rewrites from Button221, which keeps the focus.
    session.keys("Tab")
    session.hear(r"Прокрутка", STEP)
    for rows in (6, 12, 24):
        session.keys("space")
        session.hear(rf"Переписано цифр: .*строк: {rows}\b", STEP)
    session.keys("shift+Tab")
    session.hear(r"строка \d+, столбец", STEP)
    session.keys("ctrl+Home")
    session.hear(r"строка 1, столбец 1", STEP)

    # A saved game of one row, 1 and 9: open it (No to saving this one) and win it.
    saved = os.path.join(session.start_folder, "SAVEGAME", "19.sav")
    os.makedirs(os.path.dirname(saved), exist_ok=True)
    session.run([write_saved_game, saved, "190000000"])
    open_menu_item(session, 1, "Открыть")
    session.hear(r"Сохранить данную игру", STEP)
    session.hear(r"^Да", STEP)  # the box holds the keyboard
    session.keys("Tab")
    session.hear(r"^Нет", STEP)
    session.keys("space")
    # Orca names the dialog, and then either its file name field or, when the dialog's side
    # panel told its focus first on a busy machine, the side panel; the field holds the keyboard
    # once the dialog is the active window.
    session.hear(r"^Открыть (диалог|dialog)", STEP)
    session.wait_until_active("Открыть", STEP)
    session.type_text("19.sav")
    session.keys("Return")
    session.hear(r"Игра открыта", STEP)
    session.keys("ctrl+Home", "Home", "space")
    session.hear(r"Выбрана 1, строка 1, столбец 1", STEP)
    session.keys("Right")
    session.hear(r"^9, строка 1, столбец 2", STEP)
    session.keys("space")
    session.hear(r"ПОБЕДА", 8)


def main():
    if not os.path.exists("/usr/bin/orca"):
        print("orca-play: Orca is not installed; skipped")
        return 77
    game, write_saved_game = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    become_subreaper()
    with tempfile.TemporaryDirectory(prefix="tsifrel-orca-") as folder:
        start = os.path.join(folder, "start")
        os.makedirs(start)
        session = OrcaSession(folder, game, start)
        status = 1
        try:
            session.start()
            play(session, write_saved_game)
            status = 0
        except (AssertionError, RuntimeError, OSError) as failure:
            print("orca-play: FAILED:", failure, file=sys.stderr)
            print("What the session's processes wrote last:")
            for line in session.output_tail():
                print("  ", line)
            keep = os.environ.get("TSIFREL_ORCA_KEEP")
            if keep:
                session.keep_logs(keep)
        finally:
            session.stop()
            print("What Orca spoke:")
            for line in session.spoken:
                print("  ", line)
        return status


if __name__ == "__main__":
    sys.exit(main())

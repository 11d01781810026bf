#!/usr/bin/env python3
"""A game played by keys alone while Orca, the screen reader, listens: what it speaks is read from
its debug log and checked at every step.

Usage: orca-play.py GAME WRITE_SAVED_GAME

New game from the menu; Ctrl+Home, then the strike of the opening (Space, Down, Space) heard in
at most twenty words; a chosen cell heard as chosen when the cursor comes back to it; the sheet's
edges answered; the hint by F3, its box heard, and the cursor on the hint's first cell when the
box closes; a rewrite from Прокрутка, after which the cursor keys act at once; Ctrl+Z with
nothing to undo answered; the game saved by keys to a new file, the file written and the save
heard; then a saved game of one row "19" opened and won. From the new game on, nothing the game
says carries a role word. Exits 0 when all is heard, 1 at the first thing that is not (with what
broke, the session's output and Orca's speech), 77 when Orca is not installed."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import orca_session  # noqa: E402

STEP = 8  # seconds for anything the game says to be heard
ROLE_WORDS = re.compile(r"метка|панель|нажимаемая кнопка")


def spoken_words(lines):
    """The words of what Orca said, its echo of the keys ("пробел ", "левый control ") left out:
    an echo ends with a space, speech with its punctuation."""
    return [word for line in lines if not line.endswith(" ") for word in line.split()]


class Game:
    """The game's own speech, kept apart from the boxes' and dialogs', for the role word check."""

    def __init__(self, session):
        self.session = session
        self.said = []

    def key(self, key, pattern, timeout=STEP):
        self.session.keys(*key.split())
        heard = self.session.hear(pattern, timeout)
        self.said += heard
        return heard

    def open_menu_item(self, downs, item):
        """Opens the game menu from the keyboard (Alt alone, then Down), goes down to the item and
        chooses it."""
        self.session.keys("down:Alt_L", "up:Alt_L")
        self.session.hear(r"^Игра", STEP)
        self.session.keys("Down")
        self.session.hear(r"Новая игра", STEP)
        if downs:
            self.session.keys(*(["Down"] * downs))
            self.session.hear(item, STEP)
        self.session.keys("Return")


def play(session, write_saved_game):
    game = Game(session)
    session.quiet(2)
    game.open_menu_item(0, "Новая игра")
    game.said += session.hear(r"Новая игра, уровень 1", STEP)

    game.key("ctrl+Home", r"Первая строка")
    strike = []
    strike += game.key("space", r"^Выбрана 1")
    strike += game.key("Down", r"^1, строка 2")
    strike += game.key("space", r"^Вычеркнуты 1 и 1\. Пар: 1")
    words = spoken_words(strike)
    if len(words) > 20:
        raise AssertionError(f"the strike took {len(words)} words: {strike}")

    # A chosen cell is heard as chosen whenever the cursor comes to it.
    game.key("Right", r"^1, столбец 2")
    game.key("space", r"^Выбрана 1")
    game.key("Right", r"^1, столбец 3")
    game.key("Left", r"^1 выбрана, столбец 2")

    # The sheet's edges answer.
    game.key("ctrl+Home", r"^2, строка 1")
    game.key("Up", r"^Первая строка")
    game.key("Home", r"^зачёркнута, столбец 1")
    game.key("Left", r"^Начало строки")

    # The hint by F3: its box is heard, and when it closes the cursor stands on the hint's first
    # cell and says it.
    game.key("ctrl+End", r"строка 3")
    game.key("End", r"столбец 9|Конец строки")
    session.keys("F3")
    box = session.hear(r"Первое совпадение имеет следующие координаты: 1 кнопка (\d+)-(\d+)", STEP)
    row, col = re.search(r"1 кнопка (\d+)-(\d+)", box[-1]).groups()
    session.hear(r"^OK", STEP)  # the box's button holds the keyboard
    game.key("Return", rf"строка {row}, столбец {col}")

    # The rewrite from Прокрутка; the cursor keys act at once.
    game.key("Tab", r"^Отменить ход")
    game.key("Tab", r"^Прокрутка")
    game.key("space", r"^Переписано цифр: \d+, строк: 6")
    game.key("ctrl+End", r"строка 6")
    # The rewrite is the new undo base.
    game.key("ctrl+z", r"^Нечего отменять")

    # Saved by keys to a new file: the file written, and the save heard.
    game.open_menu_item(2, "Сохранить")
    session.hear(r"^Сохранить как (диалог|dialog)", STEP)
    session.wait_until_active("Сохранить как", STEP)
    session.type_text("r2")
    session.keys("Return")
    session.hear(r"^Да", STEP)  # the new file's creation is confirmed
    session.keys("Return")
    game.said += session.hear(r"Игра сохранена: r2\.sav", STEP)
    saved = os.path.join(session.start_folder, "SAVEGAME", "r2.sav")
    if not os.path.isfile(saved):
        raise AssertionError(f"the game was not written to {saved}")

    for line in game.said:
        if ROLE_WORDS.search(line):
            raise AssertionError(f"a role word in what the game said: {line!r}")

    # A saved game of one row, 1 and 9: open it (No to saving this one) and win it.
    one_row = os.path.join(session.start_folder, "SAVEGAME", "19.sav")
    session.run([write_saved_game, one_row, "190000000"])
    game.open_menu_item(1, "Открыть")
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
    session.hear(r"Игра открыта: 19\.sav", STEP)
    game.key("ctrl+Home Home space", r"^Выбрана 1")
    game.key("Right", r"^9, столбец 2")
    game.key("space", r"Победа")


def main():
    if not os.path.exists("/usr/bin/orca"):
        print("orca-play: Orca is not installed; skipped")
        return 77
    game, write_saved_game = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    status = 1
    with orca_session(game) as session:
        try:
            session.start()
            play(session, write_saved_game)
            status = 0
        except Exception as failure:  # noqa: BLE001 - whatever broke is told, with the logs
            print(f"orca-play: FAILED: {type(failure).__name__}: {failure}", file=sys.stderr)
            print("What the session's processes wrote last:")
            for line in session.output_tail():
                print("  ", line)
            keep = os.environ.get("TSIFREL_ORCA_KEEP")
            if keep:
                session.keep_logs(keep)
    print("What Orca spoke:")
    for line in session.spoken:
        print("  ", line)
    return status


if __name__ == "__main__":
    sys.exit(main())

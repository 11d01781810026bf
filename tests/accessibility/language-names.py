#!/usr/bin/env python3
"""What the game names its window by over the accessibility bus (AT-SPI), in the language its
session's desktop asks for.

Usage: language-names.py english|russian

english: after a new game, the window, its menus and their items, its buttons, labels and
panels, the board's cells and what the screen reader's part of the window works out from the
game (the pressed digit, the counters, the scroll control), and the hint's box with its button,
name nothing in Russian.
russian: the menu bar is the Russian one.
Exits with 1 at the first name that is not as the language asks."""

import re
import sys

import pyatspi

from atspi_tree import Failed, eventually, find_game, first, named, press, walk

CYRILLIC = re.compile("[\u0400-\u04ff]")


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    sys.exit(1)


def menu_bar_names(frame):
    bar = eventually("menu bar", lambda: first(
        frame, lambda node: node.getRole() == pyatspi.ROLE_MENU_BAR))
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def russian_names(root):
    """The Russian names and descriptions under root."""
    found = []
    for node in walk(root):
        for text in (node.name, node.description):
            if text and CYRILLIC.search(text):
                found.append(f"{node.getRoleName()}: {text!r}")
    return found


def english(game, frame):
    press(eventually("menu item New Game", lambda: named(frame, "New Game")))
    board = eventually("the board", lambda: named(frame, "Board"))
    eventually("the game's first cell", lambda: first(
        board, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and
        node.name.startswith("1,")))
    names = sum(1 for _ in walk(frame))
    russian = russian_names(frame)
    if russian:
        fail(f"{len(russian)} of {names} names are Russian: " + "; ".join(russian))
    print(f"  the window: none of {names} names Russian")

    press(eventually("command Hint", lambda: named(frame, "Hint")), opens_box=True)
    box = eventually("the hint's box", lambda: first(
        game, lambda node: node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)))
    ok = eventually("the box's OK", lambda: first(
        box, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    texts = [node.name for node in walk(box) if node.name]
    print("  the hint's box:", texts)
    if box.name != "Hint" or not any(t.startswith("There are at least") for t in texts):
        fail(f"the hint's box is not in English: {texts}")
    russian = russian_names(box)
    if russian:
        fail("the hint's box names Russian: " + "; ".join(russian))
    if ok.name != "OK":
        fail(f"the box's button is {ok.name!r}")
    press(ok)


def russian(game, frame):
    bar = eventually("the Russian menu bar",
                     lambda: menu_bar_names(frame) == ["Игра", "Свойства", "Справка",
                                                       "Подсказка"] and menu_bar_names(frame))
    print("  the menu bar:", bar)


def main():
    if sys.argv[1:] not in (["english"], ["russian"]):
        sys.exit(__doc__)
    try:
        read_names(sys.argv[1])
    except Failed as failure:
        fail(str(failure))
    print("language-names: as the language asks")
    return 0


def read_names(language):
    game = eventually("game on the accessibility bus", find_game)
    frame = eventually("game window", lambda: first(
        game, lambda node: node.getRole() == pyatspi.ROLE_FRAME))
    print("window:", frame.name)
    if language == "english":
        english(game, frame)
    else:
        russian(game, frame)


if __name__ == "__main__":
    sys.exit(main())

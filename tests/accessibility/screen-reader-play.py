#!/usr/bin/env python3
"""The screen reader's side of the accessibility.screen_reader test: reads and plays the game over
the accessibility bus (AT-SPI) as a screen reader's own commands do, in a session whose desktop
says that a screen reader runs. It checks what only the bus shows and the Orca test (orca-play.py)
does not reach, as Orca plays by keys alone: the keyboard play's menu item checked before the
window appears; the press action of the menu, the cells and "Отменить ход" acting as clicks; the
pending cell's button checked; the board holding the focus after a strike; at every step one
object of the game at most reporting the focus, none of the cells once the focus has left the
board or the keyboard play is off; the counters read once with their captions and the fillers
out of the way.
Exits with 1 at the first thing that is not as the player should hear it, saying what broke."""

import sys

import pyatspi

from atspi_tree import Failed, eventually, find_all, find_game, has_state, named, press

frame = None


def fail(message):
    print("FAILED:", message, file=sys.stderr)
    if frame is not None:
        print("The window's tree:", file=sys.stderr)
        dump(frame, 1)
    sys.exit(1)


def dump(node, depth):
    if depth > 8:
        return
    try:
        print("  " * depth + f"{node.getRoleName()}: {node.name!r}", file=sys.stderr)
        for index in range(node.childCount):
            dump(node.getChildAtIndex(index), depth + 1)
    except Exception as error:  # a node gone while it is read
        print("  " * depth + f"(unreadable: {error})", file=sys.stderr)


def focused(frame):
    """The objects of the window that report the focus."""
    return find_all(frame, lambda node: has_state(node, pyatspi.STATE_FOCUSED))


def one_focus(frame, what, test):
    """Waits until one object at most reports the focus and it passes the test."""
    def settled():
        found = focused(frame)
        return len(found) == 1 and test(found[0])
    try:
        eventually(what, settled)
    except Failed:
        print("Objects reporting the focus:", [f"{node.getRoleName()}: {node.name!r}"
                                               for node in focused(frame)], file=sys.stderr)
        raise
    print("  focus:", what)


def set_focus(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "SetFocus":
            action.doAction(index)
            return
    fail(f"no SetFocus action on {node.name!r}")


def hear(node, expected):
    print("  heard:", node.name)
    if node.name != expected:
        fail(f"heard {node.name!r}, expected {expected!r}")


def main():
    try:
        play()
    except Failed as failure:
        fail(str(failure))
    print("screen-reader-play: all heard as expected")
    return 0


def play():
    global frame
    game = eventually("game on the accessibility bus", find_game)
    frame = eventually("game window", lambda: next(iter(find_all(
        game, lambda node: node.getRole() == pyatspi.ROLE_FRAME)), None))
    print("window:", frame.name)

    keyboard_play = eventually("menu item Игра с клавиатуры",
                               lambda: named(frame, "Игра с клавиатуры"))
    if not has_state(keyboard_play, pyatspi.STATE_CHECKED):
        fail("the keyboard play is not on with a screen reader running")
    print("  state: Игра с клавиатуры is checked")

    press(eventually("menu item Новая игра", lambda: named(frame, "Новая игра")))
    cell = eventually("cell 1-1 after a new game", lambda: named(frame, "1, строка 1, столбец 1"))
    board = cell.parent
    in_board = lambda node: node == board or node.parent == board  # noqa: E731
    one_focus(frame, "the board, or a line of its news, after a new game", in_board)
    panel5 = eventually("Panel5", lambda: next(iter(find_all(
        frame, lambda node: node.name.startswith("Нажатая цифра"))), None))
    hear(panel5, "Нажатая цифра: нет")
    pairs = eventually("pairs counter", lambda: named(frame, "Кол-во пар: 0"))
    # Each counter is read once, with its caption: the caption labels are not shown to the
    # reader, and the nameless panels that only frame the layout are fillers.
    for caption in ("Кол-во пар", "Кол-во строк"):
        for node in find_all(frame, lambda node, caption=caption: node.name == caption):
            if has_state(node, pyatspi.STATE_SHOWING):
                fail(f"the caption {caption!r} is read apart from its counter")
    for node in find_all(frame, lambda node: node.getRole() == pyatspi.ROLE_PANEL):
        if not node.name:
            fail("a nameless panel stands in the reader's way")

    press(cell)
    eventually("the chosen cell in Panel5",
               lambda: panel5.name == "Нажатая цифра: 1, строка 1, столбец 1")
    eventually("the pending cell's button checked",
               lambda: has_state(cell, pyatspi.STATE_CHECKED))
    print("  state: the button of cell 1-1 is checked")

    second = named(frame, "1, строка 2, столбец 1")
    if second is None:
        fail("no cell 2-1")
    press(second)
    eventually("the pair counted", lambda: pairs.name == "Кол-во пар: 1")
    hear(cell, "зачёркнута, строка 1, столбец 1")
    hear(panel5, "Нажатая цифра: нет")
    one_focus(frame, "the board, or a line of its news, after the strike", in_board)

    # The focus leaves the board for Прокрутка: it alone reports it.
    rewrite = eventually("button Прокрутка", lambda: named(frame, "Прокрутка"))
    set_focus(rewrite)
    one_focus(frame, "Прокрутка alone", lambda node: node == rewrite)
    set_focus(board)
    one_focus(frame, "the board again", in_board)

    press(eventually("button Отменить ход", lambda: named(frame, "Отменить ход")))
    eventually("the pair undone", lambda: pairs.name == "Кол-во пар: 0")
    hear(cell, "1, строка 1, столбец 1")
    one_focus(frame, "the board, or a line of its news, after the undo", in_board)

    # The keyboard play switched off: none of the board's objects keeps the focus.
    press(keyboard_play)
    one_focus(frame, "Panel5 once the keyboard play is off",
              lambda node: node.name.startswith("Нажатая цифра"))


if __name__ == "__main__":
    sys.exit(main())

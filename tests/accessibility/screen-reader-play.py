#!/usr/bin/env python3
"""The screen reader's side of screen-reader-check.py: finds the game on the accessibility bus,
starts a new game from its menu, reads a cell, chooses two cells with the "press" action, reads
Panel5 and the counters, undoes with the press of the Undo button, and prints what it heard.
Exits with 1 at the first thing that is not as the player should hear it."""

import sys
import time

import pyatspi

WAIT = 20  # seconds for anything to appear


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


def eventually(what, find, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read; ask again
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what)


def find_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "tsifrel":
            return application
    return None


def find(root, test, limit=5000):
    """The first object under root, breadth first, that passes the test."""
    queue = [root]
    seen = 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        if test(node):
            return node
        queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def named(root, name):
    return find(root, lambda node: node.name == name)


def named_like(root, start):
    return find(root, lambda node: node.name.startswith(start))


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() == "press":
            action.doAction(index)
            return
    fail(f"no press action on {node.name!r}")


heard = []


def hear(node, expected=None):
    name = node.name
    heard.append(name)
    print("  heard:", name)
    if expected is not None and name != expected:
        fail(f"heard {name!r}, expected {expected!r}")
    return name


def main():
    global frame
    game = eventually("game on the accessibility bus", find_game)
    frame = eventually("game window", lambda: find(
        game, lambda node: node.getRole() == pyatspi.ROLE_FRAME))
    print("window:", frame.name)

    new_game = eventually("menu item Новая игра", lambda: named(frame, "Новая игра"))
    press(new_game)
    cell = eventually("cell 1-1 after a new game", lambda: named(frame, "1, строка 1, столбец 1"))
    hear(cell)
    panel5 = eventually("Panel5", lambda: named_like(frame, "Нажатая цифра"))
    hear(panel5, "Нажатая цифра: нет")
    pairs = eventually("pairs counter", lambda: named_like(frame, "Кол-во пар:"))
    hear(pairs, "Кол-во пар: 0")

    press(cell)
    eventually("the chosen cell in Panel5",
               lambda: panel5.name == "Нажатая цифра: 1, строка 1, столбец 1")
    hear(panel5)
    if not cell.getState().contains(pyatspi.STATE_CHECKED):
        fail("the pending cell's button is not checked")
    print("  state: the button of cell 1-1 is checked")

    second = named(frame, "1, строка 2, столбец 1")
    if second is None:
        fail("no cell 2-1")
    hear(second)
    press(second)
    eventually("the pair counted", lambda: pairs.name == "Кол-во пар: 1")
    hear(pairs)
    hear(cell, "зачёркнута, строка 1, столбец 1")
    hear(panel5, "Нажатая цифра: нет")
    if not panel5.getState().contains(pyatspi.STATE_FOCUSED):
        fail("Panel5 does not hold the focus after the strike")
    print("  state: Panel5 holds the focus")

    undo = eventually("Undo button", lambda: named(frame, "Undo"))
    press(undo)
    eventually("the pair undone", lambda: pairs.name == "Кол-во пар: 0")
    hear(pairs)
    hear(cell, "1, строка 1, столбец 1")
    print("screen-reader-play: all heard as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())

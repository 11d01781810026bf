"""The game's objects over the accessibility bus (AT-SPI) as a screen reader's own commands reach
them: finding the game, walking its tree, waiting for what has to appear, pressing. Shared by the
scripts that read and play the game through the bus; each says in its own way what broke."""

import time

import pyatspi
from gi.repository import GLib

WAIT = 20  # seconds for anything to appear


class Failed(Exception):
    """Something the script looked for did not come, or cannot be done."""


def eventually(what, find, timeout=WAIT):
    """What `find` gives once it gives something. When it gives nothing in time, a failure that
    says what was looked for and what went wrong the last time it was asked."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception as error:  # the tree changes while it is read; ask again
            found, last_error = None, error
        if found:
            return found
        time.sleep(0.1)
    raise Failed("no " + what + (f" (last error: {type(last_error).__name__}: {last_error})"
                                 if last_error is not None else ""))


def find_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "tsifrel":
            return application
    return None


def walk(root, skip=lambda node: False, limit=5000):
    """The objects under root, breadth first, leaving out those that `skip` names and all
    beneath them."""
    queue = [root]
    seen = 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        if skip(node):
            continue
        yield node
        queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))


def find_all(root, test):
    return [node for node in walk(root) if test(node)]


def first(root, test):
    return next((node for node in walk(root) if test(node)), None)


def named(root, name):
    return first(root, lambda node: node.name == name)


def has_state(node, state):
    return node.getState().contains(state)


def press(node, opens_box=False):
    """The node's press action. A command that opens a modal box answers only when the box has
    closed, so then the press is not waited for."""
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "activate"):
            if opens_box:
                pyatspi.setTimeout(500, 15000)
            try:
                action.doAction(index)
            except GLib.GError:
                if not opens_box:
                    raise
            finally:
                if opens_box:
                    pyatspi.setTimeout(25000, 15000)
            return
    raise Failed(f"no press action on {node.name!r}")

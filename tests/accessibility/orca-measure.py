#!/usr/bin/env python3
"""Plays a level-1 game by ear with Orca listening, deciding every move from what Orca says alone,
and reports the keys pressed and the words heard per strike: a measure of how fast the keyboard
play is for a blind player. Not part of the suites (a game takes minutes).

Usage: orca-measure.py GAME [STRIKES]   (STRIKES: stop after that many, default 50)

The player it plays as: reads the sheet row by row (R, Down) at the start and after each rewrite,
keeps the sheet in mind, finds a pair by the game's rule, walks the cursor there by the fewest
keys (arrows, Home/End, Ctrl+Home/End, Page Up/Down, N/P), chooses both cells with Space, and
rewrites from "Прокрутка" when the game says no pair is left. Where the cursor stands it takes
from what each key is answered with; when a choice is not the digit it expected, it asks the
board for its place again (Tab, Shift+Tab)."""

import collections
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import orca_session  # noqa: E402

COLUMNS = 9


class Ear:
    """Keys to the game and what Orca answers, counted."""

    def __init__(self, session):
        self.session = session
        self.keys = 0
        self.words = 0
        self.lines = []

    def press(self, key, wait=6.0):
        self.session.keys(*key.split(), pause=0.05)
        self.keys += len(key.split())
        heard = []
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            heard += [line for line in self.session.quiet(0.15) if not line.endswith(" ")]
            if heard:
                heard += [line for line in self.session.quiet(0.35) if not line.endswith(" ")]
                break
        text = " ".join(heard)
        self.words += len(text.split())
        self.lines.append((key, text))
        return text


def parse_place(text, cursor):
    """The cursor's place after a move, from what it was answered with."""
    row, col = cursor
    found_row = re.search(r"строка (\d+)", text)
    found_col = re.search(r"столбец (\d+)", text)
    if found_row:
        row = int(found_row.group(1)) - 1
    if found_col:
        col = int(found_col.group(1))
    return row, col


def parse_row(text):
    match = re.search(r"Строка (\d+): (.*?)\.?$", text)
    if not match:
        return None, None
    cells = []
    for word in match.group(2).split(", "):
        word = word.strip(" .")
        cells.append(0 if word == "х" else int(word))
    cells += [None] * (COLUMNS - len(cells))
    return int(match.group(1)) - 1, cells


def value(rows, cell):
    got = rows[cell[0]][cell[1] - 1]
    return got or 0


def reading_order(rows):
    for row in range(len(rows)):
        for col in range(1, COLUMNS + 1):
            yield (row, col)


def pairs(rows):
    """Every pair the rule allows: equal or adding to ten, neighbours in a column or in reading
    order with only struck cells between."""
    standing = [cell for cell in reading_order(rows) if value(rows, cell)]
    found = []
    for index, cell in enumerate(standing):
        if index + 1 < len(standing):
            found.append((cell, standing[index + 1]))
        for below in range(cell[0] + 1, len(rows)):
            if value(rows, (below, cell[1])):
                found.append((cell, (below, cell[1])))
                break
    return [(a, b) for a, b in found
            if value(rows, a) == value(rows, b) or value(rows, a) + value(rows, b) == 10]


def moves(rows, cell):
    """Where each key takes the cursor, as the game moves it."""
    row, col = cell
    last = len(rows) - 1
    result = {"Left": (row, max(col - 1, 1)), "Right": (row, min(col + 1, COLUMNS)),
              "Up": (max(row - 1, 0), col), "Down": (min(row + 1, last), col),
              "Home": (row, 1), "End": (row, COLUMNS), "ctrl+Home": (0, col),
              "ctrl+End": (last, col), "Prior": (max(row - 20, 0), col),
              "Next": (min(row + 20, last), col)}
    order = list(reading_order(rows))
    if cell not in order:
        return result
    position = order.index(cell)
    after = [c for c in order[position + 1:] if value(rows, c)]
    before = [c for c in order[:position] if value(rows, c)]
    if after:
        result["n"] = after[0]
    if before:
        result["p"] = before[-1]
    below = [r for r in range(row + 1, last + 1) if value(rows, (r, col))]
    above = [r for r in range(row - 1, -1, -1) if value(rows, (r, col))]
    if below:
        result["ctrl+Down"] = (below[0], col)
    if above:
        result["ctrl+Up"] = (above[0], col)
    return result


def path(rows, start, goal):
    """The fewest keys from start to goal."""
    seen = {start: []}
    queue = collections.deque([start])
    while queue:
        cell = queue.popleft()
        if cell == goal:
            return seen[cell]
        for key, to in moves(rows, cell).items():
            if to not in seen:
                seen[to] = seen[cell] + [key]
                queue.append(to)
    return None


class Player:
    def __init__(self, ear):
        self.ear = ear
        self.rows = []
        self.cursor = (0, 1)
        self.undo_enabled = False
        self.fill = COLUMNS  # how far digits have been written in the last row
        self.tail_removed = False  # a strike removed the row that was last

    def go(self, goal):
        for _ in range(60):
            if self.cursor == goal:
                return
            steps = path(self.rows, self.cursor, goal)
            heard = self.ear.press(steps[0])
            self.cursor = parse_place(heard, moves(self.rows, self.cursor)[steps[0]])
        raise AssertionError(f"the cursor never came to {goal}: {self.ear.lines[-5:]}")

    def where_am_i(self):
        """Tab away from the board and back: the board says the cursor's whole place."""
        self.ear.press("Tab")
        heard = self.ear.press("shift+Tab")
        self.cursor = parse_place(heard, self.cursor)

    def read_rows(self, first):
        """Reads the rows from `first` to the sheet's end."""
        self.go((first, self.cursor[1]) if first < len(self.rows) else self.cursor)
        row = self.cursor[0]
        while True:
            number, cells = parse_row(self.ear.press("r"))
            if number is None:
                raise AssertionError(f"no row heard: {self.ear.lines[-1]}")
            while len(self.rows) <= number:
                self.rows.append([None] * COLUMNS)
            self.rows[number] = cells
            self.fill = COLUMNS - cells.count(None)
            heard = self.ear.press("Down")
            if "Последняя строка" in heard:
                del self.rows[number + 1:]
                return
            row += 1
            self.cursor = parse_place(heard, (row, self.cursor[1]))

    def strike(self, a, b):
        self.go(a)
        heard = self.ear.press("space")
        if not heard.startswith(f"Выбрана {value(self.rows, a)}"):
            self.where_am_i()
            return False
        self.go(b)
        heard = self.ear.press("space")
        if not heard.startswith("Вычеркнуты"):
            self.where_am_i()
            return False
        self.rows[a[0]][a[1] - 1] = 0
        self.rows[b[0]][b[1] - 1] = 0
        removed = sorted({int(n) - 1 for n in re.findall(r"(\d+)", " ".join(
            re.findall(r"Убран[аы] строк[аи] ([\d и]+)", heard)))}, reverse=True)
        if len(self.rows) - 1 in removed:
            self.tail_removed = True
        for row in removed:
            del self.rows[row]
        if self.rows:
            self.cursor = (min(self.cursor[0], len(self.rows) - 1), self.cursor[1])
        self.undo_enabled = True
        return heard

    def rewrite(self):
        heard = self.ear.press("Tab")
        if "Прокрутка" not in heard:
            heard = self.ear.press("Tab")
        heard = self.ear.press("space")
        match = re.search(r"строк: (\d+)", heard)
        if not match:
            raise AssertionError(f"no rewrite heard: {heard}")
        self.cursor = parse_place(heard, self.cursor)
        self.undo_enabled = False
        # The player knows the rule: every standing digit written again behind the last one.
        if not self.rewrite_in_mind(int(match.group(1))):
            old_last = len(self.rows) - 1
            while len(self.rows) < int(match.group(1)):
                self.rows.append([None] * COLUMNS)
            self.read_rows(max(old_last, 0))

    def rewrite_in_mind(self, rows_said):
        """The rewrite as the game makes it; false when it does not come to the rows the game
        said, and the new rows are to be read."""
        fresh = self.tail_removed and self.fill != COLUMNS
        rows_before = len(self.rows) + (1 if fresh else 0)
        write_from = (rows_before - 1) * COLUMNS + self.fill
        flat = [cell or 0 for row in self.rows for cell in row]
        read_to = len(flat) if fresh else write_from
        digits = [digit for digit in flat[:read_to] if digit]
        rows_after = rows_before + (self.fill + len(digits) - 1) // COLUMNS
        if rows_after != rows_said:
            return False
        flat += [0] * (rows_after * COLUMNS - len(flat))
        flat[write_from:write_from + len(digits)] = digits
        self.rows = [flat[row * COLUMNS:(row + 1) * COLUMNS] for row in range(rows_after)]
        self.fill = (self.fill + len(digits) - 1) % COLUMNS + 1
        if fresh:
            self.tail_removed = False
        return True


def play(session, strikes_wanted):
    ear = Ear(session)
    session.quiet(2)
    session.keys("down:Alt_L", "up:Alt_L", "Down", "Return")
    session.hear(r"Новая игра, уровень 1", 10)
    player = Player(ear)
    player.read_rows(0)
    strikes = 0
    started = time.monotonic()
    while strikes < strikes_wanted:
        found = pairs(player.rows)
        if not found:
            player.rewrite()
            continue
        def cost(pair):
            one = path(player.rows, player.cursor, pair[0])
            two = path(player.rows, pair[0], pair[1])
            return len(one) + len(two)
        a, b = min(found, key=cost)
        heard = player.strike(a, b)
        if heard is False:
            continue
        strikes += 1
        if "Победа" in heard:
            print("the game is won")
            break
    minutes = (time.monotonic() - started) / 60
    print(f"strikes: {strikes}, keys: {ear.keys}, words: {ear.words}, rows now: "
          f"{len(player.rows)}, minutes: {minutes:.1f}")
    if strikes:
        print(f"per strike: {ear.keys / strikes:.1f} keys, {ear.words / strikes:.1f} words")
    if os.environ.get("TSIFREL_MEASURE_TRANSCRIPT"):
        for key, text in ear.lines:
            print(f"  {key}: {text}")


def main():
    game = os.path.abspath(sys.argv[1])
    strikes = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    with orca_session(game) as session:
        session.start()
        play(session, strikes)


if __name__ == "__main__":
    main()

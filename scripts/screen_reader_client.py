# A screen-reader client over AT-SPI that plays one whole game with the keyboard
# alone: it reads the main window, starts the first game from the games list,
# reads the board row by row with the reading keys (R, then W, T, D) through
# the board's name and checks it against the board's table of cells, finds
# every word with the arrow keys and Space, hearing each find told, and reads
# the win message.
# Run by scripts/check-screen-reader, with the game already started.
import os, re, subprocess, sys, time
import pyatspi
from gi.repository import GLib

ctx = GLib.MainContext.default()
def pump(seconds=0.05):
    end = time.time() + seconds
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.005)

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "5", *keys], check=True)
    pump(0.03)

def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out

desktop = pyatspi.Registry.getDesktop(0)
app = None
for _ in range(100):
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.lower() == "glyphmaze":
            app = a
    if app is not None and app.childCount > 0:
        break
    time.sleep(0.1)
assert app is not None, "the program is not on the accessibility bus"
window = app.getChildAtIndex(0)
print("window:", window.getRoleName(), repr(window.name))
nodes = walk(window)
for depth, n in nodes:
    if depth <= 2:
        print("  " * depth, n.getRoleName(), repr(n.name), repr(n.description))

def find(pred):
    for _, n in walk(window):
        if pred(n):
            return n
    return None

board = find(lambda n: n.name.startswith("Row "))
clock = find(lambda n: n.getRoleName() == "label" and n.name.startswith("Time Taken"))
print("board:", board.getRoleName(), repr(board.name), "described as", repr(board.description))
print("clock:", repr(clock.name))

announced = []
def on_name(event):
    if event.source == board:
        announced.append(event.source.name)
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

# The window's title as a regular expression of xdotool's: its dots and such taken as they are.
title = re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", os.environ["GLYPHMAZE_TITLE"])
wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"], capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", wid])
pump(0.3)

# The games list is third after the board in the tab order.
key("Tab", "Tab", "Tab", "space")
pump(0.5)
lists = [n for _, n in walk(window) if n.getRoleName() == "list"]
def items(lst):
    return [lst.getChildAtIndex(i).name for i in range(lst.childCount) if lst.getChildAtIndex(i) is not None and lst.getChildAtIndex(i).getRoleName() == "list item"]
for lst in lists:
    print("list", repr(lst.name), items(lst))
words_list = [l for l in lists if l.name == "Word List"][0]
words = items(words_list)
print("playing", len(words), "words:", words)
# The title names the game and its puzzle code; the menu bar's menus are named.
print("title:", repr(window.name))
assert re.fullmatch(r"Glyphmaze 1\.0 - .+ - ([2-9A-HJ-NP-Z]{4}-){2}[2-9A-HJ-NP-Z]{4}", window.name), window.name
menus = [n.name for _, n in walk(window) if n.getRoleName() in ("menu", "menu item") and n.name in ("Game", "Settings", "Help")]
print("menus:", menus)
assert menus[:3] == ["Game", "Settings", "Help"], menus

key("shift+Tab", "shift+Tab", "shift+Tab")
pump(0.2)
assert board.getState().contains(pyatspi.STATE_FOCUSED), "the board has not the focus"
# The board is a table of 15 by 15 cells, each named by its letter.
table = board.queryTable()
print("table:", table.nRows, "rows,", table.nColumns, "columns")
assert (table.nRows, table.nColumns) == (15, 15), (table.nRows, table.nColumns)
# Read the whole board row by row with the reading key R, as the board's
# name says it, and check each row against the table's cells.
def said_after(*keys):
    before = len(announced)
    key(*keys)
    for _ in range(40):
        if len(announced) > before:
            break
        pump(0.02)
    return board.name
grid = []
for r in range(15):
    name = said_after("r")
    assert name.startswith(f"Row {r + 1}: "), name
    line = "".join(name.split(": ", 1)[1].split(" "))
    cells = "".join(table.getAccessibleAt(r, c).name for c in range(15))
    assert line == cells, (line, cells)
    grid.append(line)
    if r < 14:
        key("Down")
print("\n".join(grid))
print("announced while reading:", len(announced), "names, first", announced[:3])
print("words:", said_after("w"))
print("time:", said_after("t"))
print("diagonals:", said_after("d"), "|", said_after("shift+d"))
cursor = [14, 0]

dirs = [(0,1),(0,-1),(1,0),(-1,0),(1,1),(-1,-1),(-1,1),(1,-1)]
def locate(word):
    for r in range(15):
        for c in range(15):
            for dr, dc in dirs:
                cells = [(r + j*dr, c + j*dc) for j in range(len(word))]
                if all(0 <= a < 15 and 0 <= b < 15 and grid[a][b] == word[j] for j, (a, b) in enumerate(cells)):
                    return cells
    return None

def go(r, c):
    keys = []
    keys += ["Down"] * max(0, r - cursor[0]) + ["Up"] * max(0, cursor[0] - r)
    keys += ["Right"] * max(0, c - cursor[1]) + ["Left"] * max(0, cursor[1] - c)
    if keys:
        key(*keys)
    cursor[0], cursor[1] = r, c

for word in list(words):
    cells = locate(word)
    assert cells, word + " not on the board"
    for r, c in cells:
        moved = (r, c) != tuple(cursor)
        go(r, c)
        if moved:
            assert board.name.startswith(f"Row {r + 1}, column {c + 1}: "), board.name
        before = len(announced)
        key("space")
    pump(0.1)
    left = items(words_list)
    told = board.name
    expected = f"Found {word}. " + (f"{len(left)} words left." if len(left) > 1 else "1 word left." if left else "No words left.")
    assert told == expected and len(announced) > before, (told, expected)
    r, c = cells[0]
    found_cell = table.getAccessibleAt(r, c).name
    assert ", found in " in found_cell, found_cell  # of this word, or of a later one through the cell
    print(word, "found, told", repr(told), "| left:", left, "| clock:", clock.name)

# The clock notices the empty list at its next tick and announces the win.
box = None
for _ in range(40):
    pump(0.1)
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w != window:
            box = w
    if box is not None:
        break
assert box is not None, "no win message"
texts = [n.name for _, n in walk(box) if n.name]
print("message:", texts)
key("Return")
pump(0.3)
print("clock after the win:", repr(clock.name))
print("OK")

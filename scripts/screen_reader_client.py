# A screen-reader client over AT-SPI that plays one whole game with the keyboard
# alone: it reads the main window, starts the first game from the games list,
# reads the board cell by cell through the name of the cell under the cursor,
# finds every word with the arrow keys and Space, and reads the win message.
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
    if event.source == board or (event.source is not None and event.source.name.startswith("Row ")):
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
menus = [n.name for _, n in walk(window) if n.getRoleName() in ("menu", "menu item") and n.name in ("Game", "Help")]
print("menus:", menus)
assert menus[:2] == ["Game", "Help"], menus

key("shift+Tab", "shift+Tab", "shift+Tab")
pump(0.2)
assert board.getState().contains(pyatspi.STATE_FOCUSED), "the board has not the focus"
# Read the whole board through the board's name, cell by cell.
grid = []
row = 0; col = 0
for r in range(15):
    line = ""
    for c in range(15):
        name = board.name
        assert name.startswith(f"Row {r + 1}, column {c + 1}: "), name
        line += name.split(": ")[1]
        if c < 14:
            key("Right")
    grid.append(line)
    key("Home")
    if r < 14:
        key("Down")
print("\n".join(grid))
print("announced while reading:", len(announced), "names, first", announced[:3])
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
        go(r, c)
        assert board.name.startswith(f"Row {r + 1}, column {c + 1}: "), board.name
        key("space")
    pump(0.1)
    print(word, "found; left:", items(words_list), "| clock:", clock.name)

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

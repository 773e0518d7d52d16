#!/usr/bin/python3
"""Reads and plays the real game through the accessibility bus: the buttons of every screen by
name and role, New Game and a level chosen through their actions, the pegs named with their disks
as keys move them, and a whole game of three disks played with keys only.

Runs under a session bus of its own (dbus-run-session) on the Xvfb in DISPLAY; starts the game
given as the first argument and ends it by its id."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import checks  # noqa: E402
from checks import check  # noqa: E402
from game_process import running_game_without_help_handler  # noqa: E402

announced = []


def pump():
    """Delivers the events that have arrived; a bounded number, as some sources are always ready."""
    context = GLib.MainContext.default()
    for _ in range(100):
        if not context.iteration(False):
            break


def wait_for(seconds, condition):
    """Polls every 50 ms until condition() is truthy or the time runs out; returns its value."""
    end = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def controls(app):
    """(role, name, node) of every object of the scene, read afresh."""
    app.clear_cache()
    return [(n.get_role(), n.get_name(), n) for n in walk(app)]


def buttons(app):
    return [name for role, name, _ in controls(app) if role == Atspi.Role.PUSH_BUTTON]


def pegs(app):
    return [name for role, name, _ in controls(app) if role == Atspi.Role.LIST_ITEM]


def focused(app):
    """The names of the objects that say they have the focus."""
    return [name for _, name, node in controls(app)
            if node.get_state_set().contains(Atspi.StateType.FOCUSED)]


def node_named(app, name):
    for _, n, node in controls(app):
        if n == name:
            return node
    return None


def xdo(*arguments):
    subprocess.run(["xdotool", *arguments], check=False, timeout=10)


def keys(window, *names):
    xdo("windowfocus", "--sync", window)
    for name in names:
        xdo("key", "--delay", "30", name)


def on_announcement(event):
    announced.append(event.any_data)


MENU = ["New Game", "Info", "Quit", "Close"]
LEVELS = ["Back to the main menu"] + ["Level %d" % n for n in range(3, 13)] + ["Close"]
GAME = ["Auto-solve", "Back to the main menu", "Close"]


def main():
    with running_game_without_help_handler(sys.argv[1]) as game:
        return play(game)


def box_lines(app):
    """The texts of the help box, in the order a reader meets them; None while no box shows."""
    for role, name, node in controls(app):
        if role == Atspi.Role.DIALOG and name == "Help":
            return [n.get_name() for n in walk(node) if n.get_role() == Atspi.Role.LABEL]
    return None


def play(game):
    listener = Atspi.EventListener.new(on_announcement)
    listener.register("object:announcement")
    app = wait_for(30, lambda: application(game.pid))
    if not check(app is not None, "the game shows on the accessibility bus"):
        return 1

    # Every screen's buttons by name, as push buttons with extents on the screen.
    check(wait_for(10, lambda: buttons(app) == MENU), "menu buttons: %s" % buttons(app))
    new_game = node_named(app, MENU[0])
    extents = new_game.get_extents(Atspi.CoordType.SCREEN)
    check(extents.width > 0 and extents.height > 0 and extents.x >= 0,
          "New Game has screen extents (%d, %d, %d x %d)"
          % (extents.x, extents.y, extents.width, extents.height))
    check(new_game.get_state_set().contains(Atspi.StateType.FOCUSABLE), "New Game is focusable")
    check(new_game.get_localized_name(0) == "click", "New Game's action is click")

    # New Game's action shows the levels; a level's action starts the game.
    new_game.do_action(0)
    check(wait_for(5, lambda: buttons(app) == LEVELS), "the action of New Game shows the levels: %s"
          % buttons(app))
    node_named(app, "Level 3").do_action(0)
    check(wait_for(5, lambda: buttons(app) == GAME), "game buttons: %s" % buttons(app))
    check(wait_for(5, lambda: pegs(app) == ["Peg 1: 3 disks, 1 on top", "Peg 2: empty", "Peg 3: empty"]),
          "pegs of a new game: %s" % pegs(app))
    board = [node for role, _, node in controls(app) if role == Atspi.Role.PANEL and
             node.get_name() == "Board"]
    check(len(board) == 1 and board[0].get_child_count() == 3, "the board is a panel of three pegs")

    # A move by keys renames the pegs and focuses the chosen one.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zorvan$"],
                            capture_output=True, text=True, timeout=10).stdout.split()[0]
    keys(window, "1")
    check(wait_for(5, lambda: focused(app) == ["Peg 1: 3 disks, 1 on top"]),
          "one object is focused, the chosen peg: %s" % focused(app))
    # The disk in hand is in the tree from the lift on, and its peg is told without it.
    keys(window, "space")
    check(wait_for(5, lambda: pegs(app) == ["Peg 1: 2 disks, 2 on top", "Peg 2: empty", "Peg 3: empty",
                                            "Holding disk 1 from peg 1"]),
          "the hand in the tree: %s" % pegs(app))
    keys(window, "3", "space")
    check(wait_for(5, lambda: pegs(app) == ["Peg 1: 2 disks, 2 on top", "Peg 2: empty", "Peg 3: 1 disk, 1 on top"]),
          "after a move by keys: %s" % pegs(app))
    peg3 = node_named(app, "Peg 3: 1 disk, 1 on top")
    check(peg3 is not None and peg3.get_state_set().contains(Atspi.StateType.FOCUSED),
          "the chosen peg is focused")

    # An illegal drop is refused, and said so.
    keys(window, "1", "space", "3", "space")
    check(wait_for(5, lambda: any("refused" in a or "cannot" in a for a in announced)),
          "a refused move is announced: %s" % announced)
    check(pegs(app) == ["Peg 1: 2 disks, 2 on top", "Peg 2: empty", "Peg 3: 1 disk, 1 on top"], "the refused move moved nothing")

    # A new game of three disks and all of it with keys only, from the level choice on.
    keys(window, "ctrl+n")
    check(wait_for(5, lambda: buttons(app) == LEVELS), "Ctrl+N shows the levels")
    # Reached by a key, the level screen has its focus on level 3 at once.
    check(wait_for(5, lambda: focused(app) == ["Level 3"]),
          "after Ctrl+N level 3, and only it, is focused: %s" % focused(app))
    keys(window, "space")
    check(wait_for(5, lambda: pegs(app) == ["Peg 1: 3 disks, 1 on top", "Peg 2: empty", "Peg 3: empty"]),
          "Space starts three disks")
    for move in (["1", "space", "3", "space"], ["1", "space", "2", "space"],
                 ["3", "space", "Left", "space"], ["1", "space", "Right", "Right", "space"],
                 ["2", "space", "Left", "space"], ["2", "space", "Right", "space"],
                 ["1", "space", "3", "space"]):
        keys(window, *move)
    check(wait_for(5, lambda: pegs(app) == ["Peg 1: empty", "Peg 2: empty", "Peg 3: 3 disks, 1 on top"]),
          "the game played with keys ends solved: %s" % pegs(app))
    check(wait_for(5, lambda: any("Solved" in a for a in announced)),
          "the solved game is announced: %s" % announced)

    # The help page cannot be opened: the box's lines come in reading order.
    keys(window, "F1")
    lines = wait_for(10, lambda: box_lines(app))
    check(lines is not None and lines[:2] == ["The help page could not be opened.", "It is at:"]
          and len(lines) == 3 and lines[2].endswith("help/index.html"),
          "the help box's lines in reading order: %s" % lines)
    box = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Help$"],
                         capture_output=True, text=True, timeout=10).stdout.split()
    if box:
        keys(box[0], "Escape")
    check(wait_for(5, lambda: box_lines(app) is None), "Escape closes the help box")

    keys(window, "ctrl+q")
    try:
        status = game.wait(timeout=5)
    except subprocess.TimeoutExpired:
        status = "running"
    check(status == 0, "Ctrl+Q ends the game with status 0 (%s)" % status)
    listener.deregister("object:announcement")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())

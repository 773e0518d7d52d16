#!/usr/bin/python3
"""Plays the real game by keys under Orca and checks what Orca says after every key: the first
screen to a solved game of three disks with an illegal drop and an undo, a peg key on the peg
already chosen, a game of four disks auto-solved, the help page that cannot be opened, a key
refused while the solver plays, and a move made with the mouse.

Runs inside orca_session.sh, which names the file of spoken lines in ORCA_SPEECH_FILE, on the
Xvfb in DISPLAY; starts the game given as the first argument and ends it by its id."""
import os
import subprocess
import sys
import time

import checks
from checks import check
from game_process import running_game_without_help_handler

speech_file = os.environ["ORCA_SPEECH_FILE"]


def spoken():
    with open(speech_file, encoding="utf-8", errors="replace") as f:
        return f.read()


class Ear:
    """What was said since the last key."""

    def __init__(self):
        self.start = 0

    def mark(self):
        self.start = len(spoken())

    def heard(self):
        return " ".join(spoken()[self.start:].split())

    def expect(self, what, phrases, seconds=15):
        """Waits until the phrases have been said, in order, since the mark."""
        end = time.monotonic() + seconds
        while True:
            heard = self.heard()
            at = 0
            for phrase in phrases:
                at = heard.find(phrase, at)
                if at < 0:
                    break
                at += len(phrase)
            if at >= 0 or time.monotonic() > end:
                return check(at >= 0, "%s: said %s (heard: %r)" % (what, phrases, heard))
            time.sleep(0.05)


def xdo(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=10,
                          check=False).stdout.split()


def window_named(pattern, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = xdo("search", "--onlyvisible", "--name", pattern)
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def peg_name(pegs, peg, held=None):
    """A peg as the game names it; a disk held from it is in the hand, not on it."""
    disks = pegs[peg][:-1] if held is not None and pegs[peg][-1:] == [held] else pegs[peg]
    if not disks:
        return "Peg %d: empty" % (peg + 1)
    return "Peg %d: %d disk%s, %d on top" % (peg + 1, len(disks), "" if len(disks) == 1 else "s",
                                             disks[-1])


class Player:
    def __init__(self, ear):
        self.ear = ear
        self.pegs = [[3, 2, 1], [], []]
        self.peg = 0

    def key(self, name, *phrases):
        self.ear.mark()
        xdo("key", name)
        return self.ear.expect("key %s" % name, phrases)

    def choose(self, peg, held=None):
        """A peg key: a new peg is said by name as the focus moves there, the one already
        chosen is said again."""
        self.key(str(peg + 1), peg_name(self.pegs, peg, held))
        self.peg = peg

    def move(self, source, target, *after):
        disk = self.pegs[source][-1]
        self.choose(source)
        self.key("space", "Holding disk %d from peg %d" % (disk, source + 1))
        self.choose(target, held=disk)
        self.pegs[target].append(self.pegs[source].pop())
        self.key("space", "Disk %d to peg %d" % (disk, target + 1), *after)


def main():
    with running_game_without_help_handler(sys.argv[1]) as game:
        return play(game)


def play(game):
    ear = Ear()
    window = window_named("^Zorvan$")
    if not check(window is not None, "the game's window shows"):
        return 1
    xdo("windowfocus", "--sync", window)
    # A screen reader runs: the focus is on New Game at once, and Space acts on it.
    ear.expect("start", ["New Game push button"], 30)
    p = Player(ear)
    p.key("space", "Level 3 push button", "Choose a level")
    p.key("space", "Peg 1: 3 disks, 1 on top", "Game of 3 disks")

    # The first move, an illegal drop, a move taken back, then the rest to the solved game.
    p.move(0, 2)
    p.choose(0)
    p.key("space", "Holding disk 2 from peg 1")
    p.choose(2, held=2)
    p.key("space", "Refused: disk 2 cannot go onto the smaller disk 1")
    p.move(0, 1)
    p.key("ctrl+z", "Undone: disk 2 from peg 2 back to peg 1")
    p.pegs[0].append(p.pegs[1].pop())
    p.move(0, 1)
    p.move(2, 1)
    p.move(0, 2)
    p.move(1, 0)
    p.move(1, 2)
    p.move(0, 2, "Solved in 7 moves; the fewest possible is 7")

    # A game of four disks, auto-solved.
    p.key("ctrl+n", "Level 3 push button", "Choose a level")
    p.key("Down", "Level 4 push button")
    p.key("space", "Peg 1: 4 disks, 1 on top", "Game of 4 disks")
    p.key("ctrl+z", "Nothing to undo")
    p.key("Tab", "Close push button")
    p.key("Tab", "Auto-solve push button")
    p.key("space", "Auto-solve plays 15 moves; keys wait until it ends",
          "Solved in 15 moves; the fewest possible is 15", "Auto-solve has ended")

    # The help page cannot be opened: a box says so and where the page is. Without a window
    # manager the test gives it the focus, and back to the game once Escape has closed it.
    ear.mark()
    xdo("key", "F1")
    box = window_named("^Help$", 10)
    if check(box is not None, "F1 shows the help box"):
        xdo("windowfocus", "--sync", box)
        ear.expect("the help box", ["Help dialog", "The help page could not be opened.",
                                    "It is at:", "OK push button"])
        xdo("key", "Escape")
        check(wait_gone("^Help$"), "Escape closes the box")
        ear.mark()
        xdo("windowfocus", "--sync", window)
        ear.expect("back from the box", ["Game of 4 disks panel", "Auto-solve push button"])

    # Keys wait while the solver plays, and say so. Ctrl+Z in the same breath as Space reaches
    # the game within the playback's first ticks, as the window system keeps the order of keys;
    # the key cuts short what Orca was saying, as any key does.
    p.key("ctrl+n", "Level 3 push button", "Choose a level")
    p.key("Down", "Level 4 push button")
    p.key("space", "Peg 1: 4 disks, 1 on top", "Game of 4 disks")
    p.key("Tab", "Close push button")
    p.key("Tab", "Auto-solve push button")
    ear.mark()
    xdo("key", "space", "ctrl+z")
    ear.expect("keys space ctrl+z", ["Auto-solve is playing; keys wait until it ends",
                                     "Solved in 15 moves; the fewest possible is 15",
                                     "Auto-solve has ended"])

    # The mouse moves a disk, and its lift and its drop are said as the keys' are.
    p.key("ctrl+n", "Level 3 push button", "Choose a level")
    p.key("space", "Peg 1: 3 disks, 1 on top", "Game of 3 disks")
    ear.mark()
    drag(window, layout(3), "disk1_peg0_slot2", "disk1_peg1_slot0")
    ear.expect("a mouse drag", ["Holding disk 1 from peg 1", "Disk 1 to peg 2"])

    xdo("key", "ctrl+q")
    try:
        status = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        status = "running"
    check(status == 0, "Ctrl+Q ends the game with status 0 (%s)" % status)
    return 1 if checks.failures else 0


def layout(disks):
    """The game's own rectangles, from the layout tool the test's command names."""
    printed = subprocess.run([os.environ["ZORVAN_LAYOUT"], str(disks)], capture_output=True,
                             text=True, timeout=30, check=True).stdout
    rects = {}
    for line in printed.splitlines():
        name, *values = line.split()
        if len(values) == 4:
            rects[name] = [int(v) for v in values]
    return rects


def drag(window, rects, source, target):
    """A left drag from the middle of one rectangle to another's, in steps as a hand makes it,
    in the window's client area, which starts inside its one-pixel frame."""
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True,
        timeout=10, check=False).stdout.split())
    left, top = int(geometry["X"]) + 1, int(geometry["Y"]) + 1
    (x0, y0), (x1, y1) = [((r[0] + r[2]) // 2, (r[1] + r[3]) // 2)
                          for r in (rects[source], rects[target])]
    xdo("mousemove", str(left + x0), str(top + y0))
    xdo("mousedown", "1")
    for step in range(1, 9):
        xdo("mousemove", str(left + x0 + (x1 - x0) * step // 8),
            str(top + y0 + (y1 - y0) * step // 8))
        time.sleep(0.03)
    xdo("mouseup", "1")


def wait_gone(pattern, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not xdo("search", "--onlyvisible", "--name", pattern):
            return True
        time.sleep(0.05)
    return False


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Reads the real game in one language's session through the accessibility bus: the window
menu's entries, every accessible name and description on the menu, the level choice and a game,
what it announces on the way, and the help page's address. Each name must be in one language, the session's; the About entry and the game's
name are the game's own and stand in every language.

Arguments: the game, the session's language (en_US or zh_CN). Runs under a session bus of its own
on the Xvfb in DISPLAY; the stand-in browser writes the address it gets to ZORVAN_OPENED."""
import os
import re
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import a11y_test as bus  # noqa: E402
import checks  # noqa: E402
from checks import check  # noqa: E402
from game_process import running_game  # noqa: E402

HAN = re.compile("[\u3400-\u4dbf\u4e00-\u9fff]")
# A Latin word of two letters or more, the game's own name aside.
LATIN_WORD = re.compile(r"\b(?!Zorvan\b)[A-Za-z]{2,}")
ABOUT_ENTRY = "关于 Zorvan(A)..."

EXPECTED = {
    "en_US": {"menu": ["Minimize", "Close"], "part": "#en", "foreign": HAN},
    "zh_CN": {"menu": ["最小化(N)", "关闭(C)"], "part": "#zh", "foreign": LATIN_WORD},
}


def names_of(app, roles):
    app.clear_cache()
    return [n.get_name() for n in bus.walk(app) if n.get_role() in roles and n.get_name()]


def descriptions_of(app):
    app.clear_cache()
    return [n.get_description() for n in bus.walk(app) if n.get_description()]


said = []


def on_said(event):
    """Announcements, and the descriptions that carry them to readers without the signal."""
    text = event.any_data if isinstance(event.any_data, str) else event.source.get_description()
    if text:
        said.append(text)


def push_buttons(app):
    app.clear_cache()
    return [n for n in bus.walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON]


def main():
    with running_game(sys.argv[1]) as game:
        return read(game, sys.argv[2])


def read(game, language):
    expected = EXPECTED[language]
    listener = Atspi.EventListener.new(on_said)
    for event in ("object:announcement", "object:property-change:accessible-description"):
        listener.register(event)
    app = bus.wait_for(30, lambda: bus.application(game.pid))
    if not check(app is not None, "the game shows on the accessibility bus"):
        return 1
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zorvan$"],
                            capture_output=True, text=True, timeout=30).stdout.split()[0]

    # The window menu, opened by its key: the window's own entries in the session's language.
    bus.keys(window, "alt+space")
    items = bus.wait_for(5, lambda: names_of(app, [Atspi.Role.MENU_ITEM]))
    check(items == expected["menu"] + [ABOUT_ENTRY], "the window menu: %s" % items)
    bus.keys(window, "Escape")
    bus.wait_for(5, lambda: not names_of(app, [Atspi.Role.MENU_ITEM]))

    # Every name on every screen, reached through the buttons' actions.
    seen = {}
    roles = [Atspi.Role.FRAME, Atspi.Role.PANEL, Atspi.Role.PUSH_BUTTON, Atspi.Role.LIST_ITEM,
             Atspi.Role.LABEL, Atspi.Role.STATUS_BAR, Atspi.Role.NOTIFICATION]

    def screen(label, count):
        buttons = bus.wait_for(5, lambda: len(push_buttons(app)) == count and push_buttons(app))
        check(bool(buttons), "the %s shows %d buttons" % (label, count))
        seen[label] = names_of(app, roles) + descriptions_of(app)
        return buttons or []

    menu = screen("menu", 4)
    menu[0].do_action(0)
    levels = screen("level choice", 12)
    levels[1].do_action(0)
    screen("game", 3)
    bus.wait_for(5, lambda: len(said) >= 2)
    seen["announcements"] = said
    for label, names in seen.items():
        print("%s: %s" % (label, names), flush=True)
        mixed = [n for n in names if HAN.search(n) and LATIN_WORD.search(n)]
        foreign = [n for n in names if expected["foreign"].search(n)]
        check(names, "%s: texts read" % label)
        check(not mixed, "%s: no text mixes Han characters and Latin words: %s"
              % (label, mixed))
        check(not foreign, "%s: every text is in the session's language: %s"
              % (label, foreign))

    # The help page opens at the session's language.
    bus.keys(window, "F1")
    opened = bus.wait_for(10, lambda: os.path.exists(os.environ["ZORVAN_OPENED"]) and
                          open(os.environ["ZORVAN_OPENED"], encoding="utf-8").read())
    check(bool(opened) and opened.endswith("index.html" + expected["part"]),
          "the help page opens at its %s part: %s" % (expected["part"], opened))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())

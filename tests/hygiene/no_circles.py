#!/usr/bin/python3
"""Fails when units of the game's code use each other round a circle, naming the units.

A unit is a header with its source (app/FocusLooks.h and .cpp); it uses another when one of its
files includes that one's header. A file pair should read with what it uses, never with what uses
it, so the uses run one way only.
"""
import os
import re
import sys

FOLDERS = ("app", "board", "scene", "puzzle", "platform", "res")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def uses(root):
    graph = {}
    for folder in FOLDERS:
        for where, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(where, name)
                unit = os.path.splitext(os.path.relpath(path, root))[0]
                with open(path, encoding="utf-8") as source:
                    for header in INCLUDE.findall(source.read()):
                        other = os.path.splitext(header)[0]
                        if other != unit and os.path.exists(os.path.join(root, header)):
                            graph.setdefault(unit, set()).add(other)
    return graph


def circles(graph):
    """The strongly connected components of more than one unit (Tarjan's algorithm)."""
    order, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        order[unit] = low[unit] = len(order)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph.get(unit, ())):
            if other not in order:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], order[other])
        if low[unit] == order[unit]:
            component = []
            while not component or component[-1] != unit:
                component.append(stack.pop())
                on_stack.discard(component[-1])
            if len(component) > 1:
                found.append(sorted(component))

    for unit in sorted(graph):
        if unit not in order:
            visit(unit)
    return found


def main():
    found = circles(uses(sys.argv[1]))
    for circle in found:
        print("these use each other round a circle: " + ", ".join(circle))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Reads the whole-screen grid through the desktop's accessibility bus, as a
screen reader would: prints its extents ("x y width height", on the screen)
and then its rows, one line each.

    whole_screen_rows.py [SECONDS]

Exits 1 when no grid appears within SECONDS (default 20).
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from message_reader import PROGRAM, children, descendants  # noqa: E402

GRID_NAME = "Whole screen"


def find_grid():
    for application in children(Atspi.get_desktop(0)):
        if application.get_name() != PROGRAM:
            continue
        for node in descendants(application):
            # The main window's button bears the same name.
            if node.get_name() == GRID_NAME and node.get_role() == Atspi.Role.LIST:
                return node
    return None


def main(arguments):
    seconds = float(arguments[0]) if arguments else 20.0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            grid = find_grid()
            if grid is not None:
                box = grid.get_extents(Atspi.CoordType.SCREEN)
                print(box.x, box.y, box.width, box.height)
                for row in children(grid):
                    print(row.get_name())
                return 0
        except gi.repository.GLib.Error:
            pass  # the tree changed under the reader; look again
        time.sleep(0.05)
    print("no whole-screen grid appeared", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

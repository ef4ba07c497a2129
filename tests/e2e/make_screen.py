#!/usr/bin/env python3
"""Writes a screen file in which every cell differs from its neighbours.

    make_screen.py FILE

Cell (x, y) holds the letter 65 + (x + y) mod 26 on background
(x + 2 y) mod 16, in a text colour that is never its background's.
"""

import sys


def cell(x, y):
    background = (x + 2 * y) % 16
    foreground = (background + 1 + x % 15) % 16
    return bytes([65 + (x + y) % 26, 16 * background + foreground])


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with open(arguments[0], "wb") as file:
        file.write(b"".join(cell(x, y) for y in range(23) for x in range(80)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The tiles' colours as a picture of digits, read off a screenshot of the
main window or worked out from a screen file.

    tile_colours.py shown SHOT
    tile_colours.py expected SCREEN_FILE X Y

SHOT is the window's client area as raw 8-bit RGB, 577 x 377 pixels (what
`import -window ID -depth 8 rgb:SHOT` writes); SCREEN_FILE is a screen file
and (X, Y) the viewport's origin on it. Both print the 7 rows of 15 tiles
twice, one character a tile: first each tile's background, then its text
colour, as the colour number 0..F of the editor's palette. A background that
is no palette colour shows as "?", and a tile with no pixel in a text colour
(a blank, or text in its own background's colour) as ".".
"""

import sys

WIDTH, HEIGHT = 577, 377
GRID_LEFT, GRID_TOP = 192, 128
PITCH_X, PITCH_Y = 24, 32
TILE_WIDTH, TILE_HEIGHT = 25, 33
COLUMNS, ROWS = 15, 7

PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
NUMBER_OF = {colour: number for number, colour in enumerate(PALETTE)}
DIGITS = "0123456789ABCDEF"

# A glyph's strokes cover at least this many pixels fully in its own colour;
# fewer are taken for the chance blend of an edge.
STROKE_PIXELS = 4


def pixel(shot, x, y):
    offset = 3 * (WIDTH * y + x)
    return tuple(shot[offset:offset + 3])


def background(shot, left, top):
    # Corners that no glyph of the tile font reaches.
    corners = {pixel(shot, left + 3, top + 2), pixel(shot, left + TILE_WIDTH - 4, top + TILE_HEIGHT - 3)}
    if len(corners) != 1:
        return "?"
    number = NUMBER_OF.get(corners.pop())
    return "?" if number is None else DIGITS[number]


def text_colour(shot, left, top, background_digit):
    counts = {}
    # The tile less its one-pixel edge, which the neighbours overlap.
    for y in range(top + 1, top + TILE_HEIGHT - 1):
        for x in range(left + 1, left + TILE_WIDTH - 1):
            number = NUMBER_OF.get(pixel(shot, x, y))
            if number is not None and DIGITS[number] != background_digit:
                counts[number] = counts.get(number, 0) + 1
    if not counts:
        return "."
    number, count = max(counts.items(), key=lambda item: item[1])
    return DIGITS[number] if count >= STROKE_PIXELS else "."


def shown(path):
    with open(path, "rb") as file:
        shot = file.read()
    if len(shot) != 3 * WIDTH * HEIGHT:
        print(f"the screenshot holds {len(shot)} bytes, not {3 * WIDTH * HEIGHT}", file=sys.stderr)
        return 1
    backgrounds, texts = [], []
    for row in range(ROWS):
        line_b, line_t = "", ""
        for column in range(COLUMNS):
            left, top = GRID_LEFT + PITCH_X * column, GRID_TOP + PITCH_Y * row
            b = background(shot, left, top)
            line_b += b
            line_t += text_colour(shot, left, top, b)
        backgrounds.append(line_b)
        texts.append(line_t)
    print_picture(backgrounds, texts)
    return 0


def expected(path, origin_x, origin_y):
    with open(path, "rb") as file:
        screen = file.read(3680).ljust(3680, b"\0")
    backgrounds, texts = [], []
    for row in range(ROWS):
        line_b, line_t = "", ""
        for column in range(COLUMNS):
            offset = 2 * (80 * (origin_y + row) + origin_x + column)
            character, attribute = screen[offset], screen[offset + 1]
            back, fore = attribute // 16, attribute % 16
            line_b += DIGITS[back]
            line_t += "." if character == 32 or fore == back else DIGITS[fore]
        backgrounds.append(line_b)
        texts.append(line_t)
    print_picture(backgrounds, texts)
    return 0


def print_picture(backgrounds, texts):
    print("\n".join(backgrounds))
    print()
    print("\n".join(texts))


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "shown":
        return shown(arguments[1])
    if len(arguments) == 4 and arguments[0] == "expected":
        return expected(arguments[1], int(arguments[2]), int(arguments[3]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

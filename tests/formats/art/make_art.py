#!/usr/bin/env python3
"""Writes the art files the formats tests read, each made to show one way of
reading art: run it in this folder after changing it, and commit its output."""

import struct

ESC = b"\x1b["
SUB = b"\x1a"


def sgr(*numbers):
    return ESC + b";".join(str(n).encode() for n in numbers) + b"m"


def sauce(data_type, file_type, tinfo1=0, tinfo2=0, flags=1, comments=(), file_size=None,
          title=b"", author=b"", group=b"", comment_count=None):
    """SUB, the comment block if any, and a SAUCE 00 record (whose comment
    count may be made to differ from the block's)."""
    block = b""
    if comments:
        block = b"COMNT" + b"".join(line.ljust(64) for line in comments)
    record = (b"SAUCE00" + title.ljust(35) + author.ljust(20) + group.ljust(20) + b"20240517"
              + struct.pack("<IBBHHHHBB", file_size or 0, data_type, file_type, tinfo1, tinfo2,
                            0, 0, len(comments) if comment_count is None else comment_count,
                            flags)
              + b"IBM VGA".ljust(22, b"\0"))
    assert len(record) == 128
    return SUB + block + record


def colour_rows():
    """Every foreground on every background, plain, bold, blinking and both."""
    out = b""
    for modes in ((), (1,), (5,), (1, 5)):
        for background in range(8):
            out += sgr(0, *modes, 40 + background) if modes else sgr(0, 40 + background)
            for foreground in range(8):
                out += sgr(30 + foreground) + b"Ab"
            out += b"\r\n"
    return out


def bold():
    out = colour_rows()
    # Bold set before and after the colour, and a reset amid the numbers.
    out += sgr(0, 31) + b"r" + sgr(1) + b"R" + sgr(0, 34, 1) + b"B" + sgr(0) + b"d"
    out += sgr(1, 32) + b"G" + sgr(0) + b"d" + sgr(33, 1, 0, 36) + b"c"
    out += sgr(0, 1, 37, 44) + b"W" + sgr(30) + b"K" + b"\r\n"
    return out


def blink_ice():
    out = b""
    for background in range(8):
        out += sgr(0, 5, 40 + background, 33) + b"bright bg " + sgr(1) + b"and fg"
        out += sgr(0, 40 + background) + b" plain" + b"\r\n"
    # Inverse, with bold and blink, and turned off again.
    out += sgr(0, 31, 44) + b"n" + sgr(7) + b"i" + sgr(1) + b"I" + sgr(27) + b"o"
    out += sgr(0, 7) + b"x" + sgr(32) + b"y" + sgr(0, 5, 7, 36, 41) + b"z" + sgr(0) + b"\r\n"
    out += sgr(5) + b"blink" + sgr(0, 47, 5, 1, 30) + b"all" + sgr(0) + b"\r\n"
    return out


def cursor_moves():
    out = b"top left" + ESC + b"5;10H" + b"at 5,10" + ESC + b"f" + b"H"
    out += ESC + b"3;70f" + b"row 3 col 70 runs past the edge"
    out += ESC + b"8;1H" + b"down" + ESC + b"2B" + b"two" + ESC + b"B" + b"one"
    out += ESC + b"A" + b"up" + ESC + b"99A" + b"stops at 0"
    out += ESC + b"12;20H" + b"right" + ESC + b"5C" + b"five" + ESC + b"C" + b"one"
    out += ESC + b"3D" + b"L3" + ESC + b"200D" + b"left stop" + ESC + b"D" + b"X"
    out += ESC + b"14;40H" + b"saved" + ESC + b"s" + ESC + b"16;1H" + b"elsewhere" + ESC + b"u"
    out += b"back" + ESC + b"15;75H" + ESC + b"200C" + b"wrapped by a move"
    out += ESC + b"20;1H" + b"line" + ESC + b"K" + ESC + b"?7h" + b"modes" + ESC + b"=7l"
    return out


def clear_and_escapes():
    """ED 2 starts the art anew; a lone ESC and modes are dropped."""
    out = sgr(0, 44) + b"cleared\r\n" * 5 + ESC + b"2J" + sgr(0, 32) + b"new top"
    out += ESC + b"3;1H" + b"lone\x1bESC" + b"\x1b(0" + b"charset" + ESC + b"?25l" + b"cursor"
    out += ESC + b"=7h" + b"mode" + ESC + b"0K" + ESC + b"2K" + b"erase" + ESC + b"1;1p" + b"keys"
    return out


def wraps():
    out = b""
    out += b"A" * 80 + b"\r\n"  # a full row wraps, and CR LF leaves an empty row
    out += b"B" * 80 + b"C" * 10 + b"\r\n"  # a run past the end wraps
    out += b"tab\there\tand\tthere" + b"\r\n"
    out += b"x" * 72 + b"\t" + b"after a tab to the end" + b"\r\n"
    out += b"cr alone\rover" + b"\n" + b"lf alone" + b"\n"
    out += b"D" * 79 + sgr(44) + b"E" + sgr(0) + b"next row" + b"\r\n"
    out += b"\r\n\r\n" + b"after empty rows"
    return out


def sauce_width():
    """40 columns from TInfo1, with a comment block."""
    out = b""
    for row in range(6):
        out += sgr(0, 31 + row % 7) + (b"%d" % row) * 40
    out += b"last row\r\n" + b"E" * 41
    return out + sauce(1, 1, 40, 8, comments=(b"A comment line", b"and another"),
                       file_size=len(out), title=b"Forty columns")


def sauce_wrong_fields():
    """40 columns from a record whose FileSize is past the file and whose
    comment count finds no block, as many of the scene's are."""
    out = b""
    for row in range(4):
        out += sgr(0, 31 + row) + (b"%d" % row) * 40
    return out + b"end" + sauce(1, 1, 40, 5, file_size=99999, comment_count=2,
                                title=b"Wrong fields")


def controls():
    """Every code as a character but TAB, LF, CR, SUB and ESC."""
    out = b""
    codes = [c for c in range(256) if c not in (9, 10, 13, 26, 27)]
    for index, code in enumerate(codes):
        if index % 64 == 0:
            out += sgr(0, 30 + index // 64 % 8, 40 + index // 64 % 8 ^ 7) + b"\r\n"
        out += bytes([code])
    return out


def sauce_bin():
    """Binary text 60 cells wide from FileType 30 (TInfo1 as well)."""
    cells = bytearray()
    for i in range(60 * 7):
        cells += bytes([(i * 7) % 256, (i * 31 + 5) % 256])
    return bytes(cells) + sauce(5, 30, 60, 0, file_size=len(cells))


def sauce_wrong_size_bin():
    """Binary text 60 cells wide from a record whose FileSize is wrong: its
    bytes are no cells."""
    cells = bytearray()
    for i in range(60 * 7):
        cells += bytes([(i * 11) % 256, (i * 29 + 3) % 256])
    return bytes(cells) + sauce(5, 30, 60, 0, file_size=99999)


def runs(cells):
    """Cells in XBin's compressed runs, each kind in turn, across rows."""
    out = bytearray()
    i = 0
    kind = 0
    while i < len(cells):
        count = min(1 + (i * 13) % 64, len(cells) - i)
        chunk = cells[i:i + count]
        if kind == 0:
            out.append(count - 1)
            for c, a in chunk:
                out += bytes([c, a])
        elif kind == 1:
            c = chunk[0][0]
            chunk = [(c, a) for _, a in chunk]
            out.append(0x40 | count - 1)
            out.append(c)
            out += bytes(a for _, a in chunk)
        elif kind == 2:
            a = chunk[0][1]
            chunk = [(c, a) for c, _ in chunk]
            out.append(0x80 | count - 1)
            out.append(a)
            out += bytes(c for c, _ in chunk)
        else:
            chunk = [chunk[0]] * count
            out.append(0xC0 | count - 1)
            out += bytes(chunk[0])
        cells[i:i + count] = chunk
        i += count
        kind = (kind + 1) % 4
    return bytes(out)


def xbin(width, height, flags, body):
    return b"XBIN\x1a" + struct.pack("<HHBB", width, height, 16, flags) + body


def compressed_xbin():
    width, height = 50, 12
    cells = [((x * 3 + y * 11) % 256, (x + y * 16) % 256) for y in range(height)
             for x in range(width)]
    body = runs(cells)
    out = xbin(width, height, 4 | 8, body)
    return out + sauce(6, 0, width, height, file_size=len(out))


def plain_xbin():
    width, height = 100, 5
    body = bytes(b for y in range(height) for x in range(width)
                 for b in ((x + 64 * y) % 256, (255 - x - y) % 256))
    return xbin(width, height, 8, body)


FILES = {
    "bold.ans": bold,
    "blink_ice.ans": blink_ice,
    "cursor_moves.ans": cursor_moves,
    "wraps.ans": wraps,
    "clear_and_escapes.ans": clear_and_escapes,
    "sauce_width.ans": sauce_width,
    "sauce_wrong_fields.ans": sauce_wrong_fields,
    "controls.ans": controls,
    "sauce_width.bin": sauce_bin,
    "sauce_wrong_size.bin": sauce_wrong_size_bin,
    "compressed.xb": compressed_xbin,
    "plain.xb": plain_xbin,
}

if __name__ == "__main__":
    for name, make in FILES.items():
        with open(name, "wb") as file:
            file.write(make())

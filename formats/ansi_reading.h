#pragma once
// Reading ANSI art: code page 437 bytes written at a cursor, and the ESC [
// sequences that move it and set the colours, on a grid as wide as the
// SAUCE record's TInfo1 when it is sane, else 80 columns.
//
// The reading draws what the scene's renderer draws with iCE colours
// (blink is the bright background), with these choices:
// - the cursor wraps to the next row once it stands past the last column,
//   before the next byte of any kind, so a full row wraps by itself;
// - LF is the next row's column 0; CR is ignored; TAB moves 8 columns right;
//   SUB ends the art, which is as tall as its last row written;
// - SGR 0, 1, 5, 7, 27, 30-37, 40-47 as the renderer reads them; besides,
//   22 (bold off), 25 (blink off), 39 (foreground 7), 49 (background 0),
//   and 90-97 and 100-107, the bright colours by themselves;
// - bold and blink are states, not steps: a second SGR 1 changes nothing;
// - SGR 38 and 48 take their colour with them (5;n or 2;r;g;b), so that its
//   numbers are not read as SGR of their own;
// - ED 2 clears the art and starts it anew from the top left corner;
// - "ESC [ M" starts ANSI music, skipped up to the SO byte (14) that ends
//   it; every other sequence this reading does not know is skipped whole,
//   by the standard's syntax, and an ESC without "[" is dropped.
// Cells never written are code 32 in attribute 7.
//
// Where ansilove draws otherwise, it is plainly wrong, and this reading
// does what a terminal does:
// - a second SGR 1 brightens ansilove's foreground again, past 15 and so
//   back to a dark colour; inverse with bold and blink does the same;
// - SGR without numbers, or with an empty one, changes nothing in ansilove:
//   a missing number is 0, a reset;
// - ansilove ignores 22, 25, 39, 49, 90-97 and 100-107;
// - ansilove reads the 5 and 2 after SGR 38 and 48 as blink and faint;
// - CUP to row or column 0 puts ansilove's cursor before the art, and a CUP
//   or a TAB past the width beyond it, where nothing shows until the next
//   LF: here 0 counts as 1, and the cursor stops at the width and wraps;
// - ansilove draws ANSI music as text, and ends some sequences it does not
//   know at a later letter, dropping the text between;
// - ansilove draws PabloDraw's 24-bit colours (ESC [ ... t), which no
//   attribute can hold: they are skipped.

#include "formats/art_reading.h"

#include <cstdint>
#include <span>

namespace tilvern {

ArtReading read_ansi(std::span<const std::uint8_t> file);

} // namespace tilvern

#pragma once
// The formats this program reads and writes: the game's screen file, the art
// scene's formats, and a PNG picture and text for a terminal, which are only
// written. What each is and does is its row of the format table
// (formats/format_table.h).

namespace tilvern {

enum class FileFormat { screen, ansi, binary_text, xbin, png, utf8 };

} // namespace tilvern

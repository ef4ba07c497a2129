// The library's side of the comparisons with ansilove (ansilove_oracle.sh):
//   read <ans|bin|xb> <file> <out>  reads the file and writes what it read as
//                                   plain binary text to <out>, and its width
//                                   to standard output;
//   export <seed> <folder>          writes a random screen of every byte value
//                                   to <folder> as screen.bin (plain binary
//                                   text), and its exports screen.ans,
//                                   sauced.bin and screen.xb; and held.bin,
//                                   the screen as ANSI art can hold it, with
//                                   TAB, LF, CR, SUB and ESC as blanks.

#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/xbin.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return file.good();
}

tilvern::ArtReading read_as(const std::string& format, const Bytes& bytes) {
    if (format == "ans") {
        return tilvern::read_ansi(bytes);
    }
    if (format == "xb") {
        return tilvern::read_xbin(bytes);
    }
    return tilvern::read_binary_text(bytes);
}

int read_command(const std::string& format, const std::string& in, const std::string& out) {
    const tilvern::ArtReading reading = read_as(format, read_file(in));
    if (!reading.succeeded()) {
        std::cerr << in << ": " << reading.why_not() << "\n";
        return 1;
    }
    std::cout << reading.art().width() << "\n";
    return write_file(out, tilvern::binary_text_cells(reading.art())) ? 0 : 1;
}

int export_command(unsigned seed, const std::string& folder) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    tilvern::Plane characters;
    tilvern::Plane attributes;
    for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
        characters.bytes()[i] = static_cast<std::uint8_t>(byte(random));
        attributes.bytes()[i] = static_cast<std::uint8_t>(byte(random));
    }
    const tilvern::Art screen = tilvern::art_of_screen(characters, attributes);
    for (std::uint8_t& code : characters.bytes()) {
        if (code == 9 || code == 10 || code == 13 || code == 26 || code == 27) {
            code = 32;
        }
    }
    const tilvern::Art held = tilvern::art_of_screen(characters, attributes);
    const tilvern::CalendarDate date{2024, 5, 17};
    const tilvern::ArtDetails details{"The end of the game, at last!", "A. N. Artist",
                                      "Tilvern's own"};
    const bool written =
        write_file(folder + "/screen.bin", tilvern::binary_text_cells(screen)) &&
        write_file(folder + "/held.bin", tilvern::binary_text_cells(held)) &&
        write_file(folder + "/screen.ans", tilvern::write_ansi(screen, date, details).bytes) &&
        write_file(folder + "/sauced.bin", tilvern::write_binary_text(screen, date, details)) &&
        write_file(folder + "/screen.xb", tilvern::write_xbin(screen, date, details));
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "read") {
        return read_command(arguments[1], arguments[2], arguments[3]);
    }
    if (arguments.size() == 3 && arguments[0] == "export") {
        return export_command(static_cast<unsigned>(std::stoul(arguments[1])), arguments[2]);
    }
    std::cerr << "usage: art_drawing_driver read <ans|bin|xb> <file> <out>\n"
                 "       art_drawing_driver export <seed> <folder>\n";
    return 2;
}

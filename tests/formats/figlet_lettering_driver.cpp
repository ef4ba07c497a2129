// The library's side of the comparison with figlet (figlet_oracle.sh):
//   figlet_lettering_driver <font.flf> <text>
// prints the text lettered in the font, each byte of the text one code as
// figlet takes it: each row of cells as its characters' bytes, blanks as
// spaces, trailing blanks trimmed. A font refused is a failure, its reason
// on standard error.

#include "formats/figlet_font.h"
#include "formats/figlet_lettering.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: figlet_lettering_driver <font.flf> <text>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const tilvern::Reading<tilvern::FigletFont> font = tilvern::read_figlet_font(text);
    if (!font.succeeded()) {
        std::cerr << argv[1] << ": " << font.why_not() << '\n';
        return 1;
    }
    std::u32string line;
    for (const char byte : std::string(argv[2])) {
        line.push_back(static_cast<unsigned char>(byte));
    }
    const tilvern::Lettering lettering = tilvern::figlet_lettering(font.value(), line, 7);
    for (int y = 0; y < lettering.height(); ++y) {
        std::string row;
        for (int x = 0; x < lettering.width(); ++x) {
            const tilvern::LetteringCell& cell = lettering.at(x, y);
            row.push_back(cell.blank ? ' ' : static_cast<char>(cell.character));
        }
        row.erase(row.find_last_not_of(' ') + 1);
        std::cout << row << '\n';
    }
    return 0;
}

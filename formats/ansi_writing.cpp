#include "formats/ansi_writing.h"

#include "formats/ansi_colours.h"

#include <array>
#include <string_view>

namespace tilvern {
namespace {

constexpr std::uint8_t blank = 32;
constexpr std::uint8_t default_attribute = 7;

// An attribute as SGR sees it: two colours of eight and two modes.
struct Look {
    int foreground = 7;
    int background = 0;
    bool bold = false;
    bool blink = false;

    static Look of(std::uint8_t attribute) {
        return {attribute & 7, attribute >> 4 & 7, (attribute & 8) != 0, (attribute & 0x80) != 0};
    }
    friend bool operator==(const Look&, const Look&) = default;
};

// At most a reset, bold, blink and two colours: kept in place, as a screen
// of colour changes asks for one at nearly every cell.
class SgrNumbers {
  public:
    void add(int number) { numbers_[count_++] = number; }
    std::size_t size() const { return count_; }
    const int* begin() const { return numbers_.data(); }
    const int* end() const { return numbers_.data() + count_; }

  private:
    std::array<int, 5> numbers_{};
    std::size_t count_ = 0;
};

// The SGR numbers that turn the look `from` into `to` without a reset,
// after those given.
SgrNumbers numbers_for(const Look& from, const Look& to, SgrNumbers numbers = {}) {
    if (to.bold && !from.bold) {
        numbers.add(1);
    }
    if (to.blink && !from.blink) {
        numbers.add(5);
    }
    if (to.foreground != from.foreground) {
        numbers.add(30 + ansi_colour_of_attribute(to.foreground));
    }
    if (to.background != from.background) {
        numbers.add(40 + ansi_colour_of_attribute(to.background));
    }
    return numbers;
}

SgrNumbers reset() {
    SgrNumbers numbers;
    numbers.add(0);
    return numbers;
}

// The shortest SGR from one look to another: the changes alone where no
// mode goes off, or a reset and what differs from the reset's look.
SgrNumbers shortest_change(const Look& from, const Look& to) {
    const SgrNumbers after_reset = numbers_for(Look{}, to, reset());
    const bool mode_goes_off = (from.bold && !to.bold) || (from.blink && !to.blink);
    if (mode_goes_off) {
        return after_reset;
    }
    const SgrNumbers changes = numbers_for(from, to);
    return changes.size() <= after_reset.size() ? changes : after_reset;
}

void put_text(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Every number is 0..47: one digit or two.
void put_graphics(std::vector<std::uint8_t>& bytes, const SgrNumbers& numbers) {
    put_text(bytes, "\x1B[");
    bool first = true;
    for (const int number : numbers) {
        if (!first) {
            bytes.push_back(';');
        }
        first = false;
        if (number >= 10) {
            bytes.push_back(static_cast<std::uint8_t>('0' + number / 10));
        }
        bytes.push_back(static_cast<std::uint8_t>('0' + number % 10));
    }
    bytes.push_back('m');
}

bool is_plain_blank(const ArtCell& cell) {
    return cell.character == blank && cell.attribute == default_attribute;
}

// How many of the row's cells to write: all but its plain blanks at the
// end, and on the last row at least one, so that the art keeps its height.
int cells_to_write(const Art& art, int row) {
    int end = art.width();
    while (end > 0 && is_plain_blank(art.at(end - 1, row))) {
        --end;
    }
    return row == art.height() - 1 ? std::max(end, 1) : end;
}

} // namespace

AnsiWriting write_ansi(const Art& art, CalendarDate date, const ArtDetails& details) {
    AnsiWriting writing;
    std::vector<std::uint8_t>& bytes = writing.bytes;
    Look look;
    for (int y = 0; y < art.height(); ++y) {
        const int end = cells_to_write(art, y);
        for (int x = 0; x < end; ++x) {
            const ArtCell& cell = art.at(x, y);
            const Look wanted = Look::of(cell.attribute);
            if (wanted != look) {
                put_graphics(bytes, shortest_change(look, wanted));
                look = wanted;
            }
            if (ansi_can_hold(cell.character)) {
                bytes.push_back(cell.character);
            } else {
                bytes.push_back(blank);
                ++writing.changed_cells;
            }
        }
        if (end < art.width() && y < art.height() - 1) {
            put_text(bytes, "\r\n");
        }
    }
    put_graphics(bytes, reset());

    append_sauce_trailer(bytes, {.data_type = SauceDataType::character,
                                 .file_type = sauce_ansi_file_type,
                                 .width = static_cast<std::uint16_t>(art.width()),
                                 .height = static_cast<std::uint16_t>(art.height()),
                                 .date = date,
                                 .details = details});
    return writing;
}

} // namespace tilvern

#include "formats/ansi_reading.h"

#include "formats/ansi_colours.h"
#include "formats/art_limits.h"
#include "formats/sauce.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tilvern {
namespace {

constexpr std::uint8_t line_feed = 10;
constexpr std::uint8_t carriage_return = 13;
constexpr std::uint8_t tab = 9;
constexpr std::uint8_t escape = 27;
constexpr std::uint8_t shift_out = 14;
constexpr int tab_width = 8;
// Numbers in a sequence stop growing here, far past any row or column.
constexpr int largest_number = 65535;
// A sequence's numbers past this many are read and dropped.
constexpr std::size_t most_numbers = 32;

// The colours and modes SGR sets, in attribute colour numbers.
struct Pen {
    int foreground = 7;
    int background = 0;
    bool bold = false;
    bool blink = false;
    bool inverse = false;

    std::uint8_t attribute() const {
        int shown_foreground = foreground | (bold ? 8 : 0);
        int shown_background = background | (blink ? 8 : 0);
        if (inverse) {
            // The background, bright or not, turns foreground, and keeps the
            // foreground's brightness; the foreground turns background
            // without its own.
            const int inverse_foreground = shown_background | (shown_foreground & 8);
            shown_background = shown_foreground & 7;
            shown_foreground = inverse_foreground;
        }
        return static_cast<std::uint8_t>(shown_background << 4 | shown_foreground);
    }
};

struct Position {
    int column = 0;
    int row = 0;
};

// The cells written since the art last started anew. A write lands at once
// in the rows laid out so far; one below them waits in a list until the
// waiting writes pay for laying out the rows they need, and the art lays
// out the rest at its end. So no write costs rows that a clear then throws
// away unseen: a far row and a clear, again and again, cost their bytes
// alone, and the whole reading costs its bytes and the art's final cells.
class Canvas {
  public:
    explicit Canvas(int width) : width_(width) {}

    int width() const { return width_; }

    void put(Position at, ArtCell cell) {
        if (at.column < 0 || at.column >= width_ || at.row < 0 || at.row >= max_art_height) {
            return;
        }
        height_ = std::max(height_, at.row + 1);
        if (at.row < laid_out_rows_) {
            cells_[offset_of(at)] = cell;
            return;
        }
        waiting_.push_back({static_cast<std::uint32_t>(offset_of(at)), cell});
        // An eighth keeps the list within half the laid-out cells' memory,
        // and a write's share of the laying out within eight cells.
        if (waiting_.size() >= cells_below_laid_out() / 8) {
            lay_out();
        }
    }

    // The art starts anew: it is as tall as its rows written from then on.
    void clear() {
        cells_.clear();
        waiting_.clear();
        laid_out_rows_ = 0;
        height_ = 0;
    }

    Art art() && {
        lay_out();
        return Art(width_, height_, std::move(cells_), FileFormat::ansi);
    }

  private:
    struct WaitingWrite {
        std::uint32_t offset; // the cap's cells fit well in 32 bits
        ArtCell cell;
    };

    std::size_t offset_of(Position at) const {
        return static_cast<std::size_t>(at.row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(at.column);
    }

    std::size_t cells_below_laid_out() const {
        return static_cast<std::size_t>(height_ - laid_out_rows_) *
               static_cast<std::size_t>(width_);
    }

    // Every row up to the lowest written, each waiting write in its cell.
    void lay_out() {
        cells_.resize(static_cast<std::size_t>(height_) * static_cast<std::size_t>(width_),
                      unwritten_cell);
        for (const WaitingWrite& write : waiting_) {
            cells_[write.offset] = write.cell;
        }
        waiting_.clear();
        laid_out_rows_ = height_;
    }

    int width_;
    int height_ = 0;
    int laid_out_rows_ = 0;
    std::vector<ArtCell> cells_;
    std::vector<WaitingWrite> waiting_;
};

// An ESC [ sequence: its numbers (missing ones as -1), whether it had any
// byte that no sequence this reading knows has, and its final byte.
struct Sequence {
    std::array<int, most_numbers> numbers{};
    std::size_t count = 0;
    bool unusual = false;
    std::uint8_t final_byte = 0;

    int number(std::size_t index, int missing) const {
        return index < count && numbers[index] >= 0 ? numbers[index] : missing;
    }
};

class AnsiReader {
  public:
    explicit AnsiReader(int width) : canvas_(width) {}

    void read(std::span<const std::uint8_t> bytes) {
        std::size_t next = 0;
        while (next < bytes.size()) {
            wrap_at_width();
            const std::uint8_t byte = bytes[next];
            if (byte == end_of_file_byte) {
                return;
            }
            if (byte == escape) {
                const bool sequence = next + 1 < bytes.size() && bytes[next + 1] == '[';
                next = sequence ? take_sequence(bytes, next + 2) : next + 1;
                continue;
            }
            take_byte(byte);
            ++next;
        }
    }

    Art art() && { return std::move(canvas_).art(); }

  private:
    void wrap_at_width() {
        if (cursor_.column >= canvas_.width()) {
            cursor_.column = 0;
            move_down(1);
        }
    }

    void move_down(int rows) { cursor_.row = std::min(cursor_.row + rows, max_art_height); }

    void take_byte(std::uint8_t byte) {
        switch (byte) {
        case line_feed:
            cursor_.column = 0;
            move_down(1);
            return;
        case carriage_return:
            return;
        case tab:
            cursor_.column = std::min(cursor_.column + tab_width, canvas_.width());
            return;
        default:
            canvas_.put(cursor_, ArtCell{byte, pen_.attribute()});
            ++cursor_.column;
        }
    }

    // Reads the sequence whose first byte after ESC [ is at start, and
    // returns where the bytes after it begin. A sequence cut short by a byte
    // no sequence may hold ends there, and that byte is read as usual.
    std::size_t take_sequence(std::span<const std::uint8_t> bytes, std::size_t start) {
        Sequence sequence;
        bool in_number = false;
        bool after_separator = false;
        std::size_t next = start;
        // Numbers past the last place are read into `dropped`, and lost.
        const auto start_number = [&sequence](int value) {
            sequence.count = std::min(sequence.count + 1, most_numbers + 1);
            if (sequence.count <= most_numbers) {
                sequence.numbers[sequence.count - 1] = value;
            }
        };
        int dropped = 0;
        for (; next < bytes.size(); ++next) {
            const std::uint8_t byte = bytes[next];
            if (byte >= '0' && byte <= '9') {
                after_separator = false;
                if (!in_number) {
                    start_number(0);
                    in_number = true;
                }
                int& number =
                    sequence.count <= most_numbers ? sequence.numbers[sequence.count - 1] : dropped;
                number = std::min(number * 10 + (byte - '0'), largest_number);
            } else if (byte == ';') {
                if (!in_number) {
                    start_number(-1);
                }
                in_number = false;
                after_separator = true;
            } else if (byte >= 0x20 && byte <= 0x3F) {
                sequence.unusual = true; // private markers and intermediates
            } else if (byte >= 0x40 && byte <= 0x7E) {
                if (after_separator) {
                    start_number(-1); // the empty number after the last ';'
                }
                sequence.final_byte = byte;
                break;
            } else {
                return next;
            }
        }
        if (next == bytes.size()) {
            return next;
        }
        ++next;
        sequence.count = std::min(sequence.count, most_numbers);
        if (!sequence.unusual) {
            if (sequence.final_byte == 'M' && sequence.count == 0) {
                return past_music(bytes, next);
            }
            obey(sequence);
        }
        return next;
    }

    // Once a search for SO has failed, none after it can succeed: knowing
    // where it began keeps many music starts without an end from reading
    // the rest of the file again each.
    std::size_t past_music(std::span<const std::uint8_t> bytes, std::size_t start) {
        if (start >= no_shift_out_from_) {
            return start;
        }
        const auto music = bytes.subspan(start);
        const auto end = std::find(music.begin(), music.end(), shift_out);
        if (end == music.end()) {
            no_shift_out_from_ = start;
            return start;
        }
        return start + static_cast<std::size_t>(end - music.begin()) + 1;
    }

    void obey(const Sequence& sequence) {
        const int count = std::max(sequence.number(0, 1), 1);
        switch (sequence.final_byte) {
        case 'H':
        case 'f':
            cursor_.row = std::min(std::max(sequence.number(0, 1), 1) - 1, max_art_height);
            cursor_.column = std::min(std::max(sequence.number(1, 1), 1) - 1, canvas_.width());
            return;
        case 'A':
            cursor_.row = std::max(cursor_.row - count, 0);
            return;
        case 'B':
            move_down(count);
            return;
        case 'C':
            cursor_.column = std::min(cursor_.column + count, canvas_.width());
            return;
        case 'D':
            cursor_.column = std::max(cursor_.column - count, 0);
            return;
        case 's':
            saved_ = cursor_;
            return;
        case 'u':
            cursor_ = saved_;
            return;
        case 'J':
            if (sequence.number(0, 0) == 2) {
                canvas_.clear();
                cursor_ = Position{};
            }
            return;
        case 'm':
            set_graphics(sequence);
            return;
        default:
            return; // EL, modes, and what no art needs
        }
    }

    void set_graphics(const Sequence& sequence) {
        if (sequence.count == 0) {
            pen_ = Pen{};
            return;
        }
        for (std::size_t i = 0; i < sequence.count; ++i) {
            const int number = std::max(sequence.numbers[i], 0);
            if (number == 38 || number == 48) {
                i += sequence.number(i + 1, 0) == 5 ? 2 : sequence.number(i + 1, 0) == 2 ? 4 : 0;
                continue;
            }
            set_graphic(number);
        }
    }

    void set_graphic(int number) {
        if (number >= 30 && number <= 37) {
            pen_.foreground = attribute_colour_of_ansi(number - 30);
        } else if (number >= 40 && number <= 47) {
            pen_.background = attribute_colour_of_ansi(number - 40);
        } else if (number >= 90 && number <= 97) {
            pen_.foreground = attribute_colour_of_ansi(number - 90) | 8;
        } else if (number >= 100 && number <= 107) {
            pen_.background = attribute_colour_of_ansi(number - 100) | 8;
        } else {
            set_mode(number);
        }
    }

    void set_mode(int number) {
        switch (number) {
        case 0:
            pen_ = Pen{};
            return;
        case 1:
            pen_.bold = true;
            return;
        case 5:
            pen_.blink = true;
            return;
        case 7:
            pen_.inverse = true;
            return;
        case 22:
            pen_.bold = false;
            return;
        case 25:
            pen_.blink = false;
            return;
        case 27:
            pen_.inverse = false;
            return;
        case 39:
            pen_.foreground = Pen{}.foreground;
            return;
        case 49:
            pen_.background = Pen{}.background;
            return;
        default:
            return;
        }
    }

    Canvas canvas_;
    Pen pen_;
    Position cursor_;
    Position saved_;
    std::size_t no_shift_out_from_ = SIZE_MAX;
};

int width_for(const std::optional<SauceRecord>& record) {
    if (record && record->data_type == static_cast<std::uint8_t>(SauceDataType::character) &&
        is_sane_art_width(record->type_info[0])) {
        return record->type_info[0];
    }
    return default_art_width;
}

} // namespace

ArtReading read_ansi(std::span<const std::uint8_t> file) {
    const SaucedBytes sauced = split_sauce(file);
    AnsiReader reader(width_for(sauced.record));
    reader.read(sauced.data);
    Art art = std::move(reader).art();
    if (sauced.record) {
        art.set_sauce(info_of(*sauced.record));
    }
    return ArtReading::read(std::move(art));
}

} // namespace tilvern

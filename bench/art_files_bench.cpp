// The whole-screen window's art commands less their dialogs and messages:
// each export written to its file (at most 1 ms), and the import window
// opened on a file until its first paint is done (1000 rows at most 100 ms,
// 64 MiB of any format at most 1 s): the file read, the art read, the window
// made, shown and painted.

#include "art_files/art_export.h"
#include "art_files/art_file_reading.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "window/import_art/art_picture_view.h"
#include "window/import_art/import_art_form.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <stdexcept>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

namespace tilvern::bench {
namespace {

constexpr CalendarDate date{2024, 5, 17};

// A screen of random bytes: the ANSI writer's hardest case, a colour
// change at nearly every cell.
Art random_screen_art() {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    Plane characters;
    Plane attributes;
    for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
        characters.bytes()[i] = static_cast<std::uint8_t>(byte(random));
        attributes.bytes()[i] = static_cast<std::uint8_t>(byte(random));
    }
    return art_of_screen(characters, attributes);
}

void BM_export_art(benchmark::State& state) {
    const auto format = exported_formats().at(static_cast<std::size_t>(state.range(0)));
    const Art art = random_screen_art();
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("end.")).toStdString() +
                             std::string(extension_written(format));
    for (auto _ : state) {
        if (!export_art(art, format, date, path).written) {
            throw std::runtime_error("the art was not written");
        }
    }
}
BENCHMARK(BM_export_art)->ArgName("format")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

enum class ArtFile { rows_1000, ansi_64_mib, binary_text_64_mib, xbin_64_mib };

// The file's bytes: 1000 rows of 80 cells of binary text, or 64 MiB of
// random bytes read as the format, an XBin with a header of 80 columns and
// the most rows its height field holds.
std::vector<char> bytes_of(ArtFile file) {
    const std::size_t size = file == ArtFile::rows_1000 ? 80 * 1000 * 2 : std::size_t{64} << 20U;
    std::vector<char> bytes(size);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(byte(random)); });
    if (file == ArtFile::xbin_64_mib) {
        const char header[] = {'X', 'B', 'I', 'N', 26, 80, 0, '\xff', '\xff', 16, 0};
        std::copy(std::begin(header), std::end(header), bytes.begin());
    }
    return bytes;
}

const char* name_of(ArtFile file) {
    switch (file) {
    case ArtFile::ansi_64_mib:
        return "art.ans";
    case ArtFile::xbin_64_mib:
        return "art.xb";
    case ArtFile::rows_1000:
    case ArtFile::binary_text_64_mib:
        break;
    }
    return "art.bin";
}

void BM_open_import_window(benchmark::State& state) {
    const auto file = static_cast<ArtFile>(state.range(0));
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QString::fromLatin1(name_of(file))).toStdString();
    {
        const std::vector<char> bytes = bytes_of(file);
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::optional<ImportArtForm> window;
    for (auto _ : state) {
        state.PauseTiming(); // the last window's end is not this one's opening
        window.reset();
        state.ResumeTiming();
        std::optional<std::vector<std::uint8_t>> bytes = read_art_file(path);
        if (!bytes) {
            throw std::runtime_error("the art file was not read");
        }
        ArtReading reading = read_format(art_format_for(path, *bytes), *bytes);
        if (!reading.succeeded()) {
            throw std::runtime_error("the art was not read");
        }
        window.emplace(nullptr, std::move(*bytes), std::move(reading).art());
        PaintCounter counter;
        window->picture->installEventFilter(&counter);
        window->show();
        while (counter.paints == 0) {
            QCoreApplication::processEvents();
        }
        window->picture->removeEventFilter(&counter);
    }
}
BENCHMARK(BM_open_import_window)->ArgName("file")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvern::bench

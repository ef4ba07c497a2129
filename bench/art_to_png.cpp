// Art drawn whole as a PNG, as one process: the file read, its art drawn
// from its rows (formats/art_rows.h) in bands of lines on several threads
// (text_mode/png_bands.h) and each band written to the output file as it is
// compressed, never the picture held. bench/convert
// times it and takes its peak memory against ansilove's on the same file.
//
// Usage: tilvern_art_to_png ART PNG

#include "art_files/art_file_reading.h"
#include "files/file_descriptor.h"
#include "formats/art_rows.h"
#include "formats/format_table.h"
#include "text_mode/png_encoder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: tilvern_art_to_png ART PNG\n", stderr);
        return 2;
    }
    const std::optional<std::vector<std::uint8_t>> file = tilvern::read_art_file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "tilvern_art_to_png: %s cannot be read\n", argv[1]);
        return 1;
    }
    const tilvern::ArtReading reading =
        tilvern::read_format(tilvern::art_format_for(argv[1], *file), *file);
    if (!reading.succeeded() || reading.art().width() == 0 || reading.art().height() == 0) {
        std::fprintf(stderr, "tilvern_art_to_png: %s holds no art\n", argv[1]);
        return 1;
    }
    tilvern::FileDescriptor png(::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    tilvern::TextPictureLines lines = tilvern::whole_art_lines(reading.art());
    if (!png.is_open() || !tilvern::write_png(lines, tilvern::file_descriptor_sink(png.get())) ||
        !png.close()) {
        std::fprintf(stderr, "tilvern_art_to_png: %s cannot be written\n", argv[2]);
        return 1;
    }
    std::printf("%d x %d cells, %d x %d pixels\n", reading.art().width(), reading.art().height(),
                lines.width(), lines.height());
    return EXIT_SUCCESS;
}

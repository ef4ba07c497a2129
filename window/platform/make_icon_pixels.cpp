// The build's maker of the window icon's pixels: reads the icon's PNG
// pictures, as rsvg-convert renders them from the one SVG, and writes the
// C++ source of window_icon_pictures(), each picture's pixels as 32-bit
// ARGB words. The window then shows its icon without decoding a PNG or
// asking the toolkit's image plug-ins at start-up, which cost the start-up
// 3.3 M instructions and 0.7 MiB of peak memory (bench/startup).
// Usage: make_icon_pixels <output.cpp> <picture.png>...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <png.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<std::uint32_t> argb;
};

// The picture's pixels, as libpng's simplified reader gives them.
Picture read_picture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw std::runtime_error(path + ": " + image.message);
    }
    // Words of 0xAARRGGBB, whatever the machine's byte order.
    std::vector<std::uint32_t> argb(rgba.size() / 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* pixel = &rgba[4 * i];
        argb[i] = std::uint32_t{pixel[3]} << 24 | std::uint32_t{pixel[0]} << 16 |
                  std::uint32_t{pixel[1]} << 8 | pixel[2];
    }
    return {image.width, image.height, std::move(argb)};
}

void write_picture(std::ostream& out, const Picture& picture, int index) {
    out << "constexpr std::uint32_t pixels_" << index << "[] = {";
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(picture.argb[i]));
        out << (i % 8 == 0 ? "\n    " : " ") << word;
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: make_icon_pixels <output.cpp> <picture.png>...\n";
        return 2;
    }
    try {
        std::ofstream out(argv[1]);
        out << "// Made by make_icon_pixels from the icon's pictures; do not edit.\n\n"
               "#include \"window/platform/window_icon_pictures.h\"\n\n"
               "namespace tilvern {\nnamespace {\n\n";
        std::vector<Picture> pictures;
        for (int i = 2; i < argc; ++i) {
            pictures.push_back(read_picture(argv[i]));
            write_picture(out, pictures.back(), i - 2);
        }
        out << "} // namespace\n\nstd::span<const IconPicture> window_icon_pictures() {\n"
               "    static constexpr IconPicture pictures[] = {\n";
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            out << "        {" << pictures[i].width << ", " << pictures[i].height << ", pixels_"
                << i << "},\n";
        }
        out << "    };\n    return pictures;\n}\n\n} // namespace tilvern\n";
        if (!out.flush()) {
            throw std::runtime_error(std::string(argv[1]) + ": cannot be written");
        }
    } catch (const std::exception& error) {
        std::cerr << "make_icon_pixels: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

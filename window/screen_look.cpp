#include "window/screen_look.h"

#include "document/code_page.h"
#include "document/code_page_437.h"
#include "window/palette.h"
#include "window/vga_palette.h"

#include <QFontDatabase>

namespace tilvern {
namespace {

QString first_installed(std::initializer_list<const char*> families) {
    for (const char* family : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// GNU Unifont is drawn on the 8 x 16 grid of a text-mode font and has every
// glyph of code page 437; at 16 pixels each of its pixels is a screen pixel.
QFont pc_text_font() {
    static const QString family = first_installed({"Unifont"});
    QFont font(family);
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// At 13 pixels a Liberation Mono letter is 7.8 pixels wide and its line
// 14.7 high: the largest size whose every letter fits the cell.
QFont tiles_look_font() {
    static const QString family = first_installed({"Liberation Mono", "DejaVu Sans Mono"});
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

char32_t look_character(ScreenLook look, std::uint8_t code) {
    return look == ScreenLook::pc_text ? code_page_437_character(code) : character_of_code(code);
}

QRgb look_rgb(ScreenLook look, int colour_number) {
    return look == ScreenLook::pc_text ? vga_rgb(colour_number) : palette_rgb(colour_number);
}

QFont look_font(ScreenLook look) {
    return look == ScreenLook::pc_text ? pc_text_font() : tiles_look_font();
}

} // namespace tilvern

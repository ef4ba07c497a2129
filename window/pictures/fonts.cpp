#include "window/pictures/fonts.h"

#include <initializer_list>

#include <QFontDatabase>

namespace tilvern {
namespace {

QString first_installed(std::initializer_list<const char*> families, const QString& fallback) {
    for (const char* family : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return fallback;
}

// Liberation Sans keeps the widths the layout was made for closely enough
// that every caption fits its label; DejaVu Sans is the last resort.
QFont sans_serif(int point_size) {
    static const QString family = first_installed(
        {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, QStringLiteral("Sans Serif"));
    QFont font(family, point_size);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString fixed_font_family() { return QFontDatabase::systemFont(QFontDatabase::FixedFont).family(); }

} // namespace

QFont dialog_font() { return sans_serif(8); }
QFont tile_font() { return sans_serif(18); }
QFont preview_font() { return sans_serif(24); }

// At 13 pixels a Liberation Mono letter is 7.8 pixels wide and its line
// 14.7 high: the largest size whose every letter fits the cell.
QFont whole_screen_tiles_font() {
    static const QString family =
        first_installed({"Liberation Mono", "DejaVu Sans Mono"}, fixed_font_family());
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace tilvern

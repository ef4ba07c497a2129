#include "window/fonts.h"

#include <QFontDatabase>

namespace tilvern {
namespace {

// Liberation Sans keeps the widths the layout was made for closely enough
// that every caption fits its label; DejaVu Sans is the last resort.
QString first_installed_family() {
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QStringLiteral("Sans Serif");
}

QFont sans_serif(int point_size) {
    static const QString family = first_installed_family();
    QFont font(family, point_size);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont dialog_font() { return sans_serif(8); }
QFont tile_font() { return sans_serif(18); }
QFont preview_font() { return sans_serif(24); }

} // namespace tilvern

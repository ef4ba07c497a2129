#include "window/pictures/picture_file.h"

#include "files/file_replacement.h"

#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace tilvern {
namespace {

// zlib's fast levels: a screen of every colour pair and smoothed glyphs is
// encoded in half the time of the default level, for 6 % more bytes.
constexpr int png_quality = 80;

// The PNG file's bytes; nothing when the picture could not be encoded.
QByteArray png_bytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG", png_quality)) {
        return {};
    }
    return bytes;
}

// The files floor writes a new file beside the picture and renames it over
// the picture once on the disk, and writes nothing that is no regular file:
// a folder, a pipe or a device holds no picture.
bool write_picture_file(std::string_view bytes, const QString& path) {
    return !bytes.empty() && replace_file_content(QFile::encodeName(path).toStdString(), bytes);
}

} // namespace

bool save_png(const QImage& picture, const QString& path) {
    const QByteArray bytes = png_bytes(picture);
    return write_picture_file(std::string_view(bytes.constData(), bytes.size()), path);
}

bool save_png(const PngBytes& png, const QString& path) {
    return write_picture_file(
        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), path);
}

QString picture_path_for(const QString& screen_path) {
    const QFileInfo screen(screen_path);
    const QString base = screen.completeBaseName();
    const QString name =
        (base.isEmpty() ? QStringLiteral("screen") : base) + QStringLiteral(".png");
    return screen_path.contains(QLatin1Char('/')) ? screen.path() + QLatin1Char('/') + name : name;
}

} // namespace tilvern

#include "window/pictures/picture_file.h"

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tilvern {
namespace {

// zlib's fast levels: a screen of every colour pair and smoothed glyphs is
// encoded in half the time of the default level, for 6 % more bytes.
constexpr int png_quality = 80;

enum class Target { file_or_nothing, device, other };

// Writes a picture's bytes to the device; false when a write fails.
using PictureWriter = std::function<bool(QIODevice&)>;

Target kind_of_target(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return Target::file_or_nothing; // not there yet, or not reachable: the open will tell
    }
    if (S_ISREG(status.st_mode)) {
        return Target::file_or_nothing;
    }
    return S_ISCHR(status.st_mode) ? Target::device : Target::other;
}

// A device cannot be renamed over, and a file renamed over it would take
// its place (QSaveFile does just that when the program may write to its
// folder): the bytes go to the device itself, and every write is checked.
bool write_to_device(const PictureWriter& write_picture, const QString& path) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    QFile device;
    if (!device.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    const bool written = write_picture(device) && device.flush();
    device.close();
    return written && device.error() == QFileDevice::NoError;
}

// A picture the user may not write is left as it is, though its folder would
// let a new file be renamed over it. QSaveFile asks access(2), which judges
// by the real user; the effective one is who writes.
bool may_replace(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return ::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) != 0 ||
           ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
}

bool write_through_temporary_file(const PictureWriter& write_picture, const QString& path) {
    if (!may_replace(path)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The picture's last bytes wait in the file's buffer, and commit() does
    // not report a failure to write them (a disk that fills up): flushing
    // first does.
    if (!write_picture(file) || !file.flush()) {
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    return file.commit();
}

bool save_picture(const PictureWriter& write_picture, const QString& path) {
    switch (kind_of_target(path)) {
    case Target::file_or_nothing:
        return write_through_temporary_file(write_picture, path);
    case Target::device:
        return write_to_device(write_picture, path);
    case Target::other:
        break; // a folder, a pipe or a socket holds no picture
    }
    return false;
}

} // namespace

bool save_png(const QImage& picture, const QString& path) {
    return save_picture(
        [&picture](QIODevice& device) { return picture.save(&device, "PNG", png_quality); }, path);
}

bool save_png(const PngBytes& png, const QString& path) {
    const auto size = static_cast<qint64>(png.size());
    return save_picture(
        [&png, size](QIODevice& device) {
            return device.write(reinterpret_cast<const char*>(png.data()), size) == size;
        },
        path);
}

QString picture_path_for(const QString& screen_path) {
    const QFileInfo screen(screen_path);
    const QString base = screen.completeBaseName();
    const QString name =
        (base.isEmpty() ? QStringLiteral("screen") : base) + QStringLiteral(".png");
    return screen_path.contains(QLatin1Char('/')) ? screen.path() + QLatin1Char('/') + name : name;
}

} // namespace tilvern

#include "window/setup_file.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tilvern {
namespace {

constexpr qint64 read_chunk = 4096;

} // namespace

QString setup_file_path(const QString& program_folder) {
    return program_folder + QStringLiteral("/tilvstup.txt");
}

QString fallback_file_box_text(const QString& program_folder) {
    return program_folder + QStringLiteral("/");
}

std::optional<std::string> first_line(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return std::string(bytes.substr(0, bytes.find('\r')));
}

std::optional<QString> read_setup_file(const QString& path) {
    // Only a regular file is read, so a pipe or device put in its place
    // cannot stall the start.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The line ends at the first CR, and the box holds no more than
    // longest_first_line bytes of it: read no further than either. Only the
    // fresh chunk is searched, so the cost stays linear in what is read.
    std::string bytes;
    while (bytes.size() < longest_first_line) {
        const qint64 wanted = std::min(read_chunk, qint64(longest_first_line - bytes.size()));
        const QByteArray chunk = file.read(wanted);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                return std::nullopt;
            }
            break;
        }
        bytes.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        if (chunk.contains('\r')) {
            break;
        }
    }
    const auto line = first_line(bytes);
    if (!line) {
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray::fromStdString(*line));
}

bool write_setup_file(const QString& path, const QString& line) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = QFile::encodeName(line) + QByteArrayLiteral("\r\n");
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tilvern

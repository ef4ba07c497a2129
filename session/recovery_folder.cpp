#include "session/recovery_folder.h"

#include "document/recovery_record.h"
#include "files/regular_file_reading.h"

#include <chrono>
#include <cstdint>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tilvern {
namespace {

const QString recovery_suffix = QStringLiteral(".recovery");
const QString lock_suffix = QStringLiteral(".lock");

// The lock, when its editor is gone. Only a dead owner makes it stale, never
// its age: an editor may run for days.
std::unique_ptr<QLockFile> take_stale_lock(const QString& recovery_file) {
    auto lock = std::make_unique<QLockFile>(recovery_lock_path(recovery_file));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

void remove_locks_without_files(const QDir& folder) {
    const QStringList locks =
        folder.entryList({QStringLiteral("*") + recovery_suffix + lock_suffix}, QDir::Files);
    for (const QString& name : locks) {
        const QString file = folder.filePath(name.chopped(lock_suffix.size()));
        if (!QFileInfo::exists(file)) {
            // Taking the stale lock and letting it go removes it.
            static_cast<void>(take_stale_lock(file));
        }
    }
}

} // namespace

QString own_recovery_file_name() {
    const auto started = std::chrono::system_clock::now().time_since_epoch();
    return QStringLiteral("%1-%2%3")
        .arg(::getpid())
        .arg(std::chrono::duration_cast<std::chrono::nanoseconds>(started).count())
        .arg(recovery_suffix);
}

QString recovery_lock_path(const QString& recovery_file) { return recovery_file + lock_suffix; }

std::vector<LeftRecoveryFile> left_recovery_files(const QString& folder) {
    std::vector<LeftRecoveryFile> left;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        return left;
    }
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + recovery_suffix},
                                                  QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (auto lock = take_stale_lock(file.filePath())) {
            left.push_back({file.filePath(), std::move(lock)});
        }
    }
    remove_locks_without_files(dir);
    return left;
}

std::optional<std::string> read_recovery_file(const QString& path) {
    const FileToRead file = open_regular_file(QFile::encodeName(path).toStdString());
    if (file.refusal != ReadRefusal::none) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(longest_recovery_file + 1);
    const std::optional<std::size_t> read = read_file_start(file.file, buffer);
    if (!read) {
        return std::nullopt;
    }
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(*read));
}

void remove_left_recovery_file(LeftRecoveryFile& file) {
    QFile::remove(file.path);
    file.lock->unlock();
}

} // namespace tilvern

#include "session/recovery_folder.h"

#include "document/recovery_record.h"
#include "files/regular_file_reading.h"

#include <algorithm>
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

// The recovery file a name in the folder belongs to: the file itself, its
// lock, or a new file the safe replace left beside it, named after it.
QString recovery_file_of(const QString& name) {
    const qsizetype end = name.indexOf(recovery_suffix);
    return end < 0 ? QString() : name.left(end + recovery_suffix.size());
}

// What a gone editor's write left beside its recovery file (the new file it
// was writing), which nobody will rename into place now.
void remove_leftovers(const QDir& folder, const QString& recovery_file) {
    const QString lock = recovery_file + lock_suffix;
    for (const QString& name : folder.entryList({recovery_file + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != lock) {
            QFile::remove(folder.filePath(name));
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

// Each name is looked at once its stale lock is taken, so that a running
// editor's files are never touched. A lock with no recovery file beside it
// goes as its lock is let go.
std::vector<LeftRecoveryFile> left_recovery_files(const QString& folder) {
    std::vector<LeftRecoveryFile> left;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        return left;
    }
    QStringList names;
    for (const QString& name : dir.entryList({QStringLiteral("*") + recovery_suffix + u'*'},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        if (const QString file = recovery_file_of(name); !file.isEmpty() && !names.contains(file)) {
            names.append(file);
        }
    }
    for (const QString& name : names) {
        auto lock = take_stale_lock(dir.filePath(name));
        if (lock == nullptr) {
            continue;
        }
        remove_leftovers(dir, name);
        if (QFileInfo::exists(dir.filePath(name))) {
            left.push_back({dir.filePath(name), std::move(lock)});
        }
    }
    std::sort(left.begin(), left.end(), [](const LeftRecoveryFile& a, const LeftRecoveryFile& b) {
        return QFileInfo(a.path).lastModified() < QFileInfo(b.path).lastModified();
    });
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

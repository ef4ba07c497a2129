#include "session/recovery_folder.h"

#include "document/recovery_record.h"
#include "files/regular_file_reading.h"
#include "files/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tilvern {
namespace {

const QString recovery_suffix = QStringLiteral(".recovery");
const QString lock_suffix = QStringLiteral(".lock");

std::string bytes_of(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool is_number(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "<pid>-<start>.recovery", as own_recovery_file_name makes them.
bool is_recovery_file_name(QStringView name) {
    if (!name.endsWith(recovery_suffix)) {
        return false;
    }
    const QStringView stem = name.chopped(recovery_suffix.size());
    const qsizetype dash = stem.indexOf(u'-');
    return dash > 0 && is_number(stem.left(dash)) && is_number(stem.mid(dash + 1));
}

// The recovery file a name in the folder belongs to: the file itself, its
// lock, or a new file the safe replace left beside it, named after it.
// Nothing for any other name, which is not this program's to touch.
QString recovery_file_of(const QString& name) {
    const qsizetype end = name.indexOf(recovery_suffix);
    if (end < 0) {
        return QString();
    }
    const QString file = name.left(end + recovery_suffix.size());
    const QStringView rest = QStringView(name).mid(file.size());
    const bool of_the_file = rest.isEmpty() || rest == lock_suffix ||
                             temporary_name_owner(bytes_of(name), bytes_of(file)).has_value();
    return of_the_file && is_recovery_file_name(file) ? file : QString();
}

// Whether path holds nothing, or a regular file of the user's: the user's
// own to offer and to remove.
bool is_users_or_missing(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// What a gone editor's last write left beside its recovery file (the new
// file it was writing), which nobody will rename into place now. Its lock
// tells that editor is gone, whatever process has its id now.
void remove_leftovers(const QDir& folder, const QString& recovery_file) {
    for (const QString& name : folder.entryList({recovery_file + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (temporary_name_owner(bytes_of(name), bytes_of(recovery_file)) &&
            is_users_or_missing(path)) {
            QFile::remove(path);
        }
    }
}

// Whether the editor that named the recovery file "<pid>-<start>.recovery"
// has no process any more.
bool namer_is_gone(const QString& recovery_file) {
    const QString name = QFileInfo(recovery_file).fileName();
    bool read = false;
    const qint64 pid = name.left(name.indexOf(u'-')).toLongLong(&read);
    return read && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The lock, when its editor is gone. Only a dead owner makes it stale, never
// its age: an editor may run for days. An editor killed while it wrote its
// lock leaves one that names no owner, which the toolkit would then keep
// for ever; such a lock is stale once no process has the id in the file's
// name.
std::unique_ptr<QLockFile> take_stale_lock(const QString& recovery_file) {
    auto lock = std::make_unique<QLockFile>(recovery_lock_path(recovery_file));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        return lock;
    }
    qint64 owner = 0;
    QString host;
    QString application;
    if (lock->error() != QLockFile::LockFailedError ||
        lock->getLockInfo(&owner, &host, &application) || !namer_is_gone(recovery_file) ||
        !lock->removeStaleLockFile() || !lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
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
// editor's files are never touched, and a file or lock that is not the
// user's is not even locked. A lock with no recovery file beside it goes as
// its lock is let go.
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
        const QString path = dir.filePath(name);
        if (!is_users_or_missing(path) || !is_users_or_missing(recovery_lock_path(path))) {
            continue;
        }
        auto lock = take_stale_lock(path);
        if (lock == nullptr) {
            continue;
        }
        remove_leftovers(dir, name);
        if (QFileInfo::exists(path)) {
            left.push_back({path, std::move(lock)});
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

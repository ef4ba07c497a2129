/*
 * Changes from the session or the path box set a single-shot timer; when it fires, the file's
 * bytes are built on the calling thread and handed to the writer, whose own thread does the disk
 * work. The file's lock is taken before the first write or takeover and held until the end.
 * written_ remembers that a file may need removing, and once ended_ is set no further write is
 * asked for.
 */
#include "session/recovery_keeper.h"

#include "document/recovery_record.h"
#include "files/state_folder.h"
#include "session/recovery_folder.h"

#include <cstdio>

#include <QDir>
#include <QFile>

namespace tilvern {
namespace {

std::string bytes_of(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString open_to_others_of(const QString& folder) {
    return folder.isEmpty() ? QString()
                            : QFile::decodeName(QByteArray::fromStdString(
                                  state_folder_open_to_others(bytes_of(folder))));
}

// Where the folder is open to others, no file is kept there.
QString own_file_in(const QString& folder, const QString& open_to_others) {
    return folder.isEmpty() || !open_to_others.isEmpty()
               ? QString()
               : QDir(folder).filePath(own_recovery_file_name());
}

std::int64_t seconds_since_epoch() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Members are built in the order the class declares them, and the file, its lock and the writer
// are each made from earlier ones, so that order must stay.
RecoveryKeeper::RecoveryKeeper(ScreenSession& session, QString folder, Clock clock)
    : session_(session), folder_(std::move(folder)), open_to_others_(open_to_others_of(folder_)),
      own_file_(own_file_in(folder_, open_to_others_)), clock_(std::move(clock)),
      own_lock_(recovery_lock_path(own_file_)), writer_(bytes_of(own_file_)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer); // a coarse one may wait 5 % longer than asked
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::write_when_due);
    connect(&session_, &ScreenSession::screen_changed, this, &RecoveryKeeper::note_change);
    connect(&session_, &ScreenSession::unsaved_changed, this, &RecoveryKeeper::unsaved_changed);
}

RecoveryKeeper::~RecoveryKeeper() { end(); }

void RecoveryKeeper::set_path(const QByteArray& path) {
    if (path == path_) {
        return;
    }
    path_ = path;
    note_change();
}

void RecoveryKeeper::take_over(const QString& recovered_file) {
    if (ended_ || !take_own_lock()) {
        return;
    }
    // The writer's thread works on the same name: a removal still queued there would delete the
    // file just renamed, and a queued write would replace it.
    writer_.wait_until_done();
    if (std::rename(QFile::encodeName(recovered_file).constData(),
                    QFile::encodeName(own_file_).constData()) == 0) {
        written_ = true;
    }
}

void RecoveryKeeper::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    timer_.stop();
    if (written_) {
        writer_.remove();
        // Waited for, so that the lock is let go only after the removal has been tried.
        writer_.wait_until_done();
    }
    own_lock_.unlock();
}

void RecoveryKeeper::write_when_due() {
    if (!change_waits_ || ended_ || !session_.changed()) {
        return;
    }
    const auto now = clock_();
    if (last_write_ && now - *last_write_ < write_interval) {
        schedule();
        return;
    }
    change_waits_ = false;
    // Set even when the lock is then refused, so a folder that cannot be made is tried again only
    // after another change, and at most once an interval.
    last_write_ = now;
    if (!take_own_lock()) {
        return;
    }
    writer_.write(file_bytes());
    written_ = true;
    ++write_count_;
}

void RecoveryKeeper::wait_until_written() { writer_.wait_until_done(); }

void RecoveryKeeper::note_change() {
    if (ended_ || own_file_.isEmpty() || !session_.changed()) {
        return;
    }
    change_waits_ = true;
    schedule();
}

void RecoveryKeeper::unsaved_changed(bool unsaved) {
    if (unsaved) {
        note_change();
        return;
    }
    change_waits_ = false;
    timer_.stop();
    if (written_ && !ended_) {
        writer_.remove();
        written_ = false;
    }
}

// The first change is written at once, later ones once write_interval has
// passed since the last write.
void RecoveryKeeper::schedule() {
    using std::chrono::milliseconds;
    milliseconds delay{0};
    if (last_write_) {
        // Rounded down, so the delay errs on the long side. A last write 1500 ms ago gives a delay
        // of 500 ms; one 5000 ms ago gives -3000, held to 0.
        const auto since = std::chrono::duration_cast<milliseconds>(clock_() - *last_write_);
        delay = std::max(milliseconds{0}, write_interval - since);
    }
    // A running timer is only brought forward, so a burst of changes does not keep pushing the
    // write back.
    if (!timer_.isActive() || timer_.remainingTimeAsDuration() > delay) {
        timer_.start(delay);
    }
}

// Taken once, when first needed, so that an editor that never has unsaved
// changes makes no folder and no lock.
bool RecoveryKeeper::take_own_lock() {
    if (own_file_.isEmpty()) {
        return false;
    }
    if (own_lock_.isLocked()) {
        return true;
    }
    // Made now, the folder is looked at again: another user may have put
    // one of theirs in its place since the start.
    if (!make_state_folder(bytes_of(folder_))) {
        return false;
    }
    // Zero turns off QLockFile's judging of a lock as stale by its age.
    own_lock_.setStaleLockTime(0);
    return own_lock_.tryLock(0);
}

std::string RecoveryKeeper::file_bytes() const {
    return recovery_file_bytes(
        {session_.screen(), std::string(path_.constData(), static_cast<std::size_t>(path_.size())),
         seconds_since_epoch()});
}

} // namespace tilvern

#pragma once
// Keeps this editor's recovery file (session/recovery_folder.h) while its
// screen is unsaved: the screen and the file box's path as they are now,
// written within write_interval of a change and at most once in each, so a
// burst of drawing costs one write. It is removed once the screen is saved
// or no longer unsaved (undone to the saved mark), and at a normal end.
//
// Writing costs the window only the making of the file's bytes: the writing
// itself, with its fsync, is a RecoveryWriter's. A folder that cannot be made
// or written, or a full disk, only leaves no recovery file: nothing is shown
// and nothing else stops. A state folder open to others (files/state_folder.h)
// keeps nothing for the whole run, and says which folder that is.

#include "session/recovery_writer.h"
#include "session/screen_session.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tilvern {

class RecoveryKeeper : public QObject {
    Q_OBJECT

  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds write_interval{2000};

    // folder is the state folder where the recovery files live (made at the
    // first write); empty when none is known, and then nothing is kept, as
    // where it or the state home above it is open to others. clock tells
    // the time the writes are spaced by.
    RecoveryKeeper(ScreenSession& session, QString folder,
                   Clock clock = &std::chrono::steady_clock::now);
    // A normal end: the recovery file goes.
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const QString& folder() const { return folder_; }
    // The state folder or state home that others may write to, for which
    // nothing is kept; empty when there is none.
    const QString& folder_open_to_others() const { return open_to_others_; }
    // This editor's recovery file, which may not be there.
    const QString& own_file() const { return own_file_; }

    // The bytes of the path the file box shows, kept with the screen.
    void set_path(const QByteArray& path);
    // Makes a recovered file, whose screen the session now shows, this
    // editor's own, by renaming it: at every moment one whole copy is there.
    void take_over(const QString& recovered_file);
    // The end of the editor as the user closes it: the file goes, and none
    // is written any more.
    void end();

    // Writes the file when a change waits and write_interval has passed
    // since the last write; else leaves it to the timer. The timer calls it.
    void write_when_due();
    const QTimer& write_timer() const { return timer_; }
    // How many writes were handed to the writer.
    int write_count() const { return write_count_; }
    // Returns once every write and removal asked for is done.
    void wait_until_written();

  private:
    void note_change();
    void unsaved_changed(bool unsaved);
    void schedule();
    bool take_own_lock();
    std::string file_bytes() const;

    ScreenSession& session_;
    const QString folder_;
    const QString open_to_others_;
    const QString own_file_;
    const Clock clock_;
    QLockFile own_lock_;
    RecoveryWriter writer_;
    QTimer timer_;
    QByteArray path_;
    std::optional<std::chrono::steady_clock::time_point> last_write_;
    bool change_waits_ = false;
    bool written_ = false; // a file may be there
    bool ended_ = false;
    int write_count_ = 0;
};

} // namespace tilvern

#pragma once
// The start-up's offer of what editors that are gone left unsaved: each of
// their recovery files in turn, the next only once the last was answered.
// Yes puts the file's screen and path in place (the screen as one step,
// unsaved) and makes the file this editor's own; No removes it. A file that
// is torn, of another program or of another version is removed with a
// warning. Where the state folder is open to others, nothing is offered and
// a warning says that nothing will be kept.

#include "document/recovery_record.h"
#include "session/recovery_keeper.h"
#include "window/controls/message_seam.h"

#include <cstdint>
#include <functional>

#include <QString>

namespace tilvern {

inline const QString unreadable_recovery_warning =
    QStringLiteral("A recovery file could not be read and was removed.");

// "Unsaved work cannot be kept for recovery: FOLDER may be written by
// others.", FOLDER the folder's path.
QString folder_open_to_others_warning(const QString& folder);

// "The screen was not saved when Tilvern last ended (at HH:MM on
// YYYY-MM-DD). Restore it?", at the local time of written (seconds since
// 1970-01-01 UTC).
QString restore_question(std::int64_t written);

// restore puts a recovered screen and path in place.
void offer_recovery_files(RecoveryKeeper& keeper, MessageSeam& messages,
                          const std::function<void(const RecoveryRecord&)>& restore);

} // namespace tilvern

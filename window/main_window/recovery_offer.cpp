/*
 * Goes through the recovery files that were left behind, asks about each readable one and restores
 * those answered with yes. Whatever the answer, the file is then cleared away, so it is not
 * offered again.
 */
#include "window/main_window/recovery_offer.h"

#include "session/recovery_folder.h"

#include <QDateTime>

namespace tilvern {

QString restore_question(std::int64_t written) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(written).toLocalTime();
    return QStringLiteral("The screen was not saved when Tilvern last ended (at %1 on %2). "
                          "Restore it?")
        .arg(local.toString(QStringLiteral("HH:mm")), local.toString(QStringLiteral("yyyy-MM-dd")));
}

QString folder_open_to_others_warning(const QString& folder) {
    return QStringLiteral("Unsaved work cannot be kept for recovery: %1 may be written by others.")
        .arg(folder);
}

void offer_recovery_files(RecoveryKeeper& keeper, MessageSeam& messages,
                          const std::function<void(const RecoveryRecord&)>& restore) {
    // A path here means the folder is open to others; an empty one lets the offer go on.
    if (!keeper.folder_open_to_others().isEmpty()) {
        messages.warn(folder_open_to_others_warning(keeper.folder_open_to_others()));
        return;
    }
    for (LeftRecoveryFile& file : left_recovery_files(keeper.folder())) {
        // A file that gives no bytes is read as an empty string, so both kinds of failure are
        // handled by the one test below.
        const std::optional<std::string> bytes = read_recovery_file(file.path);
        const RecoveryReading reading = read_recovery_bytes(bytes.value_or(std::string()));
        if (!reading.record) {
            remove_left_recovery_file(file);
            messages.warn(unreadable_recovery_warning);
            continue;
        }
        if (messages.show(MessageIcon::question, restore_question(reading.record->written),
                          MessageButtons::yes_no) == MessageAnswer::yes) {
            // The caller's restore runs before the keeper takes the file over, while the file is
            // still in its place.
            restore(*reading.record);
            keeper.take_over(file.path);
        }
        // What was taken over is gone already; its lock goes with it.
        remove_left_recovery_file(file);
    }
}

} // namespace tilvern

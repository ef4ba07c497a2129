/*
 * Stands in for the message boxes: show() logs the box, runs the test's hook and answers at once,
 * without a user.
 */
#include "support/recording_messages.h"

namespace tilvern {

MessageAnswer RecordingMessages::show(MessageIcon icon, const QString& text,
                                      MessageButtons buttons) {
    const RecordedMessage message{icon, text, buttons};
    shown.append(message);
    // The hook runs before the queue is read, so it may still queue the answer to this very box.
    if (on_show) {
        on_show(message);
    }
    // A box with only OK takes nothing from the queue; queued answers wait for the next question.
    if (buttons == MessageButtons::ok) {
        return MessageAnswer::ok;
    }
    if (answers_.empty()) {
        return MessageAnswer::no;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QStringList RecordingMessages::texts() const {
    QStringList result;
    for (const RecordedMessage& message : shown) {
        result.append(message.text);
    }
    return result;
}

} // namespace tilvern

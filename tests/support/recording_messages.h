#pragma once
// A message seam for tests: records every box that would be shown and
// answers questions from a queue (No when the queue is empty).

#include "window/controls/message_seam.h"

#include <deque>
#include <functional>

#include <QList>
#include <QString>

namespace tilvern {

struct RecordedMessage {
    MessageIcon icon;
    QString text;
    MessageButtons buttons;
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class RecordingMessages final : public MessageSeam {
  public:
    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override;

    // Called while a box is "open", before show returns; lets a test look at
    // the window as the user sees it behind the box.
    std::function<void(const RecordedMessage&)> on_show;

    void answer_next(MessageAnswer answer) { answers_.push_back(answer); }
    QList<RecordedMessage> shown;
    QStringList texts() const;

  private:
    std::deque<MessageAnswer> answers_;
};

} // namespace tilvern

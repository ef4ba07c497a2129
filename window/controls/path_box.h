#pragma once
// The path a text box names, held as bytes in one place: the bytes it was
// last shown while its text is still theirs, else its text encoded as a file
// name (path_text.h). Every change of the path, typed or shown, is told once
// as path_changed, so that no user of the path reads the box's text itself.

#include "window/controls/path_text.h"

#include <QByteArray>
#include <QObject>

class QLineEdit;

namespace tilvern {

class PathBox : public QObject {
    Q_OBJECT

  public:
    // Follows box, which owns it.
    explicit PathBox(QLineEdit* box);

    QByteArray path() const;
    // Shows the path named by these bytes.
    void show(QByteArray path);

  signals:
    void path_changed(const QByteArray& path);

  private:
    QLineEdit* const box_;
    PathText shown_; // what the box was last given, and the bytes it stands for
};

} // namespace tilvern

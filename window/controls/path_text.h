#pragma once
// A path as the file box shows it, with the bytes it names on disk. A name
// that is not valid UTF-8 cannot be shown as it stands (its stray bytes show
// as U+FFFD, and a leading byte-order mark not at all), so the bytes are kept
// beside the text: while the box still shows that text, the path is exactly
// those bytes; a text the user changed names its own encoding.

#include <QByteArray>
#include <QString>

namespace tilvern {

class PathText {
  public:
    PathText() = default;
    // The path named by these bytes, shown decoded as a file name.
    explicit PathText(QByteArray bytes);

    const QString& text() const { return text_; }

    // The bytes that shown names: this path's own while shown is its text,
    // else shown encoded as a file name.
    QByteArray bytes_of(const QString& shown) const;

  private:
    QByteArray bytes_;
    QString text_; // bytes_ decoded
};

} // namespace tilvern

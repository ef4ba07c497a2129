#include "window/controls/path_text.h"

#include <QFile>

namespace tilvern {

PathText::PathText(QByteArray bytes) : bytes_(std::move(bytes)), text_(QFile::decodeName(bytes_)) {}

// Encoding the decoded text again could lose stray bytes, so unchanged text returns the stored
// ones.
QByteArray PathText::bytes_of(const QString& shown) const {
    return shown == text_ ? bytes_ : QFile::encodeName(shown);
}

} // namespace tilvern

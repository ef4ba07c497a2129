#include "window/controls/path_box.h"

#include <QLineEdit>

namespace tilvern {

PathBox::PathBox(QLineEdit* box) : QObject(box), box_(box) {
    connect(box_, &QLineEdit::textChanged, this, [this] { emit path_changed(path()); });
}

QByteArray PathBox::path() const { return shown_.bytes_of(box_->text()); }

// The bytes are taken before the text, so that the change the text brings
// names them; bytes shown as the text the box holds already change no text.
void PathBox::show(QByteArray path) {
    const QByteArray before = this->path();
    shown_ = PathText(std::move(path));
    if (box_->text() != shown_.text()) {
        box_->setText(shown_.text());
    } else if (this->path() != before) {
        emit path_changed(this->path());
    }
}

} // namespace tilvern

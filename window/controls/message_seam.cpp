#include "window/controls/message_seam.h"

#include "window/platform/window_manager_frame.h"

#include <QDialogButtonBox>
#include <QMessageBox>

namespace tilvern {
namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::error:
        return QMessageBox::Critical;
    case MessageIcon::question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons box_buttons(MessageButtons buttons) {
    return buttons == MessageButtons::ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                         : QMessageBox::Yes | QMessageBox::No;
}

} // namespace

std::unique_ptr<QMessageBox> build_message_box(QWidget* parent, MessageIcon icon,
                                               const QString& text, MessageButtons buttons) {
    // The program's texts break lines with CR LF; the box wants plain LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto box = std::make_unique<QMessageBox>(box_icon(icon), message_title, shown,
                                             box_buttons(buttons), parent);
    box->setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::yes_no_default_no) {
        box->setDefaultButton(QMessageBox::No); // which takes the focus as the box opens
    }
    // The box sizes itself to its layout as it opens, whatever it was given;
    // the row of buttons spans the layout, and widens it.
    if (auto* button_row = box->findChild<QDialogButtonBox*>()) {
        button_row->setMinimumWidth(title_bar_width(box.get(), message_title));
    }
    return box;
}

MessageAnswer QtMessageBoxes::show(MessageIcon icon, const QString& text, MessageButtons buttons) {
    const auto box = build_message_box(parent_, icon, text, buttons);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::yes;
    case QMessageBox::No:
        return MessageAnswer::no;
    default:
        return buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::no;
    }
}

} // namespace tilvern

/*
 * Builds a modal dialog with three text boxes and keeps its Save button in step with what they
 * hold. Texts come in as code page 437 bytes, are edited as Unicode, and go back to bytes in
 * details(). Each edit runs check_boxes(), which rewrites the refusals and enables or disables
 * Save. The dialog only reports accept or reject, and its texts are read through details().
 */
#include "window/art_details/art_details_form.h"

#include "window/art_details/art_details_layout.h"
#include "window/controls/code_page_437_text.h"
#include "window/controls/controls.h"
#include "window/controls/focus_order.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tilvern {
namespace {

// The label's caption doubles as the box's accessible name, so a screen reader announces the box
// by the words seen beside it.
QLineEdit* make_details_box(QWidget* form, const char* name, const char* label_name,
                            const std::string& bytes) {
    QLineEdit* box = make_box(form, art_details_control(name));
    const QLabel* label = make_label(form, art_details_control(label_name));
    box->setAccessibleName(label->text());
    box->setText(code_page_437_text(bytes));
    return box;
}

QLabel* make_why_label(QWidget* form, const char* name) {
    return make_label(form, art_details_control(name));
}

QString refusal_text(const QString& lacking) {
    return QStringLiteral("\u201C%1\u201D is not in code page 437").arg(lacking);
}

// Whether the box's text is all code page 437, its refusal shown beside it.
bool checked(const QLineEdit* box, QLabel* why) {
    const std::optional<QString> lacking = first_lacking_in_code_page_437(box->text());
    // An accepted text sets an empty caption, which removes a refusal left from an earlier edit.
    set_auto_caption(why, lacking ? refusal_text(*lacking) : QString());
    return !lacking;
}

} // namespace

ArtDetailsForm::ArtDetailsForm(QWidget* parent, const ArtDetails& details)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      title_box(make_details_box(this, "title_box", "title_label", details.title)),
      author_box(make_details_box(this, "author_box", "author_label", details.author)),
      group_box(make_details_box(this, "group_box", "group_label", details.group)),
      title_why(make_why_label(this, "title_why")), author_why(make_why_label(this, "author_why")),
      group_why(make_why_label(this, "group_why")),
      save_button(make_button(this, art_details_control("save_button"))),
      cancel_button(make_button(this, art_details_control("cancel_button"))) {
    setObjectName(QStringLiteral("art_details_form"));
    setWindowTitle(QStringLiteral("Tilvern - art details"));
    setWindowIcon(tilvern_icon());
    setFont(dialog_font());
    setFixedSize(art_details_client_size);
    setModal(true);
    save_button->setDefault(true);
    set_focus_order(this, art_details_layout);
    // The boxes were filled before any signal was connected, so this first check is what brings
    // Save and the refusals into line with the details passed in.
    check_boxes();

    for (QLineEdit* box : {title_box, author_box, group_box}) {
        connect(box, &QLineEdit::textChanged, this, &ArtDetailsForm::check_boxes);
    }
    connect(save_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    title_box->setFocus();
}

// Tests the texts themselves and not the state of Save, so code_page_437_bytes is reached only
// once all three have passed.
std::optional<ArtDetails> ArtDetailsForm::details() const {
    for (const QLineEdit* box : {title_box, author_box, group_box}) {
        if (first_lacking_in_code_page_437(box->text())) {
            return std::nullopt;
        }
    }
    return ArtDetails{code_page_437_bytes(title_box->text()),
                      code_page_437_bytes(author_box->text()),
                      code_page_437_bytes(group_box->text())};
}

// Every box is checked, so that each shows its own refusal.
void ArtDetailsForm::check_boxes() {
    // The results are gathered before they are combined: chaining the calls with && would stop at
    // a refused title and leave author_why and group_why with their old captions.
    const std::array<bool, 3> taken = {checked(title_box, title_why),
                                       checked(author_box, author_why),
                                       checked(group_box, group_why)};
    save_button->setEnabled(taken[0] && taken[1] && taken[2]);
}

} // namespace tilvern

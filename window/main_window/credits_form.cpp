#include "window/main_window/credits_form.h"

#include "window/controls/controls.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"

#include <QLabel>
#include <QPushButton>

namespace tilvern {
namespace {

QLabel* make_credits_line(QWidget* form, const char* name, int top, const QString& text) {
    QLabel* label = make_auto_label(form, name, {8, top});
    set_auto_caption(label, text);
    return label;
}

} // namespace

CreditsForm::CreditsForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      label1(make_credits_line(this, "label1", 8,
                               QStringLiteral("Tilvern, the ending-screen editor, by its team."))),
      label2(make_credits_line(
          this, "label2", 24,
          QStringLiteral("Send comments and wishes to the project's issue tracker."))),
      label3(make_credits_line(
          this, "label3", 40,
          QStringLiteral("Thanks to the player who first found where the screens live."))),
      label4(make_credits_line(this, "label4", 56,
                               QStringLiteral("Greetings to every fan of the game!"))),
      ok_button(make_button(this, "ok_button", QStringLiteral("Ok"), {240, 80, 81, 25})) {
    setObjectName(QStringLiteral("credits_form"));
    setWindowTitle(QStringLiteral("Tilvern"));
    // Over the main window it shows that window's icon. Each icon drawn
    // afresh would leave its pictures at every size the window system asks
    // for in the toolkit's pixmap cache, some 5 KiB a window.
    if (parent == nullptr) {
        setWindowIcon(tilvern_icon());
    }
    setFont(dialog_font());
    setFixedSize(329, 113);
    setModal(true);
    ok_button->setDefault(true);
    connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tilvern

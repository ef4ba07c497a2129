#pragma once
// The one way the program shows a message box: every box is titled
// "Tilvern" and carries one icon and either OK or Yes and No, of which Yes
// is the default button unless the buttons name No; it is at least as wide
// as its title bar needs to show the title whole. The window
// holds a MessageSeam and never builds a QMessageBox itself, so tests can
// record what would be shown and answer questions without a modal loop.

#include <memory>

#include <QString>

class QMessageBox;
class QWidget;

namespace tilvern {

enum class MessageIcon { information, warning, error, question };
// yes_no_default_no: Yes and No, with No the default button and the focus,
// so that Enter goes back as Escape does.
enum class MessageButtons { ok, yes_no, yes_no_default_no };
enum class MessageAnswer { ok, yes, no };

inline const QString message_title = QStringLiteral("Tilvern");

class MessageSeam {
  public:
    virtual ~MessageSeam() = default;
    // Shows the box modally and returns the button that closed it.
    virtual MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) = 0;

    void inform(const QString& text) { show(MessageIcon::information, text, MessageButtons::ok); }
    void warn(const QString& text) { show(MessageIcon::warning, text, MessageButtons::ok); }
    void report_error(const QString& text) { show(MessageIcon::error, text, MessageButtons::ok); }
};

// Builds, without showing it, the box that QtMessageBoxes shows.
std::unique_ptr<QMessageBox> build_message_box(QWidget* parent, MessageIcon icon,
                                               const QString& text, MessageButtons buttons);

// The real seam: a QMessageBox run modally over the parent window.
class QtMessageBoxes final : public MessageSeam {
  public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override;

  private:
    QWidget* parent_;
};

} // namespace tilvern

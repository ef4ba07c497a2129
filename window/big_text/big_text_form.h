#pragma once
// The big text window, "Tilvern - big text", laid out from big_text_layout.h:
// a text lettered in a font, previewed on the screen where it will go, and
// placed there as one step of the session.
//
// The font is the built-in PC font until "Font file..." reads a FIGlet font
// or a bundle of TheDraw fonts, whose fonts the list then names after it. The
// colour is read as the tool boxes read clr_box, for every font without
// colours of its own; the outline style (0 to 18) for TheDraw's outline
// fonts alone. "To column" and "To row" are the lettering's top left cell; a
// Shift+click in the whole-screen window sets both while this window is
// open. The preview shows the screen with the lettering placed, in the
// whole-screen window's look, and says the lettering's size in cells, and
// when it is cut at the screen's edges; the note names what the font lacks
// and why a box is refused. "Place" writes the lettering's drawn cells on the
// screen, its blanks leaving theirs as they were, and closes the window;
// "Cancel" closes it as it is; Return is Place and Escape Cancel. Not modal,
// a window of its own as the whole-screen window is, kept with its font and
// text once closed: it follows the screen's changes while it is open.

#include "formats/lettering.h"
#include "formats/lettering_font.h"
#include "formats/screen_art.h"
#include "session/screen_session.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/pictures/screen_look.h"

#include <optional>
#include <vector>

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tilvern {

class LetteringPreview;

class BigTextForm : public QWidget {
    Q_OBJECT

  public:
    // `folder` is where "Font file..." first looks.
    BigTextForm(QWidget* parent, ScreenSession& session, MessageSeam& messages,
                FileDialogSeam& file_dialogs, ScreenLook look, QString folder);

    LetteringPreview* const preview;
    QLabel* const size_line;
    QComboBox* const font_list;
    QPushButton* const font_file_button;
    QLineEdit* const text_box;
    QLineEdit* const colour_box;
    QLineEdit* const outline_box;
    QLineEdit* const to_column_box;
    QLineEdit* const to_row_box;
    QLabel* const note;
    QPushButton* const place_button;
    QPushButton* const cancel_button;

    // The whole-screen window's Shift+click: the lettering's top left cell.
    void set_place(Cell cell);
    // The look the preview shows the screen in.
    void set_look(ScreenLook look);
    // The text lettered in the font chosen, as the boxes say.
    const Lettering& lettering() const { return lettering_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose_font_file();
    void show_lettering();
    void show_preview();
    void place();
    QStringList refusals() const;
    const LetteringFont& chosen_font() const;
    std::optional<CellPosition> chosen_place() const;

    ScreenSession& session_;
    MessageSeam& messages_;
    FileDialogSeam& file_dialogs_;
    ScreenLook look_;
    QString folder_;
    // The built-in font, then the file's.
    std::vector<LetteringFont> fonts_;
    Lettering lettering_;
    QMetaObject::Connection screen_changes_;
};

// What the line under the preview says of lettering placed at `to`.
QString lettering_size_text(const Lettering& lettering, CellPosition to);

} // namespace tilvern

/*
 * Letters a text in a chosen font and shows the result on a copy of the session's screen until it
 * is placed. A change of text, font, colour or style runs show_lettering(), which rebuilds
 * lettering_ and goes on to show_preview(); a change of place, look or screen needs show_preview()
 * alone. The font list and fonts_ run in parallel, entry 0 being the built-in font, so the two
 * must change together. The session is written in place() only, and its changes are followed only
 * between showEvent and a hide that the program itself asked for.
 */
#include "window/big_text/big_text_form.h"

#include "art_files/art_file_reading.h"
#include "document/code_page_437.h"
#include "formats/screen_lettering.h"
#include "formats/thedraw_outline_styles.h"
#include "tools/number_reading.h"
#include "window/big_text/big_text_layout.h"
#include "window/big_text/lettering_preview.h"
#include "window/controls/controls.h"
#include "window/controls/focus_order.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tilvern {
namespace {

// One past the largest attribute, since the limits given to box_value are exclusive: 255 is taken
// and 256 refused.
constexpr int attribute_limit = 256;

const QString built_in_font = QStringLiteral("Built-in PC font");

QLineEdit* make_labelled_box(QWidget* form, const char* name, const char* label_name) {
    QLineEdit* box = make_box(form, big_text_control(name));
    const QLabel* label = make_label(form, big_text_control(label_name));
    box->setAccessibleName(label->text());
    return box;
}

// Only the position is taken from the layout; the preview fixes its own size when constructed.
LetteringPreview* make_preview(QWidget* form) {
    auto* preview = new LetteringPreview(form);
    preview->setObjectName(QStringLiteral("preview"));
    preview->move(place_of(big_text_control("preview")).topLeft());
    preview->setAccessibleName(QStringLiteral("Preview"));
    return preview;
}

QComboBox* make_font_list(QWidget* form) {
    const ControlLayout& layout = big_text_control("font_list");
    auto* list = new QComboBox(form);
    list->setObjectName(QStringLiteral("font_list"));
    list->setGeometry(place_of(layout));
    list->setAccessibleName(make_label(form, big_text_control("font_label"))->text());
    // This is entry 0, the partner of the PcFont that the constructor puts in fonts_[0].
    list->addItem(built_in_font);
    return list;
}

// A name's code page 437 bytes as the characters they show.
QString text_of_name(const std::string& bytes) {
    QString text;
    for (const char byte : bytes) {
        // Plain char may be signed, so without the cast a byte such as 0x81 could turn negative
        // before it is looked up.
        const char32_t character = code_page_437_character(static_cast<std::uint8_t>(byte));
        text.append(QString::fromUcs4(&character, 1));
    }
    return text;
}

// The number in the box if it reads as one from 0 to limit - 1, otherwise nothing.
std::optional<int> box_value(const QLineEdit* box, int limit) {
    return read_box_value(box->text().toStdString(), limit);
}

// Control characters have no visible shape, so they are written as codes: a tab, 9, reads U+0009,
// while a letter stands for itself.
QString lacking_text(const std::u32string& lacking) {
    QStringList characters;
    for (const char32_t character : lacking) {
        characters.append(character < 32
                              ? QStringLiteral("U+%1").arg(static_cast<unsigned>(character), 4, 16,
                                                           QLatin1Char('0'))
                              : QString::fromUcs4(&character, 1));
    }
    return QStringLiteral("Not in the font, so left out: ") + characters.join(QLatin1Char(' '));
}

// The cells of lettering placed at `to` that lie on the screen.
std::optional<QRect> cells_on_screen(const Lettering& lettering, CellPosition to) {
    // Lettering 30 cells wide at column 60 would cover columns 60 to 89; the intersection leaves
    // 60 to 79, 20 cells. Lettering wholly off the screen, or empty, gives nothing to outline.
    const QRect cells = QRect(to.column, to.row, lettering.width(), lettering.height())
                            .intersected(QRect(0, 0, screen_width, screen_height));
    return cells.isEmpty() ? std::nullopt : std::optional<QRect>(cells);
}

} // namespace

QString lettering_size_text(const Lettering& lettering, CellPosition to) {
    if (lettering.empty()) {
        return QStringLiteral("No lettering: type a text the font has letters for.");
    }
    // The size is that of the whole lettering, even when part of it falls off the screen.
    const QString size =
        QStringLiteral("Lettering %1 x %2 cells").arg(lettering.width()).arg(lettering.height());
    return is_cut(lettering, to) ? size + QStringLiteral(", cut at the screen's edges") : size;
}

// The controls are const members, so they are all made in the initialiser list. fonts_ gets its
// built-in font there too, because chosen_font() needs at least one entry by the time
// show_lettering() first runs.
BigTextForm::BigTextForm(QWidget* parent, ScreenSession& session, MessageSeam& messages,
                         FileDialogSeam& file_dialogs, ScreenLook look, QString folder)
    : QWidget(parent, fixed_window_flags), preview(make_preview(this)),
      size_line(make_label(this, big_text_control("size_line"))), font_list(make_font_list(this)),
      font_file_button(make_button(this, big_text_control("font_file_button"))),
      text_box(make_labelled_box(this, "text_box", "text_label")),
      colour_box(make_labelled_box(this, "colour_box", "colour_label")),
      outline_box(make_labelled_box(this, "outline_box", "outline_label")),
      to_column_box(make_labelled_box(this, "to_column_box", "to_column_label")),
      to_row_box(make_labelled_box(this, "to_row_box", "to_row_label")),
      note(make_label(this, big_text_control("note"))),
      place_button(make_button(this, big_text_control("place_button"))),
      cancel_button(make_button(this, big_text_control("cancel_button"))), session_(session),
      messages_(messages), file_dialogs_(file_dialogs), look_(look),
      folder_(std::move(folder)), fonts_{PcFont{}} {
    setObjectName(QStringLiteral("big_text_form"));
    setWindowTitle(QStringLiteral("Tilvern - big text"));
    setWindowIcon(tilvern_icon());
    setFont(dialog_font());
    setFixedSize(big_text_client_size);
    place_button->setDefault(true); // shown as the button Return presses
    // The starting values are set before the signals are connected, so the text is lettered once,
    // at the end of the constructor, and not at each setText.
    colour_box->setText(QStringLiteral("15"));
    for (QLineEdit* box : {outline_box, to_column_box, to_row_box}) {
        box->setText(QStringLiteral("0"));
    }
    set_focus_order(this, big_text_layout);

    for (QLineEdit* box : {text_box, colour_box, outline_box}) {
        connect(box, &QLineEdit::textChanged, this, &BigTextForm::show_lettering);
    }
    for (QLineEdit* box : {to_column_box, to_row_box}) {
        connect(box, &QLineEdit::textChanged, this, &BigTextForm::show_preview);
    }
    connect(font_list, &QComboBox::currentIndexChanged, this, &BigTextForm::show_lettering);
    connect(font_file_button, &QPushButton::clicked, this, &BigTextForm::choose_font_file);
    connect(place_button, &QPushButton::clicked, this, &BigTextForm::place);
    connect(cancel_button, &QPushButton::clicked, this, &QWidget::close);
    show_lettering();
    text_box->setFocus();
}

// Each box whose text changes refreshes the preview by its own signal, so a move in both
// directions passes briefly through the new column with the old row.
void BigTextForm::set_place(Cell cell) {
    to_column_box->setText(QString::number(cell.x));
    to_row_box->setText(QString::number(cell.y));
}

void BigTextForm::set_look(ScreenLook look) {
    look_ = look;
    show_preview();
}

// Only an open window follows the session; on opening it shows the screen
// as it is now.
void BigTextForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event also comes when a minimised window is restored; the connection is then still
    // alive, and this test keeps a second one from being made.
    if (!screen_changes_) {
        screen_changes_ =
            connect(&session_, &ScreenSession::screen_changed, this, &BigTextForm::show_preview);
        show_preview();
    }
}

void BigTextForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised. The window
    // still counts as open then, so it goes on following the session.
    if (!event->spontaneous()) {
        disconnect(screen_changes_);
    }
}

// The keys its controls leave come here: Return and Enter from a box.
void BigTextForm::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget has none of QDialog's handling of Escape and the default button, so both
    // keys are dealt with here.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        place();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BigTextForm::choose_font_file() {
    const std::optional<QString> path = file_dialogs_.ask_open_path(
        this, QStringLiteral("Font file"), folder_,
        {QStringLiteral("Fonts (*.flf *.tdf)"), QStringLiteral("All files (*)")});
    if (!path) {
        return;
    }
    // The folder is remembered before the file is read, so the next dialog opens there even if
    // this file is refused.
    folder_ = QFileInfo(*path).absolutePath();
    const std::optional<std::vector<std::uint8_t>> bytes =
        read_art_file(QFile::encodeName(*path).toStdString());
    if (!bytes) {
        messages_.report_error(QStringLiteral("Couldn't read the font file!"));
        return;
    }
    // The list and fonts_ are left alone until the reading has succeeded, so a bad file keeps the
    // present choice of font.
    FontFileReading read = read_font_file(*bytes);
    if (!read.succeeded()) {
        messages_.report_error(QStringLiteral("Couldn't read the font file! ") +
                               QString::fromStdString(read.why_not()));
        return;
    }
    const QString file_name = QFileInfo(*path).fileName();
    // While the entries are replaced, the list and fonts_ are out of step, and a
    // currentIndexChanged would letter the text with the wrong font. The signals stay blocked to
    // the end of the method, which is why it calls show_lettering() itself.
    const QSignalBlocker quiet(font_list);
    fonts_.resize(1);
    while (font_list->count() > 1) {
        font_list->removeItem(1);
    }
    for (LetteringFont& font : std::move(read).value()) {
        // The name is taken before the font is moved into fonts_. A font named Block from a.tdf is
        // listed as "Block (a.tdf)", a nameless one as "a.tdf".
        const std::string name = font_name(font);
        font_list->addItem(name.empty() ? file_name
                                        : text_of_name(name) + QStringLiteral(" (") + file_name +
                                              QLatin1Char(')'));
        fonts_.push_back(std::move(font));
    }
    font_list->setCurrentIndex(1);
    show_lettering();
}

const LetteringFont& BigTextForm::chosen_font() const {
    // A combo box reports -1 when nothing is selected; the clamp turns that into the built-in
    // font. It relies on fonts_ never being empty.
    const int index = std::clamp(font_list->currentIndex(), 0, static_cast<int>(fonts_.size()) - 1);
    return fonts_[static_cast<std::size_t>(index)];
}

// Both boxes must read as valid, column 0 to 79 and row 0 to 22; one refused box leaves no place
// at all.
std::optional<CellPosition> BigTextForm::chosen_place() const {
    const std::optional<int> column = box_value(to_column_box, screen_width);
    const std::optional<int> row = box_value(to_row_box, screen_height);
    if (!column || !row) {
        return std::nullopt;
    }
    return CellPosition{*column, *row};
}

// The text lettered anew, for a change of text, font, colour or style.
void BigTextForm::show_lettering() {
    const LetteringFont& font = chosen_font();
    // A box the font has no use for is disabled but keeps its text, which counts again once a font
    // that takes it is chosen.
    colour_box->setEnabled(!has_own_colours(font));
    outline_box->setEnabled(has_outline_styles(font));
    const std::optional<int> attribute = box_value(colour_box, attribute_limit);
    const std::optional<int> style = box_value(outline_box, outline_style_count);
    LetteringStyle chosen;
    // A refused box letters with 0, so there is still something to preview; refusals() keeps Place
    // disabled meanwhile if the font uses that box. The cast loses nothing, as the value is below
    // 256.
    chosen.attribute = static_cast<std::uint8_t>(attribute.value_or(0));
    chosen.outline_style = style.value_or(0);
    lettering_ = letter_text(font, text_box->text().toStdU32String(), chosen);
    show_preview();
}

// Why the boxes the font takes are refused, if they are.
QStringList BigTextForm::refusals() const {
    // A box the font ignores is not tested, so a bad number left in a disabled box does not block
    // placing.
    const LetteringFont& font = chosen_font();
    QStringList refusals;
    if (!has_own_colours(font) && !box_value(colour_box, attribute_limit)) {
        refusals.append(QStringLiteral("Colour must be 0 to 255."));
    }
    if (has_outline_styles(font) && !box_value(outline_box, outline_style_count)) {
        refusals.append(QStringLiteral("Outline style must be 0 to 18."));
    }
    if (!chosen_place()) {
        refusals.append(QStringLiteral("To column must be 0 to 79 and To row 0 to 22."));
    }
    return refusals;
}

// The screen with the lettering where the boxes put it, and what the line
// and the note say of it.
void BigTextForm::show_preview() {
    // The refusals are kept apart from the notes because they alone block Place; characters the
    // font lacks are mentioned, but the rest can still be placed.
    const QStringList refused = refusals();
    QStringList notes = refused;
    if (!lettering_.lacking().empty()) {
        notes.append(lacking_text(lettering_.lacking()));
    }
    set_auto_caption(note, notes.join(QLatin1Char(' ')));
    place_button->setEnabled(refused.isEmpty() && !lettering_.empty());
    // With the place refused, the preview falls back to the top left cell; Place is disabled, so
    // the lettering cannot end up there by accident.
    const CellPosition at = chosen_place().value_or(CellPosition{});
    set_auto_caption(size_line, lettering_size_text(lettering_, at));
    preview->show_screen(place_lettering(lettering_, at, session_.screen()).screen, look_,
                         cells_on_screen(lettering_, at));
}

void BigTextForm::place() {
    const std::optional<CellPosition> to = chosen_place();
    // Return calls this directly, past the button, so the button's state is tested here; it covers
    // both refused boxes and empty lettering.
    if (!place_button->isEnabled() || !to) {
        return;
    }
    // The lettering is placed anew on the session's current screen, not copied from the preview.
    session_.replace_screen(place_lettering(lettering_, *to, session_.screen()).screen);
    close();
}

} // namespace tilvern

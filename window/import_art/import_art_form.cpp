/*
 * Runs the import window: any edit of a box leads to check_boxes, which shows refusals, enables
 * Import and moves the outline. An edit of Width goes through read_again_at_width first, which may
 * replace the art and pass it to the picture through show_art. The form and the picture share the
 * art, and the ranges of several boxes depend on it, so the boxes are checked again whenever it
 * changes. The caller gets the choice from placement, which reads the boxes anew.
 */
#include "window/import_art/import_art_form.h"

#include "art_files/art_file_reading.h"
#include "art_files/import_boxes.h"
#include "formats/format_table.h"
#include "window/controls/code_page_437_text.h"
#include "window/controls/controls.h"
#include "window/controls/focus_order.h"
#include "window/import_art/art_picture_view.h"
#include "window/import_art/import_art_layout.h"
#include "window/import_art/import_box_reading.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"

#include <cassert>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

namespace tilvern {
namespace {

// The box takes its label's text as accessible name, so a screen reader announces the two
// together.
QLineEdit* make_import_box(QWidget* form, const char* name, const char* label_name) {
    QLineEdit* box = make_box(form, import_art_control(name));
    const QLabel* label = make_label(form, import_art_control(label_name));
    box->setAccessibleName(label->text());
    return box;
}

QLabel* make_why_label(QWidget* form, const char* name) {
    return make_label(form, import_art_control(name));
}

QScrollArea* make_picture_area(QWidget* form) {
    const ControlLayout& layout = import_art_control("picture_area");
    auto* area = new QScrollArea(form);
    area->setObjectName(text_of(layout.name));
    area->setGeometry(place_of(layout));
    area->setAccessibleName(QStringLiteral("Art"));
    return area;
}

QString quoted_field(const QString& name, const std::string& bytes) {
    return name + QStringLiteral(" \u201C") + code_page_437_text(bytes) + QStringLiteral("\u201D");
}

std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

// The box's number, its refusal shown beside it.
std::optional<int> checked(const QLineEdit* box, QLabel* why, BoxRange range) {
    const std::optional<int> value = read_import_box(text_of(box), range);
    set_auto_caption(why, value ? QString() : QString::fromStdString(refusal_text(range)));
    return value;
}

} // namespace

// Empty SAUCE fields are left out: art of 80 x 25 cells with only a group "abc" gives its format's
// caption, then ", 80 x 25 cells, group “abc”". The sizes are filled in before the caption is
// joined on, so a percent sign in the caption could not be taken for a placeholder.
QString art_description(const Art& art) {
    QStringList parts{text_of(format_caption(art.format())) +
                      QStringLiteral(", %1 x %2 cells").arg(art.width()).arg(art.height())};
    if (const std::optional<SauceInfo>& sauce = art.sauce()) {
        if (!sauce->title.empty()) {
            parts.append(quoted_field(QStringLiteral("title"), sauce->title));
        }
        if (!sauce->author.empty()) {
            parts.append(quoted_field(QStringLiteral("author"), sauce->author));
        }
        if (!sauce->group.empty()) {
            parts.append(quoted_field(QStringLiteral("group"), sauce->group));
        }
    }
    return parts.join(QStringLiteral(", "));
}

// The controls are made in the order the header declares them, each a child of the form except the
// picture. The art is moved into art_, so the body must read art_ and not the emptied parameter.
ImportArtForm::ImportArtForm(QWidget* parent, std::vector<std::uint8_t> file, Art art)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      picture_area(make_picture_area(this)), picture(new ArtPictureView),
      art_label(make_label(this, import_art_control("art_label"))),
      from_column_box(make_import_box(this, "from_column_box", "from_column_label")),
      from_row_box(make_import_box(this, "from_row_box", "from_row_label")),
      to_column_box(make_import_box(this, "to_column_box", "to_column_label")),
      to_row_box(make_import_box(this, "to_row_box", "to_row_label")),
      width_box(make_import_box(this, "width_box", "width_label")),
      columns_box(make_import_box(this, "columns_box", "columns_label")),
      rows_box(make_import_box(this, "rows_box", "rows_label")),
      from_column_why(make_why_label(this, "from_column_why")),
      from_row_why(make_why_label(this, "from_row_why")),
      to_column_why(make_why_label(this, "to_column_why")),
      to_row_why(make_why_label(this, "to_row_why")), width_why(make_why_label(this, "width_why")),
      columns_why(make_why_label(this, "columns_why")), rows_why(make_why_label(this, "rows_why")),
      import_button(make_button(this, import_art_control("import_button"))),
      cancel_button(make_button(this, import_art_control("cancel_button"))), file_(std::move(file)),
      art_(std::make_shared<const Art>(std::move(art))) {
    setObjectName(QStringLiteral("import_art_form"));
    setWindowTitle(QStringLiteral("Tilvern - import art"));
    // Over a window it shows that window's icon. Each icon drawn afresh
    // would leave its pictures at every size the window system asks for in
    // the toolkit's pixmap cache, some 16 KiB an import.
    if (parent == nullptr) {
        setWindowIcon(tilvern_icon());
    }
    setFont(dialog_font());
    setFixedSize(import_art_client_size);
    setModal(true);
    // The scroll area becomes the picture's parent and deletes it, which is why the picture was
    // made without one.
    picture_area->setWidget(picture);
    import_button->setDefault(true);
    for (QLineEdit* box : {from_column_box, from_row_box, to_column_box, to_row_box}) {
        box->setText(QStringLiteral("0"));
    }
    width_box->setText(QString::number(art_->width()));
    columns_box->setText(QString::number(art_->width()));
    rows_box->setText(QString::number(art_->height()));
    // For other formats the box merely shows the art's width, and neither check_boxes nor
    // placement reads it.
    width_box->setEnabled(art_->format() == FileFormat::binary_text);
    set_focus_order(this, import_art_layout);
    // Called before the signals are connected, so the texts set above start no checks of their own
    // and the boxes are checked once, when all are filled.
    show_art();

    for (QLineEdit* box :
         {from_column_box, from_row_box, to_column_box, to_row_box, columns_box, rows_box}) {
        connect(box, &QLineEdit::textChanged, this, &ImportArtForm::check_boxes);
    }
    // Width has its own slot, which ends in check_boxes on either path, so it is not connected to
    // check_boxes as well.
    connect(width_box, &QLineEdit::textChanged, this, &ImportArtForm::read_again_at_width);
    // The button is disabled while a box is refused, so a click on it finds placement with a
    // value.
    connect(import_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    from_column_box->setFocus();
}

// Reads the boxes without touching the labels or the button. The ranges and the rule for Width
// must stay the same as in check_boxes, or Import could be enabled while this returns nothing.
std::optional<ArtPlacement> ImportArtForm::placement() const {
    const std::optional<int> from_column =
        read_import_box(text_of(from_column_box), from_column_range(*art_));
    const std::optional<int> from_row =
        read_import_box(text_of(from_row_box), from_row_range(*art_));
    const std::optional<int> to_column = read_import_box(text_of(to_column_box), to_column_range());
    const std::optional<int> to_row = read_import_box(text_of(to_row_box), to_row_range());
    const std::optional<int> columns = read_import_box(text_of(columns_box), columns_range(*art_));
    const std::optional<int> rows = read_import_box(text_of(rows_box), rows_range(*art_));
    const bool width_read = art_->format() != FileFormat::binary_text ||
                            read_import_box(text_of(width_box), width_range()).has_value();
    if (!from_column || !from_row || !to_column || !to_row || !columns || !rows || !width_read) {
        return std::nullopt;
    }
    return ArtPlacement{{*from_column, *from_row}, {*to_column, *to_row}, {*columns, *rows}};
}

// Columns and Rows that held all of the art go on holding all of it.
void ImportArtForm::read_again_at_width() {
    // This runs at each change of the text, so typing 160 may read the file at 1, 16 and 160 in
    // turn, as far as those are in range. A refused width leaves the last art shown and only has
    // its refusal put up.
    const std::optional<int> width = read_import_box(text_of(width_box), width_range());
    if (width && *width != art_->width()) {
        ArtReading reading = read_format(FileFormat::binary_text, file_, {*width});
        // A width in range is always read.
        assert(reading.succeeded());
        // Compared with the old art, so this must come before art_ is replaced. With art 160
        // columns wide, a Columns box of "160" becomes "80" at width 80, while one of "40" keeps
        // the user's number. The texts are compared, so "0160" does not count as all.
        const bool all_columns = columns_box->text() == QString::number(art_->width());
        const bool all_rows = rows_box->text() == QString::number(art_->height());
        // The picture still shares the old art until show_art hands it the new one. A reference
        // taken earlier from art() must not be used after that.
        art_ = std::make_shared<const Art>(std::move(reading).art());
        // Unblocked, the first setText would run check_boxes with Rows still at its old number and
        // the picture still showing the old art. show_art below checks both boxes by reading their
        // texts, which needs no signals.
        const QSignalBlocker columns_quiet(columns_box);
        const QSignalBlocker rows_quiet(rows_box);
        if (all_columns) {
            columns_box->setText(QString::number(art_->width()));
        }
        if (all_rows) {
            rows_box->setText(QString::number(art_->height()));
        }
        show_art();
        return;
    }
    check_boxes();
}

// The picture comes first: it drops its outline and takes the new size, and check_boxes then sets
// the outline and scrolls to it. In the other order the new outline would be lost.
void ImportArtForm::show_art() {
    picture->show_art(art_);
    set_auto_caption(art_label, art_description(*art_));
    check_boxes();
}

void ImportArtForm::check_boxes() {
    // Each box is checked in a statement of its own, so that all refusals show at once; joined by
    // && in one condition, the checks would stop at the first refused box.
    const std::optional<int> from_column =
        checked(from_column_box, from_column_why, from_column_range(*art_));
    const std::optional<int> from_row = checked(from_row_box, from_row_why, from_row_range(*art_));
    const std::optional<int> to_column = checked(to_column_box, to_column_why, to_column_range());
    const std::optional<int> to_row = checked(to_row_box, to_row_why, to_row_range());
    const std::optional<int> columns = checked(columns_box, columns_why, columns_range(*art_));
    const std::optional<int> rows = checked(rows_box, rows_why, rows_range(*art_));
    const bool width_read = art_->format() != FileFormat::binary_text ||
                            checked(width_box, width_why, width_range()).has_value();
    const bool all_read =
        from_column && from_row && to_column && to_row && columns && rows && width_read;
    import_button->setEnabled(all_read);
    if (!all_read) {
        // Without a number from every box there is no area to outline, and the scroll position
        // stays where it is.
        picture->set_outline(std::nullopt);
        return;
    }
    const ArtArea taken =
        cells_taken(*art_, {*from_column, *from_row}, {*to_column, *to_row}, {*columns, *rows});
    picture->set_outline(taken);
    const QRect outline = ArtPictureView::pixel_rect(taken);
    // Only the area's top left corner is brought into view, with a margin of one cell, as the area
    // itself may be larger than the part seen.
    picture_area->ensureVisible(outline.left(), outline.top(), 8, 16);
}

} // namespace tilvern

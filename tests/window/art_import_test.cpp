// Importing art in the whole-screen window: the open question, the import
// window's line, boxes and outline, the Import as one step that keeps the
// cells the art does not reach, the failures and the cancels.

#include "art_files/import_boxes.h"
#include "formats/ansi_reading.h"
#include "formats/binary_text.h"
#include "formats/sauce.h"
#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "window/import_art/art_picture_view.h"
#include "window/import_art/import_art_form.h"
#include "window/whole_screen/art_commands.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <fcntl.h>
#include <functional>
#include <random>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

// Checks importing at two depths: some tests build the import window directly over a sample file
// and watch its boxes, labels and outline, while others click the button of a whole-screen window
// and compare the session's screen afterwards. In the second kind ImportFixture::import answers
// the open dialog, lets a callback act while the import window is open, and tells whether it
// opened. Small made-up pictures from binary_text give cells whose values follow from their place,
// so expected screens can be computed. The box tests type key by key, so each text on the way to
// the final one is taken in by the window too.
const QString not_imported = QStringLiteral("Couldn't import the art!");

QByteArray art_folder() { return QByteArrayLiteral(TILVERN_ART_FOLDER); }

std::vector<std::uint8_t> bytes_of(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// Knows two readers: a format other than ANSI art is read as binary text, at the width the reader
// chooses by itself, so XBin files must not be passed here.
ArtReading read_file_as(const QByteArray& name, FileFormat format) {
    const std::vector<std::uint8_t> bytes = bytes_of(file_bytes(art_folder() + "/" + name));
    return format == FileFormat::ansi ? read_ansi(bytes) : read_binary_text(bytes);
}

// The import window over the art of a file of tests/formats/art/.
std::unique_ptr<ImportArtForm> import_window_of(const QByteArray& name, FileFormat format) {
    // The window takes the raw bytes beside the art read from them, as binary text is read again
    // from its bytes when the width changes. The result is used without a check, so the file has
    // to be one that can be read.
    const QByteArray bytes = file_bytes(art_folder() + "/" + name);
    return std::make_unique<ImportArtForm>(nullptr, bytes_of(bytes),
                                           read_file_as(name, format).art());
}

// Binary text of width x height cells, cell (x, y) the letter 'a' + x + y
// in attribute 16 y + x + 1.
QByteArray binary_text(int width, int height) {
    // Row by row, character before attribute, with no record at the end, so the window cannot know
    // the width and a test has to type it. Cell (1, 1) is 'c' in 16 + 1 + 1 = 18. In large
    // pictures both values wrap at 256: cell (99, 39) has 97 + 138 = 235 and 724 - 512 = 212.
    QByteArray bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bytes.append(static_cast<char>('a' + x + y));
            bytes.append(static_cast<char>(16 * y + x + 1));
        }
    }
    return bytes;
}

// A main window whose file dialogs the test answers, with its whole-screen
// window open.
struct ImportFixture : FormFixture {
    ImportFixture() {
        // Made in the body, once the dialogs member exists. The screen is left as FormFixture
        // provides it, code 111 ('o') in attribute 42 throughout, which the tests below count on
        // for untouched cells.
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
    }

    // Returns the full path so that the call can be handed straight to import.
    QByteArray write_art(const QByteArray& name, const QByteArray& bytes) const {
        const QByteArray path = folder_bytes() + "/" + name;
        write_file_bytes(path, bytes);
        return path;
    }

    // Clicks "Import art..." with the file path as the open dialog's answer
    // (nothing: the user cancels), and while the import window is open lets
    // `use` act in it. True when the import window opened.
    bool import(const std::optional<QByteArray>& path,
                const std::function<void(ImportArtForm&)>& use) {
        dialogs.open_answer =
            path ? std::optional<QString>(QFile::decodeName(*path)) : std::nullopt;
        // Has to come before the click, which does not return while the import window is open;
        // `use` runs during that time.
        const std::shared_ptr<bool> opened = answer_next_modal<ImportArtForm>(view, use);
        QTest::mouseClick(view->import_art_button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return *opened;
    }

    AnsweringFileDialogs dialogs;
    WholeScreenForm* view = nullptr;
};

void click_import(ImportArtForm& window) {
    QTest::mouseClick(window.import_button, Qt::LeftButton);
}

// Replaces the text as a user would, with one change for each key: "80" passes through "8". A test
// that must avoid the texts on the way uses setText.
void type_into(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    // With no keys to type, the selected text would stay, so a Backspace deletes it.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    }
}

} // namespace

// Tests of the window alone need no fixture. Those that look at the session make a fresh one, so
// that step counts start from 0 and messages from none.
class ArtImportTest : public QObject {
    Q_OBJECT

  private slots:
    void button_sits_in_the_export_row() {
        ImportFixture fixture;
        QCOMPARE(fixture.view->import_art_button->text(), QStringLiteral("Import art..."));
        QCOMPARE(fixture.view->import_art_button->geometry(), QRect(478, 384, 81, 25));
        QCOMPARE(fixture.view->import_art_button->toolTip(),
                 QStringLiteral("Bring in ANSI art, binary text or XBin."));
        QCOMPARE(fixture.view->import_art_button->objectName(),
                 QStringLiteral("import_art_button"));
        // The three controls share the row with 8 pixels between them: this one ends at 8 + 373 =
        // 381, export runs from 389 to 470 and import starts at 478.
        QCOMPARE(fixture.view->pc_text_check->geometry(), QRect(8, 384, 373, 25));
    }

    void asks_for_the_file_with_the_art_filters() {
        ImportFixture fixture;
        // No path means that the open dialog is cancelled, so the callback must not run and import
        // returns false.
        QVERIFY(!fixture.import(std::nullopt, [](ImportArtForm&) {}));
        QCOMPARE(fixture.dialogs.asked.size(), 1);
        const FileQuestion& question = fixture.dialogs.asked.constFirst();
        QCOMPARE(question.parent.data(), fixture.view);
        QCOMPARE(question.title, QStringLiteral("Import art"));
        QCOMPARE(
            question.filters,
            (QStringList{QStringLiteral("Text-mode art (*.ans *.asc *.diz *.nfo *.txt *.bin *.xb)"),
                         QStringLiteral("All files (*)")}));
        // Cancelled, nothing happens.
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(fixture.session.step_count(), 0);
        QVERIFY(!fixture.session.changed());
    }

    void window_names_the_art() {
        const std::unique_ptr<ImportArtForm> sauced =
            import_window_of("sauce_width.ans", FileFormat::ansi);
        QCOMPARE(sauced->windowTitle(), QStringLiteral("Tilvern - import art"));
        const Art& art = sauced->art();
        QCOMPARE(art.width(), 40);
        // The height is taken from the art, as the test relies only on the sample being 40 wide
        // and having a title but no author or group.
        QCOMPARE(sauced->art_label->text(),
                 QStringLiteral("ANSI art, 40 x %1 cells, title \u201CForty columns\u201D")
                     .arg(art.height()));

        // The byte 9b is the cent sign in code page 437, so the title in the line has to be
        // converted like the art's own characters.
        Art with_all(3, 2, FileFormat::xbin);
        with_all.set_sauce(SauceInfo{"Dawn \x9b", "Someone", "A Group", false, 3, 2});
        QCOMPARE(art_description(with_all),
                 QStringLiteral("XBin, 3 x 2 cells, title \u201CDawn \u00A2\u201D, author "
                                "\u201CSomeone\u201D, group \u201CA Group\u201D"));
        // Empty fields are left out along with their labels. The size is the art's: the record
        // says height 0 here and the line still says 1000.
        Art author_only(160, 1000, FileFormat::binary_text);
        author_only.set_sauce(SauceInfo{"", "Someone", "", false, 160, 0});
        QCOMPARE(art_description(author_only),
                 QStringLiteral("Binary text, 160 x 1000 cells, author \u201CSomeone\u201D"));
    }

    void boxes_are_named_and_start_at_the_corner() {
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("bold.ans", FileFormat::ansi);
        // The accessible names are what tells seven plain number boxes apart for a screen reader,
        // so they are checked box by box.
        const QList<std::pair<QLineEdit*, QString>> boxes = {
            {window->from_column_box, QStringLiteral("From column")},
            {window->from_row_box, QStringLiteral("From row")},
            {window->to_column_box, QStringLiteral("To column")},
            {window->to_row_box, QStringLiteral("To row")},
            {window->width_box, QStringLiteral("Width")},
            {window->columns_box, QStringLiteral("Columns")},
            {window->rows_box, QStringLiteral("Rows")}};
        for (const auto& [box, name] : boxes) {
            QCOMPARE(box->accessibleName(), name);
        }
        for (QLineEdit* box : {window->from_column_box, window->from_row_box, window->to_column_box,
                               window->to_row_box}) {
            QCOMPARE(box->text(), QStringLiteral("0"));
        }
        QCOMPARE(window->width_box->text(), QStringLiteral("80"));
        // All of the art's columns and rows.
        QCOMPARE(window->columns_box->text(), QStringLiteral("80"));
        QCOMPARE(window->rows_box->text(), QString::number(window->art().height()));
        QVERIFY(!window->width_box->isEnabled()); // ANSI art
        QVERIFY(window->import_button->isEnabled());
        QVERIFY(window->import_button->isDefault());
        QCOMPARE(window->cancel_button->text(), QStringLiteral("Cancel"));
        // Where the art is taller than the screen the outline stops at 23 rows, though the Rows
        // box still gives the art's full height.
        QCOMPARE(window->picture->outline(),
                 std::optional(ArtArea{0, 0, 80, std::min(window->art().height(), 23)}));
    }

    // The outline follows the boxes: from the art's cell on, as far as the
    // art and the screen from the target cell both reach.
    void outline_follows_the_boxes() {
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("sauce_width.ans", FileFormat::ansi);
        const int height = window->art().height();
        // The art is 40 wide, so from column 5 there are 35 columns left. The screen has 80
        // columns from its column 0, so here the art sets the limit.
        type_into(window->from_column_box, QStringLiteral("5"));
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 0, 35, height}));
        // Now the screen sets the limit: 80 - 50 = 30 columns, fewer than the art's 35.
        type_into(window->to_column_box, QStringLiteral("50"));
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 0, 30, height}));
        type_into(window->from_row_box, QStringLiteral("2"));
        type_into(window->to_row_box, QStringLiteral("20"));
        // From screen row 20 there is room for 23 - 20 = 3 rows, and the outline starts at the
        // art's row 2.
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 2, 30, 3}));
        QCOMPARE(window->placement()->from.column, 5);
        QCOMPARE(window->placement()->to.row, 20);
        // Its pixels in the picture: 8 x 16 a cell.
        QCOMPARE(ArtPictureView::pixel_rect(*window->picture->outline()), QRect(40, 32, 240, 48));
    }

    void refused_box_disables_import_and_says_why_data() {
        QTest::addColumn<QString>("box_name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        // The From ranges depend on the art, here 40 columns counted from 0, while the To ranges
        // depend on the 80 x 23 screen.
        const QString columns = QStringLiteral("Not a whole number from 0 to 39.");
        const QString screen_columns = QStringLiteral("Not a whole number from 0 to 79.");
        const QString screen_rows = QStringLiteral("Not a whole number from 0 to 22.");
        QTest::newRow("from column past the art") << "from_column_box"
                                                  << "40" << columns;
        QTest::newRow("from column empty") << "from_column_box"
                                           << "" << columns;
        QTest::newRow("from column below 0") << "from_column_box"
                                             << "-1" << columns;
        // The reason is left empty because the upper limit is the sample's height, which is not
        // known here; the test then checks just the start of the message.
        QTest::newRow("from row not a number") << "from_row_box"
                                               << "x" << QString();
        QTest::newRow("to column past the screen") << "to_column_box"
                                                   << "80" << screen_columns;
        // The fraction must be refused as it stands, neither rounded to 80 nor cut down to 79,
        // which would be in range.
        QTest::newRow("to column a fraction rounding out") << "to_column_box"
                                                           << "79.5" << screen_columns;
        QTest::newRow("to row past the screen") << "to_row_box"
                                                << "23" << screen_rows;
        QTest::newRow("to row in words") << "to_row_box"
                                         << "one" << screen_rows;
    }

    void refused_box_disables_import_and_says_why() {
        QFETCH(QString, box_name);
        QFETCH(QString, text);
        QFETCH(QString, why);
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("sauce_width.ans", FileFormat::ansi);
        auto* box = window->findChild<QLineEdit*>(box_name);
        QVERIFY(box != nullptr);
        // The label's object name is the box's with its last four letters exchanged:
        // from_column_box leads to from_column_why.
        auto* why_label = window->findChild<QLabel*>(box_name.chopped(4) + QStringLiteral("_why"));
        QVERIFY(why_label != nullptr);
        QVERIFY(why_label->text().isEmpty());
        type_into(box, text);
        QVERIFY(!window->import_button->isEnabled());
        // A refused box withdraws the placement and the outline as well as the button, so no stale
        // area stays marked in the picture.
        QVERIFY(!window->placement());
        QVERIFY(!window->picture->outline());
        if (why.isEmpty()) {
            QVERIFY(why_label->text().startsWith(QStringLiteral("Not a whole number from 0 to ")));
        } else {
            QCOMPARE(why_label->text(), why);
        }
        // Put right, the box is taken again.
        type_into(box, QStringLiteral("3"));
        // 3 lies within the range of each box tried, so one value serves all the rows.
        QVERIFY(window->import_button->isEnabled());
        QVERIFY(why_label->text().isEmpty());
        QVERIFY(window->picture->outline());
    }

    // Binary text's width is the SAUCE record's, or 80; a new width reads
    // the file again, and the ranges follow.
    void width_reads_binary_text_again() {
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("sauce_width.bin", FileFormat::binary_text);
        const Art& sauced = window->art();
        QVERIFY(window->width_box->isEnabled());
        QCOMPARE(window->width_box->text(), QString::number(sauced.width()));
        // Needed for the next step to mean something: if the record said 80, typing 80 would not
        // show that the file is read again.
        QVERIFY(sauced.width() != 80);
        const std::vector<std::uint8_t> bytes =
            bytes_of(file_bytes(art_folder() + "/sauce_width.bin"));

        type_into(window->width_box, QStringLiteral("80"));
        // Equality with a direct reading of the same bytes shows that the art is laid out anew and
        // not cut or padded from the earlier one.
        QCOMPARE(window->art(), read_binary_text(bytes, 80).art());
        // Just the first 25 characters are compared, as the record's details may follow the size.
        // "Binary text, 80 x " takes 18 of them, so the height is covered.
        QCOMPARE(window->art_label->text().left(25),
                 QStringLiteral("Binary text, 80 x %1 cells").arg(window->art().height()).left(25));
        type_into(window->from_column_box, QStringLiteral("79"));
        QVERIFY(window->import_button->isEnabled());
        // The art shrinks under a From column typed earlier. The 79 must stay in its box and be
        // refused by the new range, 0 to 9, without being touched.
        type_into(window->width_box, QStringLiteral("10"));
        QCOMPARE(window->art().width(), 10);
        QVERIFY(!window->import_button->isEnabled()); // column 79 is past it now
        QCOMPARE(window->from_column_why->text(),
                 QStringLiteral("Not a whole number from 0 to 9."));
        type_into(window->from_column_box, QStringLiteral("9"));
        QVERIFY(window->import_button->isEnabled());
        // Column 9 is the last of 10, so one column is left for the outline.
        QCOMPARE(window->picture->outline(),
                 std::optional(ArtArea{9, 0, 1, std::min(window->art().height(), 23)}));
        QCOMPARE(window->picture->size(),
                 QSize(10 * 8, window->art().height() * 16)); // the picture followed

        // Pasted, so that no width on the way is read.
        for (const QString& refused : {QStringLiteral("0"), QStringLiteral("1025"), QString()}) {
            // The values on either side of 1 to 1024, and an empty box. Typed key by key, 1025
            // would first be read as the widths 1, 10 and 102.
            window->width_box->setText(refused);
            QVERIFY(!window->import_button->isEnabled());
            QCOMPARE(window->width_why->text(),
                     QStringLiteral("Not a whole number from 1 to 1024."));
            QCOMPARE(window->art().width(), 10); // the last width read stays
        }
    }

    // Columns and Rows take a piece of the art: the outline and the
    // placement follow them, and a refused one disables Import.
    void columns_and_rows_take_a_piece_of_the_art() {
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("sauce_width.ans", FileFormat::ansi);
        const int height = window->art().height();
        // The steps below take two rows from row 1 on, which needs an art of at least three rows.
        QVERIFY(height >= 3);
        type_into(window->from_column_box, QStringLiteral("5"));
        type_into(window->columns_box, QStringLiteral("12"));
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 0, 12, height}));
        type_into(window->rows_box, QStringLiteral("2"));
        type_into(window->from_row_box, QStringLiteral("1"));
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 1, 12, 2}));
        // The placement carries the numbers typed as an upper limit; cutting them to what the art
        // and the screen have left is done for the outline.
        QCOMPARE(window->placement()->most.columns, 12);
        QCOMPARE(window->placement()->most.rows, 2);
        // More than the art has from there: as far as it reaches.
        type_into(window->columns_box, QStringLiteral("40"));
        // 40 is allowed, being the art's whole width, though from column 5 only 35 columns remain.
        // The range of Columns does not depend on From column.
        QCOMPARE(window->picture->outline(), std::optional(ArtArea{5, 1, 35, 2}));
        // The nearest values outside the range of 1 to 40. Unlike the From boxes, these count
        // cells and so start at 1.
        for (const QString& refused : {QStringLiteral("0"), QStringLiteral("41")}) {
            type_into(window->columns_box, refused);
            QVERIFY(!window->import_button->isEnabled());
            QCOMPARE(window->columns_why->text(),
                     QStringLiteral("Not a whole number from 1 to 40."));
        }
        type_into(window->columns_box, QStringLiteral("3"));
        // One row more than the art has; Columns is back in range by then, so the refusal can come
        // from Rows alone.
        type_into(window->rows_box, QString::number(height + 1));
        QVERIFY(!window->placement());
        QCOMPARE(window->rows_why->text(),
                 QStringLiteral("Not a whole number from 1 to %1.").arg(height));
    }

    // Binary text read again at another width: Columns and Rows that held
    // all of the art hold all of it again; a number typed stays.
    void columns_and_rows_follow_a_new_width_while_they_hold_all() {
        const std::unique_ptr<ImportArtForm> window =
            import_window_of("sauce_width.bin", FileFormat::binary_text);
        type_into(window->width_box, QStringLiteral("10"));
        QCOMPARE(window->columns_box->text(), QStringLiteral("10"));
        QCOMPARE(window->rows_box->text(), QString::number(window->art().height()));
        type_into(window->columns_box, QStringLiteral("4"));
        // Typing 20 passes through a width of 2, where 4 columns are too many. The 4 must outlast
        // that moment and be good again at 20, while Rows, never typed in, goes on following the
        // height.
        type_into(window->width_box, QStringLiteral("20"));
        QCOMPARE(window->columns_box->text(), QStringLiteral("4"));
        QCOMPARE(window->rows_box->text(), QString::number(window->art().height()));
        QVERIFY(window->import_button->isEnabled());
    }

    // Only the cells taken change: of the art's 5 x 4, 2 x 2 from (1, 1).
    void import_of_a_piece_changes_only_the_cells_taken() {
        ImportFixture fixture;
        const ScreenSnapshot before = fixture.session.screen();
        const QByteArray path = fixture.write_art("piece.bin", binary_text(5, 4));
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            // The file's 20 cells form four rows only at a width of 5, so the width is set before
            // the rows and columns that depend on it.
            type_into(window.width_box, QStringLiteral("5"));
            type_into(window.from_column_box, QStringLiteral("1"));
            type_into(window.from_row_box, QStringLiteral("1"));
            type_into(window.columns_box, QStringLiteral("2"));
            type_into(window.rows_box, QStringLiteral("2"));
            type_into(window.to_column_box, QStringLiteral("30"));
            type_into(window.to_row_box, QStringLiteral("10"));
            click_import(window);
        }));
        QCOMPARE(fixture.session.step_count(), 1);
        ScreenSnapshot expected = before;
        for (int y = 1; y < 3; ++y) {
            for (int x = 1; x < 3; ++x) {
                // Art cell (1, 1) lands on screen cell (30, 10), hence the offsets 29 and 9. The
                // last one, (2, 2), goes to (31, 11) as 'e' with attribute 32 + 2 + 1 = 35.
                expected.screen_chr(29 + x, 9 + y) = static_cast<std::uint8_t>('a' + x + y);
                expected.screen_clr(29 + x, 9 + y) = static_cast<std::uint8_t>(16 * y + x + 1);
            }
        }
        // The whole screen is compared, so a cell changed outside the 2 x 2 piece fails the test
        // as well.
        QCOMPARE(fixture.session.screen(), expected);
    }

    // The art's cells from (1, 0) go to (10, 5) on; the cells past the
    // art's 3 x 2 keep what they hold. One step, unsaved, no message, and
    // every view follows.
    void import_is_one_step_that_keeps_the_cells_unreached() {
        ImportFixture fixture;
        const ScreenSnapshot before = fixture.session.screen();
        const QByteArray path = fixture.write_art("small.bin", binary_text(3, 2));
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            type_into(window.width_box, QStringLiteral("3"));
            type_into(window.from_column_box, QStringLiteral("1"));
            type_into(window.to_column_box, QStringLiteral("10"));
            type_into(window.to_row_box, QStringLiteral("5"));
            click_import(window);
        }));
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(fixture.session.step_count(), 1);
        QVERIFY(fixture.session.changed());
        ScreenSnapshot expected = before;
        for (int y = 0; y < 2; ++y) {
            for (int x = 1; x < 3; ++x) {
                // Column 1 of the art goes to screen column 10, so x is shifted by 9; column 0 is
                // not taken, and the loop starts at 1.
                expected.screen_chr(9 + x, 5 + y) = static_cast<std::uint8_t>('a' + x + y);
                expected.screen_clr(9 + x, 5 + y) = static_cast<std::uint8_t>(16 * y + x + 1);
            }
        }
        QCOMPARE(fixture.session.screen(), expected);
        // The grid's text from column 9 on: an untouched 'o', then art cells (1, 0) and (2, 0),
        // 'b' and 'c', then an 'o' past the art's edge. One row down the letters are one further
        // on.
        QCOMPARE(fixture.view->grid->row_text(5).mid(9, 4), QStringLiteral("obco"));
        QCOMPARE(fixture.view->grid->row_text(6).mid(9, 4), QStringLiteral("ocdo"));

        QVERIFY(fixture.session.undo());
        QCOMPARE(fixture.session.screen(), before);
        // Undoing the one step brings back the saved state, so the session has to count as
        // unchanged again.
        QVERIFY(!fixture.session.changed());
        QVERIFY(fixture.session.redo());
        QCOMPARE(fixture.session.screen(), expected);
    }

    // Art larger than the screen fills all of it, clipped, from the cell
    // asked for.
    void import_clips_to_the_screen() {
        ImportFixture fixture;
        const QByteArray path = fixture.write_art("large.bin", binary_text(100, 40));
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            type_into(window.width_box, QStringLiteral("100"));
            type_into(window.from_column_box, QStringLiteral("20"));
            type_into(window.from_row_box, QStringLiteral("17"));
            // 100 - 20 = 80 columns and 40 - 17 = 23 rows remain, so the piece fits the screen
            // exactly and its last cell is the art's last cell.
            QCOMPARE(window.picture->outline(), std::optional(ArtArea{20, 17, 80, 23}));
            click_import(window);
        }));
        QCOMPARE(fixture.session.state().screen_chr(0, 0),
                 static_cast<std::uint8_t>('a' + 20 + 17));
        // Screen cell (79, 22) shows art cell (99, 39). The casts wrap as those in binary_text do:
        // the code is 97 + 138 = 235, and the attribute checked next is 724 - 512 = 212.
        QCOMPARE(fixture.session.state().screen_chr(79, 22),
                 static_cast<std::uint8_t>('a' + 99 + 39));
        QCOMPARE(fixture.session.state().screen_clr(79, 22),
                 static_cast<std::uint8_t>(16 * 39 + 99 + 1));
    }

    void real_ansi_art_goes_to_its_row() {
        ImportFixture fixture;
        const QByteArray path = art_folder() + "/bold.ans";
        // The same file is read a second time by the library to have something to compare the
        // screen with.
        const Art art = read_file_as("bold.ans", FileFormat::ansi).art();
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            type_into(window.to_row_box, QStringLiteral("4"));
            click_import(window);
        }));
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 80; ++x) {
                // Screen row 4 shows art row 0. Rows above it, rows below the art's end and
                // columns to its right keep the fixture's 111 in attribute 42.
                const bool reached = y >= 4 && y - 4 < art.height() && x < art.width();
                const std::uint8_t chr = reached ? art.at(x, y - 4).character : 111;
                const std::uint8_t clr = reached ? art.at(x, y - 4).attribute : 42;
                QCOMPARE(fixture.session.state().screen_chr(x, y), chr);
                QCOMPARE(fixture.session.state().screen_clr(x, y), clr);
            }
        }
    }

    void cancel_in_the_window_changes_nothing_data() {
        QTest::addColumn<bool>("by_escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void cancel_in_the_window_changes_nothing() {
        QFETCH(bool, by_escape);
        ImportFixture fixture;
        const ScreenSnapshot before = fixture.session.screen();
        bool closed = false;
        QVERIFY(
            fixture.import(art_folder() + "/bold.ans", [by_escape, &closed](ImportArtForm& window) {
                if (by_escape) {
                    // The key goes to a box and not to the window, as it would for a user who is
                    // typing, and must still close the window.
                    QTest::keyClick(window.from_column_box, Qt::Key_Escape);
                } else {
                    QTest::mouseClick(window.cancel_button, Qt::LeftButton);
                }
                // Noted inside the callback, where the window is known to exist; after import has
                // returned it may be gone.
                closed = !window.isVisible();
            }));
        QVERIFY(closed);
        QCOMPARE(fixture.session.screen(), before);
        QCOMPARE(fixture.session.step_count(), 0);
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void unreadable_file_is_an_error_data() {
        // Each name is that of a file or folder which the test creates, except missing.ans, which
        // must not exist.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("missing") << QByteArray("missing.ans");
        QTest::newRow("a folder") << QByteArray("folder.ans");
        QTest::newRow("larger than 64 MiB") << QByteArray("huge.bin");
        QTest::newRow("an XBin without its header") << QByteArray("broken.xb");
        QTest::newRow("an XBin of no width") << QByteArray("zero.xb");
    }

    void unreadable_file_is_an_error() {
        QFETCH(QByteArray, name);
        ImportFixture fixture;
        QDir(fixture.folder()).mkdir(QStringLiteral("folder.ans"));
        // The mark's last letter is wrong; the rest is an ordinary header for 80 x 25 cells.
        fixture.write_art("broken.xb", QByteArrayLiteral("XBIM\x1a\x50\x00\x19\x00\x10\x00"));
        // The mark is right but the width is 0. The length of 11 is given because the header
        // contains zero bytes, at which a plain C string would end.
        fixture.write_art("zero.xb", QByteArray("XBIN\x1a\x00\x00\x19\x00\x10\x00", 11));
        const QByteArray huge = fixture.folder_bytes() + "/huge.bin";
        const int file = ::open(huge.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(file >= 0);
        // Stretches the empty file to 67,108,864 + 1 bytes, one past the limit, without writing
        // that much data.
        QCOMPARE(::ftruncate(file, (off_t{64} << 20) + 1), 0);
        ::close(file);
        const ScreenSnapshot before = fixture.session.screen();

        // The failure must come before the import window: false means that it did not open, and
        // the one message is the error.
        QVERIFY(!fixture.import(fixture.folder_bytes() + "/" + name, [](ImportArtForm&) {}));
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::error, not_imported, MessageButtons::ok}}));
        QCOMPARE(fixture.session.screen(), before);
        QCOMPARE(fixture.session.step_count(), 0);
    }

    // Whatever the bytes, under whatever name, the window opens or the error
    // says why, and an Import puts the art on the screen.
    void any_bytes_import() {
        // The seed is fixed so that a failure can be met again with the same bytes.
        std::mt19937 random(11);
        std::uniform_int_distribution<int> byte(0, 255);
        for (const QByteArray& name : {QByteArray("noise.ans"), QByteArray("noise.bin"),
                                       QByteArray("noise.xb"), QByteArray("noise.nfo")}) {
            for (int round = 0; round < 4; ++round) {
                // Every other XBin round gets a valid start for 80 x 25 cells, so that the reader
                // goes past the header check. It is 10 bytes long and leaves the eleventh, the
                // flags, to the noise. The rounds between begin with noise.
                QByteArray bytes = name.endsWith(".xb") && round % 2 == 0
                                       ? QByteArray("XBIN\x1a\x50\x00\x19\x00\x10", 10)
                                       : QByteArray();
                for (int i = 0; i < 5000; ++i) {
                    bytes.append(static_cast<char>(byte(random)));
                }
                ImportFixture fixture;
                const bool opened =
                    fixture.import(fixture.write_art(name, bytes), [](ImportArtForm& window) {
                        if (window.import_button->isEnabled()) {
                            click_import(window);
                        }
                    });
                // One step if the window opened and none if it did not. A window that opens with
                // Import disabled therefore fails here, as no step would follow.
                QCOMPARE(fixture.session.step_count(), opened ? 1 : 0);
                // The window and the message exclude each other: noise must lead to exactly one of
                // them.
                QCOMPARE(fixture.messages.shown.size(), opened ? 0 : 1);
            }
        }
    }

    // An icon drawn afresh for every import window would leave its pictures
    // in the toolkit's pixmap cache each time it is shown.
    void import_window_shows_the_windows_icon() {
        ImportFixture fixture;
        const QByteArray path = fixture.write_art("small.bin", binary_text(3, 2));
        for (int shown = 0; shown < 2; ++shown) {
            QVERIFY(fixture.import(path, [&fixture](ImportArtForm& window) {
                QVERIFY(!window.windowIcon().isNull());
                // Equal cache keys mean that both windows share the same icon. Opening the window
                // twice shows that the second one gets it too.
                QCOMPARE(window.windowIcon().cacheKey(), fixture.form->windowIcon().cacheKey());
            }));
        }
    }

    // 3.9 KB of art that clears itself and writes at its lowest row, again
    // and again, as wide as art may be: the window opens on what is left,
    // the last row's one letter.
    void art_that_clears_itself_and_writes_far_down_imports() {
        std::vector<std::uint8_t> bytes;
        // Clear the screen, go to row 8192, write one x: 12 bytes.
        const std::string repeat = "\x1b[2J\x1b[8192Hx";
        for (int i = 0; i < 315; ++i) {
            bytes.insert(bytes.end(), repeat.begin(), repeat.end());
        }
        // The record is what makes the art 1024 wide, since the codes before it say nothing of a
        // width.
        append_sauce_trailer(bytes, {.data_type = SauceDataType::character,
                                     .file_type = sauce_ansi_file_type,
                                     .width = 1024,
                                     .height = 8192,
                                     .date = {2024, 5, 17}});
        // 315 x 12 = 3780 bytes of art and 129 for the trailer, a 128-byte record and the byte
        // before it. The picture has 1024 x 8192 = 8,388,608 cells, so blanking them singly at
        // each of the 315 clears would take billions of writes.
        QCOMPARE(bytes.size(), std::size_t{3909});
        ImportFixture fixture;
        const QByteArray path =
            fixture.write_art("far.ans", QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size())));
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            QCOMPARE(window.art_label->text(), QStringLiteral("ANSI art, 1024 x 8192 cells"));
            // The cursor code counts rows from 1 and the box from 0, so row 8192 is 8191 here.
            type_into(window.from_row_box, QStringLiteral("8191"));
            click_import(window);
        }));
        QCOMPARE(fixture.session.state().screen_chr(0, 0), static_cast<std::uint8_t>('x'));
        // A blank beside the x: the clears left nothing else in the row, and the blank is imported
        // like any other cell.
        QCOMPARE(fixture.session.state().screen_chr(1, 0), static_cast<std::uint8_t>(' '));
        QCOMPARE(fixture.session.step_count(), 1);
    }

    // The window shows 80 x 23 cells at once and scrolls to the cells taken.
    void picture_scrolls_to_the_outline() {
        ImportFixture fixture;
        const QByteArray path = fixture.write_art("tall.bin", binary_text(80, 1000));
        QVERIFY(fixture.import(path, [](ImportArtForm& window) {
            // 80 x 8 = 640 and 1000 x 16 = 16,000 pixels. The part in view must be at least a
            // screen's 23 x 16 = 368 high.
            QCOMPARE(window.picture->size(), QSize(640, 16000));
            QVERIFY(window.picture_area->viewport()->width() >= 640);
            QVERIFY(window.picture_area->viewport()->height() >= 368);
            type_into(window.from_row_box, QStringLiteral("900"));
            const int shown_top = window.picture_area->verticalScrollBar()->value();
            // Row 900 starts at pixel 14,400. This line and the next together say that this pixel
            // is in view, wherever in the area the scrolling has put it.
            QVERIFY(shown_top <= 900 * 16);
            QVERIFY(shown_top + window.picture_area->viewport()->height() > 900 * 16);
            click_import(window);
        }));
        // The code wraps here too: 97 + 900 = 997, less 768, is 229.
        QCOMPARE(fixture.session.state().screen_chr(0, 0), static_cast<std::uint8_t>('a' + 900));
    }
};

QTEST_MAIN(ArtImportTest)
#include "art_import_test.moc"

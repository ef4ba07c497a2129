// Exporting the screen as art from the whole-screen window: the save
// question, the format by the filter chosen or the extension typed, the
// art's details written into its record and offered again, the bytes read
// back by the formats library, and the messages.

#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"
#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "window/art_details/art_details_form.h"
#include "window/import_art/import_art_form.h"
#include "window/whole_screen/art_commands.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

// Exports through a real whole-screen window whose dialogs are answered by the test, then judges
// the file left on disk. ExportFixture::export_to sets the answers and clicks the button;
// read_back and details_in then decode the bytes with the formats library, independently of the
// window. The answers have to be in place before the click, because the click itself runs the
// dialogs. Expected pictures come from the session's screen by way of screen_art.
const QString ansi_filter = QStringLiteral("ANSI art (*.ans)");
const QString binary_filter = QStringLiteral("Binary text (*.bin)");
const QString xbin_filter = QStringLiteral("XBin (*.xb)");
const QString terminal_filter = QStringLiteral("Text for a terminal, UTF-8 (*.txt)");

// The readers take unsigned bytes; a char such as 0x82, negative where char is signed, becomes
// 0x82 again here.
std::vector<std::uint8_t> bytes_of(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// A main window with its whole-screen window open and a screen full of varied cells. view points
// at what form->whole_screen() returns and is not owned here.
struct ExportFixture : FormFixture {
    ExportFixture() {
        // The form is made in the constructor's body because it is handed dialogs, a member of
        // this struct that does not exist yet while the base is being built.
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
        // Every code but those ANSI art cannot carry, in every attribute.
        change_screen([](ScreenSnapshot& screen) {
            // The code runs through 0 to 255 again and again, with 65 put in for the five left
            // out: offset 9 and offset 265 both hold 65. As 7 and 256 share no factor, 256 cells
            // in a row take 256 different attributes, for example offset 37 gives 259 % 256 = 3.
            for (int offset = 0; offset < cell_count; ++offset) {
                const auto code = static_cast<std::uint8_t>(offset % 256);
                const bool carried =
                    code != 9 && code != 10 && code != 13 && code != 26 && code != 27;
                screen.screen_chr.bytes()[static_cast<std::size_t>(offset)] = carried ? code : 65;
                screen.screen_clr.bytes()[static_cast<std::size_t>(offset)] =
                    static_cast<std::uint8_t>(offset * 7 % 256);
            }
        });
    }

    // Clicks "Export art..." with the path (and filter) as the save
    // dialog's answer; the details window, where one opens, is answered by
    // answer, by default Save as it is offered. True when one opened.
    bool export_to(const QString& path, const std::optional<QString>& filter = std::nullopt,
                   const std::function<void(ArtDetailsForm&)>& answer = press_save) {
        dialogs.answer = path;
        dialogs.chosen_filter = filter;
        // Arranged before the click, since a modal window would hold the click up until something
        // answers it. The flag is shared between the waiting answer and this method.
        const std::shared_ptr<bool> asked = answer_next_modal<ArtDetailsForm>(view, answer);
        QTest::mouseClick(view->export_art_button, Qt::LeftButton);
        // Gives events still queued by the click their turn before the flag and the results are
        // read.
        QCoreApplication::processEvents();
        return *asked;
    }

    // The details the details window offers at the next export to path.
    ArtDetails details_offered(const QString& path) {
        // The dashes come back if no details window opens, and they equal no details a test
        // expects, so a missing window fails the comparison.
        ArtDetails offered{"-", "-", "-"};
        // The window is cancelled after the look, so that asking writes no file and leaves the
        // remembered details as they were. A test may therefore ask as often as it likes between
        // two exports.
        export_to(path, std::nullopt, [&offered](ArtDetailsForm& window) {
            offered = window.details().value_or(offered);
            window.cancel_button->click();
        });
        return offered;
    }

    // Imports the art file at path, as it is, at the screen's top left.
    void import(const QString& path) {
        dialogs.open_answer = path;
        // The answer is set up before the click here too; the window's boxes stay as they open,
        // which places the art's first cell on the screen's first cell.
        answer_next_modal<ImportArtForm>(
            view, [](ImportArtForm& window) { window.import_button->click(); });
        QTest::mouseClick(view->import_art_button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Static, because it serves as the default argument of export_to, where no object is at hand
    // to call a member on.
    static void press_save(ArtDetailsForm& window) { window.save_button->click(); }

    // Built from the session's state at the time of the call, so a test that changes the screen
    // must call it after the change.
    Art screen_art() const { return art_of_screen(state().screen_chr, state().screen_clr); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }

    AnsweringFileDialogs dialogs;
    WholeScreenForm* view = nullptr;
};

// The details the SAUCE record at the end of the file gives.
ArtDetails details_in(const QString& path) {
    // A file without a record yields the words "no record !" in place of details, so the
    // comparison fails with a readable message instead of reading an empty optional.
    const std::vector<std::uint8_t> file = bytes_of(file_bytes(QFile::encodeName(path)));
    const std::optional<SauceRecord> record = split_sauce(file).record;
    return record ? ArtDetails{record->title, record->author, record->group}
                  : ArtDetails{"no", "record", "!"};
}

// What the exported bytes read as, by the reader of the format.
ArtReading read_back(const QByteArray& bytes, const QString& format) {
    // The format is the short name used in the test data. Whatever is neither bin nor xb is read
    // as ANSI art, so terminal text must be dealt with before this is called.
    const std::vector<std::uint8_t> file = bytes_of(bytes);
    if (format == QLatin1String("bin")) {
        return read_binary_text(file);
    }
    if (format == QLatin1String("xb")) {
        return read_xbin(file);
    }
    return read_ansi(file);
}

} // namespace

// The slots that use a window build their own ExportFixture, so messages, remembered details and
// steps do not carry over from one test to the next.
class ArtExportTest : public QObject {
    Q_OBJECT

  private slots:
    void button_sits_in_the_export_row() {
        ExportFixture fixture;
        QPushButton* button = fixture.view->export_art_button;
        QCOMPARE(button->text(), QStringLiteral("Export art..."));
        QCOMPARE(button->objectName(), QStringLiteral("export_art_button"));
        // The row leaves gaps of 8 pixels: this button ends at 389 + 81 = 470, and the import
        // button starts at 478.
        QCOMPARE(button->geometry(), QRect(389, 384, 81, 25));
        QCOMPARE(button->toolTip(),
                 QStringLiteral(
                     "Save the screen as ANSI art, binary text, XBin or text for a terminal."));
    }

    void asks_where_with_the_four_formats() {
        ExportFixture fixture;
        // An empty answer stands for a user who cancels the save dialog. No answer for a details
        // window is arranged, as none may open after that.
        fixture.dialogs.answer.reset();
        QTest::mouseClick(fixture.view->export_art_button, Qt::LeftButton);
        QCOMPARE(fixture.dialogs.asked.size(), 1);
        const FileQuestion& question = fixture.dialogs.asked.constFirst();
        QCOMPARE(question.parent.data(), fixture.view);
        QCOMPARE(question.title, QStringLiteral("Export art"));
        QCOMPARE(question.suggested_path, QStringLiteral("screen.ans")); // from "screen.bin"
        QCOMPARE(question.filters,
                 (QStringList{ansi_filter, binary_filter, xbin_filter, terminal_filter}));
        // Cancelled: nothing written, nothing said.
        QVERIFY(fixture.messages.shown.isEmpty());
        // The setup file is the fixture's own, so its being alone shows that neither the question
        // nor the cancel created anything.
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files),
                 QStringList{QStringLiteral("tilvstup.txt")});
    }

    void suggests_the_screen_files_name() {
        // The folder and the base name stay and the extension gives way to .ans; a path with no
        // file name, be it empty or ending in a slash, gets "screen".
        QCOMPARE(art_path_for(QStringLiteral("/games/end/SCREEN3.DAT")),
                 QStringLiteral("/games/end/SCREEN3.ans"));
        QCOMPARE(art_path_for(QStringLiteral("screen.bin")), QStringLiteral("screen.ans"));
        QCOMPARE(art_path_for(QStringLiteral("/games/end/")),
                 QStringLiteral("/games/end/screen.ans"));
        QCOMPARE(art_path_for(QString()), QStringLiteral("screen.ans"));
    }

    // The filter chosen decides for a name without an extension of a
    // format (the toolkit's dialog adds the filter's own), and the bytes
    // read back as the screen.
    void writes_the_format_of_the_filter_data() {
        // The format column holds the names read_back tells apart, plus txt, which the test
        // handles itself.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("format");
        QTest::newRow("ANSI art") << ansi_filter << "ans";
        QTest::newRow("binary text") << binary_filter << "bin";
        QTest::newRow("XBin") << xbin_filter << "xb";
        QTest::newRow("text for a terminal") << terminal_filter << "txt";
    }

    void writes_the_format_of_the_filter() {
        QFETCH(QString, filter);
        QFETCH(QString, format);
        ExportFixture fixture;
        // The name "end" has no extension, so the filter alone can decide, and the file is then
        // looked for under exactly that name: nothing was added to it.
        fixture.export_to(fixture.path(QStringLiteral("end")), filter);
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::information, QStringLiteral("Art saved!"),
                                          MessageButtons::ok}}));
        const QByteArray bytes = file_bytes(QFile::encodeName(fixture.path(QStringLiteral("end"))));
        const Art art = fixture.screen_art();
        if (format == QLatin1String("txt")) {
            // Terminal text is compared with what the library makes of the same art, and the test
            // ends here because this format carries no record for the checks below.
            QCOMPARE(bytes.toStdString(), terminal_text(art));
            return;
        }
        const ArtReading back = read_back(bytes, format);
        QVERIFY(back.succeeded());
        QVERIFY(back.art().cells() == art.cells());
        QCOMPARE(back.art().width(), 80);
        QCOMPARE(back.art().height(), 23);
        // With a SAUCE record of today.
        const QByteArray date =
            QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        // The SAUCE record is the last 128 bytes of the file and starts with its mark and version.
        // The date comes after 5 + 2 bytes of those, 35 of title, 20 of author and 20 of group,
        // hence at 82, and is 8 digits long.
        QCOMPARE(bytes.mid(bytes.size() - 128, 7), QByteArrayLiteral("SAUCE00"));
        QCOMPARE(bytes.mid(bytes.size() - 128 + 82, 8), date);
    }

    // The extension typed decides over the filter.
    void writes_the_format_of_the_extension() {
        ExportFixture fixture;
        // The filter says ANSI art and the extension is in capitals, so this shows both that the
        // extension wins and that its case does not matter.
        fixture.export_to(fixture.path(QStringLiteral("end.XB")), ansi_filter);
        const QByteArray bytes =
            file_bytes(QFile::encodeName(fixture.path(QStringLiteral("end.XB"))));
        QVERIFY(bytes.startsWith("XBIN\x1a"));
        QVERIFY(read_xbin(bytes_of(bytes)).art().cells() == fixture.screen_art().cells());
        fixture.export_to(fixture.path(QStringLiteral("end.bin")), terminal_filter);
        QVERIFY(read_binary_text(bytes_of(file_bytes(
                                     QFile::encodeName(fixture.path(QStringLiteral("end.bin"))))))
                    .art()
                    .cells() == fixture.screen_art().cells());
    }

    void codes_ansi_art_cannot_carry_are_counted() {
        ExportFixture fixture;
        fixture.change_screen([](ScreenSnapshot& screen) {
            // The fixture left these five codes out everywhere, so the cells set here are the
            // whole count of 5 in the warning.
            screen.screen_chr(0, 0) = 9;
            screen.screen_chr(1, 0) = 10;
            screen.screen_chr(2, 5) = 13;
            screen.screen_chr(79, 22) = 26;
            screen.screen_chr(40, 11) = 27;
        });
        fixture.export_to(fixture.path(QStringLiteral("end.ans")));
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{
                     {MessageIcon::warning,
                      QStringLiteral("Art saved! 5 cells held codes that ANSI art cannot carry; "
                                     "they were saved as blanks."),
                      MessageButtons::ok}}));
        const ArtReading back = read_ansi(
            bytes_of(file_bytes(QFile::encodeName(fixture.path(QStringLiteral("end.ans"))))));
        QCOMPARE(back.art().at(2, 5).character, std::uint8_t{32});
        // The neighbour keeps its code, so a cell that cannot be carried becomes one blank and the
        // rest of its row does not shift.
        QCOMPARE(back.art().at(3, 5).character, fixture.state().screen_chr(3, 5));
        // The other formats carry every code, and say nothing of it.
        fixture.messages.shown.clear();
        // The same screen goes to binary text, with the messages cleared first so that texts()
        // holds this export's alone.
        fixture.export_to(fixture.path(QStringLiteral("end.bin")));
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Art saved!")});
    }

    void failure_is_reported_and_leaves_no_file() {
        ExportFixture fixture;
        // A folder that already bears the name makes the write fail whatever rights the test runs
        // with; the second export fails because its folder does not exist.
        QDir(fixture.folder()).mkdir(QStringLiteral("taken.ans"));
        fixture.export_to(fixture.path(QStringLiteral("taken.ans")));
        fixture.export_to(fixture.path(QStringLiteral("missing/end.ans")));
        const RecordedMessage failed{MessageIcon::error, QStringLiteral("Couldn't save the art!"),
                                     MessageButtons::ok};
        QCOMPARE(fixture.messages.shown, (QList<RecordedMessage>{failed, failed}));
        // Hidden entries are listed as well, so a temporary file left behind by a failed write
        // would show up.
        QCOMPARE(QDir(fixture.folder())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("taken.ans"), QStringLiteral("tilvstup.txt")}));
        QVERIFY(QDir(fixture.path(QStringLiteral("taken.ans"))).isEmpty());
    }

    // Asked after the file dialog, over the whole-screen window: what is
    // typed goes into the record as code page 437.
    void writes_the_details_given_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ANSI art") << "end.ans";
        QTest::newRow("binary text") << "end.bin";
        QTest::newRow("XBin") << "end.xb";
    }
    void writes_the_details_given() {
        QFETCH(QString, name);
        ExportFixture fixture;
        QWidget* parent = nullptr;
        // The parent is only noted in the lambda and compared outside it: a failed QCOMPARE
        // returns from the function it stands in, which in there would be the lambda and not the
        // test.
        const bool asked =
            fixture.export_to(fixture.path(name), std::nullopt, [&parent](ArtDetailsForm& window) {
                parent = window.parentWidget();
                window.title_box->setText(QStringLiteral("Caf\u00E9 \u2554\u2550\u2557"));
                window.author_box->setText(QStringLiteral("\u263A Me"));
                window.group_box->setText(QStringLiteral("The group"));
                window.save_button->click();
            });
        QVERIFY(asked);
        QCOMPARE(parent, fixture.view);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Art saved!")});
        // The typed characters must have become single bytes: é is 82, the three line pieces are
        // C9 CD BB and the face is 01.
        QCOMPARE(details_in(fixture.path(name)),
                 (ArtDetails{"Caf\x82 \xC9\xCD\xBB", "\x01 Me", "The group"}));
    }

    void cancel_writes_nothing() {
        ExportFixture fixture;
        const bool asked = fixture.export_to(fixture.path(QStringLiteral("end.ans")), std::nullopt,
                                             [](ArtDetailsForm& window) {
                                                 window.title_box->setText(QStringLiteral("Lost"));
                                                 window.cancel_button->click();
                                             });
        QVERIFY(asked);
        QVERIFY(fixture.messages.shown.isEmpty());
        // The details are asked for once the path is known, so this also shows that the file is
        // not created before Save is pressed.
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("end.ans"))));
        // Nor is what was typed offered again.
        QCOMPARE(fixture.details_offered(fixture.path(QStringLiteral("end.ans"))), ArtDetails{});
    }

    // Text for a terminal has no record to hold them.
    void text_for_a_terminal_asks_for_none() {
        ExportFixture fixture;
        // export_to returns false when no details window opened, which is the point here.
        QVERIFY(!fixture.export_to(fixture.path(QStringLiteral("end.txt"))));
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Art saved!")});
    }

    // Blank at first; then those given to the export before, or those of
    // the art imported since, blank where it has no record.
    void offers_the_last_details() {
        ExportFixture fixture;
        QCOMPARE(fixture.details_offered(fixture.path(QStringLiteral("end.ans"))), ArtDetails{});
        // The author and title are typed and the group is left blank, so the next offer must bring
        // back the blank too.
        fixture.export_to(fixture.path(QStringLiteral("end.ans")), std::nullopt,
                          [](ArtDetailsForm& window) {
                              window.title_box->setText(QStringLiteral("First"));
                              window.author_box->setText(QStringLiteral("Me"));
                              window.save_button->click();
                          });
        // Offered for an XBin although given for ANSI art: the details belong to the art, not to
        // one format. Asking cancels, so the details remembered stay the same.
        QCOMPARE(fixture.details_offered(fixture.path(QStringLiteral("end.xb"))),
                 (ArtDetails{"First", "Me", ""}));

        const Art art(4, 2, FileFormat::ansi);
        // The record is written with the library, and its group is a byte above 127, which has to
        // survive the import, the display as é in the box and the way back.
        const std::vector<std::uint8_t> sauced =
            write_ansi(art, {2024, 5, 17}, {"Theirs", "Them", "\x82"}).bytes;
        write_file_bytes(QFile::encodeName(fixture.path(QStringLiteral("sauced.ans"))),
                         QByteArray(reinterpret_cast<const char*>(sauced.data()),
                                    static_cast<qsizetype>(sauced.size())));
        fixture.import(fixture.path(QStringLiteral("sauced.ans")));
        QCOMPARE(fixture.details_offered(fixture.path(QStringLiteral("end.ans"))),
                 (ArtDetails{"Theirs", "Them", "\x82"}));

        // Five letters with no record after them: importing this must clear the details of the art
        // imported before, not leave them standing.
        write_file_bytes(QFile::encodeName(fixture.path(QStringLiteral("plain.ans"))), "plain");
        fixture.import(fixture.path(QStringLiteral("plain.ans")));
        QCOMPARE(fixture.details_offered(fixture.path(QStringLiteral("end.ans"))), ArtDetails{});
    }

    // Exporting neither changes the screen nor saves it.
    void export_is_no_step() {
        ExportFixture fixture;
        // The fixture has already changed the screen, so the count is compared with its value
        // before the export and not with 0.
        const int steps = fixture.session.step_count();
        fixture.export_to(fixture.path(QStringLiteral("end.ans")));
        QCOMPARE(fixture.session.step_count(), steps);
        // Still unsaved: writing art does not count as saving the screen file.
        QVERIFY(fixture.session.changed());
    }
};

QTEST_MAIN(ArtExportTest)
#include "art_export_test.moc"

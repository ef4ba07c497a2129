// Exporting the screen as art from the whole-screen window: the save
// question, the format by the filter chosen or the extension typed, the
// bytes read back by the formats library, and the messages.

#include "formats/ansi_reading.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"
#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "window/whole_screen/art_commands.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

const QString ansi_filter = QStringLiteral("ANSI art (*.ans)");
const QString binary_filter = QStringLiteral("Binary text (*.bin)");
const QString xbin_filter = QStringLiteral("XBin (*.xb)");
const QString terminal_filter = QStringLiteral("Text for a terminal, UTF-8 (*.txt)");

std::vector<std::uint8_t> bytes_of(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

struct ExportFixture : FormFixture {
    ExportFixture() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
        // Every code but those ANSI art cannot carry, in every attribute.
        change_screen([](ScreenSnapshot& screen) {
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
    // dialog's answer.
    void export_to(const QString& path, const std::optional<QString>& filter = std::nullopt) {
        dialogs.answer = path;
        dialogs.chosen_filter = filter;
        QTest::mouseClick(view->export_art_button, Qt::LeftButton);
    }

    Art screen_art() const { return art_of_screen(state().screen_chr, state().screen_clr); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }

    AnsweringFileDialogs dialogs;
    WholeScreenForm* view = nullptr;
};

// What the exported bytes read as, by the reader of the format.
ArtReading read_back(const QByteArray& bytes, const QString& format) {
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

class ArtExportTest : public QObject {
    Q_OBJECT

  private slots:
    void button_sits_in_the_export_row() {
        ExportFixture fixture;
        QPushButton* button = fixture.view->export_art_button;
        QCOMPARE(button->text(), QStringLiteral("Export art..."));
        QCOMPARE(button->objectName(), QStringLiteral("export_art_button"));
        QCOMPARE(button->geometry(), QRect(389, 384, 81, 25));
        QCOMPARE(button->toolTip(),
                 QStringLiteral(
                     "Save the screen as ANSI art, binary text, XBin or text for a terminal."));
    }

    void asks_where_with_the_four_formats() {
        ExportFixture fixture;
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
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files),
                 QStringList{QStringLiteral("tilvstup.txt")});
    }

    void suggests_the_screen_files_name() {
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
        fixture.export_to(fixture.path(QStringLiteral("end")), filter);
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::information, QStringLiteral("Art saved!"),
                                          MessageButtons::ok}}));
        const QByteArray bytes = file_bytes(QFile::encodeName(fixture.path(QStringLiteral("end"))));
        const Art art = fixture.screen_art();
        if (format == QLatin1String("txt")) {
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
        QCOMPARE(bytes.mid(bytes.size() - 128, 7), QByteArrayLiteral("SAUCE00"));
        QCOMPARE(bytes.mid(bytes.size() - 128 + 82, 8), date);
    }

    // The extension typed decides over the filter.
    void writes_the_format_of_the_extension() {
        ExportFixture fixture;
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
        QCOMPARE(back.art().at(3, 5).character, fixture.state().screen_chr(3, 5));
        // The other formats carry every code, and say nothing of it.
        fixture.messages.shown.clear();
        fixture.export_to(fixture.path(QStringLiteral("end.bin")));
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Art saved!")});
    }

    void failure_is_reported_and_leaves_no_file() {
        ExportFixture fixture;
        QDir(fixture.folder()).mkdir(QStringLiteral("taken.ans"));
        fixture.export_to(fixture.path(QStringLiteral("taken.ans")));
        fixture.export_to(fixture.path(QStringLiteral("missing/end.ans")));
        const RecordedMessage failed{MessageIcon::error, QStringLiteral("Couldn't save the art!"),
                                     MessageButtons::ok};
        QCOMPARE(fixture.messages.shown, (QList<RecordedMessage>{failed, failed}));
        QCOMPARE(QDir(fixture.folder())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("taken.ans"), QStringLiteral("tilvstup.txt")}));
        QVERIFY(QDir(fixture.path(QStringLiteral("taken.ans"))).isEmpty());
    }

    // Exporting neither changes the screen nor saves it.
    void export_is_no_step() {
        ExportFixture fixture;
        const int steps = fixture.session.step_count();
        fixture.export_to(fixture.path(QStringLiteral("end.ans")));
        QCOMPARE(fixture.session.step_count(), steps);
        QVERIFY(fixture.session.changed());
    }
};

QTEST_MAIN(ArtExportTest)
#include "art_export_test.moc"

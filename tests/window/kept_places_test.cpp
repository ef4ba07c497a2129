// Windows that keep their place between runs (the whole-screen window, the
// charts, the import window and the big text window), on a 1280 x 1024 screen (the
// offscreen platform's, set by the test's registration): each run a main
// window of its own over the one settings file, which the first run's close
// writes and the next one's opening reads; a place kept off every screen
// left for the first run's; and the whole-screen window's look kept.

#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "support/modal_answer.h"
#include "window/big_text/big_text_form.h"
#include "window/charts/charts_form.h"
#include "window/controls/kept_place.h"
#include "window/import_art/import_art_form.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace tilvern;

namespace {

// The settings file, in a configuration folder the first close makes.
struct SettingsFile {
    QString path() const {
        return QFile::decodeName(folder.path()) + QStringLiteral("/config/tilvern.conf");
    }
    QVariant value(const QString& key) const {
        return QSettings(path(), QSettings::IniFormat).value(key);
    }
    void set_value(const QString& key, const QVariant& value) const {
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    TemporaryFolder folder;
};

// One run of the program: its main window, whose windows keep their
// places in the settings file.
struct Run : FormFixture {
    explicit Run(const SettingsFile& file) : settings(file.path()) {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        form->keep_windows_in(settings);
        form->show();
    }

    WholeScreenForm& whole_screen() {
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        return *form->whole_screen();
    }
    ChartsForm& charts() {
        QTest::mouseClick(whole_screen().charts_button, Qt::LeftButton);
        return *form->whole_screen()->charts();
    }
    BigTextForm& big_text() {
        QTest::mouseClick(whole_screen().big_text_button, Qt::LeftButton);
        return *form->whole_screen()->big_text();
    }
    // The window that name opens, shown.
    QWidget& open(const QString& name) {
        if (name == QLatin1String("charts")) {
            return charts();
        }
        if (name == QLatin1String("big_text")) {
            return big_text();
        }
        return whole_screen();
    }
    // Opens the import window over art of the program folder's, and lets
    // use act in it before it is cancelled. True when it opened.
    bool import(const std::function<void(ImportArtForm&)>& use) {
        const QByteArray art = folder_bytes() + "/art.ans";
        write_file_bytes(art, "art");
        dialogs.open_answer = QFile::decodeName(art);
        const std::shared_ptr<bool> opened = answer_next_modal<ImportArtForm>(form.get(), use);
        QTest::mouseClick(whole_screen().import_art_button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return *opened;
    }

    WindowSettings settings;
    AnsweringFileDialogs dialogs;
};

// Where the window opens on a first run, with nothing kept.
QRect first_place(const QString& name) {
    const SettingsFile nothing_kept;
    Run run(nothing_kept);
    return run.open(name).geometry();
}

} // namespace

class KeptPlacesTest : public QObject {
    Q_OBJECT

  private slots:
    void a_window_opens_where_it_was_closed_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("whole screen") << "whole_screen";
        QTest::newRow("charts") << "charts";
        QTest::newRow("big text") << "big_text";
    }
    void a_window_opens_where_it_was_closed() {
        QFETCH(QString, name);
        const SettingsFile file;
        const QPoint moved(40, 60);
        QVERIFY(first_place(name).topLeft() != moved);
        {
            Run first(file);
            QWidget& window = first.open(name);
            window.move(moved);
            window.close();
            QCOMPARE(file.value(name + QStringLiteral("/place")).toRect(), window.geometry());
        }
        Run second(file);
        QCOMPARE(second.open(name).pos(), moved);
    }

    void the_import_window_opens_where_it_was_closed() {
        const SettingsFile file;
        QPoint moved;
        {
            Run first(file);
            QVERIFY(first.import([&moved](ImportArtForm& window) {
                moved = window.pos() + QPoint(40, -30);
                window.move(moved);
                window.cancel_button->click();
            }));
        }
        QPoint opened;
        Run second(file);
        QVERIFY(second.import([&opened](ImportArtForm& window) { opened = window.pos(); }));
        QCOMPARE(opened, moved);
    }

    // Another monitor, or a smaller screen, than the one it was kept on.
    void a_place_off_every_screen_is_not_used_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("right of the screen") << "whole_screen" << QRect(1400, 100, 656, 474);
        QTest::newRow("over its bottom edge") << "whole_screen" << QRect(300, 700, 656, 474);
        QTest::newRow("above it") << "charts" << QRect(100, -600, 544, 301);
    }
    void a_place_off_every_screen_is_not_used() {
        QFETCH(QString, name);
        QFETCH(QRect, kept);
        const SettingsFile file;
        file.set_value(name + QStringLiteral("/place"), kept);
        Run run(file);
        QCOMPARE(run.open(name).geometry(), first_place(name));
    }

    void the_whole_screen_windows_look_is_kept() {
        const SettingsFile file;
        {
            Run first(file);
            WholeScreenForm& window = first.whole_screen();
            window.pc_text_check->setChecked(true);
            window.blink_check->setChecked(true);
            window.nine_dot_check->setChecked(true);
            window.aspect_check->setChecked(true);
            window.aspect_check->setChecked(false);
        }
        QCOMPARE(file.value(QStringLiteral("whole_screen/pc_text_check")), QVariant(true));
        QCOMPARE(file.value(QStringLiteral("whole_screen/blink_check")), QVariant(true));
        QCOMPARE(file.value(QStringLiteral("whole_screen/nine_dot_check")), QVariant(true));
        QCOMPARE(file.value(QStringLiteral("whole_screen/aspect_check")), QVariant(false));
        {
            Run second(file);
            WholeScreenForm& window = second.whole_screen();
            QVERIFY(window.pc_text_check->isChecked());
            QVERIFY(window.blink_check->isChecked());
            QVERIFY(window.blink_check->isEnabled());
            QVERIFY(window.nine_dot_check->isChecked());
            QVERIFY(!window.aspect_check->isChecked());
            QCOMPARE(window.grid->look(), ScreenLook::pc_text);
            // The window sized for nine-pixel cells.
            QCOMPARE(window.grid->width(), 720);
            QVERIFY(window.blinking());
            window.pc_text_check->setChecked(false);
        }
        Run third(file);
        WholeScreenForm& window = third.whole_screen();
        QVERIFY(!window.pc_text_check->isChecked());
        QVERIFY(window.blink_check->isChecked());
        QVERIFY(!window.blinking());
    }

    // A window that can be resized keeps its size too.
    void a_resizable_window_keeps_its_size() {
        const SettingsFile file;
        const QRect kept(200, 150, 420, 310);
        {
            WindowSettings settings(file.path());
            QWidget window;
            keep_place(&window, QStringLiteral("big_text"), settings, [] {});
            window.setGeometry(kept);
            window.show();
            window.close();
        }
        WindowSettings settings(file.path());
        QWidget window;
        bool placed_as_at_first = false;
        keep_place(&window, QStringLiteral("big_text"), settings,
                   [&placed_as_at_first] { placed_as_at_first = true; });
        window.show();
        QCOMPARE(window.geometry(), kept);
        QVERIFY(!placed_as_at_first);
    }
};

QTEST_MAIN(KeptPlacesTest)
#include "kept_places_test.moc"

// The credits window, shown for real: modal, centred, laid out, and closed by
// its Ok button, after which the main window works as before.

#include "support/form_fixture.h"
#include "window/main_window/credits_form.h"
#include "window/main_window/viewport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tilvern;

class CreditsTest : public QObject {
    Q_OBJECT

  private slots:
    void credits_button_shows_the_window_modally() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const EditorState before = fixture.state();

        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* credits = qobject_cast<CreditsForm*>(QApplication::activeModalWidget());
            QVERIFY(credits != nullptr);
            seen = true;
            QCOMPARE(credits->windowTitle(), QStringLiteral("Tilvern"));
            QCOMPARE(credits->size(), QSize(329, 113));
            QCOMPARE(credits->minimumSize(), credits->maximumSize());
            QVERIFY(credits->isModal());
            QVERIFY(!(credits->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(credits->windowFlags() & Qt::WindowMaximizeButtonHint));
            const QPoint centre = credits->screen()->availableGeometry().center();
            QVERIFY(qAbs(credits->frameGeometry().center().x() - centre.x()) <= 2);
            QCOMPARE(credits->ok_button->geometry(), QRect(240, 80, 81, 25));
            QCOMPARE(credits->ok_button->text(), QStringLiteral("Ok"));
            // While it is open, the main window takes no clicks: one on a tile,
            // sent as the window system would, opens no cell report.
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(204, 144));
            QTest::mouseClick(credits->ok_button, Qt::LeftButton);
        });
        QTest::mouseClick(form.credits_button, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(fixture.messages.shown.isEmpty());
        QVERIFY(fixture.state().screen_chr == before.screen_chr);
    }

    void credits_lines_stand_one_below_the_other_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::newRow("label1") << "label1" << 8;
        QTest::newRow("label2") << "label2" << 24;
        QTest::newRow("label3") << "label3" << 40;
        QTest::newRow("label4") << "label4" << 56;
    }
    void credits_lines_stand_one_below_the_other() {
        QFETCH(QString, name);
        QFETCH(int, top);
        CreditsForm credits;
        auto* label = credits.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->pos(), QPoint(8, top));
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->geometry().right() < credits.width());
    }

    // An icon drawn afresh for every credits window would leave its pictures
    // in the toolkit's pixmap cache each time it is shown.
    void shows_the_main_window_icon() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        for (int shown = 0; shown < 2; ++shown) {
            CreditsForm credits(&form);
            QVERIFY(!credits.windowIcon().isNull());
            QCOMPARE(credits.windowIcon().cacheKey(), form.windowIcon().cacheKey());
        }
    }

    void the_second_line_points_to_the_issue_tracker() {
        CreditsForm credits;
        QVERIFY(credits.label2->text().contains(QStringLiteral("issue tracker")));
    }
};

QTEST_MAIN(CreditsTest)
#include "credits_test.moc"

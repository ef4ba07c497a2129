// The art details window: its boxes filled from the details offered, as
// long as the record's fields, and a character code page 437 lacks refused
// beside its box, which holds Save back until it is gone.

#include "window/art_details/art_details_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

// Drives the details window directly, with no main window behind it, and judges it by its boxes,
// its reason labels, its Save button and what details() returns. The boxes hold Unicode while
// ArtDetails holds code page 437 bytes, so text is converted on its way in and again on its way
// out. As long as one box is refused, Save is disabled and details() is empty.
class ArtDetailsTest : public QObject {
    Q_OBJECT

  private slots:
    void shows_the_details_offered() {
        // In code page 437 the byte 82 is é, C9 CD BB are the double-line pieces ╔═╗, and 01 is
        // the smiling face, so the boxes must show those characters and not the raw bytes.
        const ArtDetailsForm window(nullptr, {"Caf\x82 \xC9\xCD\xBB", "\x01 Me", "Group"});
        QCOMPARE(window.windowTitle(), QStringLiteral("Tilvern - art details"));
        QCOMPARE(window.title_box->text(), QStringLiteral("Caf\u00E9 \u2554\u2550\u2557"));
        QCOMPARE(window.author_box->text(), QStringLiteral("\u263A Me"));
        QCOMPARE(window.group_box->text(), QStringLiteral("Group"));
        QCOMPARE(window.title_box->maxLength(), 35);
        QCOMPARE(window.author_box->maxLength(), 20);
        QCOMPARE(window.group_box->maxLength(), 20);
        QCOMPARE(window.title_box->accessibleName(), QStringLiteral("Title"));
        QCOMPARE(window.author_box->accessibleName(), QStringLiteral("Author"));
        QCOMPARE(window.group_box->accessibleName(), QStringLiteral("Group"));
        QCOMPARE(window.save_button->text(), QStringLiteral("Save"));
        QCOMPARE(window.cancel_button->text(), QStringLiteral("Cancel"));
        QVERIFY(window.save_button->isEnabled());
        // The way back: the same bytes must come out of boxes nobody touched.
        QCOMPARE(window.details(), (ArtDetails{"Caf\x82 \xC9\xCD\xBB", "\x01 Me", "Group"}));
    }

    void refuses_a_character_code_page_437_lacks_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("the euro in the title")
            << 0 << QStringLiteral("5 \u20AC") << "\u201C\u20AC\u201D is not in code page 437";
        QTest::newRow("an A with a grave in the author")
            << 1 << QStringLiteral("\u00C0 la carte")
            << "\u201C\u00C0\u201D is not in code page 437";
        // This character takes two UTF-16 units in a QString, and the reason must quote it whole,
        // not half of it.
        QTest::newRow("a face beyond the faces in the group")
            << 2 << QStringLiteral("\U0001F600")
            << "\u201C\U0001F600\u201D is not in code page 437";
        // Both the tab and the euro are refused, but the reason names just the first.
        QTest::newRow("a tab, the first of two")
            << 0 << QStringLiteral("a\tb\u20AC") << "\u201C\t\u201D is not in code page 437";
    }
    void refuses_a_character_code_page_437_lacks() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, why);
        ArtDetailsForm window(nullptr, {});
        // The box column of the data is an index into these two arrays, so both must keep the
        // order title, author, group.
        QLineEdit* const boxes[] = {window.title_box, window.author_box, window.group_box};
        QLabel* const whys[] = {window.title_why, window.author_why, window.group_why};
        boxes[box]->setText(text);
        for (int other = 0; other < 3; ++other) {
            QCOMPARE(whys[other]->text(), other == box ? why : QString());
        }
        QVERIFY(!window.save_button->isEnabled());
        QCOMPARE(window.details(), std::nullopt);
        // Beside its box, and gone with the character.
        QCOMPARE(whys[box]->y(), boxes[box]->y() + 3);
        QVERIFY(whys[box]->x() > boxes[box]->geometry().right());
        boxes[box]->setText(QStringLiteral("ok"));
        QCOMPARE(whys[box]->text(), QString());
        QVERIFY(window.save_button->isEnabled());
    }

    // Enter presses Save, which takes the boxes as they are.
    void enter_saves() {
        ArtDetailsForm window(nullptr, {});
        // show() returns at once, unlike exec(), so the test can send the keys itself and read
        // result() after Enter.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.title_box, QStringLiteral("The end"));
        QTest::keyClick(window.title_box, Qt::Key_Return);
        QCOMPARE(window.result(), int{QDialog::Accepted});
        QCOMPARE(window.details(), (ArtDetails{"The end", "", ""}));
    }
};

QTEST_MAIN(ArtDetailsTest)
#include "art_details_test.moc"

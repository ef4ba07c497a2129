// The real message seam builds the box the program means: title, icon, text
// and buttons, and a width that shows the title whole.

#include "window/controls/message_seam.h"
#include "window/platform/window_manager_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tilvern;

// Two ways of looking at a box are used here. Some tests take it straight from build_message_box
// and read its properties; the others call show or warn on QtMessageBoxes, which return only once
// the box is answered, so a timer set beforehand acts on the box while the call waits. Each slot
// ending in _data fills the table for the slot of the same name, which QTest then runs once per
// row.
class MessageSeamTest : public QObject {
    Q_OBJECT

  private slots:
    void builds_the_box_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("box_icon");
        QTest::addColumn<QMessageBox::StandardButtons>("box_buttons");
        // A value must have exactly its column's type. A lone QMessageBox::Ok is a StandardButton,
        // so it is wrapped as StandardButtons; Yes | No in the question row already has that type.
        QTest::newRow("information")
            << MessageIcon::information << MessageButtons::ok << QMessageBox::Information
            << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("warning") << MessageIcon::warning << MessageButtons::ok
                                 << QMessageBox::Warning
                                 << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("error") << MessageIcon::error << MessageButtons::ok << QMessageBox::Critical
                               << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("question") << MessageIcon::question << MessageButtons::yes_no
                                  << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No);
    }
    void builds_the_box() {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(QMessageBox::Icon, box_icon);
        QFETCH(QMessageBox::StandardButtons, box_buttons);
        const auto box = build_message_box(nullptr, icon, QStringLiteral("Stuff & more"), buttons);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tilvern"));
        QCOMPARE(box->icon(), box_icon);
        QCOMPARE(box->text(), QStringLiteral("Stuff & more"));
        // Plain text keeps a message that looks like markup from being drawn as rich text.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->standardButtons(), box_buttons);
    }

    // The shortest boxes are as wide as the title bar needs, and the longer
    // ones as their text needs; their icons, texts and buttons as they were.
    void is_as_wide_as_its_title_needs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageIcon>("icon");
        QTest::newRow("art saved") << "Art saved!" << MessageIcon::information;
        QTest::newRow("picture saved") << "Picture saved!" << MessageIcon::information;
        QTest::newRow("stuff saved") << "Stuff saved!" << MessageIcon::information;
        QTest::newRow("a long question")
            << "The screen has changes that were not saved. Close all the same?"
            << MessageIcon::question;
    }
    void is_as_wide_as_its_title_needs() {
        QFETCH(QString, text);
        QFETCH(MessageIcon, icon);
        const auto box = build_message_box(nullptr, icon, text, MessageButtons::ok);
        // show() returns at once, unlike the modal calls below. The width is read only after the
        // window is exposed, when the layout has settled it.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const int needed = title_bar_width(box.get(), QStringLiteral("Tilvern"));
        QVERIFY2(box->width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
        const QFontMetrics metrics(box->font());
        // A lower bound only: the text on one line, without the icon and margins beside it. The
        // long question is the row that leans on this check, the short ones on the title's.
        QVERIFY(box->width() >= metrics.horizontalAdvance(text));
        QCOMPARE(box->windowTitle(), QStringLiteral("Tilvern"));
        QCOMPARE(box->text(), text);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->close();
    }

    // Yes is the default unless the buttons name No, which then has the focus.
    void names_the_default_button_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("default_button");
        // NoButton stands for a box on which no default was set.
        QTest::newRow("yes_no") << MessageButtons::yes_no << QMessageBox::NoButton;
        QTest::newRow("yes_no_default_no") << MessageButtons::yes_no_default_no << QMessageBox::No;
    }
    void names_the_default_button() {
        QFETCH(MessageButtons, buttons);
        QFETCH(QMessageBox::StandardButton, default_button);
        const auto box =
            build_message_box(nullptr, MessageIcon::question, QStringLiteral("Sure?"), buttons);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // In the yes_no row both sides are null: defaultButton() has nothing to give, and
        // button(NoButton) finds no button. The cast brings the two sides to one pointer type.
        QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(default_button));
    }

    // Enter and Escape both answer No where No is the default.
    void keys_answer_the_default_no_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<MessageAnswer>("answer");
        // Qt tells the main Enter key, Key_Return, from the keypad's, Key_Enter, so each has a
        // row.
        QTest::newRow("Enter") << int(Qt::Key_Return) << MessageAnswer::no;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << MessageAnswer::no;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << MessageAnswer::no;
        // The letter picks its own button although No has the focus, so the answer is not simply
        // the default's.
        QTest::newRow("Y") << int(Qt::Key_Y) << MessageAnswer::yes;
    }
    void keys_answer_the_default_no() {
        QFETCH(int, key);
        QFETCH(MessageAnswer, answer);
        QString focused;
        // Queued before show() is called, since show() blocks; the zero timer fires in the event
        // loop that runs while the box is open. The captured locals outlive that call, so
        // references are enough.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // Read before the key is sent, because the key closes the box. With no button in focus
            // the string stays empty and the comparison with "&No" fails.
            auto* button = qobject_cast<QAbstractButton*>(box->focusWidget());
            focused = button != nullptr ? button->text() : QString();
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        QtMessageBoxes messages;
        QCOMPARE(messages.show(MessageIcon::question, QStringLiteral("Sure?"),
                               MessageButtons::yes_no_default_no),
                 answer);
        QCOMPARE(focused, QStringLiteral("&No"));
    }

    void shows_line_breaks_as_lines() {
        // The pair \r\n must come out as a single \n, with no stray \r left in the text.
        const auto box = build_message_box(nullptr, MessageIcon::information,
                                           QStringLiteral("x = 1\r\ny = 2"), MessageButtons::ok);
        QCOMPARE(box->text(), QStringLiteral("x = 1\ny = 2"));
    }

    void returns_the_button_pressed_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("pressed");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("ok") << MessageButtons::ok << QMessageBox::Ok << MessageAnswer::ok;
        QTest::newRow("yes") << MessageButtons::yes_no << QMessageBox::Yes << MessageAnswer::yes;
        QTest::newRow("no") << MessageButtons::yes_no << QMessageBox::No << MessageAnswer::no;
        // Pressing the button that is not the default shows that the answer follows the click.
        QTest::newRow("yes where no is the default")
            << MessageButtons::yes_no_default_no << QMessageBox::Yes << MessageAnswer::yes;
    }
    void returns_the_button_pressed() {
        QFETCH(MessageButtons, buttons);
        QFETCH(QMessageBox::StandardButton, pressed);
        QFETCH(MessageAnswer, answer);
        // Title and modality are copied out while the box is up, to be compared after show()
        // returns. NonModal as the starting value makes the last check fail if the timer never
        // recorded anything.
        QString seen_title;
        Qt::WindowModality seen_modality = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seen_title = box->windowTitle();
            seen_modality = box->windowModality();
            box->button(pressed)->click();
        });
        QtMessageBoxes messages;
        QCOMPARE(messages.show(MessageIcon::question, QStringLiteral("Sure?"), buttons), answer);
        QCOMPARE(seen_title, QStringLiteral("Tilvern"));
        // Modal to the whole program: the whole-screen window waits too.
        QCOMPARE(seen_modality, Qt::ApplicationModal);
    }

    void a_closed_box_leaves_no_child_behind() {
        // Declared before messages, so the parent outlives the object that holds a pointer to it.
        QWidget window;
        QtMessageBoxes messages(&window);
        // The second round shows that the same QtMessageBoxes can be used again after a box has
        // closed.
        for (int shown = 0; shown < 2; ++shown) {
            bool answered = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                QCOMPARE(box->parentWidget(), &window);
                // Set only after both checks above have passed: a failed one leaves just the
                // lambda, and the QVERIFY after warn() then catches it.
                answered = true;
                box->button(QMessageBox::Ok)->click();
            });
            messages.warn(QStringLiteral("Wrong chr value!"));
            QVERIFY(answered);
            // Looked for as soon as warn() returns, with no event loop run in between, so a box
            // merely left to deleteLater would still be found. The window has no children of its
            // own.
            QVERIFY(window.findChildren<QObject*>().isEmpty());
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MessageSeamTest)
#include "message_seam_test.moc"

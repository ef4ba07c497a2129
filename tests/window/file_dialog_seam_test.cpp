// The real file dialog seam: the toolkit's save dialog, shown for real and
// answered as a user would, kept over its window from one question to the
// next and asking each question afresh.

#include "window/controls/file_dialog_seam.h"

#include <functional>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tilvern;

namespace {

// What a question looked like while it was on screen. The texts and flags are copies, because by
// the time a test checks them the dialog may be gone or be asking something else.
struct SeenDialog {
    // Turns null by itself when the dialog is destroyed, which lets a test tell a kept dialog from
    // a deleted one.
    QPointer<QFileDialog> dialog;
    QString title;
    QStringList filters;
    QString default_suffix;
    bool toolkit_dialog = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// Answers the next question: answer gets the dialog once it is shown.
void answer_next(const std::function<void(QFileDialog&)>& answer, SeenDialog& seen) {
    // Must be set up before ask_save_path, which blocks until the dialog is answered: the timer
    // fires inside the dialog's own event loop. The lambda copies answer, since this function has
    // returned by then, but refers to seen, which must outlive the question.
    QTimer::singleShot(0, [&seen, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // Recorded before the answer, which closes the dialog.
        seen = {dialog,
                dialog->windowTitle(),
                dialog->nameFilters(),
                dialog->defaultSuffix(),
                dialog->testOption(QFileDialog::DontUseNativeDialog),
                dialog->acceptMode()};
        answer(*dialog);
    });
}

// QFileDialog makes accept() protected while QDialog has it public, hence the cast. The call is
// virtual, so the file dialog's own accept() still runs, with its handling of the chosen name.
void accept(QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); }
void cancel(QFileDialog& dialog) { dialog.reject(); }

} // namespace

// Each test has its own QtFileDialogs, so a dialog kept in one test cannot turn up in another.
class FileDialogSeamTest : public QObject {
    Q_OBJECT

  private slots:
    void asks_in_the_toolkit_save_dialog() {
        QTemporaryDir folder;
        QWidget window;
        QtFileDialogs dialogs;
        SeenDialog seen;
        answer_next(accept, seen);
        const auto path = dialogs.ask_save_path(&window, QStringLiteral("Export PNG"),
                                                folder.filePath(QStringLiteral("screen.png")),
                                                QStringLiteral("PNG pictures (*.png)"));
        // The dialog was accepted untouched, so the answer is the very path that was proposed.
        QCOMPARE(path, std::optional(folder.filePath(QStringLiteral("screen.png"))));
        QCOMPARE(seen.title, QStringLiteral("Export PNG"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("PNG pictures (*.png)")});
        QCOMPARE(seen.default_suffix, QStringLiteral("png"));
        QVERIFY(seen.toolkit_dialog);
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    }

    // A dialog made for every question loads its icons every time, and the
    // toolkit's pixmap cache keeps each load's pictures.
    void the_next_question_over_a_window_comes_in_the_same_dialog() {
        QTemporaryDir folder;
        QWidget window;
        QtFileDialogs dialogs;
        SeenDialog first;
        answer_next(cancel, first);
        QCOMPARE(dialogs.ask_save_path(&window, QStringLiteral("One"),
                                       folder.filePath(QStringLiteral("one.png")),
                                       QStringLiteral("PNG pictures (*.png)")),
                 std::nullopt);
        // The question is over and was cancelled, yet the dialog still exists, hidden and owned by
        // its window.
        QVERIFY(first.dialog);
        QCOMPARE(first.dialog->parentWidget(), &window);
        // Kept without its window, a hidden dialog is no window a screen
        // reader lists.
        QCOMPARE(first.dialog->windowHandle(), nullptr);

        // Title, proposed name and filter all differ from the first question's, so anything
        // carried over would show in the checks below.
        SeenDialog second;
        answer_next(accept, second);
        const auto path = dialogs.ask_save_path(&window, QStringLiteral("Two"),
                                                folder.filePath(QStringLiteral("two.txt")),
                                                QStringLiteral("Texts (*.txt)"));
        QCOMPARE(second.dialog, first.dialog);
        // Rules out a second dialog that was made and left under the window beside the reused one.
        QCOMPARE(window.findChildren<QFileDialog*>().size(), 1);
        // Nothing of the first question is left in the second.
        QCOMPARE(path, std::optional(folder.filePath(QStringLiteral("two.txt"))));
        QCOMPARE(second.title, QStringLiteral("Two"));
        QCOMPARE(second.filters, QStringList{QStringLiteral("Texts (*.txt)")});
        QCOMPARE(second.default_suffix, QStringLiteral("txt"));
    }

    void a_question_over_another_window_comes_in_a_dialog_over_that_window() {
        QTemporaryDir folder;
        // Both windows live to the end of the test, so the second question cannot get a new dialog
        // merely because the first window was destroyed.
        QWidget first_window;
        QWidget second_window;
        QtFileDialogs dialogs;
        SeenDialog first;
        answer_next(cancel, first);
        dialogs.ask_save_path(&first_window, QStringLiteral("One"),
                              folder.filePath(QStringLiteral("one.png")), QString());
        SeenDialog second;
        answer_next(cancel, second);
        dialogs.ask_save_path(&second_window, QStringLiteral("Two"),
                              folder.filePath(QStringLiteral("two.png")), QString());
        QVERIFY(second.dialog);
        // Reusing the first dialog as it was would give first_window here.
        QCOMPARE(second.dialog->parentWidget(), &second_window);
    }

    void a_question_over_no_window_leaves_no_dialog_behind() {
        QTemporaryDir folder;
        QtFileDialogs dialogs;
        SeenDialog seen;
        answer_next(cancel, seen);
        QCOMPARE(dialogs.ask_save_path(nullptr, QStringLiteral("One"),
                                       folder.filePath(QStringLiteral("one.png")), QString()),
                 std::nullopt);
        QCOMPARE(seen.title, QStringLiteral("One"));
        // With no parent to own it, the dialog must be destroyed before the call returns. The
        // title checked above is a copy and outlives it.
        QVERIFY(!seen.dialog);
    }
};

// Supplies the application object and event loop support that the modal dialogs and the timers
// rely on.
QTEST_MAIN(FileDialogSeamTest)
#include "file_dialog_seam_test.moc"

#include "window/controls/file_dialog_seam.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace tilvern {
namespace {

// The extension of a filter's first pattern ("ans" of "ANSI art (*.ans)"),
// empty for "*".
QString suffix_of_filter(const QString& filter) {
    static const QRegularExpression first_pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return first_pattern.match(filter).captured(1);
}

// One question: everything a dialog is told before it asks. Each question
// sets all of it, so that nothing of a kept dialog's last one carries over.
struct Question {
    QString title;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QStringList filters;
    QString selected_path; // a file to suggest, or for an open the folder to start in
    QString default_suffix;
    bool suffix_follows_filter = false; // a save's extension is the chosen filter's
};

} // namespace

// The toolkit's own dialog rather than the desktop's: it looks and answers
// the same on every desktop, the keyboard included. Between questions it
// keeps its widgets but gives its window back: no screen reader lists a
// hidden dialog, and neither the window's picture nor what the toolkit ties
// to a window stays behind.
class KeptFileDialog final : public QFileDialog {
  public:
    explicit KeptFileDialog(QWidget* parent) : QFileDialog(parent) {
        setOption(QFileDialog::DontUseNativeDialog);
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
            if (suffix_follows_filter_) {
                setDefaultSuffix(suffix_of_filter(filter));
            }
        });
    }

    std::optional<ChosenFile> ask(const Question& question) {
        setWindowTitle(question.title);
        setAcceptMode(question.mode);
        setFileMode(question.mode == AcceptSave ? AnyFile : ExistingFile);
        setNameFilters(question.filters);
        if (question.mode == AcceptSave) {
            selectFile(question.selected_path);
        } else {
            setDirectory(question.selected_path);
        }
        setDefaultSuffix(question.default_suffix);
        suffix_follows_filter_ = question.suffix_follows_filter;
        const bool accepted = exec() == QDialog::Accepted && !selectedFiles().isEmpty();
        std::optional<ChosenFile> chosen;
        if (accepted) {
            chosen = ChosenFile{selectedFiles().constFirst(), selectedNameFilter()};
        }
        destroy();
        return chosen;
    }

  private:
    bool suffix_follows_filter_ = false;
};

namespace {

std::optional<ChosenFile> ask_over(QWidget* parent, KeptFileDialog* kept,
                                   const Question& question) {
    if (kept != nullptr) {
        return kept->ask(question);
    }
    KeptFileDialog dialog(parent);
    return dialog.ask(question);
}

std::optional<QString> path_of(const std::optional<ChosenFile>& chosen) {
    return chosen ? std::optional(chosen->path) : std::nullopt;
}

} // namespace

std::optional<QString> QtFileDialogs::ask_save_path(QWidget* parent, const QString& title,
                                                    const QString& suggested_path,
                                                    const QString& filter) {
    // A name typed without an extension gets the suggested one.
    const Question question{title,
                            QFileDialog::AcceptSave,
                            {filter},
                            suggested_path,
                            QFileInfo(suggested_path).suffix(),
                            false};
    return path_of(ask_over(parent, parent ? &dialog_over(parent) : nullptr, question));
}

std::optional<ChosenFile> QtFileDialogs::ask_save_file(QWidget* parent, const QString& title,
                                                       const QString& suggested_path,
                                                       const QStringList& filters) {
    const Question question{
        title, QFileDialog::AcceptSave, filters, suggested_path, suffix_of_filter(filters.value(0)),
        true};
    return ask_over(parent, parent ? &dialog_over(parent) : nullptr, question);
}

std::optional<QString> QtFileDialogs::ask_open_path(QWidget* parent, const QString& title,
                                                    const QString& folder,
                                                    const QStringList& filters) {
    // An open dialog of its own each time: a kept one was still listed to
    // screen readers, as a box of its own, while the import window was up.
    const Question question{title, QFileDialog::AcceptOpen, filters, folder, {}, false};
    return path_of(ask_over(parent, nullptr, question));
}

// A dialog made afresh for every question loads its icons afresh, and the
// toolkit's pixmap cache keeps each load's pictures, some 10 KiB a dialog,
// until it is full; one dialog kept over its window loads them once.
KeptFileDialog& QtFileDialogs::dialog_over(QWidget* parent) {
    if (dialog_ == nullptr || dialog_->parentWidget() != parent) {
        dialog_ = new KeptFileDialog(parent);
    }
    return *dialog_;
}

FileDialogSeam& toolkit_file_dialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace tilvern

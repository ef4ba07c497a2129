#include "window/widgets/file_dialog_seam.h"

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

// The toolkit's own dialog rather than the desktop's: it looks and answers
// the same on every desktop, the keyboard included.
void make_save_dialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
}

std::optional<QString> run(QFileDialog& dialog, const QString& title, const QString& suggested_path,
                           const QString& filter) {
    dialog.setWindowTitle(title);
    dialog.setNameFilter(filter);
    dialog.selectFile(suggested_path);
    // A name typed without an extension gets the suggested one.
    dialog.setDefaultSuffix(QFileInfo(suggested_path).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Between questions the dialog keeps its widgets but gives its window back:
// no screen reader lists a hidden dialog, and neither the window's picture
// nor what the toolkit ties to a window stays behind.
class KeptSaveDialog final : public QFileDialog {
  public:
    explicit KeptSaveDialog(QWidget* parent) : QFileDialog(parent) { make_save_dialog(*this); }
    void release_window() { destroy(); }
};

std::optional<QString> QtFileDialogs::ask_save_path(QWidget* parent, const QString& title,
                                                    const QString& suggested_path,
                                                    const QString& filter) {
    if (parent == nullptr) {
        QFileDialog dialog;
        make_save_dialog(dialog);
        return run(dialog, title, suggested_path, filter);
    }
    KeptSaveDialog& dialog = dialog_over(parent);
    std::optional<QString> path = run(dialog, title, suggested_path, filter);
    dialog.release_window();
    return path;
}

// A dialog made afresh for every question loads its icons afresh, and the
// toolkit's pixmap cache keeps each load's pictures, some 10 KiB a dialog,
// until it is full; one dialog kept over its window loads them once.
KeptSaveDialog& QtFileDialogs::dialog_over(QWidget* parent) {
    if (dialog_ == nullptr || dialog_->parentWidget() != parent) {
        dialog_ = new KeptSaveDialog(parent);
    }
    return *dialog_;
}

std::optional<ChosenFile> QtFileDialogs::ask_save_file(QWidget* parent, const QString& title,
                                                       const QString& suggested_path,
                                                       const QStringList& filters) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggested_path);
    dialog.setDefaultSuffix(suffix_of_filter(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffix_of_filter(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<QString> QtFileDialogs::ask_open_path(QWidget* parent, const QString& title,
                                                    const QString& folder,
                                                    const QStringList& filters) {
    QFileDialog dialog(parent, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

FileDialogSeam& toolkit_file_dialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace tilvern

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

} // namespace

// The toolkit's own dialog rather than the desktop's: it looks and answers
// the same on every desktop, the keyboard included.
std::optional<QString> QtFileDialogs::ask_save_path(QWidget* parent, const QString& title,
                                                    const QString& suggested_path,
                                                    const QString& filter) {
    QFileDialog dialog(parent, title, {}, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested_path);
    // A name typed without an extension gets the suggested one.
    dialog.setDefaultSuffix(QFileInfo(suggested_path).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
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

#include "window/widgets/file_dialog_seam.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tilvern {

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

FileDialogSeam& toolkit_file_dialogs() {
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace tilvern

#pragma once
// The one way the program asks for a file name: the window holds a
// FileDialogSeam and never builds a QFileDialog itself, so tests can answer
// the question without a modal loop.

#include <optional>

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace tilvern {

class KeptFileDialog;

// A file name the user gave and the filter the dialog showed then.
struct ChosenFile {
    QString path;
    QString filter;
};

class FileDialogSeam {
  public:
    virtual ~FileDialogSeam() = default;
    // Asks where to save a file, suggesting suggested_path; nothing when the
    // user cancels. filter is the dialog's file filter ("Pictures (*.png)").
    virtual std::optional<QString> ask_save_path(QWidget* parent, const QString& title,
                                                 const QString& suggested_path,
                                                 const QString& filter) = 0;
    // The same with a choice of filters, the first one shown at first; a
    // name typed without an extension gets the chosen filter's.
    virtual std::optional<ChosenFile> ask_save_file(QWidget* parent, const QString& title,
                                                    const QString& suggested_path,
                                                    const QStringList& filters) = 0;
    // Asks which existing file to open, starting in folder; nothing when the
    // user cancels.
    virtual std::optional<QString> ask_open_path(QWidget* parent, const QString& title,
                                                 const QString& folder,
                                                 const QStringList& filters) = 0;
};

// The real seam: the toolkit's own dialogs, run modally over parent. One
// dialog is kept over a window for every question asked over it.
class QtFileDialogs final : public FileDialogSeam {
  public:
    std::optional<QString> ask_save_path(QWidget* parent, const QString& title,
                                         const QString& suggested_path,
                                         const QString& filter) override;
    std::optional<ChosenFile> ask_save_file(QWidget* parent, const QString& title,
                                            const QString& suggested_path,
                                            const QStringList& filters) override;
    std::optional<QString> ask_open_path(QWidget* parent, const QString& title,
                                         const QString& folder,
                                         const QStringList& filters) override;

  private:
    KeptFileDialog& dialog_over(QWidget* parent);

    QPointer<KeptFileDialog> dialog_; // the last parent's child, kept for its next question
};

// The toolkit's dialogs for a window made without a seam of its own.
FileDialogSeam& toolkit_file_dialogs();

} // namespace tilvern

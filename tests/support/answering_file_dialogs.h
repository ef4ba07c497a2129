#pragma once
// A file dialog seam for tests: records every question and answers it with
// the path it was given, or cancels when it holds none.

#include "window/widgets/file_dialog_seam.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace tilvern {

struct FileQuestion {
    QPointer<QWidget> parent;
    QString title;
    QString suggested_path;
    QString filter;
};

class AnsweringFileDialogs final : public FileDialogSeam {
  public:
    std::optional<QString> ask_save_path(QWidget* parent, const QString& title,
                                         const QString& suggested_path,
                                         const QString& filter) override {
        asked.append({parent, title, suggested_path, filter});
        return answer;
    }

    std::optional<QString> answer; // nothing: the user cancels
    QList<FileQuestion> asked;
};

} // namespace tilvern

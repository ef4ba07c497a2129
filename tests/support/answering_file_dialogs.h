#pragma once
// A file dialog seam for tests: records every question and answers it with
// the path it was given, or cancels when it holds none.

#include "window/controls/file_dialog_seam.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace tilvern {

struct FileQuestion {
    QPointer<QWidget> parent;
    QString title;
    QString suggested_path; // the folder, for an open question
    QString filter;
    QStringList filters; // the choice of filters, where there is one
};

class AnsweringFileDialogs final : public FileDialogSeam {
  public:
    std::optional<QString> ask_save_path(QWidget* parent, const QString& title,
                                         const QString& suggested_path,
                                         const QString& filter) override {
        asked.append({parent, title, suggested_path, filter, {}});
        return answer;
    }

    std::optional<ChosenFile> ask_save_file(QWidget* parent, const QString& title,
                                            const QString& suggested_path,
                                            const QStringList& filters) override {
        asked.append({parent, title, suggested_path, {}, filters});
        if (!answer) {
            return std::nullopt;
        }
        return ChosenFile{*answer, chosen_filter.value_or(filters.value(0))};
    }

    std::optional<QString> ask_open_path(QWidget* parent, const QString& title,
                                         const QString& folder,
                                         const QStringList& filters) override {
        asked.append({parent, title, folder, {}, filters});
        return open_answer;
    }

    std::optional<QString> answer;        // to a save question; nothing: the user cancels
    std::optional<QString> chosen_filter; // nothing: the first filter stays chosen
    std::optional<QString> open_answer;   // to an open question; nothing: the user cancels
    QList<FileQuestion> asked;
};

} // namespace tilvern

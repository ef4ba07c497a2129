#pragma once
// A main window on a temporary program folder, with its own editor state and
// a recording message seam: what every widget test starts from.

#include "document/editor_state.h"
#include "support/recording_messages.h"
#include "window/main_form.h"

#include <memory>
#include <optional>

#include <QByteArray>
#include <QTemporaryDir>

namespace tilvern {

class FormFixture {
  public:
    // setup_bytes is the setup file's content; nothing means no setup file.
    explicit FormFixture(std::optional<QByteArray> setup_bytes = QByteArray("screen.bin\r\n"));

    // Makes the main window, which runs its start-up.
    MainForm& start();

    QString folder() const { return program_folder.path(); }
    QString setup_path() const;
    QByteArray setup_bytes() const; // the setup file as it is now

    QTemporaryDir program_folder;
    EditorState state;
    RecordingMessages messages;
    std::unique_ptr<MainForm> form;
};

} // namespace tilvern

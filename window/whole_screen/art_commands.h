#pragma once
// The whole-screen window's two art commands. Import asks for a file, reads
// it as art (art_files/art_file_reading.h), lets the import window choose
// what goes where and puts that on the screen as one step of the session;
// Export asks where and in which format to write the screen, then for the
// art's details where the format has a SAUCE record for them, writes it
// whole or not at all, and says how it went.
//
// The details the export offers are those of the art imported last, or
// those given to the export before, whichever came later.

#include "formats/sauce.h"
#include "session/screen_session.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/controls/window_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace tilvern {

// The open dialog's filters, and the save dialog's, one a format.
QStringList import_art_filters();
QStringList export_art_filters();

// screen_path names the screen file, by its bytes: the open dialog starts in
// its folder, and the save dialog suggests a name from it. An import takes
// the art's details (blank where it has no record) into details, and the
// import window keeps its place in settings. The details window offers
// details, and keeps in it what it is given.
void import_art_command(QWidget* parent, ScreenSession& session, MessageSeam& messages,
                        FileDialogSeam& file_dialogs, const QByteArray& screen_path,
                        ArtDetails& details, WindowSettings& settings);
void export_art_command(QWidget* parent, const ScreenSession& session, MessageSeam& messages,
                        FileDialogSeam& file_dialogs, const QByteArray& screen_path,
                        ArtDetails& details);

// The name suggested for the art of a screen file: the same path with
// ".ans" in place of its extension ("screen.ans" when it has no name).
QString art_path_for(const QString& screen_path);

} // namespace tilvern

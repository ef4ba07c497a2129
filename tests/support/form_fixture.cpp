/*
 * Lays out the folders and the setup file a main window starts from, then makes the window on
 * them. The constructor prepares the disk, so a test can still change modes or files before
 * start() decides where the setup file goes and builds the form. start_keeping_recovery() makes
 * the keeper before the form, then hands it over. Paths travel as raw bytes, since a folder name
 * need not be valid UTF-8.
 */
#include "support/form_fixture.h"

#include "files/setup_file.h"
#include "support/file_modes_bite.h"
#include "window/accessibility/accessibility.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <QFile>

namespace tilvern {

FormFixture::FormFixture(std::optional<QByteArray> setup_bytes, const QByteArray& folder_name)
    : program_folder_bytes(temporary_folder.path()) {
    install_accessibility();
    if (!folder_name.isEmpty()) {
        program_folder_bytes += '/' + folder_name;
        ::mkdir(program_folder_bytes.constData(), 0700);
    }
    if (setup_bytes) {
        write_file_bytes(setup_path(), *setup_bytes);
    }
}

// The window goes first, while the session, the messages and the keeper it was given still live.
FormFixture::~FormFixture() { form.reset(); }

MainForm& FormFixture::start() {
    form = std::make_unique<MainForm>(session, messages, setup_file_place());
    return *form;
}

MainForm& FormFixture::start_keeping_recovery() {
    // The clock reads now afresh at each call, so a test moves time on by changing that member.
    recovery = std::make_unique<RecoveryKeeper>(session, recovery_folder(), [this] { return now; });
    start();
    form->keep_recovery(*recovery);
    return *form;
}

SetupFilePlace FormFixture::setup_file_place() const {
    return place_setup_file(program_folder_bytes.toStdString(), config_folder().toStdString());
}

void FormFixture::open_program_folder(mode_t mode, bool users_own) {
    if (users_own) {
        ::chown(program_folder_bytes.constData(), FileModesBite::user(), FileModesBite::group());
    }
    ::chmod(program_folder_bytes.constData(), mode);
    ::chmod(config_home.path().constData(), 0777);
}

QByteArray FormFixture::setup_path() const {
    return QByteArray::fromStdString(setup_file_path(program_folder_bytes.toStdString()));
}

QByteArray FormFixture::setup_bytes() const { return file_bytes(setup_path()); }

QByteArray FormFixture::config_folder() const {
    return config_home.path() + "/org.tilvern.Tilvern";
}

QByteArray FormFixture::config_setup_path() const {
    return QByteArray::fromStdString(setup_file_path(config_folder().toStdString()));
}

QByteArray file_bytes(const QByteArray& path) {
    std::ifstream file(path.constData(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

bool write_file_bytes(const QByteArray& path, const QByteArray& bytes) {
    std::ofstream file(path.constData(), std::ios::binary | std::ios::trunc);
    file.write(bytes.constData(), bytes.size());
    // Closing flushes what the stream still buffers, so an error such as a full disk may show only
    // after it; fail() is asked last.
    file.close();
    return !file.fail();
}

} // namespace tilvern

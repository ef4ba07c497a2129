#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdio>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

namespace tilvern {
namespace {

constexpr int open_folders = 16;

// A folder whose write permission a test took away keeps what it holds from
// anyone but root, so each folder is opened up before it is emptied.
int open_up(const char* path, const struct stat*, int kind, struct FTW*) {
    if (kind == FTW_D || kind == FTW_DNR) {
        ::chmod(path, 0700);
    }
    return 0;
}

int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path) == 0 || errno == ENOENT ? 0 : -1;
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    QByteArray name_template = QFile::encodeName(QDir::tempPath()) + "/tilvern-test-XXXXXX";
    if (::mkdtemp(name_template.data()) != nullptr) {
        path_ = name_template;
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.isEmpty()) {
        remove_tree(path_);
    }
}

QString TemporaryFolder::name() const { return QFile::decodeName(path_); }

bool remove_tree(const QByteArray& path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        return errno == ENOENT;
    }
    ::nftw(path.constData(), open_up, open_folders, FTW_PHYS);
    return ::nftw(path.constData(), remove_entry, open_folders, FTW_PHYS | FTW_DEPTH) == 0;
}

} // namespace tilvern

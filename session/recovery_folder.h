#pragma once
// The folder of recovery files. Each running editor keeps at most one,
// "<pid>-<start time in ns>.recovery", beside its lock file (the same name
// and ".lock", a QLockFile) which the editor holds while it runs. A file
// whose lock is stale, as its editor is gone, was left by a crash, a kill or
// a power cut.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLockFile>
#include <QString>

namespace tilvern {

// A name for this editor's recovery file no other editor has: its process
// and the moment it started.
QString own_recovery_file_name();

// The lock file of a recovery file.
QString recovery_lock_path(const QString& recovery_file);

// A recovery file its editor left, with its lock, taken by the one that
// found it, so no other editor offers it meanwhile.
struct LeftRecoveryFile {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

// Every recovery file in folder whose editor is gone, oldest first, each
// with its lock taken. What else a gone editor left (a lock without a
// recovery file, a new file its last write did not finish) is removed on
// the way. Only the program's own names are looked at, and only the user's
// own regular files: another user's recovery file is neither offered nor
// removed, nor its lock taken.
std::vector<LeftRecoveryFile> left_recovery_files(const QString& folder);

// The bytes of the recovery file at path, cut one byte past the longest a
// recovery file may be; nothing when it cannot be read.
std::optional<std::string> read_recovery_file(const QString& path);

// Removes the recovery file and then its lock, so that no recovery file is
// ever left unlocked by its finder.
void remove_left_recovery_file(LeftRecoveryFile& file);

} // namespace tilvern

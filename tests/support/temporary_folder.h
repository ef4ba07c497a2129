#pragma once
// A temporary folder that goes with all it holds when it ends, whatever bytes
// the names in it are made of. QTemporaryDir removes by names decoded from
// UTF-8, and leaves behind every file or folder named otherwise ("caf\xe9"),
// as the tests of such names make them.

#include <QByteArray>
#include <QString>

namespace tilvern {

class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The folder's path by its own bytes; empty when it could not be made.
    QByteArray path() const { return path_; }
    QString name() const;

  private:
    QByteArray path_;
};

// Removes the folder at path and everything in it, by the names' own bytes,
// write permission taken away or not. True when nothing of it is left.
bool remove_tree(const QByteArray& path);

} // namespace tilvern

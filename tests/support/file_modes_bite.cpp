/*
 * Trades root's effective user and group for an unprivileged pair while an object lives, and does
 * nothing for other users.
 */
#include "support/file_modes_bite.h"

#include <unistd.h>

namespace tilvern {
namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

} // namespace

FileModesBite::FileModesBite() : was_root_(::geteuid() == 0) {
    if (was_root_) {
        // The group goes first: once the effective user is no longer root, the process may not
        // take this group.
        holds_ = ::setegid(nogroup) == 0 && ::seteuid(nobody) == 0;
    }
}

uid_t FileModesBite::user() { return ::geteuid() == 0 ? nobody : ::geteuid(); }

gid_t FileModesBite::group() { return ::geteuid() == 0 ? nogroup : ::getegid(); }

FileModesBite::~FileModesBite() {
    if (was_root_) {
        static_cast<void>(::seteuid(0));
        static_cast<void>(::setegid(0));
    }
}

} // namespace tilvern

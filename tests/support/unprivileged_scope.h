#pragma once
// Permissions that bind a test running as root: for the life of a scope the
// process takes the identity of an ordinary user, as a CI container's root
// would need to see what a user sees when a file or folder refuses.

#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace tavrel::test {

/// For its life, makes file permissions bind this process as they bind a
/// user's: a process running as root (as in a CI container) hands `folder`
/// and everything in it to the user "nobody" and takes that user's identity,
/// keeping root as the saved identity to come back to; any other process is
/// left as it is. active() is false when the identity could not be changed.
class UnprivilegedScope {
  public:
    explicit UnprivilegedScope(const QDir& folder) {
        if (::geteuid() != 0) {
            active_ = true;
            return;
        }
        const QString root = folder.absolutePath();
        bool owned = ::chown(QFile::encodeName(root).constData(), kNobody, kNobodyGroup) == 0;
        QDirIterator entries(root,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            owned = ::lchown(QFile::encodeName(entries.next()).constData(), kNobody,
                             kNobodyGroup) == 0 &&
                    owned;
        }
        switched_ = owned && ::setresgid(kNobodyGroup, kNobodyGroup, 0) == 0 &&
                    ::setresuid(kNobody, kNobody, 0) == 0;
        active_ = switched_;
    }
    ~UnprivilegedScope() {
        if (switched_) {
            // The saved identity is root, so the way back is open.
            [[maybe_unused]] const int uid = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int gid = ::setresgid(0, 0, 0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    bool active() const { return active_; }

  private:
    static constexpr uid_t kNobody = 65534;
    static constexpr gid_t kNobodyGroup = 65534;
    bool active_ = false;
    bool switched_ = false;
};

}  // namespace tavrel::test

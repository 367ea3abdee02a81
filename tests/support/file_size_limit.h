#pragma once
// A full disk for the tests that write files: a limit on the size of the
// files this process may write.

#include <signal.h>
#include <sys/resource.h>

namespace tavrel::test {

/// Holds the file size limit of this process at `bytes` for its life, as a
/// disk that fills after that many bytes of one file would: a write beyond
/// it fails with EFBIG instead of a signal.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t oldHandler_{};
};

}  // namespace tavrel::test

/*
 * Swaps Qt's message handler and file descriptor 2 for silent ones on construction, and puts them
 * back on destruction.
 */
#include "ui/quiet_read.h"

#include <fcntl.h>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
constexpr char NULL_DEVICE[] = "NUL";
#else
#include <unistd.h>
constexpr char NULL_DEVICE[] = "/dev/null";
#endif

namespace {

void drop_message(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

QuietRead::QuietRead() : previous_handler_(qInstallMessageHandler(drop_message)) {
    std::fflush(stderr);
    const int nowhere = open(NULL_DEVICE, O_WRONLY);
    // From here only Qt's messages are dropped: saved_stderr_ stays -1, so the destructor leaves
    // descriptor 2 alone.
    if (nowhere < 0) return;
    saved_stderr_ = dup(2);
    if (saved_stderr_ >= 0 && dup2(nowhere, 2) < 0) {
        close(saved_stderr_);
        saved_stderr_ = -1;
    }
    close(nowhere);
}

QuietRead::~QuietRead() {
    if (saved_stderr_ >= 0) {
        // Text still buffered must reach the null device before descriptor 2 is restored.
        std::fflush(stderr);
        dup2(saved_stderr_, 2);
        close(saved_stderr_);
    }
    qInstallMessageHandler(previous_handler_);
}

// Runs a call with stderr sent nowhere: the display and sound libraries complain there while SDL probes them, and the
// game says what matters itself.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace hfc {

template <typename Fn>
auto quietly(Fn fn) {
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    auto result = fn();
    std::fflush(stderr);
    if (saved >= 0) {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    if (null >= 0) ::close(null);
    return result;
}

}  // namespace hfc

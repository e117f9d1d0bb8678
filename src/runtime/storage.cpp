// Disk access through POSIX calls, so that a write can be flushed before it replaces the old file.
#include "runtime/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <cstdio>
#include <utility>

namespace hfc {

namespace {

// Owns one file descriptor and closes it when the scope ends, so the early returns below don't
// leak it. Copying is barred because two owners would close the same number twice.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Leaves -1 behind so that the destructor skips the close; write uses this to close the file
    // itself and see the result.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

}  // namespace

Storage::Storage(std::string dir) : dir_(std::move(dir)) {
    // Without this, path would turn an empty folder into "/name", at the root of the file system.
    if (dir_.empty()) dir_ = ".";
}

std::string Storage::path(std::string_view name) const { return dir_ + "/" + std::string(name); }

// Clears out before anything can fail. If a later block fails, out keeps the blocks read so far,
// so its content counts only on Read::ok.
Storage::Read Storage::read(std::string_view name, std::string& out) const {
    out.clear();
    if (!pass()) return Read::failed;
    Fd fd(::open(path(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT ? Read::missing : Read::failed;
    char buf[8192];
    for (;;) {
        if (!pass()) return Read::failed;
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Read::failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return Read::ok;
}

// The temporary file lies beside the target, because rename can't move a file across file systems.
bool Storage::write(std::string_view name, std::string_view content) const {
    const std::string target = path(name);
    const std::string temp = target + ".tmp";
    if (!pass()) return false;
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < content.size()) {
        if (!pass()) {
            ok = false;
            break;
        }
        const ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
        // A signal may interrupt the call before it writes anything; the same bytes are then tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    ok = ok && pass() && ::fsync(fd.get()) == 0;
    const int raw = fd.release();
    // Closes even after an earlier failure, and counts an error reported by close as a failed
    // write.
    ok = (::close(raw) == 0) && ok;
    ok = ok && pass() && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is already in place, so a failure here loses nothing.
    if (pass()) {
        Fd dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0) ::fsync(dir.get());
    }
    return true;
}

bool Storage::exists(std::string_view name) const {
    struct stat st {};
    return ::stat(path(name).c_str(), &st) == 0;
}

bool Storage::remove(std::string_view name) const {
    // A refused deletion still succeeds if the file isn't there anyway.
    if (!pass()) return !exists(name);
    return ::unlink(path(name).c_str()) == 0 || errno == ENOENT;
}

}  // namespace hfc

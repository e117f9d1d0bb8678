// The files of the working directory: reading, all-or-nothing writing, existence and deletion. Every step that touches
// the disk passes one gate, so that tests can fail the n-th operation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hfc {

class Storage {
  public:
    enum class Read { ok, missing, failed };

    // `dir` is the folder the files lie in.
    explicit Storage(std::string dir);

    Read read(std::string_view name, std::string& out) const;
    // Writes a temporary file, flushes it to disk and renames it over the old one: the file is wholly old or wholly
    // new.
    [[nodiscard]] bool write(std::string_view name, std::string_view content) const;
    [[nodiscard]] bool exists(std::string_view name) const;
    // True when the file is gone afterwards.
    [[nodiscard]] bool remove(std::string_view name) const;

    // Called before each disk operation; returning false fails that operation.
    std::function<bool()> gate;

  private:
    [[nodiscard]] std::string path(std::string_view name) const;
    [[nodiscard]] bool pass() const { return !gate || gate(); }

    std::string dir_;
};

}  // namespace hfc

#pragma once

// Adds bytes to the end of a file, for a log that grows line by line (replacing the whole file at
// every line, as AtomicFileWriter does, would copy it each time). The writer's rules hold here too:
// only a regular file of this user's own standing at the path itself is written (a symbolic link
// there is never followed, a FIFO neither blocks nor is written, another user's file is refused),
// a missing file is created for the owner alone and missing folders as PrivateFolder makes them,
// and an append lands whole or not at all.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "TarnKit/Foundation/Basics/Result.h"
#include "TarnKit/Foundation/Files/UniqueFd.h"

namespace tarn {

class FileAppender {
public:
    // Opens the file at `path` to append to, creating it (mode 0600) when nothing is there. The
    // error says what is wrong ("/a/app.log is a symbolic link", "cannot create folder /a: …").
    static Result<FileAppender, std::string> open(const std::filesystem::path& path);

    // The file's size now; absent when it cannot be examined.
    std::optional<std::uint64_t> size() const;
    // Writes every byte at the end, or, when that fails partway, cuts the file back to where it
    // ended, so that a torn piece never glues itself to the next append.
    Status<std::string> append(std::string_view bytes);

    // Moves the file aside as the newest of `generations` kept copies: "<path>.<generations>" is
    // removed, each "<path>.<i>" becomes "<path>.<i+1>" (a missing one is a gap and skipped) and
    // the file becomes "<path>.1"; the next open starts a new file. Links among them are moved as
    // links. Only the last move reports its failure ("cannot rename …: …").
    static Status<std::string> rotate(const std::filesystem::path& path, int generations);

private:
    FileAppender(std::filesystem::path path, UniqueFd fd);

    std::filesystem::path m_path;
    UniqueFd m_fd;
};

} // namespace tarn

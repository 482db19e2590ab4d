#include "TarnKit/Foundation/Files/FileAppender.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "TarnKit/Foundation/Files/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarn {
namespace {

// Never follows a link and never blocks: a FIFO opens at once and is then refused as not a
// regular file.
constexpr int kAppendFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
// The file may hold what the user did with their input: it is theirs alone.
constexpr mode_t kNewFileMode = 0600;

std::string describe(std::string_view step, const std::filesystem::path& path, int error)
{
    return fmt::format("{} {}: {}", step, path.string(), std::generic_category().message(error));
}

std::string generation(const std::filesystem::path& path, int index)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "." + std::to_string().
    std::string name = path.string();
    name.push_back('.');
    name += std::to_string(index);
    return name;
}

} // namespace

FileAppender::FileAppender(std::filesystem::path path, UniqueFd fd)
    : m_path(std::move(path))
    , m_fd(std::move(fd))
{
}

Result<FileAppender, std::string> FileAppender::open(const std::filesystem::path& path)
{
    UniqueFd fd(::open(path.c_str(), kAppendFlags));
    if (!fd && errno == ENOENT) {
        // Folders are made on demand at every open, so a deleted folder comes back.
        if (const auto error = PrivateFolder::createMissing(path.parent_path())) {
            return fail(describe("cannot create folder", path.parent_path(), error.value()));
        }
        fd = UniqueFd(::open(path.c_str(), kAppendFlags | O_CREAT, kNewFileMode));
    }
    if (!fd) {
        const int reason = errno;
        // What these two mean here: a link refused by O_NOFOLLOW, a FIFO without a reader.
        if (reason == ELOOP) {
            return fail(fmt::format("{} is a symbolic link", path.string()));
        }
        if (reason == ENXIO) {
            return fail(fmt::format("{} is not a regular file", path.string()));
        }
        return fail(describe("cannot open", path, reason));
    }
    // Judged by what was opened, so that nothing put in the file's place after a look is written.
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0) {
        return fail(describe("cannot examine", path, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail(fmt::format("{} is not a regular file", path.string()));
    }
    if (info.st_uid != ::geteuid()) {
        return fail(fmt::format("{} belongs to another user", path.string()));
    }
    return FileAppender(path, std::move(fd));
}

std::optional<std::uint64_t> FileAppender::size() const
{
    struct stat info { };
    if (::fstat(m_fd.get(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

Status<std::string> FileAppender::append(std::string_view bytes)
{
    const auto start = size();
    if (!m_fd.writeAll(bytes)) {
        const int reason = errno;
        if (start) {
            [[maybe_unused]] const int ignored = ::ftruncate(m_fd.get(), static_cast<off_t>(*start));
        }
        return fail(describe("cannot write", m_path, reason));
    }
    return Ok {};
}

Status<std::string> FileAppender::rotate(const std::filesystem::path& path, int generations)
{
    // Failures of these steps are ignored: a missing generation is a gap, and writing goes on.
    std::error_code ignored;
    std::filesystem::remove(generation(path, generations), ignored);
    for (int index = generations - 1; index >= 1; --index) {
        const auto from = generation(path, index);
        if (std::filesystem::exists(std::filesystem::symlink_status(from, ignored))) {
            std::filesystem::rename(from, generation(path, index + 1), ignored);
        }
    }
    std::error_code error;
    std::filesystem::rename(path, generation(path, 1), error);
    if (error) {
        return fail(describe("cannot rename", path, error.value()));
    }
    return Ok {};
}

} // namespace tarn

/*
 * Writes a file atomically: the bytes go to a mkostemp temporary in the target's folder, which is
 * given its mode, synced, closed and renamed over the target, and then the folder is synced.
 * Before writing, storage walks any chain of symbolic links with lstat and classifies what it
 * reaches, and storagePath turns that into the file to replace or a refusal sentence. write uses
 * storagePath unless told to replace the entry itself. removeStaleTemporaries looks in the same
 * resolved folder for names matching the temporary pattern.
 */
#include "TarnKit/Foundation/Files/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>

#include "TarnKit/Foundation/Files/PrivateFolder.h"
#include "TarnKit/Foundation/Files/UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarn {
namespace {

std::string describe(std::string_view step, const std::filesystem::path& path, int error)
{
    // For example "cannot write /a/b.json: No space left on device": the step, the path, then the
    // system's text for errno.
    return std::string(step) + " " + path.string() + ": " + std::generic_category().message(error);
}

// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void syncFolder(const std::filesystem::path& folder)
{
    // O_DIRECTORY makes the open fail unless the path is a folder; fsync on that descriptor
    // persists the renamed entry.
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) {
        ::fsync(fd.get());
    }
}

// The name mkostemp gives a temporary for `name`: "." + name + "." + six letters or digits.
std::string temporaryPattern(const std::filesystem::path& file)
{
    // For /home/u/a.json the pattern is /home/u/.a.json.XXXXXX; mkostemp overwrites the X's in the
    // returned string, so it must be writable.
    return (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
}

bool isTemporaryFor(std::string_view candidate, std::string_view name)
{
    constexpr std::size_t kSuffixLength = 6;
    // For the name "a.json" (6 bytes) only a 14-byte candidate can match, such as
    // ".a.json.k3Z9qA": a dot, the name, a dot, then six ASCII letters or digits.
    if (candidate.size() != name.size() + 2 + kSuffixLength || !candidate.starts_with('.')
        || candidate.substr(1, name.size()) != name || candidate[name.size() + 1] != '.') {
        return false;
    }
    for (const char c : candidate.substr(name.size() + 2)) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

bool isOwnRegularFile(const struct stat& info)
{
    // The owner is compared with the effective user ID. Given lstat data, a link never counts,
    // whatever it points to.
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

bool isOwnRegularFile(const std::filesystem::path& path)
{
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0 && isOwnRegularFile(info);
}

// What something that is no regular file of ours is, for a sentence: "a FIFO, not a regular file
// of yours".
std::string whatItIs(const struct stat& info)
{
    // The only caller reaches here after isOwnRegularFile failed, so a regular file must belong to
    // someone else.
    if (S_ISREG(info.st_mode)) {
        return "a file of another user";
    }
    std::string_view kind = "a special file";
    if (S_ISDIR(info.st_mode)) {
        kind = "a folder";
    } else if (S_ISFIFO(info.st_mode)) {
        kind = "a FIFO";
    } else if (S_ISSOCK(info.st_mode)) {
        kind = "a socket";
    } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        kind = "a device";
    }
    return std::string(kind) + ", not a regular file of yours";
}

// As many links as the kernel follows in one path lookup before it gives ELOOP.
constexpr int kMaxLinkHops = 40;

} // namespace

AtomicFileWriter::Storage AtomicFileWriter::storage(const std::filesystem::path& path)
{
    using Kind = Storage::Kind;
    std::error_code error;
    // Fails when, for instance, the working folder cannot be determined.
    const auto start = std::filesystem::absolute(path, error);
    if (error) {
        return {Kind::refused, path, "cannot be found (" + error.message() + ")"};
    }
    auto current = start;
    // Where the chain has led so far, for a sentence about its end.
    const auto reached
        = [&current](bool linked) { return linked ? "is a link to " + current.string() + ", " : std::string("is "); };
    // Hop 0 examines the path itself, so at most kMaxLinkHops + 1 entries are examined. If the
    // last one is still a link, the chain is reported as looping whether or not it actually
    // cycles.
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        const bool linked = hop > 0;
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0) {
            const int reason = errno;
            // Nothing at the path itself means missing with no problem text; nothing at a link's
            // target means a broken link.
            if (reason == ENOENT || reason == ENOTDIR) {
                return linked ? Storage {Kind::brokenLink, current, reached(true) + "which does not exist"}
                              : Storage {Kind::missing, current, {}};
            }
            return {Kind::refused, current,
                reached(linked) + "something that cannot be examined (" + std::generic_category().message(reason)
                    + ")"};
        }
        if (!S_ISLNK(info.st_mode)) {
            return isOwnRegularFile(info) ? Storage {Kind::ownFile, current, {}}
                                          : Storage {Kind::refused, current, reached(linked) + whatItIs(info)};
        }
        const auto target = std::filesystem::read_symlink(current, error);
        if (error) {
            return {Kind::refused, current, "is a link that cannot be read (" + error.message() + ")"};
        }
        // A relative target is taken from the link's own folder. An absolute target replaces the
        // whole path, because operator/ with an absolute right side does that.
        current = current.parent_path() / target;
    }
    // The start, not the last link, is reported, so the message names the path the caller gave.
    return {Kind::brokenLink, start, "is a link that loops (" + std::generic_category().message(ELOOP) + ")"};
}

Result<std::filesystem::path, std::string> AtomicFileWriter::storagePath(const std::filesystem::path& path)
{
    auto found = storage(path);
    // A broken link and a refusal are both errors, as in "cannot write /a/b: it is a link that
    // loops (…)".
    if (found.kind == Storage::Kind::missing || found.kind == Storage::Kind::ownFile) {
        return std::move(found.file);
    }
    return fail("cannot write " + path.string() + ": it " + found.problem);
}

Status<std::string> AtomicFileWriter::write(
    const std::filesystem::path& path, std::string_view contents, NewFileMode newFileMode, Links links)
{
    std::filesystem::path absolute;
    // Following links writes the chain's end in that file's own folder. Otherwise the path is only
    // made absolute, and the rename replaces whatever entry stands there.
    if (links == Links::followToOwnFile) {
        auto storage = storagePath(path);
        if (!storage) {
            return fail(storage.error());
        }
        absolute = std::move(storage).value();
    } else {
        std::error_code error;
        absolute = std::filesystem::absolute(path, error);
        if (error) {
            return fail(describe("cannot write", path, error.value()));
        }
    }
    const auto folder = absolute.parent_path();
    if (const auto error = PrivateFolder::createMissing(folder)) {
        return fail(describe("cannot create folder", folder, error.value()));
    }

    // An own regular file keeps all its permission bits, special bits included. Any other entry
    // being replaced, such as a link under replaceEntry, gets the default for new files.
    mode_t mode = newFileMode == NewFileMode::ownerOnly ? 0600 : 0644;
    struct stat existing { };
    if (::lstat(absolute.c_str(), &existing) == 0 && isOwnRegularFile(existing)) {
        mode = existing.st_mode & 07777;
    }

    std::string temporary = temporaryPattern(absolute);
    UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd) {
        return fail(describe("cannot create temporary file in", folder, errno));
    }
    auto removeTemporary = [&temporary] { ::unlink(temporary.c_str()); };

    // The temporary's random name means nothing to the user: errors name the file being written.
    if (!fd.writeAll(contents) || ::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0) {
        const int reason = errno;
        removeTemporary();
        return fail(describe("cannot write", absolute, reason));
    }
    // close can report a write error the kernel deferred, so it is checked before the rename.
    if (fd.close() != 0) {
        const int reason = errno;
        removeTemporary();
        return fail(describe("cannot write", absolute, reason));
    }
    // The temporary sits in the same folder as the target, so the rename stays on one filesystem
    // and replaces the target in one step.
    if (::rename(temporary.c_str(), absolute.c_str()) != 0) {
        const int reason = errno;
        removeTemporary();
        return fail(describe("cannot replace", absolute, reason));
    }
    syncFolder(folder);
    return Ok {};
}

std::size_t AtomicFileWriter::removeStaleTemporaries(const std::filesystem::path& path)
{
    // The temporaries are sought beside the chain's end, where write created them. A refused path
    // yields 0.
    const auto storage = storagePath(path);
    if (!storage) {
        return 0;
    }
    const std::string name = storage.value().filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(storage.value().parent_path(), error);
    std::size_t removed = 0;
    // increment(error) ends the loop on the first directory read error; only successful unlinks
    // are counted.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& candidate = entries->path();
        // lstat-based, so a link matching the pattern is left in place.
        if (isTemporaryFor(candidate.filename().string(), name) && isOwnRegularFile(candidate)
            && ::unlink(candidate.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace tarn

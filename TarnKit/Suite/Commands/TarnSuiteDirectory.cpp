#include "TarnKit/Suite/Commands/TarnSuiteDirectory.h"

#include <system_error>

#include "TarnKit/Foundation/Files/PrivateFolder.h"
#include "TarnKit/Foundation/Files/RuntimeFolder.h"
#include "TarnKit/Foundation/Files/UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tarn {

namespace {

// A folder of the user's own made by an older version, by hand or under another umask is made
// private; nobody else's folder is ever changed. Opened without following a link, so that the
// mode set is that of the folder looked at. The mode it had, when it was changed.
std::optional<mode_t> narrowIfOwn(const std::filesystem::path& folder, uid_t user)
{
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info { };
    if (fd && ::fstat(fd.get(), &info) == 0 && info.st_uid == user && (info.st_mode & 07777) != 0700
        && ::fchmod(fd.get(), 0700) == 0) {
        return info.st_mode & 07777;
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path TarnSuiteDirectory::at(const XdgPaths& paths)
{
    return paths.harrowfenData() / "SuiteTelemetry";
}

Result<TarnSuiteDirectory::MadePrivate, std::string> TarnSuiteDirectory::createPrivateFolder(
    const std::filesystem::path& folder, uid_t user)
{
    if (folder.empty()) {
        return fail(std::string("no folder was named"));
    }
    if (const auto error = PrivateFolder::createMissing(folder)) {
        return fail(folder.string() + " cannot be made (" + error.message() + ")");
    }
    return makePrivate(folder, user);
}

Result<TarnSuiteDirectory::MadePrivate, std::string> TarnSuiteDirectory::makePrivate(
    const std::filesystem::path& folder, uid_t user)
{
    MadePrivate found {narrowIfOwn(folder, user)};
    if (auto why = RuntimeFolder::whyNotPrivate(folder, user)) {
        return fail(folder.string() + " " + *why);
    }
    return found;
}

} // namespace tarn

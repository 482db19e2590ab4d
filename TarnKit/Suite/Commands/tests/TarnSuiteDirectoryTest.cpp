/*
 * Checks where the suite folder lies and how TarnSuiteDirectory creates, narrows or refuses
 * folders, comparing octal modes read back with stat. Folders it creates end at 0700 under any
 * umask, while a folder that was already there keeps its mode. A wide folder of the user's own is
 * narrowed, and the old mode is reported in narrowedFrom. A folder of another uid or a symbolic
 * link is refused and left unchanged. A regular file anywhere on the path fails the call.
 */
#include "TarnKit/Suite/Commands/TarnSuiteDirectory.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/TemporaryFolder.h"

#include <sys/stat.h>

namespace tarn {
namespace {

// Gives -1 when stat fails, so a missing path never equals an expected mode. The 07777 mask keeps
// the setuid, setgid and sticky bits and drops the file-type bits, so the 01777 case below is
// compared whole.
int modeOf(const std::filesystem::path& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

TEST(TarnSuiteDirectory, LiesInTheFamilysDataFolder)
{
    // The lambda answers the environment lookups: XDG_DATA_HOME and HOME have values, and every
    // other name is absent.
    const auto paths = XdgPaths::resolve([](std::string_view name) -> std::optional<std::string> {
        if (name == "XDG_DATA_HOME") {
            return "/home/ada/.data";
        }
        return name == "HOME" ? std::optional<std::string>("/home/ada") : std::nullopt;
    });
    ASSERT_TRUE(paths);
    // The path is built from XDG_DATA_HOME, not from HOME, with Harrowfen/SuiteTelemetry appended.
    EXPECT_EQ(TarnSuiteDirectory::at(*paths), "/home/ada/.data/Harrowfen/SuiteTelemetry");
}

TEST(TarnSuiteDirectory, CreatesMissingFoldersForTheOwnerAloneWhateverTheUmask)
{
    // A mask of 0000 would leave a plain mkdir at 0777, and 0777 would strip every bit. Both must
    // still give 0700, so the mode has to be set explicitly rather than taken from the umask.
    for (const mode_t mask : {0000, 0022, 0777}) {
        TemporaryFolder folder;
        std::filesystem::create_directory(folder.path() / "data");
        std::filesystem::permissions(folder.path() / "data", std::filesystem::perms(0755));
        const auto suite = folder.path() / "data" / "Harrowfen" / "SuiteTelemetry";

        // The umask is process-wide, so it is restored before the ASSERT below; an ASSERT that
        // failed first would return with the mask still changed.
        const mode_t previous = ::umask(mask);
        const bool created = static_cast<bool>(TarnSuiteDirectory::createPrivateFolder(suite / "Commands"));
        ::umask(previous);

        ASSERT_TRUE(created) << mask;
        EXPECT_EQ(modeOf(folder.path() / "data"), 0755) << "a folder already there is left as it is";
        EXPECT_EQ(modeOf(folder.path() / "data" / "Harrowfen"), 0700);
        EXPECT_EQ(modeOf(suite), 0700);
        EXPECT_EQ(modeOf(suite / "Commands"), 0700);
        // Calling again on a folder that is already private succeeds.
        EXPECT_TRUE(TarnSuiteDirectory::createPrivateFolder(suite / "Commands")) << "already there";
    }
}

// A folder others can write into lets them plant commands and links; one the user made wide
// (by hand, an older version, a umask) is narrowed, while the folders above are not the suite's.
TEST(TarnSuiteDirectory, AFolderOfTheUsersOwnIsMadePrivate)
{
    // The list includes 01777 with the sticky bit and 0500, which lacks owner write. Both still
    // end at exactly 0700, so narrowing sets the mode and does more than remove bits.
    for (const mode_t mode : {0777, 0755, 01777, 0711, 0500}) {
        TemporaryFolder folder;
        const auto suite = folder.path() / "Harrowfen" / "SuiteTelemetry";
        std::filesystem::create_directories(suite);
        ASSERT_EQ(::chmod((folder.path() / "Harrowfen").c_str(), 0755), 0);
        ASSERT_EQ(::chmod(suite.c_str(), mode), 0);
        const auto prepared = TarnSuiteDirectory::createPrivateFolder(suite);
        ASSERT_TRUE(prepared) << prepared.error();
        EXPECT_EQ(prepared->narrowedFrom, mode) << "the caller can say what was changed";
        EXPECT_EQ(modeOf(suite), 0700) << std::oct << mode;
        EXPECT_EQ(modeOf(folder.path() / "Harrowfen"), 0755);
        // On a folder already at 0700, makePrivate succeeds and leaves narrowedFrom empty.
        const auto again = TarnSuiteDirectory::makePrivate(suite);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->narrowedFrom, std::nullopt) << "private already";
    }
}

// Someone else's folder is theirs: never adopted, never changed.
TEST(TarnSuiteDirectory, WhatIsNotAFolderOfTheUsersOwnIsRefusedAndLeftAsItIs)
{
    TemporaryFolder folder;
    const auto suite = folder.path() / "SuiteTelemetry";
    std::filesystem::create_directories(suite);
    ASSERT_EQ(::chmod(suite.c_str(), 0777), 0);
    // The second argument is a uid that is not the folder's owner, which makes the test's own
    // folder foreign without another account.
    const auto foreign = TarnSuiteDirectory::createPrivateFolder(suite, ::geteuid() + 1);
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error(), suite.string() + " belongs to another user");
    // The mode is still 0777, so the refusal happens before any chmod.
    EXPECT_EQ(modeOf(suite), 0777);

    const auto linked = folder.path() / "Linked";
    ASSERT_EQ(::chmod(suite.c_str(), 0700), 0);
    // The link points to a private folder of the user's own, so only the link itself can be the
    // cause of the refusal.
    std::filesystem::create_directory_symlink(suite, linked);
    const auto link = TarnSuiteDirectory::createPrivateFolder(linked);
    ASSERT_FALSE(link);
    EXPECT_EQ(link.error(), linked.string() + " is a symbolic link");
}

TEST(TarnSuiteDirectory, AFileInTheWayIsAFailure)
{
    TemporaryFolder folder;
    std::ofstream(folder.path() / "SuiteTelemetry") << "x";
    // A file in the middle of the path fails the call, and a file at the path itself is not taken
    // as a folder either.
    EXPECT_FALSE(TarnSuiteDirectory::createPrivateFolder(folder.path() / "SuiteTelemetry" / "Commands"));
    EXPECT_FALSE(TarnSuiteDirectory::createPrivateFolder(folder.path() / "SuiteTelemetry"));
}

} // namespace
} // namespace tarn

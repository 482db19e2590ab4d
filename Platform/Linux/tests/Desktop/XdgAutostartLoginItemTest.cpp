/*
 * Drives the XDG autostart entry both through TarnLaunchAtLogin and directly, on temporary folders
 * that stand in for the user's configuration. The cases cover writing a fresh entry and switching
 * it with Hidden, editing in place a file the user changed, reading each form a switched-off entry
 * can take, refusing failed writes without leftovers, following a link to a real entry, setting
 * aside what is no entry, refusing links to devices, keeping an entry the user cannot read,
 * escaping every value written, keeping the file name inside the autostart folder and the mode of
 * a new file. Small helpers read folders whole so a switch's effect on the user's files can be
 * compared.
 */
#include "Platform/Linux/Desktop/XdgAutostartLoginItem.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Fake/Foundation/RecordingLogSink.h"
#include "TarnKit/Foundation/Desktop/TarnLaunchAtLogin.h"
#include "tests/CharacterDevice.h"
#include "tests/TemporaryFolder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tarn {
namespace {

// A missing or unreadable file reads as an empty string.
std::string read(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Parent folders are created first, so any path under the temporary folder can be written.
void write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class XdgAutostart : public ::testing::Test {
protected:
    XdgPaths paths() const
    {
        XdgPaths result;
        result.configHome = m_folder.path() / "config";
        return result;
    }

    std::filesystem::path entry() const { return m_folder.path() / "config/autostart/tarn.desktop"; }

    TemporaryFolder m_folder;
    // Declared after m_folder, so paths() runs once the folder exists; m_launch is declared after
    // m_item for the same reason.
    XdgAutostartLoginItem m_item {paths(), "/opt/Tarn Input/bin/tarninput", "tarn.desktop", "TarnInput"};
    TarnLaunchAtLogin m_launch {m_item};
};

TEST_F(XdgAutostart, WritesAFreshEntryAndHidesItWhenTurnedOff)
{
    EXPECT_EQ(m_item.entryPath(), entry());
    EXPECT_FALSE(m_launch.isEnabled());
    // Switching off with no entry succeeds and writes nothing.
    EXPECT_TRUE(m_launch.setEnabled(false)) << "off already";
    EXPECT_FALSE(std::filesystem::exists(entry()));

    ASSERT_TRUE(m_launch.setEnabled(true));
    EXPECT_TRUE(m_launch.isEnabled());
    // The path is quoted in Exec because it holds a space.
    EXPECT_EQ(read(entry()),
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=TarnInput\n"
        "Exec=\"/opt/Tarn Input/bin/tarninput\"\n");

    ASSERT_TRUE(m_launch.setEnabled(false));
    EXPECT_FALSE(m_launch.isEnabled());
    // Switching off keeps the entry and adds Hidden=true.
    EXPECT_EQ(read(entry()),
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=TarnInput\n"
        "Exec=\"/opt/Tarn Input/bin/tarninput\"\n"
        "Hidden=true\n");
    ASSERT_TRUE(m_launch.setEnabled(true));
    EXPECT_TRUE(m_launch.isEnabled());
    // Switching on again sets Hidden=false instead of removing the key.
    EXPECT_NE(read(entry()).find("Hidden=false\n"), std::string::npos);
}

TEST_F(XdgAutostart, KeepsWhatTheUserChangedInTheEntry)
{
    // A leading comment, a localized name, the user's own Exec, a key with spaces around '=' and a
    // second group must all survive; only the Hidden line is rewritten.
    const std::string edited = "# started a little later\n"
                               "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=TarnInput\n"
                               "Name[tr]=TarnInput (Türkçe)\n"
                               "Exec=tarninput --minimized\n"
                               "Hidden = true\n"
                               "X-GNOME-Autostart-Delay=10\n"
                               "\n"
                               "[Desktop Action Extra]\n"
                               "Exec=other\n";
    write(entry(), edited);
    EXPECT_FALSE(m_launch.isEnabled());

    ASSERT_TRUE(m_launch.setEnabled(true));
    EXPECT_TRUE(m_launch.isEnabled());
    std::string expected = edited;
    // 13 is the length of "Hidden = true" and 12 that of "Hidden=false", so each switch changes
    // just that one line.
    expected.replace(expected.find("Hidden = true"), 13, "Hidden=false");
    EXPECT_EQ(read(entry()), expected);

    ASSERT_TRUE(m_launch.setEnabled(false));
    expected.replace(expected.find("Hidden=false"), 12, "Hidden=true");
    EXPECT_EQ(read(entry()), expected);
}

TEST_F(XdgAutostart, ReadsEveryWayAnEntryCanBeSwitchedOff)
{
    struct Case {
        const char* text;
        bool enabled;
    };
    // Off when Hidden is true, when X-GNOME-Autostart-enabled is false, when Exec is missing or
    // empty, when no [Desktop Entry] group exists, or for an empty file; a Hidden in a group after
    // [Desktop Entry] does not count.
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=tarninput\n", true},
        {"[Desktop Entry]\nExec=tarninput\nHidden=false\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Desktop Entry]\nExec=tarninput\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=tarninput\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nType=Application\n", false},
        {"[Desktop Entry]\nExec=\n", false},
        {"[Other]\nExec=tarninput\n", false},
        {"[Other]\nExec=tarninput\n[Desktop Entry]\nExec=tarninput\n[Later]\nHidden=true\n", true},
        {"", false},
    };
    for (const auto& c : cases) {
        write(entry(), c.text);
        EXPECT_EQ(m_launch.isEnabled(), c.enabled) << c.text;
    }

    // Switching on a gnome-disabled entry switches it on for GNOME too.
    write(entry(), "[Desktop Entry]\nExec=tarninput\nX-GNOME-Autostart-enabled=false\n");
    ASSERT_TRUE(m_launch.setEnabled(true));
    // The GNOME key is flipped where it stood, and the missing Type and Name are appended after it
    // while the user's Exec is kept.
    EXPECT_EQ(read(entry()),
        "[Desktop Entry]\nExec=tarninput\nX-GNOME-Autostart-enabled=true\nType=Application\n"
        "Name=TarnInput\n");
}

TEST_F(XdgAutostart, FailedWriteReturnsFalseAndChangesNothing)
{
    // Both fail for root as well: the entry's path is a folder, or the autostart folder is a file.
    std::filesystem::create_directories(entry() / "child");
    // The entry's path is a folder, so the write fails and nothing reads as on.
    EXPECT_FALSE(m_launch.setEnabled(true));
    EXPECT_FALSE(m_launch.isEnabled());
    EXPECT_TRUE(std::filesystem::is_directory(entry() / "child"));
    // Exactly one name in the autostart folder, the tarn.desktop folder itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(entry().parent_path()), {}), 1)
        << "no temporary file stays behind";

    std::filesystem::remove_all(entry().parent_path());
    // Now the autostart folder is a plain file, which fails the write and keeps that file's text.
    write(entry().parent_path(), "not a folder");
    EXPECT_FALSE(m_launch.setEnabled(true));
    EXPECT_FALSE(m_launch.isEnabled());
    EXPECT_EQ(read(entry().parent_path()), "not a folder");
}

TEST_F(XdgAutostart, ALinkedEntryStaysALink)
{
    const auto target = m_folder.path() / "dotfiles/tarn.desktop";
    write(target, "[Desktop Entry]\nExec=tarninput\n");
    std::filesystem::create_directories(entry().parent_path());
    // The link is relative to the autostart folder: config/autostart/../../dotfiles reaches the
    // target.
    std::filesystem::create_symlink("../../dotfiles/tarn.desktop", entry());

    ASSERT_TRUE(m_launch.isEnabled());
    ASSERT_TRUE(m_launch.setEnabled(false));
    EXPECT_TRUE(std::filesystem::is_symlink(entry()));
    // The target gets Hidden=true and the link stays a link.
    EXPECT_EQ(read(target), "[Desktop Entry]\nExec=tarninput\nHidden=true\n");
    EXPECT_FALSE(m_launch.isEnabled());
}

// Everything in a folder by name, each file's bytes and each link's target, so that what a switch
// did to the user's files can be compared whole.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto name = std::filesystem::relative(entry.path(), folder).string();
        // Links are checked first, because is_regular_file follows a link to its target.
        if (entry.is_symlink()) {
            contents[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[name] = read(entry.path());
        }
    }
    return contents;
}

// What the autostart folder holds besides the entry: the names set aside, without their time.
std::vector<std::string> setAsideIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (name != "tarn.desktop") {
            // Set-aside names carry a time after a '-', so "tarn.desktop.unreadable-<time>" is
            // kept as "tarn.desktop.unreadable".
            names.push_back(name.substr(0, name.find('-')));
        }
    }
    return names;
}

// Whatever the user keeps at the entry's path that is no desktop entry of theirs (a link to their
// notes or to a large file, notes in the entry's place, a link to nothing) used to be replaced by
// the entry, through the link, with no copy kept. It is set aside as it stands, the link as the
// link, and a new entry takes its place; switching off leaves what is no entry as it is.
TEST(XdgAutostartLoginItem, WhatIsNoDesktopEntryIsSetAsideNeverWrittenThrough)
{
    const std::string notes = "buy milk; call the bank\n";
    const std::string large(2'700'000, 'x');
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& home, const std::filesystem::path& entry)> make;
        // Only the last case already reads as registered, its [Desktop Entry] coming after another
        // group.
        bool registeredBefore = false;
    } cases[] {
        {"a link to the user's notes",
            [&](const auto& home, const auto& entry) {
                write(home / "notes.txt", notes);
                std::filesystem::create_symlink("../../notes.txt", entry);
            }},
        {"a link to a large file",
            [&](const auto& home, const auto& entry) {
                write(home / "large.bin", large);
                std::filesystem::create_symlink(home / "large.bin", entry);
            }},
        {"the user's notes in the entry's place", [&](const auto&, const auto& entry) { write(entry, notes); }},
        {"a link to nothing",
            [&](const auto& home, const auto& entry) { std::filesystem::create_symlink(home / "gone", entry); }},
        {"a desktop entry only further down",
            [&](const auto&, const auto& entry) {
                write(entry, "[Notes]\nbuy milk\n[Desktop Entry]\nExec=tarninput\n");
            },
            true},
    };
    for (const auto& c : cases) {
        // Each case runs switched on and switched off, each time in a fresh home.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (first ? ", switched on" : ", switched off"));
            TemporaryFolder home;
            XdgPaths paths;
            paths.configHome = home.path() / "config";
            RecordingLogSink log;
            XdgAutostartLoginItem item(paths, "/opt/tarninput", "tarn.desktop", "TarnInput", &log);
            const auto autostart = paths.configHome / "autostart";
            std::filesystem::create_directories(autostart);
            c.make(home.path(), item.entryPath());
            const auto before = contentsOf(home.path());
            ASSERT_EQ(item.isRegistered(), c.registeredBefore);

            ASSERT_EQ(item.setRegistered(first), true);
            EXPECT_EQ(item.isRegistered(), first);
            auto after = contentsOf(home.path());
            // Switching off what was never on must leave every file as it was and log nothing.
            if (!first && !c.registeredBefore) {
                EXPECT_EQ(after, before) << "nothing starts at login: nothing is written";
                EXPECT_TRUE(log.lines().empty());
                continue;
            }
            // Exactly one name is set aside in the autostart folder.
            EXPECT_EQ(setAsideIn(autostart), std::vector<std::string> {"tarn.desktop.unreadable"});
            // Every file and link of the user's is there as it was, the entry's under its new name.
            for (const auto& [name, kept] : before) {
                // The old entry's contents, or its link target, must reappear under a name holding
                // ".unreadable-".
                if (name == "config/autostart/tarn.desktop") {
                    const auto aside = std::find_if(after.begin(), after.end(),
                        [](const auto& found) { return found.first.find(".unreadable-") != std::string::npos; });
                    ASSERT_NE(aside, after.end());
                    EXPECT_EQ(aside->second, kept);
                } else {
                    EXPECT_EQ(after[name], kept) << name;
                }
            }
            // One log line, naming where the old entry was kept.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].message.find("it was kept as " + autostart.string() + "/tarn.desktop.unreadable-"),
                std::string::npos)
                << log.lines()[0].message;

            // The new entry is an entry like any other from here on.
            ASSERT_TRUE(item.setRegistered(!first));
            EXPECT_EQ(item.isRegistered(), !first);
            ASSERT_TRUE(item.setRegistered(false));
            EXPECT_FALSE(item.isRegistered());
            EXPECT_EQ(setAsideIn(autostart).size(), 1u);
        }
    }
}

// What may not be moved (a link to a device, another user's file) is neither written through nor
// set aside, and the switch says it failed.
TEST(XdgAutostartLoginItem, WhatMayNotBeMovedIsRefused)
{
    TemporaryFolder home;
    XdgPaths paths;
    paths.configHome = home.path() / "config";
    RecordingLogSink log;
    XdgAutostartLoginItem item(paths, "/opt/tarninput", "tarn.desktop", "TarnInput", &log);
    std::filesystem::create_directories(item.entryPath().parent_path());
    const auto device = characterDevice(home.path());
    // The entry's path is a link to a character device made for the test.
    std::filesystem::create_symlink(device, item.entryPath());

    EXPECT_FALSE(item.setRegistered(true));
    EXPECT_FALSE(item.isRegistered());
    // Switching off succeeds because nothing starts at login, while the link and device stay
    // untouched and nothing is set aside.
    EXPECT_TRUE(item.setRegistered(false)) << "nothing starts at login";
    EXPECT_EQ(std::filesystem::read_symlink(item.entryPath()), device);
    EXPECT_TRUE(std::filesystem::is_character_file(device));
    EXPECT_EQ(setAsideIn(item.entryPath().parent_path()), std::vector<std::string> {});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(
        log.lines()[0].message.rfind("The autostart entry " + item.entryPath().string() + " is a link to ", 0), 0u)
        << log.lines()[0].message;
}

// Acts as another user while it lives, when this process runs as root (for whom no file is
// unreadable); the user's files must be that user's.
class ActingAsAnotherUser {
public:
    static constexpr uid_t kUser = 65534;

    // When not root, nothing changes and the test runs as this process's own user.
    explicit ActingAsAnotherUser(const std::filesystem::path& home)
        : m_root(::geteuid() == 0)
    {
        if (!m_root) {
            return;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
            // lchown changes each link itself rather than the file it points to.
            EXPECT_EQ(::lchown(entry.path().c_str(), kUser, kUser), 0);
        }
        EXPECT_EQ(::lchown(home.c_str(), kUser, kUser), 0);
        // The group is changed before the user, since after seteuid drops root setegid would no
        // longer be allowed; the destructor restores them in the opposite order.
        EXPECT_EQ(::setegid(kUser), 0);
        EXPECT_EQ(::seteuid(kUser), 0);
    }
    ~ActingAsAnotherUser()
    {
        if (m_root) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    }
    ActingAsAnotherUser(const ActingAsAnotherUser&) = delete;
    ActingAsAnotherUser& operator=(const ActingAsAnotherUser&) = delete;

private:
    bool m_root;
};

// An entry of the user's that they cannot read (mode 000, their edits in it) was replaced by a new
// one that kept mode 000, and the switch reported success while the item read "not registered".
TEST(XdgAutostartLoginItem, AnEntryThatCannotBeReadIsKeptAndTheSwitchTellsTheTruth)
{
    TemporaryFolder home;
    XdgPaths paths;
    paths.configHome = home.path() / "config";
    XdgAutostartLoginItem item(paths, "/opt/tarninput", "tarn.desktop", "TarnInput");
    const std::string edited = "[Desktop Entry]\nExec=tarninput --minimized\nX-GNOME-Autostart-Delay=10\n";
    write(item.entryPath(), edited);
    // Mode 000 leaves the entry readable by no one but root.
    ASSERT_EQ(::chmod(item.entryPath().c_str(), 0), 0);

    bool switched = false;
    bool registered = false;
    {
        ActingAsAnotherUser user(home.path());
        switched = item.setRegistered(true);
        // Read while still acting as the user, so both answers are that user's view.
        registered = item.isRegistered();
    }
    EXPECT_TRUE(registered);
    EXPECT_EQ(switched, registered) << "success only when it holds";
    std::optional<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(item.entryPath().parent_path())) {
        if (entry.path() != item.entryPath()) {
            aside = entry.path();
        }
    }
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(read(*aside), edited);
    struct stat info { };
    ASSERT_EQ(::stat(aside->c_str(), &info), 0);
    // The set-aside file keeps its mode 000, while the new entry gets 0644.
    EXPECT_EQ(info.st_mode & 07777, 0u) << "kept as the user left it";
    ASSERT_EQ(::stat(item.entryPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(XdgAutostartLoginItem, ExecQuotesAndEscapesThePath)
{
    TemporaryFolder folder;
    XdgPaths paths;
    paths.configHome = folder.path();
    // A path with a space, quotes, a percent sign and a backslash. In the file the quote becomes
    // \\", the % becomes %%, and the backslash becomes four backslashes: first escaped for the
    // quoted argument, then again for the desktop string.
    XdgAutostartLoginItem item(paths, R"(/home/a "b"/50%\x)", "t.desktop", "T");
    ASSERT_TRUE(item.setRegistered(true));
    EXPECT_NE(read(item.entryPath()).find(R"(Exec="/home/a \\"b\\"/50%%\\\\x")"), std::string::npos)
        << read(item.entryPath());
}

// A name or path with a line break must not add keys of its own (an Exec= line would run
// anything at the next login).
TEST(XdgAutostartLoginItem, EveryValueIsEscapedSoNoneCanAddALine)
{
    const struct {
        std::string executable;
        std::string displayName;
        std::string nameLine;
        std::string execLine;
    } cases[] {
        {"/opt/tarninput", "Tarn\nExec=/bin/evil", "Name=Tarn\\nExec=/bin/evil", "Exec=/opt/tarninput"},
        {"/opt/tarninput", " Tarn\t\r", "Name=\\sTarn\\t\\r", "Exec=/opt/tarninput"},
        {"/opt/t\rx", "T", "Name=T", "Exec=\"/opt/t\\rx\""},
        {"/opt/t\nExec=/bin/evil", "T", "Name=T", "Exec=\"/opt/t\\nExec=/bin/evil\""},
        {"/opt/t\tx", "T\\", "Name=T\\\\", "Exec=\"/opt/t\\tx\""},
    };
    for (const auto& [executable, displayName, nameLine, execLine] : cases) {
        TemporaryFolder folder;
        XdgPaths paths;
        paths.configHome = folder.path();
        XdgAutostartLoginItem item(paths, executable, "t.desktop", displayName);
        ASSERT_TRUE(item.setRegistered(true));
        EXPECT_EQ(read(item.entryPath()), "[Desktop Entry]\nType=Application\n" + nameLine + "\n" + execLine + "\n");
        EXPECT_TRUE(item.isRegistered());
    }
}

TEST(XdgAutostartLoginItem, AFileNameMustStayInsideTheAutostartFolder)
{
    // A separator, an absolute path or a dot name gives an empty entryPath, a failed switch and an
    // untouched folder.
    for (const std::string fileName : {"../evil.desktop", "sub/t.desktop", "/tmp/t.desktop", "..", "."}) {
        TemporaryFolder folder;
        XdgPaths paths;
        paths.configHome = folder.path() / "config";
        XdgAutostartLoginItem item(paths, "/opt/tarninput", fileName, "T");
        EXPECT_TRUE(item.entryPath().empty()) << fileName;
        EXPECT_FALSE(item.setRegistered(true)) << fileName;
        EXPECT_FALSE(item.isRegistered()) << fileName;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << fileName;
    }
}

// Session managers read the entry as whatever user they run as; an umask must not hide it.
TEST(XdgAutostartLoginItem, ANewEntryIsReadableByAll)
{
    TemporaryFolder folder;
    XdgPaths paths;
    paths.configHome = folder.path();
    XdgAutostartLoginItem item(paths, "/opt/tarninput", "t.desktop", "T");
    // With umask 077 a plain new file would be 0600; the entry must still come out 0644, and the
    // old umask is put back right after.
    const mode_t previous = ::umask(077);
    const bool registered = item.setRegistered(true);
    ::umask(previous);
    ASSERT_TRUE(registered);
    struct stat info { };
    ASSERT_EQ(::stat(item.entryPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

} // namespace
} // namespace tarn

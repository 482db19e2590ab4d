// The KWin workspace against a fake of KWin's scripting interface on the session bus.

#include "Platform/Linux/Wayland/KWinWorkspace.h"

#include <fstream>

#include <gtest/gtest.h>

#include "Platform/Linux/Wayland/tests/WorkspaceWatch.h"
#include "Platform/Linux/Wayland/tests/dbus/FakeKWin.h"
#include "tests/TemporaryFolder.h"

#include <unistd.h>

namespace tarn::input {
namespace {

// Every test here needs the session bus; SetUp gives Dolphin a desktop file so its name can be
// read from it.
class KWinWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_service.connected()) << "no session bus";
        std::filesystem::create_directories(m_folder.path() / "applications");
        std::ofstream(m_folder.path() / "applications/org.kde.dolphin.desktop")
            << "[Desktop Entry]\nType=Application\nName=Dolphin\n";
    }

    // XDG_DATA_DIRS points at the folder holding that desktop file, XDG_DATA_HOME at a path with
    // nothing in it, and XDG_RUNTIME_DIR at the same folder, so the script file lands where the
    // test can check it is gone.
    EnvironmentLookup environment() const
    {
        return [folder = m_folder.path().string()](std::string_view name) -> std::optional<std::string> {
            if (name == "XDG_DATA_DIRS") {
                return folder;
            }
            if (name == "XDG_DATA_HOME") {
                return folder + "/nothing";
            }
            if (name == "XDG_RUNTIME_DIR") {
                return folder;
            }
            return std::nullopt;
        };
    }

    TemporaryFolder m_folder;
    FakeBusService m_service;
};

TEST_F(KWinWorkspaceTest, LoadsItsScriptAndFollowsWhatItSends)
{
    FakeKWin kwin(m_service);
    std::string whyNot;
    auto workspace = KWinWorkspace::connect(environment(), whyNot);
    ASSERT_TRUE(workspace) << whyNot;
    // The calls the fake saw must come in this order: unloading a leftover script before loading
    // and starting the new one.
    const auto loaded = kwin.seen();
    EXPECT_EQ(loaded.calls,
        (std::vector<std::string> {"unloadScript tarninput-windows", "loadScript tarninput-windows", "start"}));
    // The script sends to this adapter's connection, at its object, and follows the focus.
    EXPECT_NE(
        loaded.script.find("callDBus(\"" + loaded.loader + "\", \"" + KWinWorkspace::kPath + "\""), std::string::npos)
        << loaded.script;
    EXPECT_NE(loaded.script.find("windowActivated"), std::string::npos);

    const FrontmostApplication dolphin {ApplicationId("org.kde.dolphin"), "Dolphin"};
    const FrontmostApplication konsole {ApplicationId("konsole"), "Konsole"};
    // This process's own pid, used to give a window that belongs to this program.
    const std::string own = std::to_string(::getpid());
    ASSERT_TRUE(kwin.sendWindows(R"([{"appId": "org.kde.dolphin", "title": "Home \u2014 Dolphin", "pid": 10,
        "focused": true}, {"appId": "konsole", "title": "~ : bash \u2014 Konsole", "pid": 11, "focused": false}])"));
    // No waiting is needed: the fake's call returns only after onUpdate has replied, and that
    // reply follows the tracker's update.
    EXPECT_EQ(workspace->frontmostApplication(), dolphin) << "a call returns once the list is taken";
    // Another program cannot pose as KWin.
    FakeBusService stranger;
    // A second connection calling Update at the adapter's unique name is refused, and the
    // frontmost application stays Dolphin.
    EXPECT_FALSE(stranger.withBus([&](sd_bus* bus) {
        return sd_bus_call_method(bus, loaded.loader.c_str(), KWinWorkspace::kPath, KWinWorkspace::kInterface, "Update",
                   nullptr, nullptr, "s", R"([{"appId": "konsole", "focused": true}])")
            >= 0;
    }));
    EXPECT_EQ(workspace->frontmostApplication(), dolphin);
    {
        WorkspaceWatch watch(*workspace);
        ASSERT_TRUE(kwin.sendWindows(R"([{"appId": "org.kde.dolphin", "pid": 10}, {"appId": "konsole",
            "title": "~ : bash \u2014 Konsole", "pid": 11, "focused": true}])"));
        // Here the focused window belongs to this process; the expected notices hold only Konsole
        // and then nothing, so this window adds none.
        ASSERT_TRUE(kwin.sendWindows(R"([{"appId": "org.kde.dolphin", "pid": 10}, {"appId": "konsole", "pid": 11},
            {"appId": "tarninput", "title": "TarnInput", "pid": )"
            + own + R"(, "focused": true}])"));
        // Read as a list without windows: nothing in front, once that has lasted.
        ASSERT_TRUE(kwin.sendWindows("not a list"));
        // "not a list" parses to an empty list, which in time gives the empty notice and no
        // running applications.
        ASSERT_TRUE(watch.waitForNotices(2));
        EXPECT_EQ(watch.notices(), (std::vector<FrontmostApplication> {konsole, {}}));
        EXPECT_TRUE(workspace->runningApplications().empty());
    }
    // Destroying the workspace must unload the script last and remove its file from the runtime
    // folder.
    workspace.reset();
    EXPECT_EQ(kwin.seen().calls.back(), "unloadScript tarninput-windows");
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / ("tarninput-windows-" + own + ".js")));
}

// The script is this process's own file: a link planted at its path had the script written
// through it, over whatever file of the user's it pointed to.
TEST_F(KWinWorkspaceTest, ALinkAtTheScriptsPathIsReplacedNeverWrittenThrough)
{
    FakeKWin kwin(m_service);
    const auto notes = m_folder.path() / "notes.txt";
    std::ofstream(notes) << "mine";
    const auto scriptFile = m_folder.path() / ("tarninput-windows-" + std::to_string(::getpid()) + ".js");
    // A symbolic link to the user's notes waits at the exact path connect writes the script to.
    std::filesystem::create_symlink(notes, scriptFile);

    std::string whyNot;
    auto workspace = KWinWorkspace::connect(environment(), whyNot);
    ASSERT_TRUE(workspace) << whyNot;
    EXPECT_NE(kwin.seen().script.find("windowActivated"), std::string::npos);
    std::ifstream stream(notes);
    // connect still succeeds and the script reaches the fake, while the notes keep their contents,
    // since the link is replaced rather than followed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "mine");
}

TEST_F(KWinWorkspaceTest, WithoutKWinThereIsNoWorkspace)
{
    std::string whyNot;
    // No fake KWin is on the bus, so connect fails and whyNot must mention KWin.
    EXPECT_FALSE(KWinWorkspace::connect(environment(), whyNot));
    EXPECT_NE(whyNot.find("KWin"), std::string::npos) << whyNot;
}

} // namespace
} // namespace tarn::input

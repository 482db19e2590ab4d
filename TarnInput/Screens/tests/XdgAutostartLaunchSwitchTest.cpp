// The Settings screen's launch switch over the real autostart adapter, in a temporary
// XDG_CONFIG_HOME: what the user turns on and off is what the desktop finds at the next login.

#include <algorithm>
#include <fstream>
#include <sstream>

#include <QCheckBox>
#include <gtest/gtest.h>

#include "Platform/Fake/App/StudioHarness.h"
#include "Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "TarnInput/Screens/InputSettingsView.h"
#include "TarnInput/ViewModel/ScreenModels/SettingsViewModel.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"
#include "tests/TemporaryFolder.h"

namespace tarn::input::testing {
namespace {

std::string read(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

class XdgAutostartLaunchSwitch : public ::testing::Test {
protected:
    XdgPaths paths() const
    {
        const auto configHome = m_folder.path() / "config";
        return XdgPaths::fromEnvironment([configHome](std::string_view name) -> std::optional<std::string> {
            if (name == "XDG_CONFIG_HOME") {
                return configHome.string();
            }
            return std::nullopt;
        });
    }

    QCheckBox& launchSwitch(InputSettingsView& screen) const
    {
        auto* found = screen.findChild<QCheckBox*>("launchAtLogin");
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Starts the studio over `backend` and clicks the switch once; whether it shows checked then.
    bool clickSwitchOver(LoginItemBackend& backend)
    {
        m_harness.useLoginItem(backend);
        auto& vm = m_harness.start();
        SettingsViewModel settings(vm, vm);
        InputSettingsView screen(settings, accentColor(TarnProductPalette::deepAbyss));
        auto& toggle = launchSwitch(screen);
        toggle.click();
        return toggle.isChecked();
    }

    // Switching on over `backend` leaves the switch off, with the error toast.
    void expectSwitchingOnFails(LoginItemBackend& backend)
    {
        EXPECT_FALSE(clickSwitchOver(backend));
        auto& vm = m_harness.vm();
        EXPECT_FALSE(vm.launchAtLogin());
        EXPECT_TRUE(vm.toastIsError());
        EXPECT_EQ(vm.toastMessage(),
            "Launch at login could not be turned on: the autostart entry in "
            "~/.config/autostart could not be written.");
    }

    TemporaryFolder m_folder;
    XdgAutostartLoginItem m_item {paths(), "/usr/bin/tarninput", "tarninput.desktop", "TarnInput"};
    StudioHarness m_harness;
};

TEST_F(XdgAutostartLaunchSwitch, TheEntryAppearsAndIsSwitchedOffAgain)
{
    const auto entry = m_folder.path() / "config/autostart/tarninput.desktop";
    ASSERT_EQ(m_item.entryPath(), entry);
    m_harness.useLoginItem(m_item);
    auto& vm = m_harness.start();
    SettingsViewModel settings(vm, vm);
    InputSettingsView screen(settings, accentColor(TarnProductPalette::deepAbyss));
    auto& toggle = launchSwitch(screen);
    EXPECT_FALSE(toggle.isChecked());

    toggle.click();
    EXPECT_TRUE(toggle.isChecked());
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(read(entry).find("/usr/bin/tarninput"), std::string::npos) << read(entry);
    EXPECT_EQ(read(entry).find("Hidden=true"), std::string::npos);

    toggle.click();
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_FALSE(m_item.isRegistered());
    EXPECT_NE(read(entry).find("Hidden=true"), std::string::npos) << read(entry);
    EXPECT_FALSE(vm.toastMessage().has_value()) << "success is silent";

    // A later start reads the state back from the entry.
    toggle.click();
    m_harness.quit();
    auto& again = m_harness.start();
    EXPECT_TRUE(again.launchAtLogin());
}

TEST_F(XdgAutostartLaunchSwitch, AnEntryThatCannotBeWrittenLeavesTheSwitchOffWithAnErrorToast)
{
    // A file where the autostart folder should be: the entry cannot be created, even by root.
    std::filesystem::create_directories(m_folder.path() / "config");
    std::ofstream(m_folder.path() / "config/autostart") << "not a folder";
    expectSwitchingOnFails(m_item);
}

// A link to the user's notes at the entry's path: switching on through the check box replaced the
// notes with the entry. They stay as they were; the link is kept beside the new entry.
TEST_F(XdgAutostartLaunchSwitch, TheUsersNotesLinkedInTheEntrysPlaceAreKept)
{
    const auto notes = m_folder.path() / "notes.txt";
    const std::string kept = "buy milk; call the bank\n";
    std::ofstream(notes) << kept;
    std::filesystem::create_directories(m_item.entryPath().parent_path());
    std::filesystem::create_symlink(notes, m_item.entryPath());

    EXPECT_TRUE(clickSwitchOver(m_item));

    EXPECT_EQ(read(notes), kept);
    EXPECT_TRUE(m_item.isRegistered());
    EXPECT_FALSE(std::filesystem::is_symlink(m_item.entryPath()));
    EXPECT_FALSE(m_harness.vm().toastMessage().has_value());
    const auto linksKept = std::count_if(std::filesystem::directory_iterator(m_item.entryPath().parent_path()), {},
        [&notes](const auto& entry) { return entry.is_symlink() && std::filesystem::read_symlink(entry) == notes; });
    EXPECT_EQ(linksKept, 1);
}

// A login service may accept a change that does not hold (one waiting for the user's approval):
// the switch showed success while the item stayed off.
class AcceptingButNeverRegistering final : public LoginItemBackend {
public:
    bool isRegistered() const override { return false; }
    bool setRegistered(bool) override { return true; }
};

TEST_F(XdgAutostartLaunchSwitch, AChangeThatDoesNotHoldIsReportedAsFailed)
{
    AcceptingButNeverRegistering pending;
    expectSwitchingOnFails(pending);
}

} // namespace
} // namespace tarn::input::testing

/*
 * Tests ButtonsViewModel's rule adding against a started StudioHarness, whose view model serves as
 * the context, the device list and the app source. Rules are read back from the stored settings.
 * The first test covers trimming, the id used as the name, case-insensitive duplicate refusal,
 * blank-id refusal, and a second button for the same app. The second test checks that twin rules
 * already in the settings file are kept, while a new rule matching them is refused.
 */
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"

#include <gtest/gtest.h>

#include "Platform/Fake/App/StudioHarness.h"

namespace tarn::input::testing {
namespace {

TEST(ButtonsViewModel, AppRulesUseTheIDAsNameWhenNoneIsGivenAndRefuseASecondRuleForTheSameButton)
{
    StudioHarness h;
    auto& vm = h.start();
    // The studio view model provides all three ports, so the same object is passed three times.
    ButtonsViewModel buttons(vm, vm, vm);

    buttons.addRule(" org.gnome.Nautilus ", "  ", MouseButtonKind::sideBack, MouseButtonAction::copy);
    EXPECT_EQ(vm.toastMessage(), "Added override for org.gnome.Nautilus.");
    EXPECT_FALSE(vm.toastIsError());

    // The same application in other letters and the same button: the first rule would win, so
    // the second is refused, naming the rule that stands.
    buttons.addRule(" ORG.gnome.nautilus", "Files", MouseButtonKind::sideBack, MouseButtonAction::paste);
    EXPECT_EQ(vm.toastMessage(), "A rule for org.gnome.Nautilus and this button already exists.");
    EXPECT_TRUE(vm.toastIsError());

    buttons.addRule(" \t", "Nothing", MouseButtonKind::middle, MouseButtonAction::paste);
    EXPECT_EQ(vm.toastMessage(), "Enter a valid app ID.");
    EXPECT_TRUE(vm.toastIsError());

    // A different button for the same application passes the duplicate check.
    buttons.addRule("org.gnome.Nautilus", "Files", MouseButtonKind::middle, MouseButtonAction::paste);
    EXPECT_EQ(vm.toastMessage(), "Added override for Files.") << "another button of the same application";

    const auto rules = h.storedSettings().appOverrides;
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_EQ(rules[0].bundleIdentifier, "org.gnome.Nautilus");
    EXPECT_EQ(rules[0].appDisplayName, "org.gnome.Nautilus");
    EXPECT_EQ(rules[0].button, MouseButtonKind::sideBack);
    EXPECT_EQ(rules[0].action, MouseButtonAction::copy);
    EXPECT_TRUE(rules[0].isEnabled);
    EXPECT_EQ(rules[1].appDisplayName, "Files");
    EXPECT_EQ(rules[1].button, MouseButtonKind::middle);
    EXPECT_NE(rules[0].id, rules[1].id);
}

TEST(ButtonsViewModel, TwinRulesAlreadyInTheSettingsFileAreKept)
{
    StudioHarness h;
    InputSettings settings;
    const AppButtonRule twin {
        Uuid::random(), "org.gimp.GIMP", "GIMP", MouseButtonKind::middle, MouseButtonAction::copy, true};
    settings.appOverrides = {twin, twin};
    // The copies differ only by id: same application and the same button.
    settings.appOverrides[1].id = Uuid::random();
    h.writeSettingsFile(settings);
    auto& vm = h.start();
    ButtonsViewModel buttons(vm, vm, vm);

    // sideBack has no rule yet for this app, so it is appended as the third rule.
    buttons.addRule("org.gimp.GIMP", "GIMP", MouseButtonKind::sideBack, MouseButtonAction::paste);
    // The lowercase id matches the twins, so nothing is added and the toast names the first twin.
    buttons.addRule("org.gimp.gimp", "GIMP", MouseButtonKind::middle, MouseButtonAction::paste);

    const auto rules = h.storedSettings().appOverrides;
    ASSERT_EQ(rules.size(), 3U);
    EXPECT_EQ(rules[0].button, MouseButtonKind::middle);
    EXPECT_EQ(rules[1].button, MouseButtonKind::middle);
    EXPECT_EQ(rules[2].button, MouseButtonKind::sideBack);
    EXPECT_EQ(vm.toastMessage(), "A rule for GIMP and this button already exists.");
}

} // namespace
} // namespace tarn::input::testing

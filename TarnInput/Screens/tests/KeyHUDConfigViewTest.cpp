/*
 * Exercises the KeyHUD settings screen against a started view model. Each test may write settings
 * for the harness to load, starts the fixture, wraps its view model in a KeyHUDViewModel and
 * builds the screen on it, then finds controls by object name. The checks cover the one-decimal
 * duration text, controls that mirror stored values and save once per user change, the tap
 * following the overlay switches, the preview, the hotkey toast, out-of-range stored durations,
 * the activity card and relabelling on a language switch. The fixture counts saves and toasts, and
 * the harness records overlay pushes and ripples.
 */
#include "TarnInput/Screens/KeyHUDConfigView.h"

#include <QAbstractButton>
#include <QLabel>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/SegmentedPicker.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/KeyHUDViewModel.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Text/TarnSymbolLabel.h"

namespace tarn::input::testing {
namespace {

// Object names of the four switch buttons. Each is also the name of the InputSettings field that
// its switch writes, which the tests check after clicking them all.
constexpr const char* kSwitches[] {
    "keyHUDEnabled", "clickRippleEnabled", "keyHUDShortcutsOnly", "keyHUDHideInSecureFields"};

// Starts from default settings and turns off the engine and all four switches, leaving placement
// and duration at their defaults. The switches then start unchecked and nothing needs the tap.
InputSettings everythingOff()
{
    InputSettings settings;
    settings.engineEnabled = false;
    settings.keyHUDEnabled = false;
    settings.clickRippleEnabled = false;
    settings.keyHUDShortcutsOnly = false;
    settings.keyHUDHideInSecureFields = false;
    return settings;
}

// The engine reports "Side Button 4 (Back) → …" for each press of the back button.
void pressBack(StudioHarness& h, int times)
{
    for (int press = 0; press < times; ++press) {
        // One second between presses gives each reported line its own time stamp, which the
        // activity test relies on to tell neighbouring lines apart.
        h.engine.clock.advance(std::chrono::seconds(1));
        // A press is a down followed by an up of the same back button, both delivered through the
        // harness tap.
        TapEvent event;
        event.buttonNumber = ButtonNumber::back;
        event.type = TapEventType::otherMouseDown;
        h.engine.tap.deliver(event);
        event.type = TapEventType::otherMouseUp;
        h.engine.tap.deliver(event);
        // Runs the main-thread work after each press, so the caller's checks see every press.
        h.runMainThread();
    }
}

// Reads the segment captions in index order through their object names segment0, segment1 and so
// on, which is how the language test compares them.
QStringList segmentTexts(const SegmentedPicker& picker)
{
    QStringList texts;
    for (int index = 0; index < picker.count(); ++index) {
        texts << picker.findChild<TarnGlassButton*>(QStringLiteral("segment%1").arg(index))->text();
    }
    return texts;
}

// Rounds to one decimal, so 3.96 shows as 4.0s, and whole values keep their .0, so 12 becomes
// 12.0s.
TEST(KeyHUDConfigView, DurationTextAlwaysHasOneDecimal)
{
    const std::vector<std::pair<double, QString>> rows {
        {0.7, "0.7s"}, {4.0, "4.0s"}, {2.5, "2.5s"}, {1.6, "1.6s"}, {3.96, "4.0s"}, {12, "12.0s"}};
    for (const auto& [seconds, text] : rows) {
        EXPECT_EQ(KeyHUDConfigView::durationText(seconds), text) << seconds;
    }
}

// Loading the screen must only show the stored values, with no save, while each user change writes
// exactly one save. Four switch clicks, one segment click and two slider moves make the seven
// saves counted below.
TEST(KeyHUDConfigView, ControlsShowTheStoredValuesAndWriteTheirFieldOncePerUserChange)
{
    ScreenFixture f;
    auto stored = everythingOff();
    stored.keyHUDPosition = KeyHUDPosition::bottomRight;
    stored.keyHUDDurationSeconds = 2.5;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    auto* placement = control<SegmentedPicker>(screen, "keyHUDPosition");
    auto* slider = control<ContinuousSlider>(screen, "keyHUDDurationSlider");
    auto* durationValue = control<QLabel>(screen, "keyHUDDurationValue");
    for (const char* name : kSwitches) {
        EXPECT_FALSE(control<QAbstractButton>(screen, name)->isChecked()) << name;
    }
    // The segments run Bottom Center, Bottom Left, Bottom Right, Top Right, so the stored
    // bottomRight sits at index 2.
    EXPECT_EQ(placement->currentIndex(), 2);
    EXPECT_EQ(slider->minimum(), KeyHUDConfigView::kShortestDuration);
    EXPECT_EQ(slider->maximum(), KeyHUDConfigView::kLongestDuration);
    EXPECT_EQ(durationValue->text(), "2.5s");
    EXPECT_EQ(f.saves(), 0);

    for (const char* name : kSwitches) {
        control<QAbstractButton>(screen, name)->click();
    }
    // segment3 is Top Right, which the saved settings must then hold as topRight.
    control<TarnGlassButton>(*placement, "segment3")->click();
    slider->moveKnobTo(4.0);
    slider->moveKnobTo(0.7);

    EXPECT_EQ(f.saves(), 7);
    const auto saved = f.harness.storedSettings();
    EXPECT_TRUE(saved.keyHUDEnabled);
    EXPECT_TRUE(saved.clickRippleEnabled);
    EXPECT_TRUE(saved.keyHUDShortcutsOnly);
    EXPECT_TRUE(saved.keyHUDHideInSecureFields);
    EXPECT_EQ(saved.keyHUDPosition, KeyHUDPosition::topRight);
    EXPECT_NEAR(saved.keyHUDDurationSeconds, 0.7, 1e-9);
    EXPECT_EQ(durationValue->text(), "0.7s");
    EXPECT_FALSE(saved.engineEnabled) << "other fields are left as they were";
    EXPECT_TRUE(f.toasts().empty()) << "plain setting controls never toast";

    // The overlays take the new placement and duration at once.
    control<TarnPrimaryButton>(screen, "previewKeyHUD")->click();
    // The preview after the changes uses the placement and duration just saved, not the ones
    // loaded at start.
    ASSERT_EQ(f.harness.overlays.pushes().size(), 1U);
    EXPECT_EQ(f.harness.overlays.pushes().back().position, KeyHUDPosition::topRight);
    EXPECT_NEAR(f.harness.overlays.pushes().back().durationSeconds, 0.7, 1e-9);
}

// With the engine off, turning either overlay switch on needs the tap, and turning it back off
// leaves nothing that does, so the tap follows the switch both ways.
TEST(KeyHUDConfigView, OverlaySwitchesStartAndStopTheTapWhenNothingElseNeedsIt)
{
    ScreenFixture f;
    f.harness.writeSettingsFile(everythingOff());
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    ASSERT_FALSE(vm.isTapActive());
    for (const char* name : {"keyHUDEnabled", "clickRippleEnabled"}) {
        SCOPED_TRACE(name);
        auto* toggle = control<QAbstractButton>(screen, name);
        toggle->click();
        EXPECT_TRUE(vm.isTapActive());
        toggle->click();
        EXPECT_FALSE(vm.isTapActive());
    }
}

// Preview works with the KeyHUD and ripple switches off. It pushes a sample shortcut pill at the
// default bottomCenter placement and 1.6 s duration, plus one left-click ripple at the pointer,
// without starting the tap, saving or toasting.
TEST(KeyHUDConfigView, PreviewShowsThePillAndARippleWithEverythingOff)
{
    ScreenFixture f;
    f.harness.writeSettingsFile(everythingOff());
    f.harness.screens.setPointerLocation({640, 360});
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());

    control<TarnPrimaryButton>(screen, "previewKeyHUD")->click();

    ASSERT_EQ(f.harness.overlays.pushes().size(), 1U);
    const auto& push = f.harness.overlays.pushes().front();
    EXPECT_EQ(push.token.text, "⇧⌘K");
    EXPECT_TRUE(push.token.isShortcut);
    EXPECT_EQ(push.position, KeyHUDPosition::bottomCenter);
    EXPECT_NEAR(push.durationSeconds, 1.6, 1e-9);
    ASSERT_EQ(f.harness.overlays.ripples().size(), 1U);
    EXPECT_EQ(f.harness.overlays.ripples().front().screenPoint.x, 640);
    EXPECT_EQ(f.harness.overlays.ripples().front().screenPoint.y, 360);
    EXPECT_FALSE(f.harness.overlays.ripples().front().isRightClick);
    EXPECT_FALSE(vm.isTapActive());
    EXPECT_EQ(f.saves(), 0);
    EXPECT_TRUE(f.toasts().empty());
}

// No settings file is written, so the fixture's defaults load with the KeyHUD off. Toggling
// through the view model, as the hotkey does, checks the switch and toasts once. Clicking the
// switch turns the setting back off, and the toast count stays at one.
TEST(KeyHUDConfigView, TheHotkeyTogglesTheSwitchWithItsToastButTheSwitchItselfDoesNot)
{
    ScreenFixture f;
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    auto* toggle = control<QAbstractButton>(screen, "keyHUDEnabled");

    vm.toggleKeyHUD();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Presentation KeyHUD enabled.", false}}));

    toggle->click();
    EXPECT_FALSE(vm.settings().keyHUDEnabled);
    EXPECT_EQ(f.toasts().size(), 1U);
}

TEST(KeyHUDConfigView, ADurationStoredOutsideTheRangeIsShownAsStoredAndNotRewritten)
{
    ScreenFixture f;
    InputSettings stored;
    // Below the slider's 0.7 s, above the HUD's shortest stay of 0.6 s.
    stored.keyHUDDurationSeconds = 0.62;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    auto* slider = control<ContinuousSlider>(screen, "keyHUDDurationSlider");
    // The label rounds 0.62 to one decimal and shows 0.6s, while the knob is held at the slider's
    // minimum. Neither writes the stored value back, so saves stay at zero.
    EXPECT_EQ(control<QLabel>(screen, "keyHUDDurationValue")->text(), "0.6s");
    EXPECT_EQ(slider->knobValue(), KeyHUDConfigView::kShortestDuration);
    EXPECT_EQ(f.saves(), 0);
}

TEST(KeyHUDConfigView, ActivityCardShowsTheNewestEightLinesOnlyOnceThereAreAny)
{
    ScreenFixture f;
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    auto* card = control<TarnGlassCard>(screen, "recentActivity");
    EXPECT_TRUE(card->isHidden());

    pressBack(f.harness, 3);
    EXPECT_FALSE(card->isHidden());
    for (int index = 0; index < 8; ++index) {
        auto* line = control<QLabel>(screen, fmt::format("recentEvent{}", index).c_str());
        EXPECT_EQ(line->isHidden(), index >= 3) << index;
        if (index < 3) {
            EXPECT_EQ(line->text().toStdString(), vm.recentEvents()[static_cast<std::size_t>(index)]);
        }
    }

    // After 33 presses the view model keeps 24 lines, yet the screen still has exactly eight
    // labels, all shown, each matching the same index of the view model's list.
    pressBack(f.harness, 30);
    ASSERT_EQ(vm.recentEvents().size(), 24U);
    for (int index = 0; index < 8; ++index) {
        auto* line = control<QLabel>(screen, fmt::format("recentEvent{}", index).c_str());
        EXPECT_FALSE(line->isHidden());
        EXPECT_EQ(line->text().toStdString(), vm.recentEvents()[static_cast<std::size_t>(index)]) << index;
    }
    EXPECT_NE(vm.recentEvents()[0], vm.recentEvents()[1]) << "lines differ by their time stamps";
    EXPECT_EQ(screen.findChildren<QLabel*>(QRegularExpression("^recentEvent")).size(), 8);
}

TEST(KeyHUDConfigView, SwitchingTheLanguageRelabelsEveryText)
{
    ScreenFixture f;
    auto& vm = f.start();
    KeyHUDViewModel hud(vm, vm);
    KeyHUDConfigView screen(hud, ScreenFixture::accent());
    pressBack(f.harness, 1);
    // Collects the texts that should follow the language, in widget order. Event lines and the
    // duration value are left out because they show data. The switch texts, the preview button and
    // the symbol label are added after the labels.
    const auto texts = [&screen] {
        QStringList shown;
        for (const auto* label : screen.findChildren<QLabel*>()) {
            if (!label->objectName().startsWith("recentEvent") && label->objectName() != "keyHUDDurationValue") {
                shown << label->text();
            }
        }
        for (const char* name : kSwitches) {
            shown << screen.findChild<QAbstractButton*>(name)->text();
        }
        shown << screen.findChild<TarnPrimaryButton*>("previewKeyHUD")->text();
        shown << screen.findChild<TarnSymbolLabel*>()->text();
        return shown;
    };
    const QStringList english = texts();
    EXPECT_TRUE(english.contains("Fade Duration"));
    EXPECT_TRUE(english.contains("Presentation Keystroke Overlay (KeyHUD)"));
    EXPECT_TRUE(english.contains("Enable KeyHUD (Shortcut: Alt+Super+H)"));
    EXPECT_EQ(segmentTexts(*control<SegmentedPicker>(screen, "keyHUDPosition")),
        (QStringList {"Bottom Center", "Bottom Left", "Bottom Right", "Top Right"}));

    vm.setLanguage(TarnLanguage::tr);
    const QStringList turkish = texts();
    // Equal size plus a difference at every index means each text was relabelled in place and none
    // kept its English wording.
    ASSERT_EQ(turkish.size(), english.size());
    for (qsizetype index = 0; index < english.size(); ++index) {
        EXPECT_NE(turkish[index], english[index]) << english[index].toStdString();
    }
    EXPECT_TRUE(turkish.contains("Ekranda Kalma Süresi"));
    EXPECT_TRUE(turkish.contains("Son Fare Tuşu Tetiklemeleri"));
    EXPECT_EQ(segmentTexts(*control<SegmentedPicker>(screen, "keyHUDPosition")),
        (QStringList {"Alt Orta", "Alt Sol", "Alt Sağ", "Üst Sağ"}));
    // No settings file was written, so the default placement at index 0 was selected before the
    // switch and must still be selected after it. Relabelling also causes no save.
    EXPECT_EQ(control<SegmentedPicker>(screen, "keyHUDPosition")->currentIndex(), 0) << "the selection stays";
    EXPECT_EQ(f.saves(), 0);
}

} // namespace
} // namespace tarn::input::testing

/*
 * Exercises the devices and diagnostics screen through a ScreenFixture. Each test starts the
 * studio view model, wraps it in a HardwareViewModel and builds the screen, then finds controls by
 * object name and drives them with clicks, slider moves or harness events. Checks compare the
 * texts shown, the toasts recorded and the fixture's save count, which must rise only for changes
 * the user makes. The static helpers for bar heights and value texts are checked directly with
 * tables. Two tests load two thousand devices or 200 KiB texts, to show that only visible cards
 * are built and that shown texts stay bounded.
 */
#include "TarnInput/Screens/Hardware/DevicesAndDiagnosticsView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Hardware/MouseDeviceHardwareCard.h"
#include "TarnInput/Screens/Hardware/PollingRateChart.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardGrid.h"
#include "TarnInput/Screens/Widgets/MetricTile.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/HardwareViewModel.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Text/TarnSymbolLabel.h"

namespace tarn::input::testing {
namespace {

// Collects every device card built under the screen so far. With a lazy grid this counts the cards
// that were built, not the devices listed.
std::vector<MouseDeviceHardwareCard*> deviceCards(const QWidget& screen)
{
    std::vector<MouseDeviceHardwareCard*> cards;
    for (auto* card : screen.findChildren<MouseDeviceHardwareCard*>()) {
        cards.push_back(card);
    }
    return cards;
}

TEST(DevicesAndDiagnosticsView, ListsNoDeviceWithTheEmptyTextAndTwoDevicesAsCardsInBothLanguages)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* title = control<TarnSymbolLabel>(screen, "inventoryTitle");
    auto* empty = control<QLabel>(screen, "emptyInventory");
    auto* grid = control<QWidget>(screen, "deviceGrid");
    // The count in the title follows the device list. With no devices the empty text shows and the
    // grid is hidden.
    EXPECT_EQ(title->text(), "Connected Mice & Trackpad Hardware (0)");
    EXPECT_FALSE(empty->isHidden());
    EXPECT_TRUE(grid->isHidden());
    EXPECT_TRUE(deviceCards(screen).empty());
    control<TarnGlassButton>(screen, "copyReport")->click();
    EXPECT_FALSE(f.harness.pasteboard.text().empty()) << "a report of no devices is still copied";

    f.harness.addDevice("Mouse A", 0x046D);
    f.harness.addDevice("Touchpad", 0, true);
    // Refreshing rereads the devices added to the harness, and the same screen object updates to
    // match without being rebuilt.
    vm.refreshDevices(false);
    EXPECT_EQ(title->text(), "Connected Mice & Trackpad Hardware (2)");
    EXPECT_TRUE(empty->isHidden());
    EXPECT_FALSE(grid->isHidden());
    ASSERT_EQ(deviceCards(screen).size(), 2U);

    // Switching language retranslates the existing title, card texts and button labels in place,
    // and the card count stays at 2.
    vm.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(title->text(), "Bağlı Fare & Trackpad Donanım Kimliği (2)");
    ASSERT_EQ(deviceCards(screen).size(), 2U);
    EXPECT_EQ(deviceCards(screen)[0]->findChild<QLabel*>("categoryLabel")->text(), "Harici Fare");
    EXPECT_EQ(control<TarnPrimaryButton>(screen, "rescanDevices")->text(), "Yeniden Tara");
    EXPECT_EQ(f.saves(), 0) << "showing values never saves";
}

TEST(DevicesAndDiagnosticsView, EveryButtonOfTheScreenShowsItsOperationsToast)
{
    ScreenFixture f;
    // The device is added before start, so the rescan toast below reports exactly 1 device.
    f.harness.addDevice("Mouse A", 0x046D);
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());

    control<TarnGlassButton>(screen, "copyReport")->click();
    EXPECT_FALSE(f.harness.pasteboard.text().empty());
    control<TarnPrimaryButton>(screen, "rescanDevices")->click();
    control<TarnGlassButton>(screen, "resetDiagnostics")->click();
    control<TarnGlassButton>(screen, "resetLab")->click();

    // Toasts are compared in click order. The false in each entry marks it as not an error, in
    // contrast to the true of the refused-acceleration test.
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {{"Copied full mouse hardware report to clipboard.", false},
            {"Detected 1 pointing devices.", false}, {"Reset live polling rate & click counters.", false},
            {"Reset cursor travel distance & click lab counters.", false}}));
    EXPECT_EQ(f.saves(), 0);
}

TEST(DevicesAndDiagnosticsView, ResetEmptiesTheChartAtOnce)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* chart = control<PollingRateChart>(screen, "rateChart");
    // Before any pointer motion the chart has no bars and shows its waiting text.
    EXPECT_TRUE(chart->heights().empty());
    EXPECT_EQ(chart->waitingText(), "Waiting for mouse motion...");

    // Sliding the pointer produces rate samples. The chart's bars must then equal barHeights of
    // the view model's history, scaled to its peak.
    f.harness.slidePointer(600, 60);
    ASSERT_FALSE(vm.hzHistory().empty());
    EXPECT_EQ(chart->heights(), PollingRateChart::barHeights(vm.hzHistory(), vm.telemetry().peakHz));
    EXPECT_EQ(control<MetricTile>(screen, "liveHz")->value(), QString::number(vm.telemetry().currentHz));

    // Reset must empty the chart immediately, not on the next sample.
    control<TarnGlassButton>(screen, "resetDiagnostics")->click();
    EXPECT_TRUE(chart->heights().empty());
}

// One table row: a history of rates, the peak used as the scale, and the expected heights of the
// bars drawn.
struct ChartCase {
    const char* name;
    std::vector<std::int64_t> history;
    std::int64_t peakHz;
    std::vector<double> heights;
};

class PollingRateChartHeights : public ::testing::TestWithParam<ChartCase> { };

TEST_P(PollingRateChartHeights, FollowTheScaleAndTheShortBarRule)
{
    const auto& row = GetParam();
    // Heights are compared to within 1e-9, because the expected values are computed in double
    // arithmetic.
    const auto heights = PollingRateChart::barHeights(row.history, row.peakHz);
    ASSERT_EQ(heights.size(), row.heights.size());
    for (std::size_t index = 0; index < heights.size(); ++index) {
        EXPECT_NEAR(heights[index], row.heights[index], 1e-9) << "bar " << index;
    }
}

// Returns count rates of 10, 20, up to count times 10, so rising(40) gives 10 to 400.
std::vector<std::int64_t> rising(std::int64_t count)
{
    std::vector<std::int64_t> rates;
    for (std::int64_t rate = 1; rate <= count; ++rate) {
        rates.push_back(rate * 10);
    }
    return rates;
}

// Worked rows, all on a bar scale of 44. With peak 1000, a rate of 500 gives 500/1000*44 = 22, and
// 1000 and 1500 both give the full 44. The rates 80 and 10 give ratios at or below 0.08 and get
// the short height 3.52, which is 0.08*44. A peak of 0 scales as 125, so 125 and 250 both reach
// 44. A rate of 81 is just above the short ratio and keeps its proportional height, 3.564.
INSTANTIATE_TEST_SUITE_P(Table, PollingRateChartHeights,
    ::testing::Values(ChartCase {"empty", {}, 500, {}}, ChartCase {"peakZeroScalesTo125", {125, 250}, 0, {44, 44}},
        ChartCase {"peak125", {125, 62}, 125, {44, 62.0 / 125 * 44}},
        ChartCase {"peak1000", {500, 80, 10, 1000, 1500}, 1000, {22, 3.52, 3.52, 44, 44}},
        ChartCase {"justAboveTheShortRatio", {81}, 1000, {81.0 / 1000 * 44}},
        // 40 entries of 10..400 Hz: only the newest 32 (90..400) are drawn, oldest on the left.
        ChartCase {"newest32", rising(40), 400,
            [] {
                std::vector<double> heights;
                for (std::int64_t rate = 90; rate <= 400; rate += 10) {
                    const double ratio = static_cast<double>(rate) / 400;
                    // Applies the short-bar rule to each of the newest 32 rates: a ratio of at
                    // most 0.08 draws 3.52, otherwise the ratio times 44. For example, 90/400 =
                    // 0.225 gives 9.9.
                    heights.push_back(ratio <= 0.08 ? 3.52 : ratio * 44);
                }
                return heights;
            }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevicesAndDiagnosticsView, DebounceSliderShowsTheStoredValueAndSavesOnlyWhatTheUserMoves)
{
    ScreenFixture f;
    InputSettings stored;
    // Beyond the slider's 90 ms, within the guard's 110 ms.
    stored.doubleClickGuardThresholdMs = 100;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* slider = control<ContinuousSlider>(screen, "debounceSlider");
    auto* value = control<QLabel>(screen, "debounceValue");
    EXPECT_EQ(value->text(), "100 ms") << "a stored value beyond the slider is shown as stored";
    // The knob is clamped to the slider's 90 ms maximum while the label still shows the stored
    // 100, and displaying the value saved nothing.
    EXPECT_DOUBLE_EQ(slider->knobValue(), 90);
    EXPECT_EQ(f.saves(), 0);

    // Two knob moves give two saves and no toasts. The stored threshold is the last value, 60,
    // within 0.01.
    slider->moveKnobTo(35.5);
    slider->moveKnobTo(60);
    EXPECT_EQ(f.saves(), 2);
    EXPECT_NEAR(f.harness.storedSettings().doubleClickGuardThresholdMs, 60, 0.01);
    EXPECT_EQ(value->text(), "60 ms");
    EXPECT_TRUE(f.toasts().empty());

    // Switching the guard off keeps the slider usable.
    auto* guard = control<SwitchToggle>(screen, "doubleClickGuard");
    // The guard starts off, so the first click turns it on and the second turns it off. Both
    // clicks save, which makes four saves in all.
    guard->click();
    EXPECT_TRUE(vm.settings().doubleClickGuardEnabled);
    guard->click();
    EXPECT_FALSE(f.harness.storedSettings().doubleClickGuardEnabled);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(f.saves(), 4);
}

TEST(DevicesAndDiagnosticsView, ChangesMadeElsewhereShowWithoutSaving)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    // A change applied through the view model, as another screen would apply it, saves once. The
    // screen only mirrors it and no control writes it back.
    vm.applySettingsChange([](InputSettings& settings) {
        settings.doubleClickGuardEnabled = true;
        settings.easyWindowDragEnabled = false;
        settings.doubleClickGuardThresholdMs = 35.5;
    });
    EXPECT_EQ(f.saves(), 1) << "only the change itself";
    EXPECT_TRUE(control<SwitchToggle>(screen, "doubleClickGuard")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(screen, "easyWindowDrag")->isChecked());
    // 35.5 rounds half away from zero, to 36.
    EXPECT_EQ(control<QLabel>(screen, "debounceValue")->text(), "36 ms");
}

TEST(DevicesAndDiagnosticsView, WindowDragToggleWritesItsFieldWithoutAToast)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    // The check box starts checked, so one click clears the field.
    control<QCheckBox>(screen, "easyWindowDrag")->click();
    EXPECT_FALSE(f.harness.storedSettings().easyWindowDragEnabled);
    EXPECT_EQ(f.saves(), 1);
    EXPECT_TRUE(f.toasts().empty());
}

TEST(DevicesAndDiagnosticsView, AccelerationToggleCallsTheOperationOnceAndShowsItsToast)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* toggle = control<QCheckBox>(screen, "disableAcceleration");
    // "&&" is how a Qt button shows one "&".
    EXPECT_EQ(toggle->text(), "Disable Mouse Acceleration (Linear 1:1 Tracking for Gaming && Design)");
    // The journal is cleared so that only writes caused by the click are counted.
    f.harness.journal.clear();

    toggle->click();

    // Counts the exact "prefs.setLinear true" entries, so one click must call the preferences
    // operation exactly once.
    int writes = 0;
    for (const auto& entry : f.harness.journal.entries()) {
        writes += entry == "prefs.setLinear true" ? 1 : 0;
    }
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(f.harness.storedSettings().disableMouseAcceleration);
    EXPECT_EQ(f.saves(), 1);
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Disabled mouse acceleration (Linear 1:1 tracking).", false}}));
}

TEST(DevicesAndDiagnosticsView, RefusedAccelerationChangeShowsAnErrorAndTheSystemsRealState)
{
    ScreenFixture f;
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* toggle = control<QCheckBox>(screen, "disableAcceleration");
    // From here on, synchronising preferences fails, so the acceleration change is refused.
    f.harness.preferences.setSynchronizeFails(true);

    toggle->click();

    // The toggle and the settings must agree with whatever the preferences bridge reads back, and
    // the single toast is flagged as an error.
    const bool actual = PointerAccelerationBridge(f.harness.preferences).isAccelerationDisabled();
    EXPECT_EQ(toggle->isChecked(), actual);
    EXPECT_EQ(vm.settings().disableMouseAcceleration, actual);
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Pointer acceleration could not be changed.", true}}));
}

TEST(DevicesAndDiagnosticsView, ValueTextsAreLocaleFreeWholeNumbers)
{
    // Halves round away from zero: 35.5 gives 36 and -0.5 gives -1, while 35.49 gives 35.
    const std::vector<std::pair<double, QString>> thresholds {
        {45, "45 ms"}, {35.5, "36 ms"}, {35.49, "35 ms"}, {-0.5, "-1 ms"}, {20, "20 ms"}};
    for (const auto& [value, expected] : thresholds) {
        EXPECT_EQ(DevicesAndDiagnosticsView::thresholdText(value), expected) << value;
    }
    // An interval that is not yet known shows a dash. Otherwise halves round up, so 8.4 gives 8
    // and 8.5 gives 9.
    EXPECT_EQ(DevicesAndDiagnosticsView::clickIntervalText(std::nullopt), "—");
    EXPECT_EQ(DevicesAndDiagnosticsView::clickIntervalText(8.4), "8 ms");
    EXPECT_EQ(DevicesAndDiagnosticsView::clickIntervalText(8.5), "9 ms");
    EXPECT_EQ(DevicesAndDiagnosticsView::clickIntervalText(1234.0), "1234 ms") << "no digit grouping";
}

// Advances the harness clock by `after`, then delivers one tap event of `type`, so consecutive
// calls are spaced by that many milliseconds.
void press(StudioHarness& harness, TapEventType type, std::chrono::milliseconds after)
{
    harness.engine.clock.advance(after);
    TapEvent event;
    event.type = type;
    harness.engine.tap.deliver(event);
}

TEST(DevicesAndDiagnosticsView, SwitchHealthTilesFollowClicksAndTheFirstBlockedBounce)
{
    ScreenFixture f;
    InputSettings stored;
    // The guard must be on for a bounce to be blocked.
    stored.doubleClickGuardEnabled = true;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    HardwareViewModel hardware(vm, vm, vm);
    DevicesAndDiagnosticsView screen(hardware, ScreenFixture::accent());
    auto* interval = control<MetricTile>(screen, "clickInterval");
    auto* bounces = control<MetricTile>(screen, "bouncesFixed");
    auto* lastButton = control<MetricTile>(screen, "lastButton");
    EXPECT_EQ(lastButton->minimumHeight(), control<MetricTile>(screen, "bouncesFixed")->sizeHint().height())
        << "as tall as its neighbours";
    EXPECT_EQ(interval->value(), "—");
    EXPECT_EQ(bounces->value(), "0");
    EXPECT_FALSE(bounces->isHighlighted());
    // The live rate tile is highlighted from the start, while the bounces tile is highlighted only
    // once a bounce has been blocked.
    EXPECT_TRUE(control<MetricTile>(screen, "liveHz")->isHighlighted());

    // A press, then a bounce 10 ms after its release: the guard swallows the second press.
    press(f.harness, TapEventType::leftMouseDown, std::chrono::milliseconds(10));
    press(f.harness, TapEventType::leftMouseUp, std::chrono::milliseconds(30));
    press(f.harness, TapEventType::leftMouseDown, std::chrono::milliseconds(10));
    press(f.harness, TapEventType::leftMouseUp, std::chrono::milliseconds(10));
    f.harness.slidePointer(300, 30);

    // The counts are read from telemetry rather than fixed in the test, so only a positive count
    // and the tiles' agreement with it are required.
    ASSERT_GT(vm.telemetry().blockedDoubleClicks, 0);
    EXPECT_EQ(bounces->value(), QString::number(vm.telemetry().blockedDoubleClicks));
    EXPECT_TRUE(bounces->isHighlighted());
    EXPECT_EQ(lastButton->value(), QString::fromStdString(vm.telemetry().lastButtonLabel));
    EXPECT_EQ(interval->value(), DevicesAndDiagnosticsView::clickIntervalText(vm.telemetry().lastClickIntervalMs));
}

// Where a card of the grid stands in it.
QPoint placeOf(const LazyCardGrid& grid, std::size_t index)
{
    // Dereferences builtCard, so it is only valid for a card the grid has already built.
    return grid.builtCard(index)->mapTo(&grid, QPoint(0, 0));
}

// A machine may list thousands of pointing devices: the grid builds the cards in view, two to a
// row at the studio's width, and keeps each card with its device while the list changes.
TEST(DevicesAndDiagnosticsView, TwoThousandDevicesBuildOnlyTheCardsInView)
{
    ScreenFixture f;
    f.harness.addMice(2000);
    auto& vm = f.start();
    // OpenedScreen builds the screen and records how many milliseconds opening it took.
    const OpenedScreen<DevicesAndDiagnosticsView, HardwareViewModel> opened(vm, vm, vm);
    // Generous for a loaded machine of two cores; building every card took seconds.
    EXPECT_LT(opened.milliseconds, 2000);
    auto& screen = *opened.screen;
    EXPECT_EQ(control<TarnSymbolLabel>(screen, "inventoryTitle")->text(), "Connected Mice & Trackpad Hardware (2000)");
    // At most 20 cards may be built for 2000 devices.
    EXPECT_LE(deviceCards(screen).size(), 20U);
    ASSERT_NE(screen.findChild<LazyCardGrid*>("deviceGrid"), nullptr);
    auto& grid = *control<LazyCardGrid>(screen, "deviceGrid");
    ASSERT_EQ(grid.columns(), 2);
    // With two columns, cards 0 and 1 share a row and card 2 starts the next row at the same x as
    // card 0.
    EXPECT_EQ(placeOf(grid, 1).y(), placeOf(grid, 0).y());
    EXPECT_GT(placeOf(grid, 1).x(), placeOf(grid, 0).x());
    EXPECT_GT(placeOf(grid, 2).y(), placeOf(grid, 0).y());
    EXPECT_EQ(placeOf(grid, 2).x(), placeOf(grid, 0).x());

    // A device's battery shows in its own card, which stays.
    const auto second = vm.connectedDevices()[1];
    // A QPointer becomes null if the card is deleted, so comparing it after the refresh shows the
    // same widget was kept.
    const QPointer<QWidget> card = grid.builtCard(1);
    f.harness.setBattery(second.productName, 15);
    vm.refreshDevices(false);
    EXPECT_EQ(grid.builtCard(1), card.data());
    EXPECT_EQ(static_cast<MouseDeviceHardwareCard*>(card.data())->batteryText(), "15%");

    // A narrow window shows one card per row, in the list's order.
    screen.resize(700, screen.height());
    settleScreen();
    ASSERT_EQ(grid.columns(), 1);
    EXPECT_GT(placeOf(grid, 1).y(), placeOf(grid, 0).y());
    EXPECT_EQ(placeOf(grid, 1).x(), placeOf(grid, 0).x());
    // After the reflow, card 1 is still the second device, as its object name with the device's id
    // shows.
    EXPECT_EQ(grid.builtCard(1)->objectName(), QString::fromStdString("deviceCard:" + second.id));

    auto* bar = screen.verticalScrollBar();
    // Scrolling to the end must build the last card while keeping the number of built cards
    // bounded.
    bar->setValue(bar->maximum());
    settleScreen();
    ASSERT_NE(grid.builtCard(1999), nullptr) << "the end of the list is reachable";
    EXPECT_EQ(static_cast<MouseDeviceHardwareCard*>(grid.builtCard(1999))->productText(), "Mouse 01999");
    EXPECT_LE(deviceCards(screen).size(), 20U);
}

TEST(DevicesAndDiagnosticsView, DeviceTextsOfAnyLengthAreCutBeforeTheCardLaysThemOut)
{
    ConnectedPointerDevice device;
    // 200 KiB per text, far beyond the 200-character bound.
    const std::string huge(200 * 1024, 'n');
    device.brandName = "Brand " + huge;
    device.productName = "Product " + huge;
    device.rawManufacturer = "Maker " + huge;
    device.transport = "Bus " + huge;
    device.firmwareVersion = "1." + huge;
    MouseDeviceHardwareCard card(device, TarnLanguage::en, ScreenFixture::accent());
    card.resize(500, card.sizeHint().height());
    card.show();
    settleScreen();
    for (const auto& shown : {card.brandChipText(), card.connectionChipText(), card.productText()}) {
        // 201 allows for the 200 characters shown plus the single "…" character.
        EXPECT_LE(shown.size(), 201);
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    }
    for (const auto* value : card.findChildren<ElidedLabel*>("specValue")) {
        EXPECT_LE(value->fullText().size(), 201);
    }
    EXPECT_LE(card.minimumSizeHint().width(), 500) << "the card narrows to its cell";
}

} // namespace
} // namespace tarn::input::testing

/*
 * Tests the gesture chords and devices screen built on a ButtonsViewModel. It covers control
 * values against stored settings and save counts, retranslation, the device list after rescans,
 * and bounded work and text length with huge inputs. Device rows are found by object names that
 * start with "device:", and list changes are detected by counting change-snapshot log lines.
 */
#include "TarnInput/Screens/GestureChordsAndDevicesView.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"

namespace tarn::input::testing {
namespace {

// Matches widgets whose object name begins with "device:", so the count is of rows built, not of
// devices listed.
QList<QWidget*> deviceRows(const QWidget& screen)
{
    return screen.findChildren<QWidget*>(QRegularExpression("^device:"));
}

// Counts the change-snapshot log lines. A rescan that finds the same devices must add none.
int changeLogLines(const ScreenFixture& f)
{
    int count = 0;
    for (const auto& line : f.harness.logLines()) {
        count += line.find("HID hardware snapshot (change)") != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(GestureChordsAndDevicesView, ThresholdTextDropsTheFraction)
{
    const std::vector<std::pair<double, QString>> rows {
        {46, "46 px"}, {24.9, "24 px"}, {110, "110 px"}, {200, "200 px"}, {-3.7, "-3 px"}};
    for (const auto& [points, text] : rows) {
        EXPECT_EQ(GestureChordsAndDevicesView::thresholdText(points), text) << points;
    }
    // 1e300 prints as 301 digits plus " px", 304 characters in all, with no exponent form.
    EXPECT_EQ(GestureChordsAndDevicesView::thresholdText(1e300).size(), 304);
}

TEST(GestureChordsAndDevicesView, ControlsWriteTheirFieldOncePerUserChange)
{
    ScreenFixture f;
    InputSettings stored;
    // Below the slider's 24 points, above the recognizer's floor of 16.
    stored.gestureThresholdPoints = 20;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    GestureChordsAndDevicesView screen(buttons, ScreenFixture::accent());
    EXPECT_EQ(control<QLabel>(screen, "gestureThresholdValue")->text(), "20 px") << "shown as stored";
    auto* trigger = control<QComboBox>(screen, "gestureTrigger");
    EXPECT_EQ(
        entries(*trigger), (QStringList {"Middle Click (Wheel)", "Side Button 4 (Back)", "Side Button 5 (Forward)"}));
    EXPECT_EQ(control<QComboBox>(screen, "gestureDown")->currentText(), "Show Applications (Super+A)");
    EXPECT_EQ(control<QComboBox>(screen, "gestureRight")->count(), 14);
    EXPECT_EQ(f.saves(), 0);

    // Seven user changes follow: the switch, the trigger, the four direction pickers and the
    // slider, each saving once.
    control<SwitchToggle>(screen, "gestureChords")->click();
    choose(*trigger, 2);
    for (const char* direction : {"gestureUp", "gestureDown", "gestureLeft", "gestureRight"}) {
        choose(*control<QComboBox>(screen, direction), 0);
    }
    // The knob moves in whole points, as the value text shows them.
    control<ContinuousSlider>(screen, "gestureThresholdSlider")->moveKnobTo(24.9);
    EXPECT_EQ(f.saves(), 7);
    const auto saved = f.harness.storedSettings();
    EXPECT_FALSE(saved.gestureChordsEnabled);
    EXPECT_EQ(saved.gestureTriggerButton, MouseButtonKind::sideForward);
    for (const auto direction :
        {saved.gestureUpAction, saved.gestureDownAction, saved.gestureLeftAction, saved.gestureRightAction}) {
        EXPECT_EQ(direction, MouseButtonAction::passthrough);
    }
    // The knob's 24.9 becomes the whole point 25, which is both stored and shown.
    EXPECT_EQ(saved.gestureThresholdPoints, 25);
    EXPECT_EQ(control<QLabel>(screen, "gestureThresholdValue")->text(), "25 px");
    EXPECT_TRUE(trigger->isEnabled()) << "gestures off leaves the card usable";
    EXPECT_TRUE(f.toasts().empty());

    // Retranslating relabels the chosen entries without saving anything.
    vm.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(trigger->currentText(), "Yan Tuş 5 (İleri)");
    EXPECT_EQ(control<QComboBox>(screen, "gestureUp")->currentText(), "Sistem Varsayılanı");
    EXPECT_EQ(f.saves(), 7);
}

TEST(GestureChordsAndDevicesView, RescanPublishesAndLogsOnlyAChangedListAndNeverToasts)
{
    ScreenFixture f;
    f.harness.addDevice("Mouse A", 0x046D);
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    GestureChordsAndDevicesView screen(buttons, ScreenFixture::accent());
    ASSERT_EQ(deviceRows(screen).size(), 1);
    auto* rescan = control<TarnGlassButton>(screen, "rescanDevices");
    int published = 0;
    // Counts publications of the device list, to check that a rescan publishes only when the list
    // changes.
    QObject::connect(&vm, &InputStudioViewModel::connectedDevicesChanged, [&] { ++published; });

    // Rescanning the same single device neither publishes nor logs.
    rescan->click();
    EXPECT_EQ(published, 0);
    EXPECT_EQ(changeLogLines(f), 0);

    // A second device changes the list, giving one publication, one log line and two rows.
    f.harness.addDevice("Mouse B", 0x1532);
    rescan->click();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(changeLogLines(f), 1);
    EXPECT_EQ(deviceRows(screen).size(), 2);
    EXPECT_TRUE(control<QLabel>(screen, "emptyDevices")->isHidden());
    EXPECT_TRUE(f.toasts().empty());
    EXPECT_EQ(f.saves(), 0);
}

TEST(GestureChordsAndDevicesView, EmptyListShowsOnlyTheEmptyText)
{
    ScreenFixture f;
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    GestureChordsAndDevicesView screen(buttons, ScreenFixture::accent());
    EXPECT_TRUE(deviceRows(screen).isEmpty());
    EXPECT_FALSE(control<QLabel>(screen, "emptyDevices")->isHidden());
    EXPECT_EQ(control<QLabel>(screen, "emptyDevices")->text(), "No external HID mice reported yet.");
    EXPECT_TRUE(control<TarnGlassButton>(screen, "rescanDevices")->isEnabled());
}

TEST(GestureChordsAndDevicesView, DeviceDetailShowsTheBatteryOnlyWhenReported)
{
    ConnectedPointerDevice device;
    device.vendorID = 0x1234;
    device.productID = 0x5678;
    device.transport = "Bluetooth Low Energy";
    // The transport "Bluetooth Low Energy" is shown as "Bluetooth LE", and the vendor and product
    // ids are shown in hex after "0x".
    EXPECT_EQ(GestureChordsAndDevicesView::deviceDetailText(device), "Bluetooth LE · 0x1234 : 0x5678");
    device.batteryPercent = 85;
    EXPECT_EQ(GestureChordsAndDevicesView::deviceDetailText(device), "Bluetooth LE · 0x1234 : 0x5678 · 🔋 85%");
    // 0% is still shown: the battery part depends on a value being present, not on it being
    // nonzero.
    device.batteryPercent = 0;
    EXPECT_EQ(GestureChordsAndDevicesView::deviceDetailText(device), "Bluetooth LE · 0x1234 : 0x5678 · 🔋 0%");
}

TEST(GestureChordsAndDevicesView, TwoThousandDevicesBuildOnlyTheRowsInViewAndKeepThem)
{
    ScreenFixture f;
    f.harness.addMice(2000);
    auto& vm = f.start();
    const OpenedScreen<GestureChordsAndDevicesView, ButtonsViewModel> opened(vm, vm, vm);
    // Generous for a loaded machine of two cores.
    EXPECT_LT(opened.milliseconds, 2000);
    auto& screen = *opened.screen;
    // At most 40 rows may be built for 2000 devices.
    EXPECT_LE(deviceRows(screen).size(), 40);

    auto* bar = screen.verticalScrollBar();
    bar->setValue(bar->maximum());
    settleScreen();
    const auto last = vm.connectedDevices().back();
    // The QPointer becomes null if the row is deleted during the rescan below.
    const QPointer<QWidget> row = screen.findChild<QWidget*>(QString::fromStdString("device:" + last.id));
    ASSERT_FALSE(row.isNull()) << "the end of the list is reachable";
    // The row's name joins the brand and the product with an em dash.
    EXPECT_EQ(row->findChild<ElidedLabel*>("deviceName")->fullText(), "Logitech — Mouse 01999");

    // A changed battery shows in the same row.
    f.harness.setBattery(last.productName, 40);
    // The rescan must reuse the same row and update only its detail text.
    control<QAbstractButton>(screen, "rescanDevices")->click();
    settleScreen();
    ASSERT_FALSE(row.isNull());
    EXPECT_TRUE(row->findChild<ElidedLabel*>("deviceDetail")->fullText().endsWith("🔋 40%"));
    EXPECT_LE(deviceRows(screen).size(), 40);
}

TEST(GestureChordsAndDevicesView, DeviceTextsOfAnyLengthAreCutBeforeTheRowLaysThemOut)
{
    ScreenFixture f;
    // A product name of over 200 KiB.
    f.harness.addDevice("Mouse " + std::string(200 * 1024, 'n'), 0x046D);
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    GestureChordsAndDevicesView screen(buttons, ScreenFixture::accent());
    showAsInTheStudio(screen);
    ASSERT_EQ(deviceRows(screen).size(), 1);
    const auto* name = deviceRows(screen).at(0)->findChild<ElidedLabel*>("deviceName");
    ASSERT_NE(name, nullptr);
    // 201 leaves room for the 200 characters shown plus the ellipsis.
    EXPECT_LE(name->fullText().size(), 201);
    EXPECT_TRUE(name->fullText().startsWith("Logitech — Mouse nnn"));
    // Despite the huge name, the row must fit within the screen's width.
    EXPECT_LE(deviceRows(screen).at(0)->width(), screen.width());
}

} // namespace
} // namespace tarn::input::testing

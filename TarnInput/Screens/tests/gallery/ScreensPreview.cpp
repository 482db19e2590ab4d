// Pictures of every screen at the studio's default size, in English and Turkish, over the
// studio's ground, with sample devices and data, for looking at the look:
//   QT_QPA_PLATFORM=offscreen TarnInputScreensPreview <prefix>
// writes <prefix>-<screen>-<language>.png and, for the rest of a long screen scrolled to its end,
// <prefix>-<screen>-<language>-end.png. The studio as a whole is TarnInputStudioPreview's.

#include <cstdio>
#include <functional>
#include <memory>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QStackedLayout>

#include "Platform/Fake/App/StudioHarness.h"
#include "TarnInput/Screens/GestureChordsAndDevicesView.h"
#include "TarnInput/Screens/Hardware/DevicesAndDiagnosticsView.h"
#include "TarnInput/Screens/InputSettingsView.h"
#include "TarnInput/Screens/KeyHUDConfigView.h"
#include "TarnInput/Screens/MouseButtonsView.h"
#include "TarnInput/Screens/Profiles/MacroStudioSectionView.h"
#include "TarnInput/Screens/Profiles/ProfilesAndMacrosView.h"
#include "TarnInput/Screens/ScreenOverViewModel.h"
#include "TarnInput/Screens/ScrollEngineView.h"
#include "TarnInput/Screens/Widgets/ScreenPage.h"
#include "TarnInput/ViewModel/MacroBuilderFormState.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/HardwareViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/KeyHUDViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/ScrollViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/SettingsViewModel.h"
#include "TarnInputCore/Model/Macros/MacroPresetLibrary.h"
#include "TarnInputCore/Model/Profiles/AppInputProfileEngine.h"
#include "TarnKit/UI/Glass/TarnGlassPalette.h"
#include "TarnKit/UI/Glass/TarnGroundBackground.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"

namespace {

using namespace tarn;
using namespace tarn::input;
using testing::StudioHarness;

// The palette and every screen in the pictures use this one accent.
QColor accent()
{
    return accentColor(TarnProductPalette::deepAbyss);
}

// Puts a five-button Bluetooth mouse and a built-in touchpad into the fake device list. The
// battery entry carries the mouse's vendor and product IDs.
void addSampleDevices(StudioHarness& harness)
{
    HIDDeviceProperties mouse;
    mouse.devicePath = "/sys/devices/mx";
    mouse.product = "MX Master 3S";
    mouse.manufacturer = "Logitech";
    mouse.vendorID = 0x046D;
    mouse.productID = 0xB034;
    mouse.transport = "Bluetooth Low Energy";
    mouse.serialNumber = "F8A1C93D22B7E0";
    mouse.versionNumber = 0x1204;
    mouse.reportIntervalMicroseconds = 1000;
    mouse.buttonUsages = std::vector<std::int64_t> {1, 2, 3, 4, 5};
    harness.devices.addDevice(mouse);
    harness.devices.setBatteries(
        {{.batteryPercent = 85, .serialNumber = {}, .product = {}, .vendorID = 0x046D, .productID = 0xB034}});
    HIDDeviceProperties touchpad;
    touchpad.devicePath = "/sys/devices/touchpad";
    touchpad.product = "SYNA2393:00 06CB:7A13 Touchpad";
    touchpad.transport = "I2C";
    touchpad.builtIn = true;
    harness.devices.addDevice(touchpad);
}

// One picture subject: name goes into the file names, and build returns the widget to draw.
struct Screen {
    const char* name;
    // Builds the screen over the started view model, after preparing what it should show.
    std::function<QWidget*(StudioHarness&)> build;
};

std::vector<Screen> screens()
{
    // Each build first changes state through the shared started view model h.vm(), then hands a
    // newly made screen view model to screenOverViewModel, so the screen opens on that state.
    return {
        {"hardware",
            [](StudioHarness& h) {
                return screenOverViewModel<DevicesAndDiagnosticsView>(
                    std::make_unique<HardwareViewModel>(h.vm(), h.vm(), h.vm()), accent());
            }},
        // The lab while a test runs, after some travel.
        {"hardware-calibrating",
            [](StudioHarness& h) {
                // Starts the DPI calibration, and slidePointer then moves the pointer so the lab
                // has some travel to show.
                h.vm().toggleDPICalibration();
                h.slidePointer(3000, 30);
                return screenOverViewModel<DevicesAndDiagnosticsView>(
                    std::make_unique<HardwareViewModel>(h.vm(), h.vm(), h.vm()), accent());
            }},
        {"scroll",
            [](StudioHarness& h) {
                return screenOverViewModel<ScrollEngineView>(
                    std::make_unique<ScrollViewModel>(h.vm(), h.vm()), accent());
            }},
        {"buttons",
            [](StudioHarness& h) {
                // A temporary ButtonsViewModel adds a Firefox rule through h.vm() and is gone at
                // the end of the statement. The rule stays in the shared view model for the screen
                // built next.
                ButtonsViewModel(h.vm(), h.vm(), h.vm())
                    .addRule("org.mozilla.firefox", "Firefox", MouseButtonKind::middle, MouseButtonAction::closeTab);
                return screenOverViewModel<MouseButtonsView>(
                    std::make_unique<ButtonsViewModel>(h.vm(), h.vm(), h.vm()), accent());
            }},
        // The macro section alone on a page, with a preset, a macro of the user's and a builder in use.
        {"macros",
            [](StudioHarness& h) {
                // Likewise adds the first built-in macro preset before the section is built.
                ProfilesViewModel(h.vm(), h.vm(), h.vm(), h.vm())
                    .addMacroPreset(MacroPresetLibrary::makePresets().at(0));
                auto* page = new ScreenPage;
                auto* section = screenOverViewModel<MacroStudioSectionView>(
                    std::make_unique<ProfilesViewModel>(h.vm(), h.vm(), h.vm(), h.vm()), accent());
                // The section's own form is filled in as a user would: a name, a description, a
                // trigger button and three steps.
                auto& form = section->form();
                form.setName("Copy & Search");
                form.setDescriptionText("Copies the selection and searches it");
                form.setTriggerButtonTag(4);
                form.addKeystrokeStep();
                form.addDelayStep();
                form.setTypeTextInput("a long snippet of text to type");
                form.addTypeTextStep();
                // Saves that draft as the user's macro. The form then goes on with a shifted
                // keystroke and the name "Draft", so the picture shows a saved macro and a builder
                // still in use.
                ProfilesViewModel(h.vm(), h.vm(), h.vm(), h.vm()).saveMacro(form.buildDraftMacro());
                form.setUseShift(true);
                form.addKeystrokeStep();
                form.setName("Draft");
                // The section is placed on a page, and that page is what this entry returns for
                // render to draw.
                page->addSection(section);
                return page;
            }},
        {"gestures",
            [](StudioHarness& h) {
                return screenOverViewModel<GestureChordsAndDevicesView>(
                    std::make_unique<ButtonsViewModel>(h.vm(), h.vm(), h.vm()), accent());
            }},
        {"keyhud",
            [](StudioHarness& h) {
                // A few lines of engine activity, each a second apart.
                for (int press = 0; press < 3; ++press) {
                    // Each round moves the fake clock on by a second, delivers a press and a
                    // release of the back button to the engine's tap, and runs the main thread so
                    // the view model takes in both events.
                    h.engine.clock.advance(std::chrono::seconds(1));
                    TapEvent event;
                    event.buttonNumber = ButtonNumber::back;
                    event.type = TapEventType::otherMouseDown;
                    h.engine.tap.deliver(event);
                    event.type = TapEventType::otherMouseUp;
                    h.engine.tap.deliver(event);
                    h.runMainThread();
                }
                return screenOverViewModel<KeyHUDConfigView>(
                    std::make_unique<KeyHUDViewModel>(h.vm(), h.vm()), accent());
            }},
        {"settings",
            [](StudioHarness& h) {
                return screenOverViewModel<InputSettingsView>(
                    std::make_unique<SettingsViewModel>(h.vm(), h.vm()), accent());
            }},
        {"settings-no-permission",
            [](StudioHarness& h) {
                // Withdraws the accessibility permission; refreshPermissionAndTap then makes the
                // view model notice this before the screen is built.
                h.permission.setAccessibilityGranted(false);
                h.vm().refreshPermissionAndTap(false);
                return screenOverViewModel<InputSettingsView>(
                    std::make_unique<SettingsViewModel>(h.vm(), h.vm()), accent());
            }},
        {"profiles-empty",
            [](StudioHarness& h) {
                return screenOverViewModel<ProfilesAndMacrosView>(
                    std::make_unique<ProfilesViewModel>(h.vm(), h.vm(), h.vm(), h.vm()), accent());
            }},
        // Two profiles, the second in use for the application in front.
        {"profiles",
            [](StudioHarness& h) {
                ProfilesViewModel profiles(h.vm(), h.vm(), h.vm(), h.vm());
                // The template's profile is added first and one for GIMP second. Index 1 is that
                // second profile: a copy is given overrides and written back with updateProfile.
                profiles.addProfileTemplate(AppInputProfileEngine::builtInTemplates().at(1));
                profiles.addProfile("org.gimp.GIMP", "GIMP");
                auto profile = profiles.settings().appProfiles.at(1);
                profile.scrollSpeedMultiplierOverride = 1.35;
                profile.reverseMouseWheelOverride = true;
                profiles.updateProfile(profile);
                // Bringing GIMP to the front and running the main thread lets the view model mark
                // that profile as the one in use.
                h.engine.workspace.activate("org.gimp.GIMP", "GIMP");
                h.runMainThread();
                return screenOverViewModel<ProfilesAndMacrosView>(
                    std::make_unique<ProfilesViewModel>(h.vm(), h.vm(), h.vm(), h.vm()), accent());
            }},
    };
}

// Long lists build what comes into view and measure it, and each round of events carries the new
// sizes one level further up the page.
void settle()
{
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
    }
}

bool save(QWidget& widget, const QString& path)
{
    // grab paints the widget into a pixmap, and save picks the format from the ".png" ending and
    // returns false when the file cannot be written. The outcome is printed either way.
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The screen's top and, scrolled to its end, the rest of it, in one language.
bool render(const Screen& screen, TarnLanguage language, const QString& prefix)
{
    // A new harness for each screen and language, so state left by one picture never reaches the
    // next.
    StudioHarness harness;
    addSampleDevices(harness);
    // The running applications that menus list, such as the scroll screen's exclusion picker.
    harness.engine.workspace.setRunning({{"org.mozilla.firefox", "Firefox"}, {"org.gimp.GIMP", "GIMP"}});
    auto& vm = harness.start();
    // Stored as the language menu stores it, so the menu shows the language and not the system row.
    vm.languageSettings().setCurrent(language);
    vm.setLanguage(language);
    // The ground paints the studio's background, and the stacked layout makes the screen fill it.
    TarnGroundBackground ground(TarnProductPalette::deepAbyss);
    auto* stack = new QStackedLayout(&ground);
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(screen.build(harness));
    // A widget that is not a scroll area cannot be scrolled to its end, so that screen is reported
    // and counted as failed.
    if (scrolling == nullptr) {
        std::fprintf(stderr, "%s is not a scrolling screen\n", screen.name);
        return false;
    }
    stack->addWidget(scrolling);
    ground.resize(1180, 760);
    ground.show();
    settle();
    // For example, the prefix "shots" with the "scroll" screen in Turkish gives "shots-scroll-tr".
    const QString stem = QStringLiteral("%1-%2-%3")
                             .arg(prefix, QLatin1String(screen.name), language == TarnLanguage::en ? "en" : "tr");
    bool saved = save(ground, stem + ".png");
    // Scrolled to the maximum, the view shows the screen's end, and settling again lets the lists
    // build what is now in view before the second picture.
    scrolling->verticalScrollBar()->setValue(scrolling->verticalScrollBar()->maximum());
    settle();
    // save comes before && so the end picture is still written when the first one failed.
    saved = save(ground, stem + "-end.png") && saved;
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Applied once, before any screen is built, so every picture shares the same palette.
    TarnGlassPalette::apply(application, accent());
    // With no argument, the files are named from "tarninput-screens".
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tarninput-screens");
    bool saved = true;
    // Every screen in both languages: two renders per entry, each writing two files.
    for (const auto& screen : screens()) {
        for (const auto language : {TarnLanguage::en, TarnLanguage::tr}) {
            // render comes before && so one failure does not skip the screens after it.
            saved = render(screen, language, prefix) && saved;
        }
    }
    // Exit status 1 when any picture could not be made or written.
    return saved ? 0 : 1;
}

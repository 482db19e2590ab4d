/*
 * Tests of the studio window, each built on a ScreenFixture whose view model is started before the
 * window is made, since the window reads everything from that view model when it is built. A test
 * then drives the window as a person would, by clicking tabs and buttons found by object name, or
 * changes the world through the fixture and its harness fakes (language, devices, permission,
 * running apps, the clock), and checks the widgets that follow. chooseTab, seenOn and
 * seenOnEveryScreen let one test compare screens kept hidden through changes with screens built
 * afresh afterwards, text by text.
 */
#include "TarnInput/App/Studio/MainInputStudioView.h"

#include <functional>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/App/Studio/EnginePillButton.h"
#include "TarnInput/App/Studio/StudioTabButton.h"
#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/App/tests/AppTestSupport.h"
#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/PermissionStepsDialog.h"
#include "TarnInput/Screens/Profiles/ProfilesAndMacrosView.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/MetricTile.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInputCore/Model/Macros/MacroPresetLibrary.h"
#include "TarnInputCore/Model/Profiles/AppInputProfileEngine.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Glass/TarnToastBanner.h"

namespace tarn::input::testing {
namespace {

// Each tab button's object name is the tab's name with "Tab" appended, so "hardware" finds
// "hardwareTab"; the label is the button's text in the current language.
QString labelOf(const QWidget& view, std::string_view name)
{
    return control<QAbstractButton>(view, (std::string(name) + "Tab").c_str())->text();
}

TEST(MainInputStudioView, TabsRunInOrderWithTheirLabelsAndStartOnHardware)
{
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    // Pairs of English and Turkish labels, in the same order as kStudioTabs, so one index walks
    // both.
    const std::vector<std::pair<QString, QString>> labels {{"Hardware", "Donanım & Hz"}, {"Scroll", "Kaydırma"},
        {"Buttons", "Tuşlar"}, {"Profiles & Macro", "Profiller & Makro"}, {"Gestures", "Hareketler"},
        {"KeyHUD", "KeyHUD"}, {"Settings", "Ayarlar"}};
    // The strip-order check below relies on the buttons being found in the order the header made
    // them, which is the order they sit in the strip.
    const auto buttons = view.header()->findChildren<StudioTabButton*>();
    ASSERT_EQ(buttons.size(), 7);
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        EXPECT_EQ(
            buttons[static_cast<int>(index)]->objectName().toStdString(), std::string(kStudioTabs[index].name) + "Tab")
            << "strip order";
        EXPECT_EQ(labelOf(view, kStudioTabs[index].name), labels[index].first);
    }
    // No tab was clicked: the window opens on the view model's starting tab, whose screen is built
    // with the window.
    EXPECT_EQ(view.currentScreen()->objectName(), "hardwareScreen");
    EXPECT_TRUE(control<StudioTabButton>(view, "hardwareTab")->isSelected());

    // The same buttons are renamed in place; the loop below reads them again by object name.
    f.setLanguage(TarnLanguage::tr);
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        EXPECT_EQ(labelOf(view, kStudioTabs[index].name), labels[index].second);
    }
    EXPECT_EQ(control<QLabel>(view, "studioTitle")->text(), "TarnInput") << "a single text";
    // Building the window and switching the language write no settings file.
    EXPECT_EQ(f.saves(), 0);
}

// Lets the screen settle: each round of events lays out one level of its nested widgets, and
// lists build the cards that the layout brings into view.
void chooseTab(const QWidget& view, std::string_view name)
{
    control<QAbstractButton>(view, (std::string(name) + "Tab").c_str())->click();
    // Ten rounds is a fixed allowance for the deepest screen to finish laying out and building the
    // cards brought into view.
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
    }
}

// A screen is built the first time its tab is chosen and then kept, hidden while another tab
// shows: what the user left on it (a half-built form, a scroll position) is there on return.
TEST(MainInputStudioView, EachScreenIsBuiltOnceAndKeptForTheWindowsLife)
{
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    // QPointer turns a screen deleted behind the test's back into null, so a rebuilt screen fails
    // the comparison instead of matching a dangling address.
    std::map<InputStudioTab, QPointer<QWidget>> built;
    // The first round records each screen as it is built; the second round visits every tab again
    // and must find the very same widget.
    for (int round = 0; round < 2; ++round) {
        for (const auto& info : kStudioTabs) {
            chooseTab(view, info.name);
            EXPECT_EQ(vm.selectedTab(), info.tab);
            auto* screen = view.currentScreen();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->objectName().toStdString(), std::string(info.name) + "Screen");
            EXPECT_TRUE(control<StudioTabButton>(view, (std::string(info.name) + "Tab").c_str())->isSelected());
            if (round == 0) {
                built[info.tab] = screen;
            }
            EXPECT_EQ(built[info.tab], screen) << "kept: " << info.name;
            // In the first round only the screens built so far are checked, so the hidden-set
            // grows by one each visit.
            for (const auto& [tab, other] : built) {
                EXPECT_EQ(other->isHidden(), tab != info.tab) << "only the chosen screen shows";
            }
        }
    }
    // Settings is the last tab of the loop, so it is already showing here.
    chooseTab(view, "settings");
    EXPECT_EQ(view.currentScreen(), built[InputStudioTab::settings]) << "choosing the shown tab again keeps it";
    EXPECT_EQ(view.findChildren<QWidget*>("settingsScreen").size(), 1);
}

TEST(MainInputStudioView, AHalfBuiltFormAndTheScrollPositionSurviveATabSwitch)
{
    ScreenFixture f;
    f.harness.engine.workspace.setRunning({{"org.gimp.GIMP", "GIMP"}});
    InputSettings settings;
    // The built-in profile templates make the profiles screen tall enough to need scrolling, which
    // the scroll-bar check below depends on.
    settings.appProfiles = AppInputProfileEngine::builtInTemplates();
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    // A real window size and an exposed window give the scroll area a real viewport, so its scroll
    // range is not zero.
    view.resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    chooseTab(view, "profiles");
    auto* profiles = qobject_cast<QScrollArea*>(view.currentScreen());
    ASSERT_NE(profiles, nullptr);
    QTest::keyClicks(control<QLineEdit>(*profiles, "macroNameField"), "Half built");
    QTest::keyClicks(control<QLineEdit>(*profiles, "macroDescriptionField"), "not saved yet");
    // Even steps add a key step and odd steps a delay, so five clicks add three key steps and two
    // delays, five chips in all.
    for (int step = 0; step < 5; ++step) {
        control<QAbstractButton>(*profiles, step % 2 == 0 ? "addKeyStep" : "addDelayStep")->click();
    }
    QTest::keyClicks(control<QLineEdit>(*profiles, "profileBundleIDField"), "org.example.Half");
    QApplication::processEvents();
    auto* scrollBar = profiles->verticalScrollBar();
    ASSERT_GT(scrollBar->maximum(), 0) << "the profiles screen is taller than the window";
    // Half of the range, read back afterwards so the later comparison uses the value the bar
    // actually took.
    scrollBar->setValue(scrollBar->maximum() / 2);
    const int position = scrollBar->value();

    chooseTab(view, "buttons");
    auto* buttons = view.currentScreen();
    auto* bundleField = control<QLineEdit>(*buttons, "bundleIDField");
    // Selecting all first makes the typed text replace whatever the field held rather than add to
    // it.
    bundleField->selectAll();
    QTest::keyClicks(bundleField, "org.example.Typed");

    // Passing through a third tab makes sure the profiles screen is shown again by choice, not
    // merely left shown.
    chooseTab(view, "scroll");
    chooseTab(view, "profiles");
    EXPECT_EQ(view.currentScreen(), profiles);
    EXPECT_EQ(control<QLineEdit>(*profiles, "macroNameField")->text(), "Half built");
    EXPECT_EQ(control<QLineEdit>(*profiles, "macroDescriptionField")->text(), "not saved yet");
    EXPECT_EQ(profiles->findChildren<QWidget*>("stepChip").size(), 5);
    EXPECT_EQ(control<QLineEdit>(*profiles, "profileBundleIDField")->text(), "org.example.Half");
    EXPECT_EQ(scrollBar->value(), position);
    chooseTab(view, "buttons");
    EXPECT_EQ(control<QLineEdit>(*view.currentScreen(), "bundleIDField")->text(), "org.example.Typed");
    // The half-built macro and the typed fields live only in the widgets: nothing reached the
    // settings or the settings file.
    EXPECT_TRUE(vm.settings().macros.empty());
    EXPECT_EQ(f.saves(), 0);
}

// Whether the widget, or a shown widget it is part of, lies wholly outside the view of the
// screen's page: long lists build cards near the view only, and how many past its edge depends on
// how the page was scrolled and laid out before.
bool outsideTheView(const QWidget& screen, const QWidget* widget)
{
    const auto* page = qobject_cast<const QScrollArea*>(&screen);
    // Widgets outside a scroll area's page, or screens that are not scroll areas, never count as
    // out of view.
    if (page == nullptr || !page->widget()->isAncestorOf(widget)) {
        return false;
    }
    // Walks from the widget up to the page, mapping each ancestor to viewport coordinates; if any
    // ancestor that would show lies wholly outside, so does everything inside it. For example,
    // with a viewport 600 high, a card mapped to y 700 and 100 high spans 700 to 800 and misses
    // it.
    for (; widget != page->widget(); widget = widget->parentWidget()) {
        const QRect inView(widget->mapTo(page->viewport(), QPoint(0, 0)), widget->size());
        if (widget->isVisibleTo(&screen) && !inView.intersects(page->viewport()->rect())) {
            return true;
        }
    }
    return false;
}

// What a person sees of a screen: every text, placeholder, picker entry and switch in the view
// with whether it shows, in no particular order (rows rebuilt in place come last among the children).
QStringList seenOn(const QWidget& screen)
{
    // Rows rebuilt in place leave their old widgets waiting for deletion; flushing those deletions
    // first keeps the old rows out of the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList seen;
    for (const auto* widget : screen.findChildren<QWidget*>()) {
        if (outsideTheView(screen, widget)) {
            continue;
        }
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A checked switch is marked so a switch that flips without its text changing still
            // shows as different.
            text = button->text() + (button->isChecked() ? " [on]" : "");
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            // Both the typed text and the placeholder, so an empty field still shows which prompt,
            // in which language, it carries.
            text = field->text() + " / " + field->placeholderText();
        } else if (const auto* picker = qobject_cast<const QComboBox*>(widget)) {
            // All entries of the picker and the chosen one, so a renamed entry or a changed choice
            // both count.
            text = entries(*picker).join('|') + " @" + picker->currentText();
        } else if (const auto* chip = qobject_cast<const CapsuleChip*>(widget)) {
            text = chip->text();
        } else if (const auto* symbol = qobject_cast<const SymbolLabel*>(widget)) {
            text = symbol->text();
        } else if (const auto* tile = qobject_cast<const MetricTile*>(widget)) {
            text = tile->title() + " " + tile->value();
        } else if (const auto* slider = qobject_cast<const ContinuousSlider*>(widget)) {
            text = QString::number(slider->knobValue());
        } else {
            continue;
        }
        // The object name leads each line, and widgets hidden within the screen are marked so a
        // row that should have hidden still differs.
        seen << widget->objectName() + (widget->isVisibleTo(&screen) ? ": " : " (hidden): ") + text;
    }
    // Sorting makes the comparison blind to child order, which differs between kept screens with
    // rebuilt rows and fresh ones.
    seen.sort();
    return seen;
}

std::map<std::string, QStringList> seenOnEveryScreen(const QWidget& view)
{
    std::map<std::string, QStringList> seen;
    for (const auto& info : kStudioTabs) {
        chooseTab(view, info.name);
        // The helper takes a plain widget; the cast reaches currentScreen, which only the studio
        // window has.
        seen[std::string(info.name)] = seenOn(*static_cast<const MainInputStudioView&>(view).currentScreen());
    }
    return seen;
}

// Screens kept while hidden follow what changes meanwhile: a new language, settings changed
// from the tray popover or elsewhere, a reset to defaults. Each shows what a screen built
// afresh would show.
TEST(MainInputStudioView, KeptScreensShowWhatAFreshScreenWouldAfterChangesMadeElsewhere)
{
    ScreenFixture f;
    // An external device gives the hardware screen and the subtitle a device to show.
    f.harness.addDevice("Wireless Mouse", 0x046d);
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView kept(vm, ScreenFixture::accent(), kit.kit());
    kept.resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
    kept.show();
    // Builds and shows every screen once before any change, so all of them exist while hidden.
    seenOnEveryScreen(kept);

    const std::vector<std::pair<std::string, std::function<void()>>> changes {
        {"Turkish", [&] { f.setLanguage(TarnLanguage::tr); }},
        {"settings changed elsewhere",
            [&] {
                vm.applySettingsChange([](InputSettings& settings) {
                    settings.reverseMouseWheel = false;
                    settings.smoothScrollEnabled = false;
                    settings.scrollSpeedMultiplier = 2.25;
                    settings.smoothDecayRate = 0.3;
                    settings.smoothScrollExcludedBundles.push_back("org.gimp.GIMP");
                    settings.buttonRemapEnabled = false;
                    settings.middleButtonAction = MouseButtonAction::copy;
                    settings.appOverrides.push_back(AppButtonRule {Uuid::random(), "org.gimp.GIMP", "GIMP",
                        MouseButtonKind::sideBack, MouseButtonAction::paste, true});
                    settings.gestureChordsEnabled = false;
                    settings.gestureThresholdPoints = 60;
                    settings.doubleClickGuardEnabled = true;
                    settings.doubleClickGuardThresholdMs = 70;
                    settings.keyHUDEnabled = true;
                    settings.keyHUDDurationSeconds = 3.2;
                    settings.appProfiles = AppInputProfileEngine::builtInTemplates();
                    settings.macros = MacroPresetLibrary::makePresets();
                });
            }},
        {"English", [&] { f.setLanguage(TarnLanguage::en); }},
        {"a reset", [&] { vm.resetToDefaults(); }},
    };
    // The changes add up in order: English comes after Turkish and the settings change, and the
    // reset comes last.
    for (const auto& [what, change] : changes) {
        // Returning to hardware first means every other screen is hidden when the change lands.
        chooseTab(kept, "hardware");
        change();
        // A window built only after the change shows what the current state should look like.
        MainInputStudioView fresh(vm, ScreenFixture::accent(), kit.kit());
        fresh.resize(kept.size());
        fresh.show();
        const auto afresh = seenOnEveryScreen(fresh);
        // Hidden before the kept window's screens are read, leaving the kept window the only one
        // on screen.
        fresh.hide();
        const auto shown = seenOnEveryScreen(kept);
        for (const auto& info : kStudioTabs) {
            EXPECT_EQ(shown.at(std::string(info.name)), afresh.at(std::string(info.name)))
                << info.name << " after " << what;
        }
    }
}

TEST(MainInputStudioView, TheProfilesTabShowsTheProfilesScreen)
{
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    control<QAbstractButton>(view, "profilesTab")->click();
    // The cast succeeds only if the shown screen is that class, not merely a widget with the right
    // name.
    EXPECT_NE(qobject_cast<ProfilesAndMacrosView*>(view.currentScreen()), nullptr);
}

TEST(MainInputStudioView, SubtitleFallsFromProfileToDeviceToTheTabSummary)
{
    ScreenFixture f;
    auto settings = InputSettings {};
    settings.appProfiles = AppInputProfileEngine::builtInTemplates();
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    auto* subtitle = control<ElidedLabel>(view, "headerSubtitle");
    // With no device and no matching profile the subtitle falls back to the summary of the tabs.
    EXPECT_EQ(subtitle->fullText(), "Hardware · Scroll · Profiles & Macros");
    view.show();
    // Sixty pixels is far too narrow for the summary, forcing the label to cut it; the tooltip
    // then carries the whole text.
    subtitle->resize(60, subtitle->height());
    EXPECT_TRUE(subtitle->text().endsWith(QStringLiteral("…"))) << "a cut subtitle ends in an ellipsis";
    EXPECT_EQ(subtitle->toolTip(), subtitle->fullText());
    f.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(subtitle->fullText(), "Donanım · Kaydırma · Profiller & Makro");

    // A built-in touchpad is the only device; the refresh lets the view model pick it as the
    // primary one.
    f.harness.addDevice("Touchpad", 0, true);
    vm.refreshDevices(false);
    const auto device = vm.primaryExternalMouse();
    ASSERT_TRUE(device);
    const QString deviceLine = QString::fromStdString(device->brandName + " · " + device->productName);
    EXPECT_EQ(subtitle->fullText(), deviceLine) << "a built-in device stands in for an external one, in any language";
    // A device line is drawn in the secondary text colour, unlike a profile line below.
    EXPECT_EQ(subtitle->palette().color(QPalette::WindowText), TarnGlassTokens::textSecondary());

    // Safari matches one of the built-in templates; running the main thread delivers the
    // activation to the view model.
    f.harness.engine.workspace.activate("com.apple.Safari", "Safari");
    f.harness.runMainThread();
    EXPECT_EQ(subtitle->fullText(), "Aktif Profil: Safari");
    // A matching profile outranks the device line and is drawn in the accent colour.
    EXPECT_EQ(subtitle->palette().color(QPalette::WindowText), ScreenFixture::accent()) << "a profile wins";
    f.setLanguage(TarnLanguage::en);
    EXPECT_EQ(subtitle->fullText(), "Active Profile: Safari");

    // An app with no profile brings back the device line.
    f.harness.engine.workspace.activate("org.example.Other", "Other");
    f.harness.runMainThread();
    EXPECT_EQ(subtitle->fullText(), deviceLine);
}

TEST(MainInputStudioView, PillShowsTheEngineSwitchAndTheTapSeparately)
{
    ScreenFixture f;
    // Permission is withheld before the view model starts, so the first state already lacks it.
    f.harness.permission.setAccessibilityGranted(false);
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    auto* pill = control<EnginePillButton>(view, "enginePill");
    ASSERT_TRUE(vm.settings().engineEnabled);
    EXPECT_EQ(pill->text(), "Active");
    EXPECT_TRUE(pill->isEngineEnabled());
    // The engine switch and the tap are separate: the switch can be on while the tap is not
    // running.
    EXPECT_FALSE(pill->isTapActive()) << "no permission: a warning dot beside \"Active\"";
    EXPECT_FALSE(control<QWidget>(view, "permissionBanner")->isHidden());

    f.harness.permission.setAccessibilityGranted(true);
    // A device change is what prompts the grant to be noticed here; the banner hides with it.
    f.harness.noticeDeviceChange();
    EXPECT_TRUE(pill->isTapActive()) << "the watcher sees the grant at the next device change";
    EXPECT_TRUE(control<QWidget>(view, "permissionBanner")->isHidden());

    // Clicking the pill toggles the engine switch in the settings and renames the pill.
    pill->click();
    EXPECT_FALSE(vm.settings().engineEnabled);
    EXPECT_EQ(pill->text(), "Paused");
    EXPECT_FALSE(pill->isEngineEnabled());
    f.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(pill->text(), "Duraklatıldı");
    pill->click();
    EXPECT_EQ(pill->text(), "Aktif");
    // Turning the engine back on is written to the stored settings, not only to the view model.
    EXPECT_EQ(f.harness.storedSettings().engineEnabled, true);
}

// At the default size, in both languages, the subtitle is shown whole, also its longest form.
TEST(MainInputStudioView, TheSubtitleIsNotCutAtTheDefaultSize)
{
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    view.resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
    view.show();
    // Both languages are checked at the same default size, each subtitle whole.
    for (const auto language : {TarnLanguage::en, TarnLanguage::tr}) {
        f.setLanguage(language);
        QApplication::processEvents();
        auto* subtitle = control<ElidedLabel>(view, "headerSubtitle");
        EXPECT_EQ(subtitle->text(), subtitle->fullText()) << static_cast<int>(language);
        // An empty tooltip confirms the label did not cut the text.
        EXPECT_TRUE(subtitle->toolTip().isEmpty());
    }
}

// Without a browser a help page would show nothing: the steps are shown in the program itself.
TEST(MainInputStudioView, GrantPermissionShowsTheStepsAndTheBannerStaysUntilGranted)
{
    ScreenFixture f;
    f.harness.permission.setAccessibilityGranted(false);
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    auto* grant = control<QAbstractButton>(view, "grantPermissionButton");
    EXPECT_EQ(grant->text(), "Grant Permission");
    EXPECT_TRUE(control<QLabel>(view, "permissionBannerText")->text().startsWith("Input device permission"));
    grant->click();
    // Two clicks in a row: the second must reuse the dialog the first opened.
    grant->click();
    const auto dialogs = view.findChildren<PermissionStepsDialog*>();
    ASSERT_EQ(dialogs.size(), 1) << "a second click brings the same dialog forward";
    auto* steps = dialogs.front();
    EXPECT_TRUE(steps->isVisible());
    EXPECT_TRUE(steps->commandText().contains("sudo usermod -aG input \"$USER\""));
    control<QAbstractButton>(*steps, "copyPermissionCommands")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), steps->commandText());
    // The log line is written once per click, hence two.
    EXPECT_EQ(f.harness.engine.log.count("Input permission still missing: showing the steps that grant it."), 2U);
    EXPECT_FALSE(control<QWidget>(view, "permissionBanner")->isHidden()) << "clicking grants nothing";
    f.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(grant->text(), "İzin Ver");
    EXPECT_TRUE(control<QLabel>(view, "permissionBannerText")->text().endsWith("giriş aygıtı izni gerekir."));
}

TEST(MainInputStudioView, TheToastShowsTheNewestMessageAndGoesWhenCleared)
{
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    // Explicit size so the toast's placement below can be checked against known numbers.
    view.resize(1180, 760);
    auto* toast = control<TarnToastBanner>(view, "toast");
    EXPECT_TRUE(toast->isHidden());
    vm.showToast("First", false);
    EXPECT_FALSE(toast->isHidden());
    // A second passes before the next toast, so the first toast's timer would end a second earlier
    // than the second's.
    f.harness.advance(std::chrono::milliseconds(1000));
    // The newer error toast replaces the first one in the same banner.
    vm.showToast("Second", true);
    EXPECT_EQ(toast->message(), "Second");
    EXPECT_TRUE(toast->isError());
    // QRect::bottom is one less than top plus height, hence the plus one; at a height of 760 with
    // padding 22 the toast ends at 738.
    EXPECT_EQ(toast->geometry().bottom() + 1, view.height() - MainInputStudioView::kToastBottomPadding);
    // Centred within a pixel: 1180 wide puts the centre at 590.
    EXPECT_NEAR(toast->geometry().center().x(), view.width() / 2, 1) << "centred";
    // One millisecond short of the full duration after the second toast, well past where the first
    // toast's timer would have ended.
    f.harness.advance(InputStudioViewModel::kToastDuration - std::chrono::milliseconds(1));
    EXPECT_FALSE(toast->isHidden()) << "a new toast restarts the 2.6 s";
    // The final millisecond ends the second toast's time and hides the banner.
    f.harness.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(toast->isHidden());
}

} // namespace
} // namespace tarn::input::testing

/*
 * Exercises the profiles-and-macros screen through real Qt widgets. Each test writes an
 * InputSettings file through a ScreenFixture harness and starts the studio view model. It then
 * wraps that model in a ProfilesViewModel and builds a ProfilesAndMacrosView on it. Tests find
 * controls by object name, click, type or choose menu entries, and read the outcome back from the
 * view model's settings, the widgets, the recorded toasts and the save count. EditorCardTest
 * shares that setup for tests of the first profile card, and ShownScreen shows the screen at the
 * studio's default size for layout and timing checks. Order matters: the settings file is written
 * before start(), and start() runs before the view models and screen are built.
 */
#include "TarnInput/Screens/Profiles/ProfilesAndMacrosView.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Profiles/AppProfileEditorCard.h"
#include "TarnInput/Screens/Profiles/MacroStudioRow.h"
#include "TarnInput/Screens/Profiles/NewProfileFormState.h"
#include "TarnInput/Screens/Profiles/StepStrip.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnInputCore/Engine/Macros/InputMacroEngine.h"
#include "TarnInputCore/Model/Profiles/AppInputProfileEngine.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"

namespace tarn::input::testing {
namespace {

// Finds every profile card under the screen by type; the tests index the result by position,
// reading index 0 and 1 as the first and second profile of the settings.
QList<AppProfileEditorCard*> cards(const QWidget& screen)
{
    return screen.findChildren<AppProfileEditorCard*>();
}

// Gives each profile a fresh random id, so two profiles made from the same arguments still differ
// by id.
AppInputProfile profileFor(std::string bundleID, std::string name)
{
    AppInputProfile profile;
    profile.id = Uuid::random();
    profile.bundleIdentifier = std::move(bundleID);
    profile.appName = std::move(name);
    return profile;
}

// Selecting everything first makes the typed text replace the field's contents instead of
// appending; keyClicks sends real key events, so the field's edit signals fire as they would for a
// user.
void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST(ProfilesAndMacrosView, TemplatesAreOfferedInOrderAndAlwaysHandedToTheViewModel)
{
    ScreenFixture f;
    InputSettings settings;
    // Matches the Safari template only once both are lower-cased.
    settings.appProfiles.push_back(profileFor("COM.APPLE.SAFARI", "Safari"));
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());

    // The test depends on exactly five built-in templates, whose buttons are named by their index
    // in this list.
    const auto templates = AppInputProfileEngine::builtInTemplates();
    ASSERT_EQ(templates.size(), 5U);
    QStringList names;
    // Builds each button's object name from its index, e.g. index 3 gives "template3", and
    // toLatin1 yields the byte array control<> looks up.
    for (std::size_t index = 0; index < templates.size(); ++index) {
        names << control<QAbstractButton>(screen, QStringLiteral("template%1").arg(index).toLatin1())->text();
    }
    EXPECT_EQ(names, (QStringList {"Xcode", "VS Code", "Figma", "Google Chrome", "Safari"}));

    auto* safari = control<QAbstractButton>(screen, "template4");
    // The click still reaches the view model, which refuses it because the preloaded upper-case
    // profile matches, so the count stays at one and a toast reports the duplicate.
    safari->click();
    EXPECT_EQ(vm.settings().appProfiles.size(), 1U) << "the view model refuses the duplicate";
    control<QAbstractButton>(screen, "template1")->click();
    EXPECT_EQ(vm.settings().appProfiles.size(), 2U);
    // The chip counts the preloaded Safari profile plus the newly added VS Code one.
    EXPECT_EQ(control<CapsuleChip>(screen, "profileCount")->text(), "2 profiles");
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {
            {"Profile for Safari already exists.", false}, {"Added VS Code profile.", false}}));
    EXPECT_EQ(cards(screen).size(), 2);

    // Removed and added again, the template comes back as a new profile.
    const auto first = vm.settings().appProfiles[1];
    // Removal goes straight through the view model here, so only the template button's re-add is
    // under test.
    profiles.removeProfile(first);
    control<QAbstractButton>(screen, "template1")->click();
    ASSERT_EQ(vm.settings().appProfiles.size(), 2U);
    // The re-added template gets a new id instead of reusing the removed profile's.
    EXPECT_NE(vm.settings().appProfiles[1].id, first.id);
}

TEST(ProfilesAndMacrosView, AddProfileClearsTheFormWhateverTheViewModelDecided)
{
    ScreenFixture f;
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());
    auto* name = control<QLineEdit>(screen, "profileNameField");
    auto* bundle = control<QLineEdit>(screen, "profileBundleIDField");
    auto* add = control<TarnPrimaryButton>(screen, "addProfile");
    // With no profiles yet, the empty-state label shows.
    EXPECT_FALSE(control<QLabel>(screen, "emptyProfiles")->isHidden());

    // Clicking with both fields empty is refused and gives the "Enter a valid app ID." toast, the
    // first one recorded.
    add->click();
    typeInto(name, "GIMP");
    // Typed with spaces around it; the check on the stored bundle identifier shows it is kept
    // trimmed.
    typeInto(bundle, " org.gimp.GIMP ");
    add->click();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(bundle->text(), "");
    // This ID differs from the stored one only by case, so the view model refuses it as a
    // duplicate; the form still clears afterwards.
    typeInto(bundle, "ORG.GIMP.gimp");
    add->click();
    EXPECT_EQ(bundle->text(), "") << "a refused entry is cleared too";
    // The form state behind the fields is emptied along with the widgets, not just the visible
    // text.
    EXPECT_EQ(screen.form().bundleID(), "");
    EXPECT_EQ(screen.form().appName(), "");

    ASSERT_EQ(vm.settings().appProfiles.size(), 1U);
    EXPECT_EQ(vm.settings().appProfiles[0].bundleIdentifier, "org.gimp.GIMP");
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {{"Enter a valid app ID.", true}, {"Created profile for GIMP.", false},
            {"Profile for ORG.GIMP.gimp already exists.", true}}));
    EXPECT_TRUE(control<QLabel>(screen, "emptyProfiles")->isHidden());
    // With one profile the English chip reads "1 profiles", and that exact text is expected.
    EXPECT_EQ(control<CapsuleChip>(screen, "profileCount")->text(), "1 profiles");
    // Changing the language retranslates the chip in place; the screen is not rebuilt.
    f.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(control<CapsuleChip>(screen, "profileCount")->text(), "1 profil");
}

TEST(ProfilesAndMacrosView, ChoosingARunningAppReplacesBothFields)
{
    ScreenFixture f;
    // The fake workspace reports a single running app, which becomes entry 0 of the running-apps
    // menu.
    f.harness.engine.workspace.setRunning({{"org.gimp.GIMP", "GIMP"}});
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());
    typeInto(control<QLineEdit>(screen, "profileNameField"), "typed");
    typeInto(control<QLineEdit>(screen, "profileBundleIDField"), "typed.id");
    // Picking the entry overwrites both typed fields but creates no profile; only the Add button
    // does that.
    chooseMenuEntry(*control<RunningAppsMenuButton>(screen, "pickRunningApp"), 0);
    EXPECT_EQ(control<QLineEdit>(screen, "profileNameField")->text(), "GIMP");
    EXPECT_EQ(control<QLineEdit>(screen, "profileBundleIDField")->text(), "org.gimp.GIMP");
    EXPECT_TRUE(vm.settings().appProfiles.empty());
}

TEST(ProfilesAndMacrosView, TheBannerAndTheActiveCardFollowTheFrontmostApplication)
{
    ScreenFixture f;
    InputSettings settings;
    // The global speed is 1.0 and GIMP overrides it with 1.35, so the speed chip changes from
    // "1.00×" to "1.35×" once GIMP comes to the front.
    settings.scrollSpeedMultiplier = 1.0;
    auto gimp = profileFor("org.gimp.GIMP", "GIMP");
    gimp.scrollSpeedMultiplierOverride = 1.35;
    settings.appProfiles = {profileFor("org.inkscape.Inkscape", "Inkscape"), gimp};
    f.harness.writeSettingsFile(settings);
    // The frontmost app has no bundle ID, so no profile matches and the banner starts at the
    // global default.
    f.harness.engine.workspace.setFrontmost(std::nullopt, "Desktop");
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());

    auto* status = control<SymbolLabel>(screen, "profileCapsuleText");
    EXPECT_EQ(status->text(), "Global Default");
    EXPECT_EQ(status->symbol(), "globe");
    // With no active profile the status dot takes the screen's accent colour; an active profile
    // switches it to the success token.
    EXPECT_EQ(control<CapsuleChip>(screen, "statusDot")->fillColor(), ScreenFixture::accent());
    EXPECT_EQ(control<QLabel>(screen, "speedChipValue")->text(), "1.00×");
    EXPECT_TRUE(control<RoundedPlate>(screen, "macrosChip")->isHidden());
    EXPECT_TRUE(control<QLabel>(screen, "frontmostBundleID")->isHidden());
    for (auto* card : cards(screen)) {
        EXPECT_FALSE(card->isCurrentlyActive());
    }

    // A QPointer becomes null if its card is deleted, so the later null check proves that
    // activation updated the existing card instead of rebuilding the list.
    QPointer<AppProfileEditorCard> gimpCard = cards(screen).at(1);
    f.harness.engine.workspace.activate("org.gimp.GIMP", "GIMP");
    // Runs the harness's main-thread work, so the activation reaches the view model and the screen
    // before the checks.
    f.harness.runMainThread();
    EXPECT_EQ(status->text(), "Profile: GIMP");
    EXPECT_EQ(status->symbol(), "sparkles");
    EXPECT_EQ(control<CapsuleChip>(screen, "statusDot")->fillColor(), TarnGlassTokens::success());
    EXPECT_EQ(control<QLabel>(screen, "speedChipValue")->text(), "1.35×");
    EXPECT_EQ(control<ElidedLabel>(screen, "frontmostBundleID")->fullText(), "org.gimp.GIMP");
    ASSERT_FALSE(gimpCard.isNull()) << "a new activation keeps the cards";
    EXPECT_TRUE(gimpCard->isCurrentlyActive());
    EXPECT_FALSE(gimpCard->findChild<CapsuleChip*>("activeBadge")->isHidden());
    // Compared by rgb only, so the border's alpha may differ from the success token's.
    EXPECT_EQ(gimpCard->border().rgb(), TarnGlassTokens::success().rgb());
    auto* other = cards(screen).at(0);
    EXPECT_FALSE(other->isCurrentlyActive());
    EXPECT_TRUE(other->findChild<CapsuleChip*>("activeBadge")->isHidden());
    EXPECT_EQ(other->border(), TarnGlassTokens::borderSubtle());
}

TEST(ProfilesAndMacrosView, InAMirroredWindowEachChipOfTheBannerReadsAsOnePhrase)
{
    ScreenFixture f;
    auto& vm = f.start();
    // Arabic is chosen before the screen is built, and the right-to-left direction is then set on
    // the screen itself.
    vm.setLanguage(TarnLanguage::ar);
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());
    screen.setLayoutDirection(Qt::RightToLeft);
    screen.resize(1000, 800);
    screen.show();
    QApplication::processEvents();
    // Each chip plate must hold exactly two labels: a title, and a value named after the chip plus
    // "Value", e.g. "speedChipValue".
    for (const char* chip : {"wheelChip", "smoothChip", "speedChip"}) {
        auto* value = control<QLabel>(screen, (std::string(chip) + "Value").c_str());
        const auto labels = control<RoundedPlate>(screen, chip)->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        // The title is whichever label is not the value, so the check does not rely on child
        // order.
        const QLabel* title = labels.at(0) == value ? labels.at(1) : labels.at(0);
        // Even in the mirrored window, the title must sit to the left of its value inside the
        // chip.
        EXPECT_LT(title->geometry().left(), value->geometry().left())
            << chip << ": \"" << title->text().toStdString() << " " << value->text().toStdString()
            << "\", not the value first";
    }
}

TEST(ProfilesAndMacrosView, APublishKeepsCardsAndTheFocusOfAFieldBeingTyped)
{
    ScreenFixture f;
    InputSettings settings;
    settings.appProfiles = {profileFor("org.gimp.GIMP", "GIMP")};
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    ProfilesAndMacrosView screen(profiles, ScreenFixture::accent());
    screen.show();
    // The window must be active for hasFocus to report true at the end.
    QApplication::setActiveWindow(&screen);
    auto* name = control<QLineEdit>(screen, "profileNameField");
    name->setFocus();
    // Typing three characters leaves the cursor at 3, which must survive the changes below.
    QTest::keyClicks(name, "Kri");
    QPointer<AppProfileEditorCard> card = cards(screen).at(0);

    // Three changes follow: an edit on the card, a template added through the view model, and a
    // global setting. The screen must absorb each one without losing the card or the typed field.
    choose(*card->findChild<QComboBox*>("wheelOverride"), 1);
    profiles.addProfileTemplate(AppInputProfileEngine::builtInTemplates().at(2));
    vm.applySettingsChange([](InputSettings& s) { s.scrollSpeedMultiplier = 2; });

    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(cards(screen).size(), 2);
    // Entry 1 of the wheel picker stores true, and the card's own copy of the profile reflects
    // that edit.
    EXPECT_EQ(card->profile().reverseMouseWheelOverride, true);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->text(), "Kri");
    EXPECT_EQ(name->cursorPosition(), 3);

    card->findChild<QAbstractButton*>("removeProfile")->click();
    // The card is deleted through a deferred delete, so the deferred-delete events must be sent
    // before the QPointer can read as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card.isNull());
    EXPECT_EQ(cards(screen).size(), 1);
    EXPECT_EQ(f.toasts().back(), (RecordedToast {"Removed GIMP profile.", false}));
}

// Fixture for tests of a single profile card. start() writes the settings, builds both view models
// and the screen, and resets the save count.
class EditorCardTest : public ::testing::Test {
protected:
    void start(InputSettings settings = {})
    {
        // Empty settings get one GIMP profile, so card() has a first card to return.
        if (settings.appProfiles.empty()) {
            settings.appProfiles = {profileFor("org.gimp.GIMP", "GIMP")};
        }
        f.harness.writeSettingsFile(settings);
        f.start();
        profiles = std::make_unique<ProfilesViewModel>(f.vm(), f.vm(), f.vm(), f.vm());
        screen = std::make_unique<ProfilesAndMacrosView>(*profiles, ScreenFixture::accent());
        // Saves made while starting up are forgotten, so f.saves() counts only what the test's own
        // actions cause.
        f.forgetSaves();
    }
    AppProfileEditorCard& card() { return *cards(*screen).at(0); }
    template <typename Control> Control* part(const char* name) { return control<Control>(card(), name); }
    // Reads the first profile straight from the view model's settings, so checks see what was
    // stored rather than what a widget shows.
    const AppInputProfile& stored() { return f.vm().settings().appProfiles.at(0); }

    // Declared before profiles and screen, so members are destroyed in reverse order: the screen
    // first, then its view model, then the fixture.
    ScreenFixture f;
    std::unique_ptr<ProfilesViewModel> profiles;
    std::unique_ptr<ProfilesAndMacrosView> screen;
};

TEST_F(EditorCardTest, APlainProfileShowsGlobalEverywhereAndNoMacroPickers)
{
    start();
    EXPECT_EQ(part<QComboBox>("wheelOverride")->currentText(), "Global");
    EXPECT_EQ(entries(*part<QComboBox>("wheelOverride")), (QStringList {"Global", "Reversed", "Natural"}));
    EXPECT_EQ(entries(*part<QComboBox>("smoothOverride")), (QStringList {"Global", "On", "Off"}));
    EXPECT_FALSE(part<QCheckBox>("customSpeed")->isChecked());
    EXPECT_TRUE(part<ContinuousSlider>("speedSlider")->isHidden());
    for (const char* picker : {"profileAction2", "profileAction3", "profileAction4"}) {
        // Every action picker starts on its inherit entry and holds 15 entries.
        EXPECT_EQ(part<QComboBox>(picker)->currentText(), "Inherit Global Action");
        EXPECT_EQ(part<QComboBox>(picker)->count(), 15);
    }
    // With no saved macros, the macro pickers are hidden.
    for (const char* picker : {"profileMacro2", "profileMacro3", "profileMacro4"}) {
        EXPECT_TRUE(part<QComboBox>(picker)->isHidden());
    }
    EXPECT_EQ(f.saves(), 0) << "drawing never writes";
}

TEST_F(EditorCardTest, TriStatePickersStoreAbsentTrueOrFalseOnceEach)
{
    start();
    struct Case {
        const char* picker;
        int index;
        // A pointer to member lets one loop check either override field of the stored profile.
        std::optional<bool> AppInputProfile::*field;
        std::optional<bool> stored;
    };
    // Each picker goes to true, then false, then back to absent, or the reverse. Every choice
    // therefore differs from the previous value and must save exactly once. Wheel entries are
    // Global, Reversed, Natural; smooth entries are Global, On, Off.
    const Case cases[] {
        {"wheelOverride", 1, &AppInputProfile::reverseMouseWheelOverride, true},
        {"wheelOverride", 2, &AppInputProfile::reverseMouseWheelOverride, false},
        {"wheelOverride", 0, &AppInputProfile::reverseMouseWheelOverride, std::nullopt},
        {"smoothOverride", 2, &AppInputProfile::smoothScrollOverride, false},
        {"smoothOverride", 1, &AppInputProfile::smoothScrollOverride, true},
        {"smoothOverride", 0, &AppInputProfile::smoothScrollOverride, std::nullopt},
    };
    for (const auto& c : cases) {
        f.forgetSaves();
        choose(*part<QComboBox>(c.picker), c.index);
        EXPECT_EQ(stored().*c.field, c.stored) << c.picker << " " << c.index;
        EXPECT_EQ(f.saves(), 1);
        EXPECT_EQ(part<QComboBox>(c.picker)->currentIndex(), c.index);
    }
    // The free helpers map an absent value to the global choice and the disabled choice to false.
    EXPECT_EQ(triStateOverride(std::nullopt), TriStateOverride::global);
    EXPECT_EQ(overrideValue(TriStateOverride::disabled), false);
}

TEST_F(EditorCardTest, CustomSpeedIsSeededUnclampedFromTheGlobalSpeed)
{
    InputSettings settings;
    // A global speed of 4.0 becomes the starting custom speed as it is, without clamping.
    settings.scrollSpeedMultiplier = 4.0;
    start(settings);
    part<QCheckBox>("customSpeed")->click();
    EXPECT_EQ(stored().scrollSpeedMultiplierOverride, 4.0);
    EXPECT_FALSE(part<ContinuousSlider>("speedSlider")->isHidden());
    EXPECT_EQ(part<QLabel>("speedValue")->text(), "4.00×");
    // The stored value is checked within 0.01 of 1.5 rather than for an exact match.
    part<ContinuousSlider>("speedSlider")->moveKnobTo(1.5);
    ASSERT_TRUE(stored().scrollSpeedMultiplierOverride);
    EXPECT_NEAR(*stored().scrollSpeedMultiplierOverride, 1.5, 0.01);
    EXPECT_EQ(part<QLabel>("speedValue")->text(), "1.50×");
    // Unchecking removes the override entirely and hides the value label.
    part<QCheckBox>("customSpeed")->click();
    EXPECT_FALSE(stored().scrollSpeedMultiplierOverride.has_value());
    EXPECT_TRUE(part<QLabel>("speedValue")->isHidden());
    // One save each for checking the box, moving the knob and unchecking.
    EXPECT_EQ(f.saves(), 3);
}

TEST_F(EditorCardTest, ButtonPickersMapTagsAndAlwaysSaveOnce)
{
    InputSettings settings;
    InputMacro macro;
    macro.id = Uuid::random();
    macro.name = "Paste twice";
    settings.macros = {macro};
    auto profile = profileFor("org.gimp.GIMP", "GIMP");
    // The profile starts with a wheel override, so the test can show that disabling the profile
    // keeps it.
    profile.isEnabled = true;
    profile.reverseMouseWheelOverride = false;
    settings.appProfiles = {profile};
    start(settings);

    auto* middle = part<QComboBox>("profileAction2");
    // Choosing inherit when no override exists still saves once.
    choose(*middle, 0);
    EXPECT_TRUE(stored().buttonActionOverrides.empty());
    EXPECT_EQ(f.saves(), 1) << "choosing inherit without an override still saves";
    // Entry 0 is the inherit entry, so entry 6 stores kAllMouseButtonActions[5]; the map key 2
    // matches the picker "profileAction2".
    choose(*middle, 6);
    EXPECT_EQ(
        stored().buttonActionOverrides, (std::map<std::int64_t, MouseButtonAction> {{2, kAllMouseButtonActions[5]}}));

    auto* back = part<QComboBox>("profileMacro3");
    // Now that a macro exists, the macro pickers show: first "No Macro Override", then each macro
    // prefixed with "⚡ ".
    EXPECT_FALSE(back->isHidden());
    EXPECT_EQ(entries(*back), (QStringList {"No Macro Override", "⚡ Paste twice"}));
    choose(*back, 1);
    // The binding is keyed by button 3, matching the picker "profileMacro3".
    EXPECT_EQ(stored().macroBindings, (std::map<std::int64_t, Uuid> {{3, macro.id}}));
    choose(*back, 0);
    // Choosing entry 0 erases the binding rather than storing an empty one.
    EXPECT_TRUE(stored().macroBindings.empty());

    part<QAbstractButton>("profileEnabled")->click();
    EXPECT_FALSE(stored().isEnabled);
    EXPECT_EQ(stored().reverseMouseWheelOverride, false) << "disabling keeps the overrides";
    // Five saves: two action choices, two macro choices and the enabled toggle.
    EXPECT_EQ(f.saves(), 5);
}

// The settings of a heavy user: `macros` saved macros of two steps each, and 200 profiles, each
// binding one of them to a button.
InputSettings manyMacros(int macros)
{
    InputSettings settings;
    for (int index = 0; index < macros; ++index) {
        InputMacro macro;
        macro.id = Uuid::random();
        macro.name = "Macro " + std::to_string(index);
        // Each macro gets two steps: a keystroke and an 80 ms delay.
        macro.steps = {MacroStep::keystroke(8, {"cmd"}, "⌘C"), MacroStep::delay(80)};
        settings.macros.push_back(std::move(macro));
    }
    for (int index = 0; index < 200; ++index) {
        auto profile = profileFor("org.example.App" + std::to_string(index), "App " + std::to_string(index));
        // The index wraps around the macro list. With 10 macros, profile 13 binds "Macro 3"; with
        // 20000 macros only the first 200 are bound. Every binding is on button 4.
        profile.macroBindings = {{4, settings.macros[std::size_t(index % macros)].id}};
        settings.appProfiles.push_back(std::move(profile));
    }
    return settings;
}

// The screen as the studio shows it below its header, at the studio's default size.
class ShownScreen {
public:
    // Members initialise in declaration order, so profiles exists before screen is built with a
    // reference to it.
    explicit ShownScreen(InputStudioViewModel& vm)
        : profiles(vm, vm, vm, vm)
        , screen(profiles, ScreenFixture::accent())
    {
        screen.resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight - 53);
        screen.show();
        // Waiting until the window is exposed means the layout runs with real geometry before
        // anything is measured or timed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        settle();
    }

    // Each round of events lays out one level of the page's nested widgets.
    static void settle()
    {
        for (int round = 0; round < 10; ++round) {
            QApplication::processEvents();
        }
    }

    ProfilesViewModel profiles;
    ProfilesAndMacrosView screen;
};

TEST(ProfilesAndMacrosView, TwentyThousandMacrosOpenAsQuicklyAndWithAsFewWidgetsAsTen)
{
    std::map<int, qsizetype> widgets;
    // Both sizes run the same checks, so their widget counts can be compared after the loop.
    for (const int macros : {10, 20000}) {
        ScreenFixture f;
        f.harness.writeSettingsFile(manyMacros(macros));
        // The program writes the file on a thread of its own; the save below times the screen.
        f.harness.waitForEachSave = false;
        auto& vm = f.start();
        QElapsedTimer timer;
        // The timer covers building, showing and settling the screen.
        timer.start();
        ShownScreen shown(vm);
        // Generous for a loaded machine of two cores; building every row took a minute.
        EXPECT_LT(timer.elapsed(), 2000) << macros << " macros";
        widgets[macros] = shown.screen.findChildren<QWidget*>().size();
        EXPECT_EQ(control<CapsuleChip>(shown.screen, "macroCount")->text(), QStringLiteral("%1 macros").arg(macros));
        EXPECT_EQ(control<CapsuleChip>(shown.screen, "profileCount")->text(), "200 profiles");
        // A card's macro picker lists every macro, and its list opens quickly.
        auto* picker = control<QComboBox>(shown.screen, "profileMacro4");
        // One entry per macro plus the leading "No Macro Override" entry, e.g. 20001 for 20000
        // macros.
        EXPECT_EQ(picker->count(), macros + 1);
        timer.restart();
        picker->showPopup();
        QApplication::processEvents();
        EXPECT_LT(timer.elapsed(), 1000) << macros << " macros";
        picker->hidePopup();

        // At the end of the page the last macro's row is there, and a save from it is quick and
        // keeps it in place.
        auto* bar = shown.screen.verticalScrollBar();
        // Scrolls to the bottom and settles, so the screen builds whatever it shows there; the
        // last macro's row must then exist.
        bar->setValue(bar->maximum());
        ShownScreen::settle();
        const auto& last = vm.settings().macros.back();
        QPointer<QWidget> row
            = shown.screen.findChild<MacroStudioRow*>(QString::fromStdString("macro:" + last.id.toString()));
        ASSERT_FALSE(row.isNull()) << macros << " macros";
        timer.restart();

        // Toggling the row's enabled switch saves. The save must be quick, must keep the same row
        // alive, and must add fewer than 200 widgets.
        control<QAbstractButton>(*row, "macroEnabled")->click();
        ShownScreen::settle();
        EXPECT_LT(timer.elapsed(), 1000) << macros << " macros";
        EXPECT_FALSE(vm.settings().macros.back().isEnabled);
        EXPECT_FALSE(row.isNull());
        EXPECT_LT(shown.screen.findChildren<QWidget*>().size(), widgets[macros] + 200);
    }
    // Showing 20000 macros may make at most 50 more widgets than showing 10.
    EXPECT_LE(widgets[20000], widgets[10] + 50) << "the widgets made grow with the number of macros";
}

// Every text of the screen that comes from the settings file, as widgets hold it to lay it out.
QStringList shownTexts(const QWidget& screen)
{
    QStringList texts;
    for (const auto* label : screen.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const auto* label : screen.findChildren<ElidedLabel*>()) {
        texts << label->fullText();
    }
    for (const auto* chip : screen.findChildren<CapsuleChip*>()) {
        texts << chip->text();
    }
    for (const auto* label : screen.findChildren<SymbolLabel*>()) {
        texts << label->text();
    }
    for (const auto* picker : screen.findChildren<QComboBox*>()) {
        // Reads only the first ten entries of each picker, which covers the few macros this test
        // saves.
        for (int index = 0; index < std::min(picker->count(), 10); ++index) {
            texts << picker->itemText(index);
        }
    }
    return texts;
}

TEST(ProfilesAndMacrosView, NamesOfAnyLengthAreCutBeforeAWidgetLaysThemOut)
{
    // The name is over 200 KiB long, with "Huge " in front.
    const std::string huge = "Huge " + std::string(200 * 1024, 'n');
    InputSettings settings;
    for (int index = 0; index < 5; ++index) {
        InputMacro macro;
        macro.id = Uuid::random();
        macro.name = huge;
        macro.description = huge;
        macro.steps = {MacroStep::keystroke(8, {"cmd"}, huge), MacroStep::typeText(huge)};
        settings.macros.push_back(std::move(macro));
    }
    auto profile = profileFor("org.example." + huge, huge);
    profile.macroBindings = {{3, settings.macros[0].id}};
    settings.appProfiles = {profile};
    ScreenFixture f;
    f.harness.writeSettingsFile(settings);
    f.harness.engine.workspace.setFrontmost("org.example." + huge, huge);
    auto& vm = f.start();
    QElapsedTimer timer;
    timer.start();
    ShownScreen shown(vm);
    EXPECT_LT(timer.elapsed(), 2000);

    const QStringList texts = shownTexts(shown.screen);
    // The macro picker entry keeps the first 60 characters of the name ("Huge " plus 55 n) and
    // ends with "…".
    EXPECT_TRUE(texts.contains(QStringLiteral("⚡ Huge ") + QString(55, 'n') + "…"));
    for (const QString& text : texts) {
        // No text handed to any widget may exceed 220 characters.
        EXPECT_LE(text.size(), 220) << text.left(40).toStdString();
    }
    auto* name = shown.screen.findChild<ElidedLabel*>("macroName");
    ASSERT_NE(name, nullptr);
    // The macro row's label is cut too: it starts with the name and ends with "…".
    EXPECT_TRUE(name->fullText().startsWith("Huge nnn"));
    EXPECT_TRUE(name->fullText().endsWith("…"));
    EXPECT_EQ(
        control<SymbolLabel>(shown.screen, "profileCapsuleText")->text(), "Profile: Huge " + QString(35, 'n') + "…");
}

// At the studio's default size, in both directions, a macro of fifteen steps shows every step
// whole inside its saved card and, loaded for editing, inside the builder with its remove button;
// the lines read in order from the leading edge.
TEST(ProfilesAndMacrosView, AFifteenStepMacroShowsEveryStepAndItsRemoveButtonAtTheDefaultSize)
{
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        InputMacro macro;
        macro.id = Uuid::random();
        macro.name = "Fifteen";
        for (int index = 0; index < 15; ++index) {
            // Steps cycle through keystroke, delay and typed text, five of each.
            macro.steps.push_back(index % 3 == 0 ? MacroStep::keystroke(8, {"cmd", "shift", "opt"}, "")
                    : index % 3 == 1             ? MacroStep::delay(250)
                                                 : MacroStep::typeText("typed text number " + std::to_string(index)));
        }
        InputSettings settings;
        settings.macros = {macro};
        ScreenFixture f;
        f.harness.writeSettingsFile(settings);
        auto& vm = f.start();
        // Arabic is used only for the right-to-left run.
        if (direction == Qt::RightToLeft) {
            vm.setLanguage(TarnLanguage::ar);
        }
        ShownScreen shown(vm);
        shown.screen.setLayoutDirection(direction);
        ShownScreen::settle();
        const QRect page = shown.screen.viewport()->rect();
        const auto expectWholeInOrder
            = [&](const QWidget& frame, const QList<QWidget*>& chips, const char* button, const std::string& where) {
                  ASSERT_EQ(chips.size(), 15) << where;
                  QRect previous;
                  for (const auto* chip : chips) {
                      // The chip's rectangle in the frame's coordinates must lie fully inside the
                      // frame.
                      const QRect inFrame(chip->mapTo(&frame, QPoint(0, 0)), chip->size());
                      EXPECT_TRUE(frame.rect().contains(inFrame)) << where << ": a chip runs past the edge";
                      // The same chip in viewport coordinates must also fit horizontally inside
                      // the visible page.
                      const QRect onPage(chip->mapTo(shown.screen.viewport(), QPoint(0, 0)), chip->size());
                      EXPECT_GE(onPage.left(), page.left()) << where;
                      EXPECT_LE(onPage.right(), page.right()) << where;
                      // Only builder chips carry a remove button, so the saved card passes
                      // nullptr.
                      if (button != nullptr) {
                          const auto* remove = chip->findChild<QWidget*>(button);
                          ASSERT_NE(remove, nullptr) << where;
                          EXPECT_TRUE(remove->isVisible()) << where;
                          EXPECT_TRUE(frame.rect().contains(QRect(remove->mapTo(&frame, QPoint(0, 0)), remove->size())))
                              << where << ": a remove button is out of reach";
                      }
                      // On the same line, left-to-right chips move right and right-to-left chips
                      // move left; a new line must start below the previous chip's bottom.
                      if (!previous.isNull()) {
                          if (inFrame.top() == previous.top()) {
                              EXPECT_EQ(inFrame.left() > previous.left(), direction == Qt::LeftToRight) << where;
                          } else {
                              EXPECT_GT(inFrame.top(), previous.bottom()) << where << ": out of order across lines";
                          }
                      }
                      previous = inFrame;
                  }
              };
        auto* row = shown.screen.findChild<MacroStudioRow*>(QString::fromStdString("macro:" + macro.id.toString()));
        ASSERT_NE(row, nullptr);
        QList<QWidget*> badges;
        // The saved card's step badges are collected by object name.
        for (auto* badge : row->findChildren<CapsuleChip*>("macroStepBadge")) {
            badges << badge;
        }
        expectWholeInOrder(*row, badges, nullptr, "saved card");

        // Editing loads the macro into the builder, where each step chip has its own remove
        // button.
        control<QAbstractButton>(*row, "editMacro")->click();
        ShownScreen::settle();
        auto* builder = control<QWidget>(shown.screen, "macroBuilder");
        expectWholeInOrder(*builder, control<StepStrip>(*builder, "builderSteps")->findChildren<QWidget*>("stepChip"),
            "removeStep", "builder");
    }
}

// A file may hold a macro of any length, though the engine plays none of more than its limit: a
// widget per step held the interface for twenty seconds at thirty thousand steps. The card and the
// builder show the steps a macro the engine plays may have, then "…".
TEST(ProfilesAndMacrosView, AMacroOfThirtyThousandStepsShowsWhatTheEnginePlaysThenAnEllipsis)
{
    // Compile-time guarantee that the chip cap never hides a step of a macro the engine would
    // play.
    static_assert(StepStrip::kMostChips >= InputMacroEngine::maxStepsPerMacro, "every step of a playable macro shows");
    InputMacro macro;
    macro.id = Uuid::random();
    macro.name = "Endless";
    for (int index = 0; index < 30000; ++index) {
        // 30000 steps alternating keystroke and 10 ms delay, far beyond the chip cap.
        macro.steps.push_back(index % 2 == 0 ? MacroStep::keystroke(8, {"cmd"}, "") : MacroStep::delay(10));
    }
    InputSettings settings;
    settings.macros = {macro};
    ScreenFixture f;
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    ShownScreen shown(vm);
    auto* row = shown.screen.findChild<MacroStudioRow*>(QString::fromStdString("macro:" + macro.id.toString()));
    ASSERT_NE(row, nullptr);
    QElapsedTimer timer;
    timer.start();
    // Scrolling the row into view and settling makes it lay out its steps; the timer covers this
    // and opening the builder.
    shown.screen.ensureWidgetVisible(row);
    ShownScreen::settle();
    // The saved card shows exactly kMostChips badges, then a "moreSteps" label reading "…".
    EXPECT_EQ(row->findChildren<CapsuleChip*>("macroStepBadge").size(), qsizetype(StepStrip::kMostChips));
    EXPECT_EQ(control<QLabel>(*row, "moreSteps")->text(), "…");

    control<QAbstractButton>(*row, "editMacro")->click();
    ShownScreen::settle();
    const auto* builderSteps = control<StepStrip>(shown.screen, "builderSteps");
    // The builder applies the same cap and ellipsis as the saved card.
    EXPECT_EQ(builderSteps->findChildren<QWidget*>("stepChip").size(), qsizetype(StepStrip::kMostChips));
    EXPECT_EQ(control<QLabel>(*builderSteps, "moreSteps")->text(), "…");
    // Generous for a loaded machine of two cores; building every chip took twenty seconds.
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace
} // namespace tarn::input::testing

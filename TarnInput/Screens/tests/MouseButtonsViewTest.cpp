/*
 * Exercises the mouse buttons screen through its widgets: the form that adds per-application
 * rules, the global action pickers, the rows of stored rules and the screen's behaviour with very
 * large rule lists. Each test starts a ScreenFixture, builds a ButtonsViewModel over the started
 * view model, and builds the screen on it; checks read the stored settings, the saves, the toasts
 * and the shown texts. Rows are found by object names beginning with "rule:" followed by the rule
 * id, and a row may be rebuilt after a change, so tests look a row up again rather than keep a
 * pointer to it, except where a kept row is the point.
 */
#include "TarnInput/Screens/MouseButtonsView.h"

#include <map>
#include <string>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Profiles/NewRuleFormState.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"

namespace tarn::input::testing {
namespace {

QList<QWidget*> ruleRows(const QWidget& screen)
{
    // Matches every row named with the "rule:" prefix; an empty list means no rule rows.
    return screen.findChildren<QWidget*>(QRegularExpression("^rule:"));
}

// The fourteen action labels in picker order: index 0 stores passthrough, index 11 copy and index
// 13 show desktop, as the tests below rely on.
const QStringList kActionsEN {"System Default", "Navigate Back (Alt+Left)", "Navigate Forward (Alt+Right)",
    "Activities Overview (Super)", "Show Applications (Super+A)", "Close Tab (Ctrl+W)", "New Tab (Ctrl+T)",
    "Previous Workspace (Ctrl+Alt+Left)", "Next Workspace (Ctrl+Alt+Right)", "Zoom In (Ctrl+=)", "Zoom Out (Ctrl+-)",
    "Copy (Ctrl+C)", "Paste (Ctrl+V)", "Show Desktop (Super+D)"};

TEST(MouseButtonsView, TheInitialFormAddsItsRuleOnceAndKeepsItsValues)
{
    ScreenFixture f;
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    EXPECT_FALSE(control<QLabel>(screen, "emptyRules")->isHidden());
    // The form starts filled in, so Add works without typing anything.
    EXPECT_EQ(control<QLineEdit>(screen, "bundleIDField")->text(), "com.apple.Safari");
    EXPECT_EQ(control<QComboBox>(screen, "ruleButton")->currentText(), "Side Button 4 (Back)");
    EXPECT_EQ(control<QComboBox>(screen, "ruleAction")->currentText(), "Navigate Back (Alt+Left)");

    auto* add = control<TarnPrimaryButton>(screen, "addRule");
    add->click();
    // The second click finds a rule for the same application and button and is refused with an
    // error toast.
    add->click();
    const auto& rules = f.harness.storedSettings().appOverrides;
    ASSERT_EQ(rules.size(), 1U) << "a second rule for the same application and button could never act";
    EXPECT_EQ(rules[0].bundleIdentifier, "com.apple.Safari");
    EXPECT_EQ(rules[0].appDisplayName, "Safari");
    EXPECT_EQ(rules[0].button, MouseButtonKind::sideBack);
    EXPECT_EQ(rules[0].action, MouseButtonAction::browserBack);
    EXPECT_TRUE(rules[0].isEnabled);
    EXPECT_EQ(ruleRows(screen).size(), 1);
    EXPECT_TRUE(control<QLabel>(screen, "emptyRules")->isHidden());
    // A successful add keeps the form's values, so the same rule could be added again at once,
    // which is what the second click does.
    EXPECT_EQ(screen.form().bundleID(), "com.apple.Safari");
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {
            {"Added override for Safari.", false}, {"A rule for Safari and this button already exists.", true}}));
}

TEST(MouseButtonsView, ABlankBundleIDAddsNothingAndShowsAnError)
{
    ScreenFixture f;
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    auto* field = control<QLineEdit>(screen, "bundleIDField");
    // Select all so the spaces replace the default identifier instead of being appended.
    field->selectAll();
    QTest::keyClicks(field, "   ");
    // The form keeps the raw text; only adding checks it, refuses whitespace and writes nothing.
    EXPECT_EQ(screen.form().bundleID(), "   ");
    control<TarnPrimaryButton>(screen, "addRule")->click();
    EXPECT_TRUE(vm.settings().appOverrides.empty());
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Enter a valid app ID.", true}}));
    EXPECT_EQ(f.saves(), 0);
}

TEST(MouseButtonsView, TheMenuSetsNameAndIdentifierAndATypedIdentifierDropsThePickedName)
{
    ScreenFixture f;
    // Fakes one running application, so the menu has exactly one entry.
    f.harness.engine.workspace.setRunning({{"org.gimp.GIMP", "GIMP"}});
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    auto* field = control<QLineEdit>(screen, "bundleIDField");
    // A typed fragment is replaced, not extended, when an entry is picked from the menu.
    QTest::keyClicks(field, ".typed");
    chooseMenuEntry(*control<RunningAppsMenuButton>(screen, "pickRunningApp"), 0);
    EXPECT_EQ(field->text(), "org.gimp.GIMP");
    EXPECT_EQ(screen.form().appName(), "GIMP");

    field->selectAll();
    // Typing a new identifier drops the picked name, so the rule's display name falls back to the
    // identifier itself.
    QTest::keyClicks(field, "org.inkscape.Inkscape");
    // Rule button index 0 is the middle button; action index 11 is copy.
    choose(*control<QComboBox>(screen, "ruleButton"), 0);
    choose(*control<QComboBox>(screen, "ruleAction"), 11);
    control<TarnPrimaryButton>(screen, "addRule")->click();
    ASSERT_EQ(vm.settings().appOverrides.size(), 1U);
    const auto& rule = vm.settings().appOverrides[0];
    EXPECT_EQ(rule.appDisplayName, "org.inkscape.Inkscape") << "GIMP's name does not go with Inkscape's id";
    EXPECT_EQ(rule.bundleIdentifier, "org.inkscape.Inkscape");
    EXPECT_EQ(rule.button, MouseButtonKind::middle);
    EXPECT_EQ(rule.action, MouseButtonAction::copy);
}

TEST(MouseButtonsView, GlobalPickersOfferTheFourteenActionsAndWriteTheirField)
{
    ScreenFixture f;
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    auto* middle = control<QComboBox>(screen, "globalAction2");
    EXPECT_EQ(entries(*middle), kActionsEN);
    // Picker globalAction2 is the middle button, defaulting to Activities Overview; globalAction4
    // defaults to Navigate Forward.
    EXPECT_EQ(middle->currentText(), "Activities Overview (Super)");
    EXPECT_EQ(control<QComboBox>(screen, "globalAction4")->currentText(), "Navigate Forward (Alt+Right)");

    // Remapping off keeps the pickers usable and their changes saved.
    control<SwitchToggle>(screen, "buttonRemap")->click();
    EXPECT_FALSE(f.harness.storedSettings().buttonRemapEnabled);
    // globalAction3 is the side back button, and index 13 is show desktop.
    choose(*control<QComboBox>(screen, "globalAction3"), 13);
    choose(*middle, 0);
    const auto stored = f.harness.storedSettings();
    EXPECT_EQ(stored.sideBackAction, MouseButtonAction::showDesktop);
    EXPECT_EQ(stored.middleButtonAction, MouseButtonAction::passthrough);
    // Three saves: the remap switch and the two picker changes, each written without a toast.
    EXPECT_EQ(f.saves(), 3);
    EXPECT_TRUE(f.toasts().empty());

    // Relabelling the pickers for another language writes nothing, so the count stays at three.
    vm.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(middle->currentText(), "Sistem Varsayılanı");
    EXPECT_EQ(middle->itemText(7), "Önceki Çalışma Alanı (Ctrl+Alt+Sol)");
    EXPECT_EQ(f.saves(), 3);
}

TEST(MouseButtonsView, ARulesSwitchInvertsTheStoredFlagAndTrashRemovesSilently)
{
    ScreenFixture f;
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    buttons.addRule("org.gimp.GIMP", "GIMP", MouseButtonKind::middle, MouseButtonAction::closeTab);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    // Drops the toast from adding the rule, so the later check sees only what the switch and the
    // trash produce.
    f.forgetToasts();
    ASSERT_EQ(ruleRows(screen).size(), 1);
    auto* row = ruleRows(screen)[0];
    EXPECT_EQ(row->findChild<QLabel*>("ruleButtonLabel")->text(), "Middle Click (Wheel)");
    EXPECT_EQ(row->findChild<QLabel*>("ruleActionLabel")->text(), "Close Tab (Ctrl+W)");

    auto* toggle = row->findChild<SwitchToggle*>("ruleEnabled");
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(f.harness.storedSettings().appOverrides[0].isEnabled);
    ASSERT_EQ(ruleRows(screen).size(), 1);
    // The row is looked up again after the switch because the change may rebuild it; the new
    // switch must show the stored flag.
    auto* redrawn = ruleRows(screen)[0]->findChild<SwitchToggle*>("ruleEnabled");
    EXPECT_FALSE(redrawn->isChecked());
    redrawn->click();
    EXPECT_TRUE(f.harness.storedSettings().appOverrides[0].isEnabled);

    ruleRows(screen)[0]->findChild<QAbstractButton*>("removeRule")->click();
    EXPECT_TRUE(f.harness.storedSettings().appOverrides.empty());
    EXPECT_TRUE(ruleRows(screen).isEmpty());
    EXPECT_FALSE(control<QLabel>(screen, "emptyRules")->isHidden());
    EXPECT_TRUE(f.toasts().empty());
}

// The settings of a heavy user: `count` rules, one application each.
InputSettings manyRules(int count)
{
    InputSettings settings;
    for (int index = 0; index < count; ++index) {
        // Each rule gets its own identifier and name, so none is refused as a duplicate and the
        // last row's name shows its index.
        const auto number = std::to_string(index);
        settings.appOverrides.push_back({Uuid::random(), "org.example.App" + number, "App " + number,
            MouseButtonKind::middle, MouseButtonAction::copy, true});
    }
    return settings;
}

QWidget* ruleRow(const QWidget& screen, const AppButtonRule& rule)
{
    return screen.findChild<QWidget*>(QString::fromStdString("rule:" + rule.id.toString()));
}

// A file the store accepts may hold any number of rules: the screen builds rows for what is in
// view, so it opens as fast as with a few, and a change never rebuilds the row under the pointer.
TEST(MouseButtonsView, TwentyThousandRulesOpenWithTheWidgetsOfAScreenfulAndKeepTheirRows)
{
    std::map<int, qsizetype> widgets;
    for (const int rules : {10, 2000, 20000}) {
        ScreenFixture f;
        f.harness.writeSettingsFile(manyRules(rules));
        // The program writes the file on a thread of its own; the clicks below time the screen.
        f.harness.waitForEachSave = false;
        auto& vm = f.start();
        const OpenedScreen<MouseButtonsView, ButtonsViewModel> opened(vm, vm, vm);
        // Generous for a loaded machine of two cores; building every row took minutes.
        EXPECT_LT(opened.milliseconds, 2000) << rules << " rules";
        auto& screen = *opened.screen;
        widgets[rules] = screen.findChildren<QWidget*>().size();

        const auto first = vm.settings().appOverrides[0];
        // A guarded pointer turns null if its widget is deleted, which shows whether removing the
        // first rule rebuilt the second rule's row.
        const QPointer<QWidget> second = ruleRow(screen, vm.settings().appOverrides[1]);
        ASSERT_NE(ruleRow(screen, first), nullptr);
        ASSERT_FALSE(second.isNull());
        QElapsedTimer timer;
        timer.start();
        ruleRow(screen, first)->findChild<QAbstractButton*>("ruleEnabled")->click();
        EXPECT_FALSE(ruleRow(screen, first)->findChild<SwitchToggle*>("ruleEnabled")->isChecked());
        // The row is looked up again for each click, because the switch may have replaced it.
        ruleRow(screen, first)->findChild<QAbstractButton*>("removeRule")->click();
        settleScreen();
        EXPECT_LT(timer.elapsed(), 1000) << rules << " rules";
        EXPECT_EQ(vm.settings().appOverrides.size(), std::size_t(rules - 1));
        EXPECT_EQ(ruleRow(screen, first), nullptr);
        EXPECT_FALSE(second.isNull()) << "the next rule's row stays where the pointer is";
        // Once the first rule is gone the second rule comes first, and its row is still the same
        // widget.
        EXPECT_EQ(ruleRow(screen, vm.settings().appOverrides[0]), second.data());

        auto* bar = screen.verticalScrollBar();
        // Scrolling to the end must bring the last rule into view, with rows built on demand for
        // it.
        bar->setValue(bar->maximum());
        settleScreen();
        auto* last = ruleRow(screen, vm.settings().appOverrides.back());
        ASSERT_NE(last, nullptr) << rules << " rules: the end of the list is reachable";
        const auto* lastName = last->findChild<ElidedLabel*>();
        ASSERT_NE(lastName, nullptr);
        EXPECT_EQ(lastName->fullText(), QString::fromStdString("App " + std::to_string(rules - 1)));
        // Fewer than 100 extra widgets after the scroll means rows out of view are let go instead
        // of piling up.
        EXPECT_LT(screen.findChildren<QWidget*>().size(), widgets[rules] + 100);
    }
    // 2,000 fill the view as 20,000 do: as many widgets, a screenful's worth.
    EXPECT_LE(widgets[20000], widgets[2000] + 10) << "the widgets made grow with the number of rules";
    EXPECT_LT(widgets[20000], 1000);
}

TEST(MouseButtonsView, NamesOfAnyLengthAreCutBeforeTheRowLaysThemOut)
{
    ScreenFixture f;
    InputSettings settings;
    // A 200 KiB name, used for both the identifier and the display name.
    const std::string huge(200 * 1024, 'n');
    settings.appOverrides.push_back(
        {Uuid::random(), "org." + huge, "App " + huge, MouseButtonKind::sideBack, MouseButtonAction::paste, true});
    f.harness.writeSettingsFile(settings);
    auto& vm = f.start();
    ButtonsViewModel buttons(vm, vm, vm);
    MouseButtonsView screen(buttons, ScreenFixture::accent());
    showAsInTheStudio(screen);
    const auto names = ruleRows(screen).at(0)->findChildren<ElidedLabel*>();
    ASSERT_EQ(names.size(), 2);
    for (const auto* name : names) {
        // Each name is cut to at most 201 characters, 200 plus the ellipsis, before it reaches the
        // label.
        EXPECT_LE(name->fullText().size(), 201);
        EXPECT_TRUE(name->fullText().endsWith(QStringLiteral("…")));
        // The label is also no wider than the screen, so the cut text is elided again when drawn.
        EXPECT_LE(name->width(), screen.width()) << "cut again where it is drawn";
    }
    // The first label holds the display name and the second the identifier.
    EXPECT_TRUE(names[0]->fullText().startsWith("App nnn"));
    EXPECT_TRUE(names[1]->fullText().startsWith("org.nnn"));
}

} // namespace
} // namespace tarn::input::testing

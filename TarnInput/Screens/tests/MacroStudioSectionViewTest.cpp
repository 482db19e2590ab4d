/*
 * Exercises the macro section of the profiles screen through its widgets alone, finding each
 * control by its object name and checking what reaches the stored settings, the toasts and the
 * shown texts. Each test starts a ScreenFixture, optionally with macros already written to its
 * settings file, wraps the started view model in a ProfilesViewModel that takes it for all four of
 * its roles, and builds the section on that. Row helpers rely on rows being named "macro:"
 * followed by the macro id, and builder helpers read the labels named "stepBadge". The builder
 * form keeps a draft across clicks until it is saved, cleared or replaced by an edit, so the order
 * of presses in each test matters.
 */
#include "TarnInput/Screens/Profiles/MacroStudioSectionView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Controls/ModifierChip.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Controls/SymbolButton.h"
#include "TarnInput/Screens/Profiles/MacroStudioRow.h"
#include "TarnInput/Screens/Profiles/StepStrip.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/PresetTile.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/MacroBuilderFormState.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnInputCore/Model/Macros/MacroPresetLibrary.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"

namespace tarn::input::testing {
namespace {

// Builds a macro with a fresh random id and two steps: a keystroke and a 70 ms delay. A key step
// counts 20 ms in summaries, so this macro's row reads "2 steps · 90 ms" (20 + 70), as the Turkish
// test expects.
InputMacro storedMacro(std::string name, std::optional<std::int64_t> trigger = std::nullopt, bool enabled = true)
{
    InputMacro macro;
    macro.id = Uuid::random();
    macro.name = std::move(name);
    macro.triggerButtonNumber = trigger;
    // The stored label "⌘V" is not what the interface shows: editing this macro puts "Ctrl+V" in
    // the builder.
    macro.steps = {MacroStep::keystroke(9, {"cmd"}, "⌘V"), MacroStep::delay(70)};
    macro.isEnabled = enabled;
    return macro;
}

// The fixture with these macros saved before the view model starts.
InputStudioViewModel& startWith(ScreenFixture& f, std::vector<InputMacro> macros)
{
    // The settings are written to the file before start(), so the view model loads these macros as
    // if they had been saved by an earlier run.
    InputSettings settings;
    settings.macros = std::move(macros);
    f.harness.writeSettingsFile(settings);
    return f.start();
}

QList<MacroStudioRow*> rows(const QWidget& section)
{
    // Only children whose object name begins with "macro:" count, so builder chips and other
    // section widgets are left out; an empty list means no macro rows.
    return section.findChildren<MacroStudioRow*>(QRegularExpression("^macro:"));
}

MacroStudioRow* rowOf(const QWidget& section, const InputMacro& macro)
{
    // Exact match on the row name, so this yields nullptr once the macro's row is gone; tests
    // assert on that before using the row.
    return section.findChild<MacroStudioRow*>(QString::fromStdString("macro:" + macro.id.toString()));
}

QStringList texts(const QList<QLabel*>& labels)
{
    // Keeps the labels' order, which is the order findChildren returns them in.
    QStringList result;
    for (const auto* label : labels) {
        result << label->text();
    }
    return result;
}

QStringList builderChips(const QWidget& section)
{
    // Matches the exact name "stepBadge", so the "macroStepBadge" chips inside saved rows are
    // never included.
    return texts(section.findChildren<QLabel*>("stepBadge"));
}

void typeInto(QWidget& section, const char* field, const QString& text)
{
    // keyClicks types at the cursor, so a second call appends to what is already there rather than
    // replacing it.
    QTest::keyClicks(control<QLineEdit>(section, field), text);
}

void press(QWidget& section, const char* name)
{
    // click() emits clicked at once, so the view model has acted by the time this returns.
    control<QAbstractButton>(section, name)->click();
}

TEST(MacroStudioSectionView, ANewFormShowsOnlyWhatItHasAndSavingStoresTheMacroAndClearsTheForm)
{
    ScreenFixture f;
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    // The count chip does not change its noun with the number: zero reads "0 macros" and one reads
    // "1 macros".
    EXPECT_EQ(control<CapsuleChip>(section, "macroCount")->text(), "0 macros");
    EXPECT_FALSE(control<QLabel>(section, "emptyMacros")->isHidden());
    EXPECT_TRUE(rows(section).isEmpty());
    EXPECT_TRUE(control<QLabel>(section, "builderSummary")->isHidden());
    EXPECT_TRUE(control<StepStrip>(section, "builderSteps")->isHidden());
    EXPECT_TRUE(control<QWidget>(section, "clearMacro")->isHidden());
    EXPECT_EQ(control<QLabel>(section, "builderTitle")->text(), "Create Custom Multi-Step Macro");
    EXPECT_EQ(control<TarnPrimaryButton>(section, "saveMacro")->text(), "Save Macro");

    // A single space is enough to show the clear button, so it appears for any typed text, not
    // only for a usable name.
    typeInto(section, "macroNameField", " ");
    EXPECT_FALSE(control<QWidget>(section, "clearMacro")->isHidden());
    // Appends to the space, so the field holds " Paste Twice"; the stored name below is "Paste
    // Twice", showing the name is trimmed on save.
    typeInto(section, "macroNameField", "Paste Twice");
    // With the default key and the command modifier on by default, the new step shows as "Ctrl+C"
    // and counts 20 ms.
    press(section, "addKeyStep");
    EXPECT_EQ(builderChips(section), QStringList {"Ctrl+C"});
    // The builder summary marks its total with "~"; the saved row's summary for the same step
    // reads "20 ms" without it.
    EXPECT_EQ(control<QLabel>(section, "builderSummary")->text(), "1 steps · ~20 ms");
    EXPECT_FALSE(control<StepStrip>(section, "builderSteps")->isHidden());

    // Builder trigger index 2 is stored as button number 3 and shown in the row as "Side Button 4
    // (Back)"; index 0 is "No Global Button".
    choose(*control<QComboBox>(section, "builderTrigger"), 2);
    // The trailing space is dropped, so the stored description is "twice".
    typeInto(section, "macroDescriptionField", "twice ");
    press(section, "saveMacro");
    const auto& macros = f.harness.storedSettings().macros;
    ASSERT_EQ(macros.size(), 1U);
    EXPECT_EQ(macros[0].name, "Paste Twice");
    EXPECT_EQ(macros[0].description, "twice");
    EXPECT_EQ(macros[0].triggerButtonNumber, 3);
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Saved macro 'Paste Twice'.", false}}));

    // After a successful save every part of the form returns to its start: empty fields, no
    // trigger, no steps, command modifier on again.
    EXPECT_EQ(control<QLineEdit>(section, "macroNameField")->text(), "");
    EXPECT_EQ(control<QLineEdit>(section, "macroDescriptionField")->text(), "");
    EXPECT_EQ(control<QComboBox>(section, "builderTrigger")->currentText(), "No Global Button");
    EXPECT_TRUE(builderChips(section).isEmpty());
    EXPECT_TRUE(control<QWidget>(section, "clearMacro")->isHidden());
    EXPECT_TRUE(section.form().useCommand());
    EXPECT_EQ(control<CapsuleChip>(section, "macroCount")->text(), "1 macros");
    EXPECT_TRUE(control<QLabel>(section, "emptyMacros")->isHidden());
    auto* row = rowOf(section, macros[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(control<ElidedLabel>(*row, "macroName")->fullText(), "Paste Twice");
    EXPECT_EQ(control<CapsuleChip>(*row, "macroSummary")->text(), "1 steps · 20 ms");
    // The row's own trigger picker reflects the trigger chosen in the builder.
    EXPECT_EQ(control<QComboBox>(*row, "macroTrigger")->currentText(), "Side Button 4 (Back)");
}

TEST(MacroStudioSectionView, ARefusedDraftKeepsTheFormAndShowsTheViewModelsError)
{
    // Two refused drafts: a blank name with one step, and a name with no steps; both must produce
    // the same error.
    const std::vector<std::pair<QString, bool>> cases {{"   ", true}, {"Named", false}};
    for (const auto& [name, addStep] : cases) {
        // A fresh fixture and section per case keeps the first case's draft and toasts from
        // leaking into the second.
        ScreenFixture f;
        auto& vm = f.start();
        ProfilesViewModel profiles(vm, vm, vm, vm);
        MacroStudioSectionView section(profiles, ScreenFixture::accent());
        typeInto(section, "macroNameField", name);
        if (addStep) {
            press(section, "addKeyStep");
        }
        press(section, "saveMacro");
        EXPECT_TRUE(vm.settings().macros.empty());
        // A refused draft writes nothing to disk, and the name field keeps its raw text, spaces
        // included.
        EXPECT_EQ(f.saves(), 0);
        EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Macro needs a name and at least one valid step.", true}}));
        EXPECT_EQ(control<QLineEdit>(section, "macroNameField")->text(), name);
        EXPECT_EQ(builderChips(section).size(), addStep ? 1 : 0);
    }
}

TEST(MacroStudioSectionView, TheBuilderMakesStepsFromTheChosenInputsWithArrowsOnlyBetweenChips)
{
    ScreenFixture f;
    auto& vm = f.start();
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    // The delay choices are fixed, with 80 ms preselected.
    EXPECT_EQ(entries(*control<QComboBox>(section, "delayPicker")),
        (QStringList {"40 ms", "80 ms", "120 ms", "250 ms", "500 ms"}));
    EXPECT_EQ(control<QComboBox>(section, "delayPicker")->currentText(), "80 ms");
    // Shift turns on, and clicking Command turns off the modifier that starts on, so only Shift
    // remains: "Shift+Space".
    control<ModifierChip>(section, "modifierShift")->click();
    control<ModifierChip>(section, "modifierCommand")->click();
    auto* keys = control<QComboBox>(section, "keyPicker");
    choose(*keys, keys->findText("Space"));
    press(section, "addKeyStep");
    // Index 2 is "120 ms".
    choose(*control<QComboBox>(section, "delayPicker"), 2);
    press(section, "addDelayStep");
    typeInto(section, "typeTextField", "hello from the macro studio");
    press(section, "addTextStep");
    // Adding a text step empties the text field, so the second press has nothing to add and the
    // builder keeps three chips.
    EXPECT_EQ(control<QLineEdit>(section, "typeTextField")->text(), "");
    press(section, "addTextStep");
    // The text chip keeps the first 18 characters, "hello from the mac", then an ellipsis inside
    // quotes.
    EXPECT_EQ(builderChips(section), (QStringList {"Shift+Space", "120 ms", "\"hello from the mac…\""}));
    // Arrows sit only between chips: three chips give two arrows, one chip none.
    EXPECT_EQ(section.findChildren<QWidget*>("stepArrow").size(), 2);
    // Key step 20 ms, delay 120 ms, and 5 ms for each of the 27 characters of "hello from the
    // macro studio": 20 + 120 + 135 = 275.
    EXPECT_EQ(
        control<QLabel>(section, "builderSummary")->text(), QStringLiteral("3 steps · ~%1 ms").arg(20 + 120 + 5 * 27));

    // Removes the middle, delay step; the chips around it close up and one arrow goes with it.
    section.findChildren<SymbolButton*>("removeStep").at(1)->click();
    EXPECT_EQ(builderChips(section), (QStringList {"Shift+Space", "\"hello from the mac…\""}));
    EXPECT_EQ(section.findChildren<QWidget*>("stepArrow").size(), 1);
    // Each removal renumbers the remove buttons, so clicking the first twice clears both remaining
    // steps.
    for (int removed = 0; removed < 2; ++removed) {
        section.findChildren<SymbolButton*>("removeStep").at(0)->click();
    }
    // With no steps the summary and the strip are hidden again, as on a new form.
    EXPECT_TRUE(control<QLabel>(section, "builderSummary")->isHidden());
    EXPECT_TRUE(control<StepStrip>(section, "builderSteps")->isHidden());
    EXPECT_TRUE(section.findChildren<QWidget*>("stepArrow").isEmpty());
}

// A strip holds its chips at their full height. Chips added to a strip already on screen are
// shown a moment later; a strip sized before then was squeezed to a sliver and hid every step.
void expectChipsShownWhole(const StepStrip& strip, const char* chipName, int count, const std::string& where)
{
    // Chips added to a visible strip appear only after queued events run, so the checks below
    // would see the state before that without this call.
    QApplication::processEvents();
    const auto chips = strip.findChildren<QWidget*>(chipName);
    ASSERT_EQ(chips.size(), count) << where;
    EXPECT_TRUE(strip.isVisible()) << where;
    // The strip's height must match what it asks for at its current width, the check that catches
    // a strip squeezed before its chips appeared.
    EXPECT_EQ(strip.height(), strip.heightForWidth(strip.width())) << where;
    for (const auto* chip : chips) {
        EXPECT_TRUE(chip->isVisible()) << where;
        EXPECT_GE(chip->height(), chip->sizeHint().height()) << where;
        // Ten pixels is the floor that tells a real chip from a squeezed sliver.
        EXPECT_GT(chip->height(), 10) << where;
        // Maps the chip's own rectangle into strip coordinates, so a chip hanging past any strip
        // edge fails the containment check.
        const QRect inStrip(chip->mapTo(&strip, QPoint(0, 0)), chip->size());
        EXPECT_TRUE(strip.rect().contains(inStrip)) << where << ": the chip is cut";
    }
}

TEST(MacroStudioSectionView, StepStripsKeepTheirChipsWholeAsStepsComeAndGo)
{
    const auto saved = storedMacro("Saved");
    ScreenFixture f;
    auto& vm = startWith(f, {saved});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    // Shown at a real size, so layouts run as they would on screen rather than on hidden widgets.
    section.resize(1100, 900);
    section.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    auto* builder = control<StepStrip>(section, "builderSteps");
    for (int steps = 1; steps <= 5; ++steps) {
        // Odd counts add a key step and even counts a delay, so steps one to five alternate key,
        // delay, key, delay, key.
        press(section, steps % 2 == 0 ? "addDelayStep" : "addKeyStep");
        expectChipsShownWhole(*builder, "stepChip", steps, "builder with " + std::to_string(steps) + " steps");
    }
    // Removing the third chip from five leaves four.
    section.findChildren<SymbolButton*>("removeStep").at(2)->click();
    expectChipsShownWhole(*builder, "stepChip", 4, "builder after a removal");

    typeInto(section, "macroNameField", "Five");
    // The text field is empty, so this adds no step; the key step after it brings the draft back
    // to five.
    press(section, "addTextStep");
    press(section, "addKeyStep");
    press(section, "saveMacro");
    const auto& macros = vm.settings().macros;
    ASSERT_EQ(macros.size(), 2U);
    // A newly saved macro goes after the one already stored, at index 1.
    auto* newRow = rowOf(section, macros[1]);
    ASSERT_NE(newRow, nullptr);
    expectChipsShownWhole(*control<StepStrip>(*newRow, "macroSteps"), "macroStepBadge", 5, "a saved macro");

    // Editing a saved macro: a step removed and two added, then Update.
    control<QAbstractButton>(*rowOf(section, saved), "editMacro")->click();
    // Opening the saved two-step macro replaces the five-step draft left in the builder with its
    // two steps.
    expectChipsShownWhole(*builder, "stepChip", 2, "builder editing");
    section.findChildren<SymbolButton*>("removeStep").at(0)->click();
    expectChipsShownWhole(*builder, "stepChip", 1, "builder editing after a removal");
    press(section, "addKeyStep");
    press(section, "addDelayStep");
    press(section, "saveMacro");
    // One removed and two added from two steps leaves three, and the update keeps the macro at
    // index 0.
    ASSERT_EQ(vm.settings().macros[0].steps.size(), 3U);
    expectChipsShownWhole(
        *control<StepStrip>(*rowOf(section, saved), "macroSteps"), "macroStepBadge", 3, "an updated macro");
}

TEST(MacroStudioSectionView, PresetsAddOnceAndShowWhetherAMacroBearsTheirName)
{
    const auto presets = MacroPresetLibrary::makePresets();
    ScreenFixture f;
    // The stored macro bears the second preset's name in upper case, so the tile's check mark
    // shows that name matching ignores case.
    auto& vm = startWith(f, {storedMacro(QString::fromStdString(presets[1].name).toUpper().toStdString())});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    auto* first = control<PresetTile>(section, "preset0");
    // A preset with no macro of its name shows a plus in the accent colour; one that has such a
    // macro shows a check mark in the success colour.
    EXPECT_EQ(first->symbol(), "plus.circle.fill");
    EXPECT_EQ(first->symbolColor(), ScreenFixture::accent());
    EXPECT_EQ(control<PresetTile>(section, "preset1")->symbol(), "checkmark.circle.fill");
    EXPECT_EQ(control<PresetTile>(section, "preset1")->symbolColor(), TarnGlassTokens::success());

    first->click();
    // The second click finds the macro the first added and only reports it, with a toast that is
    // not marked as an error.
    first->click();
    ASSERT_EQ(vm.settings().macros.size(), 2U);
    EXPECT_EQ(first->symbol(), "checkmark.circle.fill");
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {{"Added macro '" + presets[0].name + "'.", false},
            {"Macro '" + presets[0].name + "' is already in your library.", false}}));

    // Removing the added macro, now at index 1, takes the first tile back to its plus.
    control<QAbstractButton>(*rowOf(section, vm.settings().macros[1]), "removeMacro")->click();
    EXPECT_EQ(first->symbol(), "plus.circle.fill");
}

TEST(MacroStudioSectionView, EditingReplacesTheMacroInPlaceAndEnablesIt)
{
    const auto disabled = storedMacro("Old Name", 2, false);
    const auto other = storedMacro("Other");
    ScreenFixture f;
    auto& vm = startWith(f, {disabled, other});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    // A draft in progress is dropped when Edit is pressed; the builder then holds only the edited
    // macro.
    typeInto(section, "macroNameField", "unsaved");
    press(section, "addDelayStep");
    control<QAbstractButton>(*rowOf(section, disabled), "editMacro")->click();
    EXPECT_EQ(control<QLabel>(section, "builderTitle")->text(), "Editing Macro");
    EXPECT_EQ(control<TarnPrimaryButton>(section, "saveMacro")->text(), "Update Macro");
    EXPECT_EQ(control<QLineEdit>(section, "macroNameField")->text(), "Old Name");
    // Button number 2 shows in the builder as "Middle Click (Wheel)".
    EXPECT_EQ(control<QComboBox>(section, "builderTrigger")->currentText(), "Middle Click (Wheel)");
    EXPECT_EQ(builderChips(section), (QStringList {"Ctrl+V", "70 ms"}));

    auto* field = control<QLineEdit>(section, "macroNameField");
    // Select all so the typed name replaces "Old Name" instead of appending to it.
    field->selectAll();
    QTest::keyClicks(field, "New Name");
    // Index 0 is no trigger, so the update clears the macro's button.
    choose(*control<QComboBox>(section, "builderTrigger"), 0);
    press(section, "saveMacro");
    const auto& macros = f.harness.storedSettings().macros;
    ASSERT_EQ(macros.size(), 2U);
    // The update keeps the id and the position, and turns a disabled macro on.
    EXPECT_EQ(macros[0].id, disabled.id);
    EXPECT_EQ(macros[0].name, "New Name");
    EXPECT_TRUE(macros[0].isEnabled);
    EXPECT_EQ(macros[0].triggerButtonNumber, std::nullopt);
    // The other macro is untouched, compared field by field with what was stored.
    EXPECT_EQ(macros[1], other);
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Updated macro 'New Name'.", false}}));
    EXPECT_FALSE(section.form().isEditing());
    EXPECT_EQ(control<QLabel>(section, "builderTitle")->text(), "Create Custom Multi-Step Macro");
    EXPECT_TRUE(control<SwitchToggle>(*rowOf(section, disabled), "macroEnabled")->isChecked());
}

TEST(MacroStudioSectionView, DeletingTheMacroBeingEditedLetsUpdateStoreItAgainUnderItsIdentity)
{
    const auto macro = storedMacro("Kept");
    ScreenFixture f;
    auto& vm = startWith(f, {macro});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    control<QAbstractButton>(*rowOf(section, macro), "editMacro")->click();
    // The edit survives the removal: the builder still offers Update for a macro that no longer
    // exists.
    control<QAbstractButton>(*rowOf(section, macro), "removeMacro")->click();
    EXPECT_TRUE(rows(section).isEmpty());
    EXPECT_EQ(control<TarnPrimaryButton>(section, "saveMacro")->text(), "Update Macro");
    // Update then stores the macro again under its old id, and the toast says "Saved" rather than
    // "Updated" because there was nothing left to replace.
    press(section, "saveMacro");
    ASSERT_EQ(vm.settings().macros.size(), 1U);
    EXPECT_EQ(vm.settings().macros[0].id, macro.id);
    EXPECT_EQ(f.toasts().back(), (RecordedToast {"Saved macro 'Kept'.", false}));
    EXPECT_EQ(rows(section).size(), 1);
}

TEST(MacroStudioSectionView, ATriggerChosenInARowMovesFromTheMacroThatHadIt)
{
    const auto holder = storedMacro("Holder", 3);
    const auto taker = storedMacro("Taker");
    ScreenFixture f;
    auto& vm = startWith(f, {holder, taker});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    auto* holderPicker = control<QComboBox>(*rowOf(section, holder), "macroTrigger");
    auto* takerPicker = control<QComboBox>(*rowOf(section, taker), "macroTrigger");
    // Row pickers say "Unbound" where the builder says "No Global Button", and list the three
    // buttons in the same order.
    EXPECT_EQ(entries(*takerPicker),
        (QStringList {"Unbound", "Middle Click (Wheel)", "Side Button 4 (Back)", "Side Button 5 (Forward)"}));
    // Index 2 is button 3, held by the first macro; taking it unbinds the holder in storage and in
    // the holder's own picker.
    choose(*takerPicker, 2);
    EXPECT_EQ(f.harness.storedSettings().macros[0].triggerButtonNumber, std::nullopt);
    EXPECT_EQ(f.harness.storedSettings().macros[1].triggerButtonNumber, 3);
    EXPECT_EQ(holderPicker->currentText(), "Unbound");
    // Choosing index 0 unbinds the taker too, leaving no macro on button 3.
    choose(*takerPicker, 0);
    EXPECT_EQ(f.harness.storedSettings().macros[1].triggerButtonNumber, std::nullopt);
}

TEST(MacroStudioSectionView, APublishUpdatesRowsInPlaceAndLeavesTheFieldBeingTypedIn)
{
    const auto first = storedMacro("First");
    const auto second = storedMacro("Second");
    ScreenFixture f;
    auto& vm = startWith(f, {first, second});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    section.show();
    // The window must be active for the field to hold keyboard focus, which the test checks is
    // kept.
    section.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
    auto* firstRow = rowOf(section, first);
    auto* secondRow = rowOf(section, second);
    auto* field = control<QLineEdit>(section, "macroNameField");
    field->setFocus();
    QTest::keyClicks(field, "Half typ");
    // A cursor inside the text shows that the field is left untouched, not just refilled with the
    // same text.
    field->setCursorPosition(4);
    ASSERT_TRUE(field->hasFocus());

    control<SwitchToggle>(*firstRow, "macroEnabled")->click();
    EXPECT_FALSE(vm.settings().macros[0].isEnabled);
    // A change made straight on the view model, not through the section, must reach the rows as
    // well.
    vm.applySettingsChange([](InputSettings& settings) { settings.macros[1].name = "Renamed"; });
    // The same row widgets remain, updated in place rather than rebuilt.
    EXPECT_EQ(rowOf(section, first), firstRow);
    EXPECT_EQ(rowOf(section, second), secondRow);
    EXPECT_FALSE(control<SwitchToggle>(*firstRow, "macroEnabled")->isChecked());
    EXPECT_EQ(control<ElidedLabel>(*secondRow, "macroName")->fullText(), "Renamed");
    EXPECT_EQ(field->text(), "Half typ");
    EXPECT_EQ(field->cursorPosition(), 4);
    EXPECT_TRUE(field->hasFocus());
}

TEST(MacroStudioSectionView, TestPlaysTheMacroAndReportsWhyItCouldNot)
{
    const auto enabled = storedMacro("Runs");
    const auto disabled = storedMacro("Off", std::nullopt, false);
    ScreenFixture f;
    auto& vm = startWith(f, {enabled, disabled});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    EXPECT_EQ(control<TarnGlassButton>(*rowOf(section, enabled), "testMacro")->text(), "Test");
    // Testing an enabled macro reports that it ran; a disabled one gets an error toast that names
    // the possible reasons.
    control<QAbstractButton>(*rowOf(section, enabled), "testMacro")->click();
    control<QAbstractButton>(*rowOf(section, disabled), "testMacro")->click();
    EXPECT_EQ(f.toasts(),
        (std::vector<RecordedToast> {
            {"Triggered macro 'Runs'.", false}, {"Macro could not start (disabled, invalid, or busy).", true}}));
}

TEST(MacroStudioSectionView, TurkishShowsEveryTextOfTheSection)
{
    ScreenFixture f;
    auto& vm = startWith(f, {storedMacro("Bir")});
    // The language is set before the section is built, so its first texts are already Turkish.
    f.setLanguage(TarnLanguage::tr);
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    EXPECT_EQ(control<CapsuleChip>(section, "macroCount")->text(), "1 makro");
    EXPECT_EQ(control<QLabel>(section, "builderTitle")->text(), "Yeni Çok Adımlı Makro Oluştur");
    EXPECT_EQ(control<TarnPrimaryButton>(section, "saveMacro")->text(), "Makroyu Kaydet");
    EXPECT_EQ(control<QLineEdit>(section, "macroNameField")->placeholderText(), "Makro Adı (örn. Kopyala & Ara)");
    EXPECT_EQ(control<QLineEdit>(section, "typeTextField")->placeholderText(), "Otomatik yazılacak metin...");
    EXPECT_EQ(control<QComboBox>(section, "builderTrigger")->itemText(0), "Global Tuş Yok");
    EXPECT_EQ(control<QAbstractButton>(section, "addKeyStep")->text(), "+ Tuş Ekle");
    EXPECT_EQ(control<QAbstractButton>(section, "addDelayStep")->text(), "+ Gecikme");
    EXPECT_EQ(control<QAbstractButton>(section, "addTextStep")->text(), "+ Metin Ekle");
    EXPECT_EQ(control<QAbstractButton>(section, "clearMacro")->text(), "Temizle");
    const auto* row = rows(section).at(0);
    EXPECT_EQ(control<QComboBox>(*row, "macroTrigger")->itemText(0), "Tuş Atanmadı");
    EXPECT_EQ(control<QAbstractButton>(*row, "testMacro")->text(), "Test Et");
    // Same 2 steps and 90 ms as the English summary, with the Turkish words.
    EXPECT_EQ(control<CapsuleChip>(*row, "macroSummary")->text(), "2 adım · 90 ms");

    // Switching back relabels the widgets already built, without a new section.
    f.setLanguage(TarnLanguage::en);
    EXPECT_EQ(control<QComboBox>(*row, "macroTrigger")->itemText(0), "Unbound");
    EXPECT_EQ(control<CapsuleChip>(section, "macroCount")->text(), "1 macros");
    control<QAbstractButton>(*row, "editMacro")->click();
    // The builder's edit-mode title and button follow the language change as well.
    f.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(control<QLabel>(section, "builderTitle")->text(), "Makro Düzenleniyor");
    EXPECT_EQ(control<TarnPrimaryButton>(section, "saveMacro")->text(), "Makroyu Güncelle");
}

QStringList rowBadges(const MacroStudioRow& row)
{
    QStringList badges;
    // Reads the badges of one saved row, in the order findChildren returns them.
    for (const auto* badge : row.findChildren<CapsuleChip*>("macroStepBadge")) {
        badges << badge->text();
    }
    return badges;
}

TEST(MacroStudioSectionView, StepsAndTheKeyListNameTheKeysALinuxKeyboardHasWhileStoredLabelsStay)
{
    InputMacro written = storedMacro("Written");
    // Three keystrokes with stored labels: a word, a symbol label and an empty one.
    written.steps = {MacroStep::keystroke(8, {"cmd"}, "Copy"), MacroStep::keystroke(123, {"ctrl"}, "⌃←"),
        MacroStep::keystroke(1, {"ctrl", "opt", "shift", "cmd"}, "")};
    ScreenFixture f;
    auto& vm = startWith(f, {written});
    ProfilesViewModel profiles(vm, vm, vm, vm);
    MacroStudioSectionView section(profiles, ScreenFixture::accent());
    for (int index = 0; index < 4; ++index) {
        // The first four preset tiles each add one macro, giving five in all with the written one.
        control<PresetTile>(section, QStringLiteral("preset%1").arg(index).toUtf8().constData())->click();
    }
    const auto& macros = vm.settings().macros;
    ASSERT_EQ(macros.size(), 5U);
    // "Copy" is shown as stored, while the symbol and empty labels are replaced by key names, with
    // "ctrl" shown as Ctrl+Alt and "cmd" as Ctrl or Super depending on the step.
    const std::vector<QStringList> expected {{"Copy", "Ctrl+Alt+Left", "Ctrl+Alt+Shift+Super+S"},
        {"Ctrl+C", "70 ms", "Ctrl+T", "110 ms", "Ctrl+V"}, {"Ctrl+A", "50 ms", "Ctrl+C"}, {"Super"}, {"Shift+Print"}};
    for (std::size_t index = 0; index < macros.size(); ++index) {
        EXPECT_EQ(rowBadges(*rowOf(section, macros[index])), expected[index]) << index;
    }
    // What is stored stays as the preset defines it, symbol label included, though the row shows
    // "Super".
    EXPECT_EQ(
        f.harness.storedSettings().macros[3].steps[0].kind, (MacroStepKind {MacroKeystroke {49, {"cmd"}, "⌘Space"}}))
        << "stored as the preset defines it";

    auto* keys = control<QComboBox>(section, "keyPicker");
    // Entries 17 to 22 of the key list are the named keys, in this order.
    EXPECT_EQ(entries(*keys).mid(17, 6), (QStringList {"Space", "Enter", "Tab", "Esc", "Backspace", "Left (←)"}));
    choose(*keys, keys->findText("Backspace"));
    press(section, "addKeyStep");
    EXPECT_EQ(builderChips(section), QStringList {"Ctrl+Backspace"});
    // The form holds the step with its stored key code and symbol label while the chip shows
    // "Ctrl+Backspace".
    EXPECT_EQ(section.form().steps()[0].kind, (MacroStepKind {MacroKeystroke {51, {"cmd"}, "⌘⌫"}}));

    // Arrows and the space bar are named in the interface language, in the builder and the list.
    control<ModifierChip>(section, "modifierCommand")->click();
    control<ModifierChip>(section, "modifierControl")->click();
    choose(*keys, keys->findText("Left (←)"));
    press(section, "addKeyStep");
    f.setLanguage(TarnLanguage::tr);
    // After the switch to Turkish, the builder chip and the saved row both say "Sol" for the left
    // arrow.
    EXPECT_EQ(builderChips(section), (QStringList {"Ctrl+Backspace", "Ctrl+Alt+Sol"}));
    EXPECT_EQ(rowBadges(*rowOf(section, macros[0])), (QStringList {"Copy", "Ctrl+Alt+Sol", "Ctrl+Alt+Shift+Super+S"}));
    // So does the key list, which still adds the same stored keys.
    EXPECT_EQ(entries(*keys).mid(17, 9),
        (QStringList {"Boşluk", "Enter", "Tab", "Esc", "Backspace", "Sol (←)", "Sağ (→)", "Yukarı (↑)", "Aşağı (↓)"}));
    choose(*keys, keys->findText("Boşluk"));
    press(section, "addKeyStep");
    // Picking "Boşluk" stores key code 49, the same code as the preset's "⌘Space" step, so
    // translating the list does not change the keys it adds.
    EXPECT_EQ(std::get<MacroKeystroke>(section.form().steps().back().kind).keyCode, 49);
    f.setLanguage(TarnLanguage::en);
    EXPECT_EQ(entries(*keys).mid(17, 6), (QStringList {"Space", "Enter", "Tab", "Esc", "Backspace", "Left (←)"}));
}

} // namespace
} // namespace tarn::input::testing

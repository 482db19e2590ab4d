/*
 * Drives the scroll-engine screen as a user would, over a ScrollViewModel built on a started
 * ScreenFixture, and checks what it shows, what it saves and what it toasts. A test that needs
 * stored values writes them with writeSettingsFile before f.start(), so the start reads them.
 * Controls are found by object name. f.saves() counts writes, and forgetSaves() resets that count
 * so a later step is counted on its own. The exclusion chips sit in a LazyCardGrid, so the tests
 * read each chip through builtCard.
 */
#include "TarnInput/Screens/ScrollEngineView.h"

#include <cmath>
#include <map>
#include <string>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardGrid.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnInput/ViewModel/ScreenModels/ScrollViewModel.h"

namespace tarn::input::testing {
namespace {

TEST(ScrollEngineView, SliderTextsAreLocaleFreeAndRoundHalvesAwayFromZero)
{
    // Two decimals, with halves rounded away from zero: 1.35 stays "1.35×" and 0.5 gains a
    // trailing zero. 1.005 gives "1.00×" because the nearest double to 1.005 lies just below it,
    // so it is not a half. The decimal point is the same whatever the system locale.
    const std::vector<std::pair<double, QString>> speeds {
        {1.35, "1.35×"}, {0.5, "0.50×"}, {3.5, "3.50×"}, {1.005, "1.00×"}, {9, "9.00×"}, {1234.5, "1234.50×"}};
    for (const auto& [speed, text] : speeds) {
        EXPECT_EQ(ScrollEngineView::speedText(speed), text) << speed;
    }
    // The glide rate is a fraction shown as a whole percent: 0.125 is 12.5, which rounds away from
    // zero to 13%, and -0.125 rounds to -13%.
    const std::vector<std::pair<double, QString>> glides {
        {0.22, "22%"}, {0.1, "10%"}, {0.45, "45%"}, {0.125, "13%"}, {0.0, "0%"}, {-0.125, "-13%"}};
    for (const auto& [rate, text] : glides) {
        EXPECT_EQ(ScrollEngineView::glideText(rate), text) << rate;
    }
}

TEST(ScrollEngineView, AGlideRateBeyondAnyIntegerStillDraws)
{
    ScreenFixture f;
    InputSettings stored;
    // The file is read into the engine's ranges: the screen shows the numbers the engine uses.
    stored.smoothDecayRate = 1e300;
    stored.scrollSpeedMultiplier = 9;
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    // The stored rate is brought into the engine's range, so the label shows 65% and not the
    // stored number. The stored speed 9 shows as the engine's 4.00, while the slider's knob stops
    // at 3.5.
    EXPECT_EQ(control<QLabel>(screen, "glideValue")->text(), "65%");
    EXPECT_EQ(control<QLabel>(screen, "speedValue")->text(), "4.00×") << "beyond the slider, shown as read";
    EXPECT_DOUBLE_EQ(control<ContinuousSlider>(screen, "speedSlider")->knobValue(), 3.5);
    const auto glide = ScrollEngineView::glideText(1e300);
    // 1e300 as a percent is 1e302, a 1 followed by 302 zeros: 303 digits plus "%" make 304
    // characters.
    EXPECT_EQ(glide.size(), 304) << "1e302 in digits and a percent sign";
    EXPECT_TRUE(glide.endsWith('%'));
    EXPECT_EQ(f.saves(), 0) << "nothing is written until the user moves a knob";
    // Painting the whole screen with these extreme values must not fail.
    screen.grab();
    // NaN also yields some text, never an empty label.
    EXPECT_FALSE(ScrollEngineView::glideText(std::nan("")).isEmpty());
}

TEST(ScrollEngineView, EachUserChangeSavesOnceWithoutAToast)
{
    ScreenFixture f;
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    auto* speed = control<ContinuousSlider>(screen, "speedSlider");
    // Three knob moves stand for one drag. Each value is saved as it arrives, so the count is 3
    // and the file ends up holding the last value.
    speed->moveKnobTo(2.0);
    speed->moveKnobTo(2.5);
    speed->moveKnobTo(3.5);
    EXPECT_EQ(f.saves(), 3) << "one save per value while dragging";
    EXPECT_EQ(f.harness.storedSettings().scrollSpeedMultiplier, 3.5);
    EXPECT_EQ(control<QLabel>(screen, "speedValue")->text(), "3.50×");
    control<ContinuousSlider>(screen, "glideSlider")->moveKnobTo(0.1);
    EXPECT_EQ(control<QLabel>(screen, "glideValue")->text(), "10%");

    // Each check box's object name is paired with the InputSettings field it flips, through a
    // pointer to member, so one loop checks all five.
    struct Toggle {
        const char* name;
        bool InputSettings::*field;
    };
    for (const auto& toggle : {Toggle {"reverseMouseWheel", &InputSettings::reverseMouseWheel},
             Toggle {"reverseTrackpad", &InputSettings::reverseTrackpad},
             Toggle {"shiftScrollHorizontal", &InputSettings::shiftScrollHorizontal},
             Toggle {"optionScrollZoom", &InputSettings::optionScrollZoomEnabled},
             Toggle {"smoothScroll", &InputSettings::smoothScrollEnabled}}) {
        // Read from the view model before the click, so the check holds whichever way each toggle
        // starts.
        const bool before = vm.settings().*toggle.field;
        // Resets the count so that each toggle must save exactly once on its own.
        f.forgetSaves();
        control<QCheckBox>(screen, toggle.name)->click();
        EXPECT_EQ(f.harness.storedSettings().*toggle.field, !before) << toggle.name;
        EXPECT_EQ(f.saves(), 1) << toggle.name;
    }
    // Neither the slider moves nor the five toggles raised a toast.
    EXPECT_TRUE(f.toasts().empty());
    EXPECT_TRUE(speed->isEnabled()) << "smoothing off leaves the sliders usable";
}

TEST(ScrollEngineView, ShowsChangesMadeElsewhereWithoutWriting)
{
    ScreenFixture f;
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    EXPECT_EQ(control<QLabel>(screen, "speedValue")->text(), "1.35×");
    EXPECT_EQ(control<QLabel>(screen, "glideValue")->text(), "22%");
    // A change made outside the screen. The one save is that change itself: the screen only
    // redraws its check box and label and writes nothing more.
    vm.applySettingsChange([](InputSettings& settings) {
        settings.reverseMouseWheel = false;
        settings.smoothDecayRate = 0.3;
    });
    EXPECT_EQ(f.saves(), 1);
    EXPECT_FALSE(control<QCheckBox>(screen, "reverseMouseWheel")->isChecked());
    EXPECT_EQ(control<QLabel>(screen, "glideValue")->text(), "30%");
}

LazyCardGrid& chipGrid(const QWidget& screen)
{
    return *control<LazyCardGrid>(screen, "exclusionChips");
}

// The chips in the grid's order.
std::vector<QString> chipNames(const QWidget& screen)
{
    std::vector<QString> names;
    for (std::size_t index = 0; index < chipGrid(screen).count(); ++index) {
        // Card names are "exclusion:" followed by the identifier, as in
        // "exclusion:org.example.Game1" further down; mid(10) drops those ten characters.
        names.push_back(chipGrid(screen).builtCard(index)->objectName().mid(10));
    }
    return names;
}

TEST(ScrollEngineView, ExclusionsAreAddedFromRunningAppsAndRemovedFromTheirChips)
{
    ScreenFixture f;
    f.harness.engine.workspace.setRunning(
        {{"org.gimp.GIMP", "GIMP"}, {"COM.FIGMA.DESKTOP", "Figma"}, {"org.example.Tools", "Pen & Ink"}});
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    // Before any choice is made, the screen shows the two exclusions held in the started settings.
    EXPECT_EQ(chipNames(screen), (std::vector<QString> {"com.figma.Desktop", "org.blenderfoundation.blender"}));
    auto* menu = control<RunningAppsMenuButton>(screen, "excludeRunningApp");
    EXPECT_EQ(menu->text(), "+ Exclude Running App");
    // refreshedMenu rebuilds the menu from the three running applications set above; the expected
    // order follows their display names.
    const auto items = menu->refreshedMenu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Figma (COM.FIGMA.DESKTOP)");
    EXPECT_EQ(items[1]->text(), "GIMP (org.gimp.GIMP)");
    // In a QAction's text a single "&" marks a shortcut letter, so the name's "&" is doubled to
    // show literally.
    EXPECT_EQ(items[2]->text(), "Pen && Ink (org.example.Tools)") << "shows one \"&\", not a shortcut";

    // Entry 1 is GIMP. Its identifier is added as a third chip and announced in one toast that is
    // not an error.
    chooseMenuEntry(*menu, 1);
    EXPECT_EQ(chipNames(screen),
        (std::vector<QString> {"com.figma.Desktop", "org.blenderfoundation.blender", "org.gimp.GIMP"}));
    EXPECT_EQ(f.toasts(), (std::vector<RecordedToast> {{"Excluded org.gimp.GIMP from smooth scroll.", false}}));

    // Entry 0 is Figma. Its identifier differs from the chip "com.figma.Desktop" only in letter
    // case, so nothing is added and no second toast appears.
    chooseMenuEntry(*menu, 0);
    EXPECT_EQ(chipNames(screen).size(), 3U) << "already excluded in another letter case";
    EXPECT_EQ(f.toasts().size(), 1U);

    f.forgetSaves();
    // Each click removes the chip at index 0 and the next chip moves into its place, so three
    // clicks on the first card clear all three.
    for (int remaining = 3; remaining > 0; --remaining) {
        chipGrid(screen).builtCard(0)->findChild<QAbstractButton*>("removeExclusion")->click();
    }
    EXPECT_TRUE(chipNames(screen).empty());
    EXPECT_TRUE(f.harness.storedSettings().smoothScrollExcludedBundles.empty());
    // An emptied grid is hidden rather than left as a blank area.
    EXPECT_TRUE(screen.findChild<QWidget*>("exclusionChips")->isHidden());
    EXPECT_EQ(f.saves(), 3);
    EXPECT_EQ(f.toasts().size(), 1U) << "removing is silent";
}

TEST(ScrollEngineView, TwoEqualEntriesShareOneChipThatRemovesBoth)
{
    ScreenFixture f;
    InputSettings stored;
    // The same identifier stored twice.
    stored.smoothScrollExcludedBundles = {"com.example.Game", "com.example.Game"};
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    ASSERT_EQ(chipNames(screen), (std::vector<QString> {"com.example.Game"}));
    // The only remove button clears both stored copies at once.
    screen.findChild<QAbstractButton*>("removeExclusion")->click();
    EXPECT_TRUE(vm.settings().smoothScrollExcludedBundles.empty());
}

TEST(ScrollEngineView, SandboxListsTwentyEightNumberedRows)
{
    ScreenFixture f;
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    // Rows are named sandboxRow1 to sandboxRow28, and the regular expression counts every widget
    // whose name starts that way.
    EXPECT_EQ(screen.findChildren<QWidget*>(QRegularExpression("^sandboxRow")).size(), 28);
    EXPECT_NE(screen.findChild<QWidget*>("sandboxRow28"), nullptr);
    // Each row holds two labels: its number and its text.
    const auto labels = screen.findChild<QWidget*>("sandboxRow28")->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), "#28");
    // Numbers are padded to two digits, so row 1 reads "#01".
    EXPECT_EQ(screen.findChild<QWidget*>("sandboxRow1")->findChildren<QLabel*>()[0]->text(), "#01");
    // The labels were collected before the switch, so this checks that the same label widgets are
    // retranslated in place.
    vm.setLanguage(TarnLanguage::tr);
    EXPECT_EQ(labels[1]->text(), "Fare tekerleğinizi ve Shift+Tekerlek yatay kaydırmanızı doğrudan burada test edin.");
}

// A file the store accepts may exclude any number of applications: the chips are built for what
// is in view, in as many columns as fit, so the screen opens as fast as with a few.
TEST(ScrollEngineView, TwentyThousandExclusionsOpenWithTheWidgetsOfAScreenful)
{
    // Widget count for each number of exclusions, compared after the loop.
    std::map<int, qsizetype> widgets;
    for (const int excluded : {10, 2000, 20000}) {
        ScreenFixture f;
        InputSettings stored;
        stored.smoothScrollExcludedBundles.clear();
        for (int index = 0; index < excluded; ++index) {
            stored.smoothScrollExcludedBundles.push_back("org.example.Game" + std::to_string(index));
        }
        f.harness.writeSettingsFile(stored);
        // The program writes the file on a thread of its own; the click below times the screen.
        f.harness.waitForEachSave = false;
        auto& vm = f.start();
        // Builds the screen and shows it at the studio's size; the build time lands in
        // opened.milliseconds.
        const OpenedScreen<ScrollEngineView, ScrollViewModel> opened(vm, vm);
        // Generous for a loaded machine of two cores.
        EXPECT_LT(opened.milliseconds, 2000) << excluded << " exclusions";
        auto& screen = *opened.screen;
        widgets[excluded] = screen.findChildren<QWidget*>().size();
        ASSERT_NE(screen.findChild<LazyCardGrid*>("exclusionChips"), nullptr);
        auto& grid = chipGrid(screen);
        // At the shown width the grid lays the chips out in four columns.
        EXPECT_EQ(grid.columns(), 4) << "chips of at least 220 side by side";
        const auto placeOf = [&grid](std::size_t index) { return grid.builtCard(index)->mapTo(&grid, QPoint(0, 0)); };
        // Cards 0 to 3 share the first row, in order from left to right, and card 4 starts the
        // second row.
        EXPECT_EQ(placeOf(3).y(), placeOf(0).y());
        EXPECT_GT(placeOf(3).x(), placeOf(2).x());
        EXPECT_GT(placeOf(4).y(), placeOf(0).y());

        // The closed chip's place is taken by the next one, in the same widget.
        const QPointer<QWidget> second = grid.builtCard(1);
        QElapsedTimer timer;
        timer.start();
        grid.builtCard(0)->findChild<QAbstractButton*>("removeExclusion")->click();
        settleScreen();
        EXPECT_LT(timer.elapsed(), 1000) << excluded << " exclusions";
        // One exclusion fewer is stored: "org.example.Game0" is gone and Game1 now leads.
        EXPECT_EQ(vm.settings().smoothScrollExcludedBundles.size(), std::size_t(excluded - 1));
        EXPECT_EQ(grid.builtCard(0), second.data());
        EXPECT_EQ(grid.builtCard(0)->objectName(), "exclusion:org.example.Game1");

        // Scrolls to the end so the grid builds the cards that come into view there.
        auto* bar = screen.verticalScrollBar();
        bar->setValue(bar->maximum());
        settleScreen();
        // count() - 1 is the index of the last remaining exclusion; its card must exist once the
        // view has scrolled to it.
        auto* last = grid.builtCard(grid.count() - 1);
        ASSERT_NE(last, nullptr) << excluded << " exclusions: the end of the list is reachable";
        // fullText is the identifier before eliding. The last one is Game(excluded - 1), for
        // example Game19999 when there are 20000.
        EXPECT_EQ(last->findChild<ElidedLabel*>()->fullText(),
            QString::fromStdString("org.example.Game" + std::to_string(excluded - 1)));
    }
    // 2,000 fill the view as 20,000 do: as many widgets, a screenful's worth.
    EXPECT_LE(widgets[20000], widgets[2000] + 10) << "the widgets made grow with the number of exclusions";
    // A fixed ceiling as well, so even the largest list builds far fewer widgets than it has
    // chips.
    EXPECT_LT(widgets[20000], 1000);
}

TEST(ScrollEngineView, AnIdentifierOfAnyLengthIsCutBeforeItsChipLaysItOut)
{
    ScreenFixture f;
    InputSettings stored;
    // "org." plus 204800 letters, 204804 characters in all.
    stored.smoothScrollExcludedBundles = {"org." + std::string(200 * 1024, 'n')};
    f.harness.writeSettingsFile(stored);
    auto& vm = f.start();
    ScrollViewModel scroll(vm, vm);
    ScrollEngineView screen(scroll, ScreenFixture::accent());
    showAsInTheStudio(screen);
    ASSERT_NE(screen.findChild<LazyCardGrid*>("exclusionChips"), nullptr);
    const auto* shown = chipGrid(screen).builtCard(0)->findChild<ElidedLabel*>();
    ASSERT_NE(shown, nullptr);
    // The chip keeps at most 201 characters, taken from the start of the identifier.
    EXPECT_LE(shown->fullText().size(), 201);
    EXPECT_TRUE(shown->fullText().startsWith("org.nnn"));
    // However long the identifier, the chip stays within the screen's width.
    EXPECT_LE(chipGrid(screen).builtCard(0)->width(), screen.width());
}

} // namespace
} // namespace tarn::input::testing

// The studio in a real X session with a window manager, at its default size and maximised: a
// macro built step by step shows every step whole, with its remove button in reach, while it is
// built up to fifteen steps, after it is saved, after it is edited and updated, and after a look
// at another tab.

#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "TarnInput/App/Studio/MainInputStudioView.h"
#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/App/tests/AppTestSupport.h"
#include "TarnInput/Screens/Profiles/StepStrip.h"

namespace tarn::input::testing {
namespace {

// Processes events once after the click, so the signals and layouts it causes have run before the
// caller looks at the widgets.
void click(const QWidget& parent, const char* name)
{
    control<QAbstractButton>(parent, name)->click();
    QApplication::processEvents();
}

// The strip is as tall as its lines of chips, and every chip is shown whole inside it and inside
// the window, its remove button (when it has one) too.
void expectStepsShownWhole(const StepStrip& strip, const char* chipName, int count, const std::string& where)
{
    // Applies pending layouts from the last action first; without this the geometry read below
    // could be stale.
    QApplication::processEvents();
    const auto chips = strip.findChildren<QWidget*>(chipName);
    ASSERT_EQ(chips.size(), count) << where;
    EXPECT_TRUE(strip.isVisible()) << where;
    // The strip must have grown to exactly the height its lines of chips need, so no line is cut
    // off at the bottom.
    EXPECT_EQ(strip.height(), strip.heightForWidth(strip.width())) << where;
    const QRect window = strip.window()->rect();
    for (const auto* chip : chips) {
        EXPECT_TRUE(chip->isVisible()) << where;
        // A chip squeezed below its size hint's height would be drawn cut.
        EXPECT_EQ(chip->height(), chip->sizeHint().height()) << where;
        const QRect inStrip(chip->mapTo(&strip, QPoint(0, 0)), chip->size());
        EXPECT_TRUE(strip.rect().contains(inStrip)) << where << ": the chip is cut";
        const QRect inWindow(chip->mapTo(strip.window(), QPoint(0, 0)), chip->size());
        EXPECT_GE(inWindow.left(), window.left()) << where << ": the chip is past the window's edge";
        EXPECT_LE(inWindow.right(), window.right()) << where << ": the chip is past the window's edge";
        // Only chips that have a remove button are checked for one; a chip without it passes.
        if (const auto* remove = chip->findChild<QWidget*>("removeStep")) {
            EXPECT_TRUE(remove->isVisible()) << where;
            EXPECT_TRUE(strip.rect().contains(QRect(remove->mapTo(&strip, QPoint(0, 0)), remove->size())))
                << where << ": a remove button is out of reach";
        }
    }
}

// The parameter is true for a maximised window and false for the default size.
class StudioMacroBuilderX11 : public ::testing::TestWithParam<bool> { };

TEST_P(StudioMacroBuilderX11, AFifteenStepMacroStaysVisibleWhileBuiltSavedUpdatedAndAcrossTabs)
{
    // The test depends on a real window manager, so it requires the xcb platform.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const bool maximised = GetParam();
    ScreenFixture f;
    auto& vm = f.start();
    TestStudioKit kit;
    MainInputStudioView view(vm, ScreenFixture::accent(), kit.kit());
    view.setMinimumSize(StudioApplication::kMinimumWidth, StudioApplication::kMinimumHeight);
    view.resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
    if (maximised) {
        view.showMaximized();
        // Maximising goes through the window manager, so the test waits up to ten seconds for the
        // width to grow past the default.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.width() > StudioApplication::kDefaultWidth; }, 10000))
            << "the window manager did not maximise the studio";
    } else {
        view.show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    if (!maximised) {
        // The exact default size is checked only when not maximised.
        EXPECT_EQ(view.size(), QSize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight));
    }

    click(view, "profilesTab");
    auto* screen = view.currentScreen();
    // The builder strip is fetched once and used after later tab switches, so the test relies on
    // it staying the same widget.
    auto* builder = control<StepStrip>(*screen, "builderSteps");
    QTest::keyClicks(control<QLineEdit>(*screen, "macroNameField"), "Fifteen steps");
    for (int steps = 1; steps <= 15; ++steps) {
        // Odd steps add a key and even steps add a delay: eight keys and seven delays by step
        // fifteen.
        click(*screen, steps % 2 == 0 ? "addDelayStep" : "addKeyStep");
        expectStepsShownWhole(*builder, "stepChip", steps, "building, step " + std::to_string(steps));
    }

    click(view, "buttonsTab");
    click(view, "profilesTab");
    expectStepsShownWhole(*builder, "stepChip", 15, "after a look at another tab");

    click(*screen, "saveMacro");
    ASSERT_EQ(vm.settings().macros.size(), 1U);
    const auto id = vm.settings().macros[0].id;
    // The row is looked up by its object name on each call rather than kept, so the row shown
    // after each save is the one checked.
    const auto row = [&] { return control<QWidget>(*screen, ("macro:" + id.toString()).c_str()); };
    expectStepsShownWhole(*control<StepStrip>(*row(), "macroSteps"), "macroStepBadge", 15, "saved");

    click(*row(), "editMacro");
    expectStepsShownWhole(*builder, "stepChip", 15, "editing");
    // Removes the second chip through its own remove button.
    control<QAbstractButton>(*builder->findChildren<QWidget*>("stepChip").at(1), "removeStep")->click();
    expectStepsShownWhole(*builder, "stepChip", 14, "editing, a step removed");
    click(*screen, "addTextStep");
    click(*screen, "addKeyStep");
    expectStepsShownWhole(*builder, "stepChip", 15, "editing, a step added");
    // Saving while editing updates the existing macro rather than adding one, so there is still
    // one macro, with fifteen steps.
    click(*screen, "saveMacro");
    ASSERT_EQ(vm.settings().macros.size(), 1U);
    EXPECT_EQ(vm.settings().macros[0].steps.size(), 15U);
    expectStepsShownWhole(*control<StepStrip>(*row(), "macroSteps"), "macroStepBadge", 15, "updated");

    click(view, "scrollTab");
    click(view, "profilesTab");
    expectStepsShownWhole(*control<StepStrip>(*row(), "macroSteps"), "macroStepBadge", 15, "updated, after a tab");
}

// Names the two instances DefaultSize and Maximised.
INSTANTIATE_TEST_SUITE_P(Sizes, StudioMacroBuilderX11, ::testing::Values(false, true),
    [](const auto& info) { return info.param ? "Maximised" : "DefaultSize"; });

} // namespace
} // namespace tarn::input::testing

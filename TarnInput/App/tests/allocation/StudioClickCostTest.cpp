// What a click costs the interface thread with the studio open. The program is put together as
// main.cpp does, over fakes, and shown offscreen; the engine takes each click on this thread, as
// the input thread would, and the interface then drains the mailbox, publishes the new figures
// and redraws. A click may redraw only the figures it changed, at a small cost on the heap, and
// every frame of a click ripple is drawn without Qt's thread pool, whose threads (and the
// interface thread waiting for them) would otherwise wake at each frame. Every heap allocation
// of the process is counted, so this test is a program of its own.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/App/StudioStartUp.h"
#include "TarnInput/App/tests/AppTestSupport.h"
#include "TarnInput/Overlays/Ripples/ClickRippleHaloView.h"
#include "TarnInput/Overlays/Ripples/ClickRippleOverlay.h"
#include "TarnInput/Overlays/tests/OverlayFakes.h"
#include "tests/HeapAllocationCounter.h"
#include "tests/ThreadContextSwitches.h"

namespace tarn::input::testing {
namespace {

using namespace std::chrono_literals;

// Wake-ups so far of the threads of Qt's global pool, of those started by now.
long pooledThreadWakeups()
{
    long wakeups = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.starts_with("Thread (pooled)")) {
            wakeups += contextSwitches(static_cast<pid_t>(std::stol(task.path().filename().string())));
        }
    }
    return wakeups;
}

// The interface thread's turn: what was posted runs, then the layouts and repaints it asked for.
void runInterface()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
}

// Where the widgets of one window were painted, in the window's coordinates.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    const QRegion& painted() const { return m_painted; }
    QStringList paintedWidgets() const { return m_widgets; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &m_window) {
            m_painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&m_window, QPoint()));
            m_widgets << QString::fromUtf8(widget->metaObject()->className()) + " " + widget->objectName();
        }
        return false;
    }

private:
    QWidget& m_window;
    QRegion m_painted;
    QStringList m_widgets;
};

// Counts the paint events of one widget, without allocating.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QObject& widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int m_count = 0;
};

class StudioClickCostTest : public ::testing::Test {
protected:
    StudioClickCostTest()
    {
        harness.addDevice("USB Optical Mouse", 0x046D);
        // The guard measures the interval between clicks, so each click changes a figure. The
        // ripples are left to their own test, on a clock of its own.
        InputSettings settings;
        settings.doubleClickGuardEnabled = true;
        harness.writeSettingsFile(settings);
    }

    // A left click at the given time after the previous one, as the evdev tap delivers it.
    void click(std::chrono::milliseconds sincePrevious)
    {
        harness.advance(sincePrevious);
        for (const auto type : {TapEventType::leftMouseDown, TapEventType::leftMouseUp}) {
            TapEvent event;
            event.type = type;
            event.location = {400, 300};
            (void)harness.engine.tap.deliver(event);
        }
    }

    // The interface's share of a click: the mailbox drained, the figures published and redrawn.
    std::uint64_t interfaceAllocations()
    {
        const auto before = threadHeapAllocationCount();
        harness.runMainThread();
        runInterface();
        return threadHeapAllocationCount() - before;
    }

    StudioHarness harness;
    TestStudioKit kit;
    FakeMainThreadTimers timers {harness.engine.executor, harness.journal};
    FakeOverlayWindowManager overlayWindows;
};

// Once every figure on the screen was re-set on each click: the tiles' titles asked for a new
// layout of the whole window and every tile, chip and card was painted again, about 1,800
// allocations a click with Qt's pool filling the large areas.
TEST_F(StudioClickCostTest, AClickRedrawsOnlyTheFiguresItChanged)
{
    constexpr std::uint64_t kAllocationsPerClick = 400;
    StudioStartUp startUp(fakeStudioPlatform(harness, kit, timers, overlayWindows), [] {});
    startUp.studio().openStudio();
    QWidget& window = *startUp.studio().studioWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first clicks set the figures that then stay (the last button, the first interval).
    auto interval = 300ms;
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        click(interval += 10ms);
        (void)interfaceAllocations();
    }

    // Each click comes a little later than the one before, so its interval reads anew.
    constexpr int kClicks = 5;
    std::uint64_t allocations = 0;
    for (int index = 0; index < kClicks; ++index) {
        click(interval += 10ms);
        allocations += interfaceAllocations();
    }
    EXPECT_LE(allocations / kClicks, kAllocationsPerClick);

    PaintRecorder recorder(window);
    click(interval += 10ms);
    harness.runMainThread();
    runInterface();
    QRegion changed;
    for (const char* figure : {"clickInterval", "sessionClicks"}) {
        const auto* tile = window.findChild<QWidget*>(figure);
        ASSERT_NE(tile, nullptr) << figure;
        changed += QRect(tile->mapTo(&window, QPoint()), tile->size());
    }
    EXPECT_FALSE(recorder.painted().isEmpty()) << "the interval's figure changed";
    EXPECT_TRUE((recorder.painted() - changed).isEmpty())
        << "painted beyond the changed figures: " << recorder.paintedWidgets().join(", ").toStdString();
}

// Each frame of a ripple once filled its ring through Qt's pool and worked out the window's shape
// though a compositor showed the window whole.
TEST(ClickRippleCostTest, EveryFrameDrawsWithoutThePoolAndAlmostNothingOnTheHeap)
{
    constexpr std::uint64_t kAllocationsPerFrame = 30;
    FakeOverlayClock clock;
    FakeOverlayScreens screens;
    OverlayScreenLayout layout;
    layout.screens = {{QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800), 1.0}};
    layout.primaryIndex = 0;
    screens.setLayout(layout);
    FakeOverlayWindowManager windowManager;
    ClickRippleOverlay ripples(clock, screens, windowManager);

    // Each frame painted as its update comes, until the ripple is gone.
    const auto playOut = [&] {
        while (!ripples.ripples().empty()) {
            runInterface();
            clock.advance(16ms);
        }
    };
    // The first ripple makes the window, which the next one uses again.
    ripples.show(ClickRippleEvent {{400, 300}, false});
    auto& halo = const_cast<ClickRippleHaloView&>(*ripples.ripples().front());
    playOut();
    PaintCounter frames(halo);

    const long pooledBefore = pooledThreadWakeups();
    const auto before = threadHeapAllocationCount();
    ripples.show(ClickRippleEvent {{400, 300}, true});
    playOut();
    const auto allocations = threadHeapAllocationCount() - before;

    ASSERT_EQ(ripples.windowCount(), 1U);
    ASSERT_GE(frames.count(), 20);
    EXPECT_EQ(pooledThreadWakeups() - pooledBefore, 0);
    EXPECT_LE(allocations / static_cast<std::uint64_t>(frames.count()), kAllocationsPerFrame);
}

} // namespace
} // namespace tarn::input::testing

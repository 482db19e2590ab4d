#include "TarnInput/Overlays/QtOverlayClock.h"

#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace tarn::input {
namespace {

// A ripple's frames stop when the motion ends, from inside the last frame: the repeating call
// ends with its timer, dropped by the call itself, while a one-shot call beside it runs once.
TEST(QtOverlayClockTest, ARepeatingCallRunsUntilItDropsItsOwnTimer)
{
    QtOverlayClock clock;
    int frames = 0;
    int removals = 0;
    std::unique_ptr<OverlayClock::Timer> repeating;
    repeating = clock.callEvery(std::chrono::milliseconds(1), [&] {
        if (++frames == 3) {
            repeating.reset();
        }
    });
    const auto removal = clock.callAfter(std::chrono::milliseconds(1), [&] { ++removals; });

    QElapsedTimer elapsed;
    elapsed.start();
    // Five seconds at most: CI machines may be loaded.
    while ((frames < 3 || removals < 1) && elapsed.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(frames, 3);
    ASSERT_EQ(removals, 1);
    // Long enough for a timer still running to have fired again.
    const qint64 settled = elapsed.elapsed() + 20;
    while (elapsed.elapsed() < settled) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(removals, 1);
}

} // namespace
} // namespace tarn::input

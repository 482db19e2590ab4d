// The engine's reports cross to the interface through the mailbox on the input thread, where
// waiting on the heap is not allowed: writing a report and waking the interface thread (the
// program's own eventfd wake-up) may not allocate, from the first report after `start()` on. Every
// heap allocation of the process is counted, so this test is a program of its own.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "Platform/Fake/Core/FakeEnginePorts.h"
#include "TarnInput/ViewModel/Mailbox/EngineMailbox.h"
#include "TarnInput/ViewModel/Mailbox/EventFdWakeup.h"
#include "TarnInputCore/Engine/InputEventInterceptorService.h"
#include "tests/HeapAllocationCounter.h"

namespace tarn::input {
namespace {

using namespace std::chrono_literals;

// Counts what the interface thread receives, so each round is seen to carry its report.
struct CountingReceiver : EngineMailboxReceiver {
    void receiveActiveResolution(const EffectiveInputResolution&) override { ++resolutions; }
    void receivePointerTelemetry(const PointerTelemetrySnapshot&) override { ++telemetry; }
    void receiveCalibration(const PointerCalibrationSnapshot&) override { ++calibrations; }
    void receiveKeystrokeToken(const KeyHUDToken&) override { ++tokens; }
    void receiveClickRipple(const ClickRippleEvent&) override { ++ripples; }
    void appendTelemetry(const std::string&) override { ++lines; }

    int resolutions = 0;
    int telemetry = 0;
    int calibrations = 0;
    int tokens = 0;
    int ripples = 0;
    int lines = 0;
};

InputSettings everyReportOn()
{
    InputSettings settings;
    settings.keyHUDEnabled = true;
    settings.clickRippleEnabled = true;
    settings.doubleClickGuardEnabled = true;
    return settings;
}

// Counts posts instead of keeping them: a recorder's list would grow on its first post.
class CountingPoster final : public EventPoster {
public:
    void post(const TapEvent&) override { ++events; }
    void postText(std::string_view, std::int64_t) override { }
    int events = 0;
};

// Engines built in this process so far: first reports are only first in a process where no
// engine has reported before.
int gRigsBuilt = 0;

// The engine on the fake ports, wired to the mailbox through the program's own adapter, which
// the program's own wake-up drains on this thread's event loop.
struct Rig : FakeEnginePorts {
    Rig()
        : mailbox([this] { wakeup.wake(); })
        , service(everyReportOn(), EnginePorts {tap, countingPoster, workspace, windows, clock, executor, log})
        , drains(wakeup.subscribe([this] {
            ++wakes;
            mailbox.drain(receiver);
        }))
    {
        ++gRigsBuilt;
        workspace.activate("org.mozilla.firefox.nightly", "Firefox Nightly Developer Edition");
        service.setCallbacks(mailbox.callbacks());
        EXPECT_TRUE(service.start());
    }

    // The interface thread's turn: it builds the texts the screens show, so it is not counted.
    void runInterface() { QCoreApplication::processEvents(); }

    void deliver(TapEventType type, std::int64_t button = 0)
    {
        TapEvent event;
        event.type = type;
        event.buttonNumber = button;
        (void)tap.deliver(event);
    }

    // A left click, a HUD key and a move past the telemetry interval: every kind of report but an
    // event line.
    void round()
    {
        clock.advance(250ms);
        deliver(TapEventType::leftMouseDown);
        deliver(TapEventType::leftMouseUp);
        TapEvent key;
        key.type = TapEventType::keyDown;
        key.keyCode = 8;
        key.flags = EventFlag::command;
        (void)tap.deliver(key);
        TapEvent move;
        move.type = TapEventType::mouseMoved;
        move.mouseDeltaX = 3;
        (void)tap.deliver(move);
    }

    // The back button's shortcut, which also writes an event line.
    void backButton()
    {
        deliver(TapEventType::otherMouseDown, ButtonNumber::back);
        deliver(TapEventType::otherMouseUp, ButtonNumber::back);
    }

    int argc = 1;
    char name[10] = "mailbox";
    char* argv[1] = {name};
    QCoreApplication application {argc, argv};
    CountingPoster countingPoster;
    EventFdWakeup wakeup;
    CountingReceiver receiver;
    EngineMailbox mailbox;
    InputEventInterceptorService service;
    Subscription drains;
    int wakes = 0;
};

TEST(EngineMailboxAllocationTest, ReportsReachTheMailboxWithoutAllocating)
{
    Rig rig;
    const auto& receiver = rig.receiver;
    rig.round();
    rig.runInterface();

    constexpr int kRounds = 20;
    std::uint64_t allocations = 0;
    for (int index = 0; index < kRounds; ++index) {
        const auto before = heapAllocationCount();
        rig.round();
        allocations += heapAllocationCount() - before;
        rig.runInterface();
    }

    EXPECT_EQ(allocations, 0U);
    EXPECT_EQ(receiver.ripples, kRounds + 1);
    EXPECT_EQ(receiver.tokens, kRounds + 1);
    EXPECT_GE(receiver.telemetry, kRounds);
    EXPECT_GE(receiver.calibrations, kRounds);
    // One wake-up per drained burst, however many reports each carried.
    EXPECT_EQ(rig.wakes, kRounds + 1);
    EXPECT_EQ(rig.mailbox.droppedReports(), 0U);
}

TEST(EngineMailboxAllocationTest, AFullQueueDropsReportsWithoutWaitingOrAllocating)
{
    Rig rig;
    const auto& receiver = rig.receiver;
    rig.round();
    rig.runInterface();

    const auto before = heapAllocationCount();
    for (int index = 0; index < 200; ++index) {
        rig.round();
    }
    EXPECT_EQ(heapAllocationCount() - before, 0U);
    EXPECT_GT(rig.mailbox.droppedReports(), 0U);

    rig.runInterface();
    // The whole burst woke the interface thread once.
    EXPECT_EQ(rig.wakes, 2);
    EXPECT_EQ(receiver.ripples, 1 + 64);
    EXPECT_EQ(receiver.telemetry, 2);
}

// Straight after `start()` in a process of its own, where nothing the reports use was built by an
// earlier one; never returns. Exits with 0 when the first round allocated nothing and reached the
// interface; otherwise stderr says what went wrong.
[[noreturn]] void exitWithFirstRound()
{
    if (gRigsBuilt != 0) {
        std::fprintf(stderr, "not a process of its own: %d engines ran before\n", gRigsBuilt);
        std::_Exit(EXIT_FAILURE);
    }
    Rig rig;
    const auto before = heapAllocationCount();
    rig.round();
    rig.backButton();
    const auto allocations = heapAllocationCount() - before;
    rig.runInterface();
    const auto& receiver = rig.receiver;
    std::fprintf(stderr, "%llu heap allocations, %d posts, %d ripples, %d tokens, %d lines, %d wake-ups\n",
        static_cast<unsigned long long>(allocations), rig.countingPoster.events, receiver.ripples, receiver.tokens,
        receiver.lines, rig.wakes);
    const bool clean = allocations == 0 && rig.countingPoster.events == 2 && receiver.ripples == 1
        && receiver.tokens == 1 && receiver.lines == 1 && rig.wakes == 1;
    std::_Exit(clean ? EXIT_SUCCESS : EXIT_FAILURE);
}

// "threadsafe" runs the round in a process started afresh (fork and exec), not in a copy of this
// one, whose earlier tests would have built whatever a first report builds.
TEST(EngineMailboxAllocationTest, TheFirstReportsOfAFreshProcessAllocateNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithFirstRound(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace tarn::input

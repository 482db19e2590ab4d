// The engine handles every mouse report (up to 8000 a second) on the input thread, where waiting on
// the heap or on the kernel is not allowed: none of its event paths may allocate or ask the kernel
// for randomness, and neither may the work they hand to the executor (window moves, macro
// playback). That holds from the first event after `start()` on, not only once warmed up: a table
// built on first use would allocate on the input thread the first time a path runs. Every heap
// allocation and every getrandom call of the process is counted, so this test is a program of its
// own.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include <gtest/gtest.h>

#include "KernelRandomCounter.h"
#include "Platform/Fake/Core/FakeEnginePorts.h"
#include "TarnInputCore/Engine/InputEventInterceptorService.h"
#include "TarnKit/Foundation/Logging/QueuedLogSink.h"
#include "tests/HeapAllocationCounter.h"

namespace tarn::input {
namespace {

using namespace std::chrono_literals;

constexpr auto kSmoothFrame = 8ms;
constexpr WindowRef kWindow {7};
constexpr EventPoint kOnTheWindow {200, 150};
constexpr EventPoint kOffAnyWindow {950, 800};
constexpr const char* kFirefox = "org.mozilla.firefox.nightly";

// Counts lines instead of keeping them: a kept line would be an allocation of the test's own.
class CountingLog final : public LogSink {
public:
    void log(TarnLogLevel, std::string_view, std::string_view) override { ++lines; }
    std::atomic<int> lines {0};
};

// Counts posts for the same reason: a recorder's list grows on its first post.
class CountingPoster final : public EventPoster {
public:
    void post(const TapEvent&) override { ++events; }
    void postText(std::string_view, std::int64_t) override { }
    std::size_t events = 0;
};

// Engines built in this process so far: a first round is only a first round in a process where
// no engine has run before.
int gRigsBuilt = 0;

// The engine on the fake ports with every callback set; the callbacks only count their calls. It
// logs through the queue the program puts in front of its log.
struct Rig : FakeEnginePorts {
    explicit Rig(const InputSettings& settings)
        : service(settings, EnginePorts {tap, countingPoster, workspace, windows, clock, executor, logQueue})
    {
        ++gRigsBuilt;
        windows.addWindow(kWindow, {{100, 100}, {300, 200}});
        // Longer than a short-string buffer: a copy of either name would allocate.
        workspace.activate(kFirefox, "Firefox Nightly Developer Edition");
        EngineCallbacks callbacks;
        callbacks.onKeystrokeToken = [this](const KeyHUDToken&) { ++reports; };
        callbacks.onClickRipple = [this](const ClickRippleEvent&) { ++reports; };
        callbacks.onPointerTelemetry = [this](const PointerTelemetrySnapshot&) { ++reports; };
        callbacks.onCalibrationSnapshot = [this](const PointerCalibrationSnapshot&) { ++reports; };
        callbacks.onTelemetryEvent = [this](const std::string&) { ++reports; };
        service.setCallbacks(std::move(callbacks));
        EXPECT_TRUE(service.start());
    }

    void deliver(TapEventType type, std::int64_t button = 0, EventPoint location = {})
    {
        TapEvent event;
        event.type = type;
        event.buttonNumber = button;
        event.location = location;
        (void)tap.deliver(event);
    }

    void click(TapEventType type, EventPoint location, std::uint64_t flags)
    {
        TapEvent event;
        event.type = type;
        event.location = location;
        event.flags = flags;
        (void)tap.deliver(event);
    }

    // A press and release of a middle or side button.
    void otherClick(std::int64_t button)
    {
        deliver(TapEventType::otherMouseDown, button);
        deliver(TapEventType::otherMouseUp, button);
    }

    void move(double deltaX)
    {
        TapEvent event;
        event.type = TapEventType::mouseMoved;
        event.mouseDeltaX = deltaX;
        (void)tap.deliver(event);
    }

    void key(std::uint16_t keyCode, std::uint64_t flags)
    {
        TapEvent event;
        event.type = TapEventType::keyDown;
        event.keyCode = keyCode;
        event.flags = flags;
        (void)tap.deliver(event);
    }

    void wheelNotch(double delta = 1)
    {
        TapEvent event;
        event.type = TapEventType::scrollWheel;
        event.scrollDeltaAxis1 = delta;
        (void)tap.deliver(event);
    }

    CountingLog countingLog;
    QueuedLogSink logQueue {countingLog};
    CountingPoster countingPoster;
    InputEventInterceptorService service;
    int reports = 0;
    int activations = 0;
};

struct Case {
    const char* name;
    InputSettings (*settings)();
    // Brings the engine to where the counted part starts; its allocations are not counted.
    void (*prepare)(Rig&);
    void (*handle)(Rig&);
    // Events one round posts, whether it calls back and the lines it logs: each case is seen to
    // take its path.
    std::size_t posts;
    bool reports;
    int logLines = 0;
};

InputSettings defaults()
{
    return {};
}

// At the wheel's plain speed one notch of travel lasts this many smoothing frames.
InputSettings plainWheel()
{
    InputSettings settings;
    settings.reverseMouseWheel = false;
    settings.scrollSpeedMultiplier = 1.0;
    return settings;
}
constexpr int kFramesPerNotch = 19;

InputSettings guardAndRipple()
{
    InputSettings settings;
    settings.doubleClickGuardEnabled = true;
    settings.clickRippleEnabled = true;
    return settings;
}

void nothing(Rig&) { }

constexpr auto kDragModifiers = EventFlag::control | EventFlag::option;

// The back button plays a macro of two keystrokes, a pause and a short text.
InputSettings backButtonMacro()
{
    InputMacro macro;
    macro.id = Uuid::random();
    macro.name = "Copy, wait and sign: a name longer than a short string";
    macro.triggerButtonNumber = ButtonNumber::back;
    macro.steps = {MacroStep::keystroke(8, {"cmd"}, "⌘C"), MacroStep::delay(20), MacroStep::keystroke(9, {"cmd"}, "⌘V"),
        MacroStep::typeText("ok")};
    InputSettings settings;
    settings.macros = {macro};
    return settings;
}

// The same macro under a name of any length a user may type (here 600 characters of two bytes
// each): the event and log lines made up front must not outgrow their room for it.
InputSettings backButtonMacroWithALongName()
{
    auto settings = backButtonMacro();
    settings.macros.front().name.clear();
    for (int index = 0; index < 600; ++index) {
        settings.macros.front().name.append("ş");
    }
    return settings;
}

// Lets the travel of an earlier notch run out, so that every round starts with the tick asleep.
void settleScrolling(Rig& rig)
{
    rig.executor.advance(1s);
}

const Case kCases[] = {
    {"mouse move that reports telemetry and calibration", defaults, nothing,
        [](Rig& rig) {
            // Past both report intervals, so that the move also hands out both snapshots.
            rig.clock.advance(250ms);
            rig.move(3);
        },
        0, true},
    {"left and right press and release with the double-click guard and ripple", guardAndRipple, nothing,
        [](Rig& rig) {
            rig.clock.advance(60ms);
            rig.deliver(TapEventType::leftMouseDown);
            rig.deliver(TapEventType::leftMouseUp);
            rig.deliver(TapEventType::rightMouseDown);
            rig.deliver(TapEventType::rightMouseUp);
        },
        0, true},
    {"bounce swallowed with its warning", guardAndRipple,
        // An accepted press the bounce follows.
        [](Rig& rig) {
            rig.clock.advance(60ms);
            rig.deliver(TapEventType::leftMouseDown);
            rig.deliver(TapEventType::leftMouseUp);
        },
        [](Rig& rig) {
            rig.clock.advance(10ms);
            rig.deliver(TapEventType::leftMouseDown);
            rig.deliver(TapEventType::leftMouseUp);
        },
        0, true, 1},
    {"back button bound to an action",
        [] {
            InputSettings settings;
            settings.sideBackAction = MouseButtonAction::browserBack;
            return settings;
        },
        nothing, [](Rig& rig) { rig.otherClick(ButtonNumber::back); }, 2, true},
    {"forward button bound to an action", defaults, nothing, [](Rig& rig) { rig.otherClick(ButtonNumber::forward); }, 2,
        true},
    {"middle click, the gesture trigger, playing the middle button's action", defaults, nothing,
        [](Rig& rig) { rig.otherClick(ButtonNumber::middle); }, 2, true},
    {"gesture: the middle button held, dragged up and released", defaults, nothing,
        [](Rig& rig) {
            rig.deliver(TapEventType::otherMouseDown, ButtonNumber::middle, {500, 500});
            rig.deliver(TapEventType::otherMouseDragged, ButtonNumber::middle, {500, 420});
            rig.deliver(TapEventType::otherMouseUp, ButtonNumber::middle, {500, 420});
        },
        2, true},
    {"back button bound to a macro: press, release and the whole playback", backButtonMacro, nothing,
        [](Rig& rig) {
            rig.otherClick(ButtonNumber::back);
            rig.executor.advance(1s);
        },
        4, true, 2},
    {"back button bound to a macro with a long name: press, release and the whole playback",
        backButtonMacroWithALongName, nothing,
        [](Rig& rig) {
            rig.otherClick(ButtonNumber::back);
            rig.executor.advance(1s);
        },
        4, true, 2},
    {"back button while its macro still plays: refused with a warning", backButtonMacro,
        // The macro of the round before plays out, and the button starts it again.
        [](Rig& rig) {
            rig.executor.advance(1s);
            rig.otherClick(ButtonNumber::back);
        },
        [](Rig& rig) { rig.otherClick(ButtonNumber::back); }, 0, true, 1},
    {"a further side button, never remapped but counted and named", defaults, nothing,
        [](Rig& rig) { rig.otherClick(5); }, 0, true},
    {"tap switched off by the system and straight back on, with its warning", defaults, nothing,
        [](Rig& rig) { rig.tap.disableBySystem(TapEventType::tapDisabledByTimeout); }, 0, false, 1},
    {"back button in the application that just came to the front", defaults,
        // The workspace's thread resolves for the new application; the tap thread only reads it.
        [](Rig& rig) {
            rig.workspace.activate(++rig.activations % 2 == 1 ? "org.gnome.TextEditor.Development" : kFirefox,
                "Text Editor, or a name longer than a short string");
        },
        [](Rig& rig) { rig.otherClick(ButtonNumber::back); }, 2, true},
    {"Control+Option drag that moves a window", defaults,
        // Each round starts with the window where the press finds it. The pointer's first motion
        // hands out telemetry; the drag's own reports nothing.
        [](Rig& rig) {
            (void)rig.windows.setPosition(kWindow, {100, 100});
            rig.move(1);
        },
        [](Rig& rig) {
            rig.click(TapEventType::leftMouseDown, kOnTheWindow, kDragModifiers);
            rig.executor.advance(0ms);
            for (double x = 210; x <= 230; x += 10) {
                rig.click(TapEventType::leftMouseDragged, {x, 150}, kDragModifiers);
                rig.executor.advance(0ms);
            }
            rig.click(TapEventType::leftMouseUp, {230, 150}, kDragModifiers);
            rig.executor.advance(0ms);
        },
        0, false},
    {"Control+Option click without a window, given back on the tap thread", defaults, nothing,
        [](Rig& rig) {
            rig.click(TapEventType::leftMouseDown, kOffAnyWindow, kDragModifiers);
            rig.executor.advance(0ms);
            rig.click(TapEventType::leftMouseUp, kOffAnyWindow, kDragModifiers);
        },
        1, true},
    {"Control+Option click without a window, released before the lookup", defaults, nothing,
        [](Rig& rig) {
            rig.click(TapEventType::rightMouseDown, kOffAnyWindow, kDragModifiers);
            rig.click(TapEventType::rightMouseUp, kOffAnyWindow, kDragModifiers);
            rig.executor.advance(0ms);
        },
        2, false},
    {"wheel notch taken over by smoothing", plainWheel, settleScrolling, [](Rig& rig) { rig.wheelNotch(); }, 0, false},
    {"smoothing tick with a frame to post", plainWheel,
        [](Rig& rig) {
            settleScrolling(rig);
            rig.wheelNotch();
        },
        [](Rig& rig) { rig.executor.advance(kSmoothFrame); }, 1, false},
    {"smoothing tick posting the last frame and going to sleep", plainWheel,
        [](Rig& rig) {
            settleScrolling(rig);
            rig.wheelNotch();
            rig.executor.advance((kFramesPerNotch - 1) * kSmoothFrame);
            EXPECT_EQ(rig.executor.armedCount(), 1u) << "the tick must still be awake";
        },
        [](Rig& rig) { rig.executor.advance(kSmoothFrame); }, 1, false},
    {"smoothing tick with nothing left to post", plainWheel,
        [](Rig& rig) {
            settleScrolling(rig);
            // Less travel than a frame's threshold: the tick finds nothing and goes to sleep.
            rig.wheelNotch(0.008);
            EXPECT_EQ(rig.executor.armedCount(), 1u) << "the tick must still be awake";
        },
        [](Rig& rig) { rig.executor.advance(kSmoothFrame); }, 0, false},
    {"calibration and diagnostics requests, carried out on a wake-up of the tap", defaults, nothing,
        [](Rig& rig) {
            rig.service.resetCalibrationSession();
            rig.service.resetDiagnostics();
        },
        0, true},
    {"mouse move during a calibration run, which the move starts", defaults,
        // The owner's thread asks (and logs); the tap thread carries it out with the next event.
        [](Rig& rig) {
            rig.tap.setWakeUpsDeferred(true);
            rig.service.startDPICalibration(10);
        },
        [](Rig& rig) {
            rig.clock.advance(30ms);
            rig.move(40);
        },
        0, true},
    {"key down feeding the key HUD",
        [] {
            InputSettings settings;
            settings.keyHUDEnabled = true;
            return settings;
        },
        nothing,
        [](Rig& rig) {
            // Space, the longest label: "⌃⌥⇧⌘Space".
            rig.key(49, EventFlag::control | EventFlag::option | EventFlag::shift | EventFlag::command);
        },
        0, true},
    {"plain key feeding the key HUD",
        [] {
            InputSettings settings;
            settings.keyHUDEnabled = true;
            settings.keyHUDShortcutsOnly = false;
            return settings;
        },
        nothing,
        [](Rig& rig) {
            rig.key(0, 0); // A
        },
        0, true},
};

// Without working counters every path would look free of allocations and system calls.
bool countersSeeTheirCalls()
{
    const auto before = heapAllocationCount();
    const auto randomBefore = kernelRandomCallCount();
    // A direct call, unlike a new-expression, may not be optimised away.
    ::operator delete(::operator new(64));
    (void)Uuid::random();
    return heapAllocationCount() > before && kernelRandomCallCount() > randomBefore;
}

// What one round of a case did, counted from where its preparation ends.
struct Round {
    std::uint64_t allocations = 0;
    std::uint64_t kernelRandomCalls = 0;
    std::size_t posts = 0;
    bool reported = false;
    int logLines = 0;
};

Round playRound(Rig& rig, const Case& c)
{
    c.prepare(rig);
    rig.logQueue.flush();
    rig.countingPoster.events = 0;
    rig.reports = 0;
    const int linesBefore = rig.countingLog.lines;
    const auto before = heapAllocationCount();
    const auto randomBefore = kernelRandomCallCount();
    c.handle(rig);
    Round round;
    round.allocations = heapAllocationCount() - before;
    round.kernelRandomCalls = kernelRandomCallCount() - randomBefore;
    // The log queue's writer may hand lines on meanwhile: it allocates nothing, so the count is
    // the round's alone. Waiting for it makes the line count whole.
    rig.logQueue.flush();
    round.logLines = rig.countingLog.lines - linesBefore;
    round.posts = rig.countingPoster.events;
    round.reported = rig.reports > 0;
    return round;
}

void expectPathTaken(const Case& c, const Round& round)
{
    EXPECT_EQ(round.posts, c.posts) << "events posted by the last round";
    EXPECT_EQ(round.reported, c.reports) << "callbacks called by the last round";
    EXPECT_EQ(round.logLines, c.logLines) << "lines logged by the last round";
}

TEST(EngineAllocationTest, EventPathsAllocateNothingOnceWarm)
{
    ASSERT_TRUE(countersSeeTheirCalls()) << "the counters are not counting";
    // The first rounds may fill caches; the first event itself is checked below.
    constexpr int kWarmUpRounds = 3;
    constexpr int kCountedRounds = 50;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.settings());
        for (int round = 0; round < kWarmUpRounds; ++round) {
            c.prepare(rig);
            c.handle(rig);
        }
        std::uint64_t allocations = 0;
        std::uint64_t kernelRandomCalls = 0;
        Round last;
        for (int round = 0; round < kCountedRounds; ++round) {
            last = playRound(rig, c);
            allocations += last.allocations;
            kernelRandomCalls += last.kernelRandomCalls;
        }
        EXPECT_EQ(allocations, 0u) << "heap allocations in " << kCountedRounds << " rounds";
        EXPECT_EQ(kernelRandomCalls, 0u) << "getrandom calls in " << kCountedRounds << " rounds";
        expectPathTaken(c, last);
    }
}

// The case's first round in this process, straight after `start()`; never returns. The exit code
// is 0 when the round allocated nothing, asked the kernel for no randomness and took its path;
// otherwise stderr says what went wrong.
[[noreturn]] void exitWithFirstRound(const Case& c)
{
    if (gRigsBuilt != 0) {
        std::fprintf(stderr, "%s: not a process of its own, %d engines ran before\n", c.name, gRigsBuilt);
        std::_Exit(EXIT_FAILURE);
    }
    Round round;
    {
        Rig rig(c.settings());
        round = playRound(rig, c);
    }
    // This process's expectations go unseen: the exit code and stderr say everything.
    std::fprintf(stderr,
        "%s: %llu heap allocations, %llu getrandom calls, %zu posts (%zu expected), %s, %d log lines (%d expected)\n",
        c.name, static_cast<unsigned long long>(round.allocations),
        static_cast<unsigned long long>(round.kernelRandomCalls), round.posts, c.posts,
        round.reported == c.reports ? "reported as expected" : "reports not as expected", round.logLines, c.logLines);
    const bool clean = round.allocations == 0 && round.kernelRandomCalls == 0 && round.posts == c.posts
        && round.reported == c.reports && round.logLines == c.logLines;
    std::_Exit(clean ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Each case in a process of its own: a table built on the first use of a path would be built
// already in a process that ran other cases first, and in the warm rounds above. "threadsafe" runs
// each case's process from the start (fork and exec) rather than as a copy of this one.
TEST(EngineAllocationTest, FirstEventOfEveryPathAllocatesNothing)
{
    ASSERT_TRUE(countersSeeTheirCalls()) << "the counters are not counting";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(exitWithFirstRound(c), testing::ExitedWithCode(EXIT_SUCCESS), "");
    }
}

} // namespace
} // namespace tarn::input

/*
 * Drives MacroPlaybackService with a fake clock and executor, so that each step's time reads as
 * exact milliseconds, and with real threads for cancellation. TimelinePoster turns each posted key
 * event or text run into a timestamped line, and the tests compare those lines and the service's
 * macro log lines with expected lists. The expected times follow the pauses these tests show: 14
 * ms after a keystroke, 12 ms after a text step, 8 ms between runs of one text, a delay's own
 * length, and nothing after the last step. A run has ended only when isPlaying turns false, which
 * the tests check one millisecond on either side.
 */
#include "TarnInputCore/Engine/Macros/MacroPlaybackService.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Platform/Fake/Core/FakeEngineExecutor.h"
#include "Platform/Fake/Core/FakeEventPoster.h"
#include "Platform/Fake/Foundation/FakeClock.h"
#include "Platform/Fake/Foundation/RecordingLogSink.h"
#include "TarnInputCore/Engine/Executor/ThreadEngineExecutor.h"
#include "TarnInputCore/Model/Macros/MacroPresetLibrary.h"

namespace tarn::input {
namespace {

using namespace std::chrono_literals;

// Writes each post as "<ms since start> down|up <key>[ <flags>]" or "<ms> text <run>", and counts
// posts that lack the synthetic marker.
class TimelinePoster final : public EventPoster {
public:
    // Takes the start time at construction, so each timestamp counts from when the poster was
    // built; in the fixture that is before any macro plays.
    explicit TimelinePoster(const Clock& clock)
        : m_clock(clock)
        , m_start(clock.now())
    {
    }

    // Runs on the executor's thread while the test thread reads, hence the lock. Flags are shown
    // in hex only when nonzero, so a key with no modifier reads as "0 down 1".
    void post(const TapEvent& event) override
    {
        std::lock_guard lock(m_mutex);
        const bool isDown = event.type == TapEventType::keyDown;
        m_lines.push_back(fmt::format("{} {} {}{}", elapsedMs(), isDown ? "down" : "up", event.keyCode,
            event.flags != 0 ? fmt::format(" {:#x}", event.flags) : ""));
        // Each post should carry the tag the service was given; any other value is counted here,
        // and the tests expect zero.
        m_unmarked += event.sourceUserData == kSyntheticMagicTag ? 0 : 1;
        m_events.push_back(event);
    }

    // A text run has no key code and becomes one line holding the run as typed.
    void postText(std::string_view utf8, std::int64_t sourceUserData) override
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(fmt::format("{} text {}", elapsedMs(), utf8));
        m_unmarked += sourceUserData == kSyntheticMagicTag ? 0 : 1;
        m_texts.emplace_back(utf8);
    }

    // Lets a test put a separator between rounds.
    void note(std::string line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }

    // Returns a copy taken under the lock, so the caller can inspect it while posting goes on.
    std::vector<std::string> lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> texts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }
    std::vector<TapEvent> events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    int unmarked() const
    {
        std::lock_guard lock(m_mutex);
        return m_unmarked;
    }

private:
    // Truncated to whole milliseconds; with the fake clock the times are exact.
    long long elapsedMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.now() - m_start).count();
    }

    // Held by reference, so the clock must outlive the poster; the fixture's member order ensures
    // this.
    const Clock& m_clock;
    const MonotonicTime m_start;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_texts;
    std::vector<TapEvent> m_events;
    int m_unmarked = 0;
};

InputMacro makeMacro(std::string name, std::vector<MacroStep> steps, bool isEnabled = true)
{
    InputMacro macro;
    macro.name = std::move(name);
    macro.steps = std::move(steps);
    macro.isEnabled = isEnabled;
    return macro;
}

// Polls every 200 µs of real time and returns false after the limit (10 s by default), so a stuck
// thread fails the test instead of hanging it.
template <typename Predicate> bool eventually(Predicate predicate, std::chrono::milliseconds limit = 10s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(200us);
    }
    return true;
}

class MacroPlaybackServiceTest : public ::testing::Test {
protected:
    std::vector<RecordedLogLine> macroLines() const
    {
        auto lines = log.lines();
        // Keeps only the service's lines in the macro category, dropping whatever other categories
        // write.
        std::erase_if(lines, [](const RecordedLogLine& line) { return line.category != "macro"; });
        return lines;
    }

    // Members are built in declaration order: the clock before the executor and poster that take
    // it, and the service last, after everything it is given. Destruction runs in reverse, so the
    // service goes first.
    FakeClock clock;
    FakeEngineExecutor executor {clock};
    RecordingLogSink log;
    TimelinePoster poster {clock};
    MacroPlaybackService service {kSyntheticMagicTag, log, poster, executor};
};

TEST_F(MacroPlaybackServiceTest, RefusalsAreLoggedAndPostNothing)
{
    const auto longMacro = makeMacro("Long", {MacroStep::keystroke(8, {"cmd"}, "⌘C"), MacroStep::delay(1'000)});
    const auto other = makeMacro("Other", {MacroStep::keystroke(9, {}, "V")});
    const auto invalid = makeMacro(" ", {}); // blank name and no steps: two issues

    // Disabled wins over invalid.
    EXPECT_FALSE(service.play(makeMacro(" ", {}, false), "button-3"));
    EXPECT_FALSE(service.play(invalid, "ui-test"));
    ASSERT_TRUE(service.play(longMacro, "button-2"));
    // Invalid is refused as invalid also while another plays; a valid one is refused as busy.
    EXPECT_FALSE(service.play(invalid, "ui-test"));
    EXPECT_FALSE(service.play(other, "button-4"));
    // Long runs until 0 + 14 + 1000 = 1014 ms, so at 1013 ms it still plays and at 1014 ms it has
    // ended.
    executor.advance(1'013ms);
    EXPECT_TRUE(service.isPlaying());
    executor.advance(1ms);
    EXPECT_FALSE(service.isPlaying());
    // Dropped, not queued: nothing of "Other" played.
    EXPECT_EQ(poster.lines(), (std::vector<std::string> {"0 down 8 0x100000", "0 up 8 0x100000"}));
    // Once Long has ended, the same macro that was refused as busy is accepted.
    EXPECT_TRUE(service.play(other, "button-4"));

    using enum TarnLogLevel;
    // Each start line's estimate here is about 20 ms per keystroke plus each delay: Long is 20 +
    // 1000 = 1020 and Other is 20.
    EXPECT_EQ(macroLines(),
        (std::vector<RecordedLogLine> {
            {debug, "macro", "Ignored disabled macro ' ' (source: button-3)"},
            {warn, "macro", "Blocked invalid macro ' ' with 2 validation issue(s)"},
            {info, "macro", "Starting macro 'Long' (2 steps, ~1020 ms, source: button-2)"},
            {warn, "macro", "Blocked invalid macro ' ' with 2 validation issue(s)"},
            {warn, "macro", "Skipped macro 'Other' (source: button-4): playback already in progress"},
            {info, "macro", "Completed macro 'Long' (source: button-2)"},
            {info, "macro", "Starting macro 'Other' (1 steps, ~20 ms, source: button-4)"},
        }));
}

TEST_F(MacroPlaybackServiceTest, PlaysThePresetWithItsPausesAndCallbacks)
{
    std::vector<std::string> started;
    std::vector<std::string> completed;
    service.setOnMacroStarted([&](const InputMacro& macro) { started.push_back(macro.name); });
    service.setOnMacroCompleted([&](const InputMacro& macro) { completed.push_back(macro.name); });
    const auto preset = MacroPresetLibrary::copyNewTabPaste();

    // The started callback has already run when play returns, while the steps wait for the
    // executor.
    ASSERT_TRUE(service.play(preset, "ui-test"));
    EXPECT_EQ(started, std::vector<std::string> {preset.name});
    EXPECT_TRUE(poster.lines().empty()); // nothing is posted on the caller's thread
    // Keystroke, 14 ms, delay 70, keystroke, 14 ms, delay 110, last keystroke without a pause.
    executor.advance(207ms);
    EXPECT_TRUE(service.isPlaying());
    EXPECT_TRUE(completed.empty());
    executor.advance(1ms);
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(completed, std::vector<std::string> {preset.name});
    EXPECT_EQ(poster.lines(),
        (std::vector<std::string> {"0 down 8 0x100000", "0 up 8 0x100000", "84 down 17 0x100000", "84 up 17 0x100000",
            "208 down 9 0x100000", "208 up 9 0x100000"}));
    EXPECT_EQ(poster.unmarked(), 0);
    // The estimate for the preset is 3 × 20 + 70 + 110 = 240 ms.
    EXPECT_EQ(macroLines(),
        (std::vector<RecordedLogLine> {
            {TarnLogLevel::info, "macro",
                "Starting macro 'Kopyala → Yeni Sekme → Yapıştır' (5 steps, ~240 ms, source: ui-test)"},
            {TarnLogLevel::info, "macro", "Completed macro 'Kopyala → Yeni Sekme → Yapıştır' (source: ui-test)"},
        }));
}

TEST_F(MacroPlaybackServiceTest, ALongNameIsCutAtACharacterInItsLogLines)
{
    // 95 ASCII bytes and then two-byte letters: the cut at 96 bytes would split the first of them.
    InputMacro macro = MacroPresetLibrary::copyNewTabPaste();
    macro.name = std::string(95, 'a');
    for (int index = 0; index < 1000; ++index) {
        macro.name.append("ğ");
    }
    // The cut falls back to 95 bytes, the last whole character before byte 96, and then adds an
    // ellipsis.
    const auto shown = std::string(95, 'a') + "…";

    ASSERT_TRUE(service.play(macro, "button-3"));
    executor.advance(1s);
    EXPECT_EQ(macroLines(),
        (std::vector<RecordedLogLine> {
            {TarnLogLevel::info, "macro", "Starting macro '" + shown + "' (5 steps, ~240 ms, source: button-3)"},
            {TarnLogLevel::info, "macro", "Completed macro '" + shown + "' (source: button-3)"},
        }));

    // A name that fits is kept whole, its last character included.
    macro.name = std::string(94, 'a') + "ğ";
    ASSERT_TRUE(service.play(macro, "button-3"));
    executor.advance(1s);
    // Index 2 is the second run's start line, after the first run's start and completion lines; 94
    // + 2 bytes is exactly 96, so the name is kept whole.
    EXPECT_EQ(macroLines().at(2).message, "Starting macro '" + macro.name + "' (5 steps, ~240 ms, source: button-3)");
}

TEST_F(MacroPlaybackServiceTest, KeystrokeTextAndRunSpacing)
{
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    const std::string sixteen = "0123456789abcdef";
    ASSERT_TRUE(service.play(makeMacro("Spacing",
                                 {
                                     MacroStep::keystroke(0, {"shift", "cmd"}, "⇧⌘A"),
                                     MacroStep::keystroke(11, {"hyper"}, "B"),
                                     MacroStep::typeText(forty),
                                     MacroStep::typeText(sixteen),
                                     MacroStep::keystroke(8, {"ctrl", "alt"}, "⌃⌥C"),
                                     MacroStep::delay(0),
                                     MacroStep::typeText("hi"),
                                 }),
        "ui-test"));
    // The posts fall at 0, 14, 28, 36, 44, 56, 68 and 82. The forty characters split into runs of
    // 16, 16 and 8, and the last step posts at 82 with no pause after it, so the run ends at 82.
    executor.advance(81ms);
    EXPECT_TRUE(service.isPlaying());
    executor.advance(1ms);
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(poster.lines(),
        (std::vector<std::string> {
            "0 down 0 0x120000", "0 up 0 0x120000", // 14 ms after a keystroke
            "14 down 11", "14 up 11", // an unknown modifier word adds no flag
            "28 text abcdefghijklmnop", "36 text qrstuvwxyz012345", "44 text 6789ABCD", // 8 ms between runs
            "56 text 0123456789abcdef", // 12 ms after a text; 16 units are one run
            "68 down 8 0xc0000", "68 up 8 0xc0000",
            "82 text hi", // a delay of 0 adds nothing; no pause after the last step
        }));
    EXPECT_EQ(poster.unmarked(), 0);
}

TEST_F(MacroPlaybackServiceTest, ATrailingDelayKeepsTheMacroPlaying)
{
    ASSERT_TRUE(service.play(makeMacro("Tail", {MacroStep::keystroke(8, {}, "C"), MacroStep::delay(500)}), "ui-test"));
    // Key at 0, then 14 + 500 = 514 ms: the run counts as playing, and is not logged as completed,
    // until its final delay has passed.
    executor.advance(513ms);
    EXPECT_TRUE(service.isPlaying());
    EXPECT_EQ(log.count("Completed macro 'Tail' (source: ui-test)"), 0u);
    executor.advance(1ms);
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(log.count("Completed macro 'Tail' (source: ui-test)"), 1u);
}

TEST_F(MacroPlaybackServiceTest, TextRunsNeverSplitACharacter)
{
    struct Case {
        std::string text;
        std::vector<std::string> runs;
    };
    const std::string accents = "\u0301\u0301\u0301\u0301\u0301";
    // A run holds at most 16 UTF-16 units. One "a" and three flags of four units each make 13, and
    // a fourth flag would make 17. An "e" with twenty accents is one character of 21 units, so it
    // is cut after 16.
    const std::vector<Case> cases {
        // A surrogate pair at units 15 and 16 goes whole into the next run.
        {std::string(15, 'a') + "😀b", {std::string(15, 'a'), "😀b"}},
        // A flag is two code points; cutting between them would type two letters instead.
        {"a🇹🇷🇹🇷🇹🇷🇹🇷", {"a🇹🇷🇹🇷🇹🇷", "🇹🇷"}},
        // One character longer than a run is cut between code points.
        {"e" + accents + accents + accents + accents, {"e" + accents + accents + accents, accents}},
        {"x" + std::string(15, 'y') + "😀😀😀😀😀😀😀😀z", {"x" + std::string(15, 'y'), "😀😀😀😀😀😀😀😀", "z"}},
        // Broken UTF-8 is typed with replacement characters, never as broken bytes.
        {"ab\xff", {"ab\uFFFD"}},
    };
    // Each case gets a fresh recorder and service on the shared executor, so no run from an
    // earlier case can show up in a later one; one second of fake time covers any case.
    for (const auto& testCase : cases) {
        FakeEventPoster recorder;
        MacroPlaybackService playback(kSyntheticMagicTag, log, recorder, executor);
        ASSERT_TRUE(playback.play(makeMacro("Text", {MacroStep::typeText(testCase.text)}), "ui-test"));
        executor.advance(1s);
        std::vector<std::string> runs;
        for (const auto& posted : recorder.texts()) {
            runs.push_back(posted.text);
            EXPECT_EQ(posted.sourceUserData, kSyntheticMagicTag);
        }
        EXPECT_EQ(runs, testCase.runs) << testCase.text;
        // typeText posts only text, never key events.
        EXPECT_TRUE(recorder.posted().empty());
    }
}

TEST_F(MacroPlaybackServiceTest, CancelEndsALongDelayAndANewRunKeepsItsOwnState)
{
    std::atomic<int> completions {0};
    service.setOnMacroCompleted([&](const InputMacro&) { ++completions; });
    const auto slow = makeMacro(
        "Slow", {MacroStep::keystroke(1, {}, "S"), MacroStep::delay(10'000), MacroStep::keystroke(2, {}, "D")});
    ASSERT_TRUE(service.play(slow, "button-4"));
    // Slow has posted its first key and sits in its 10 s delay; the cancel must also drop the
    // armed timer, which armedCount checks.
    executor.advance(5s);
    service.cancel();
    EXPECT_FALSE(service.isPlaying());
    EXPECT_EQ(executor.armedCount(), 0u);

    // Accepted at once; the cancelled run never comes back to end it or to post its last key.
    const auto next = makeMacro("Next", {MacroStep::keystroke(3, {}, "N"), MacroStep::delay(100)});
    // Next starts at 5000 ms: key 3 posts at 5000 and the run ends at 5000 + 14 + 100 = 5114. The
    // 20 s advance would also have fired Slow's remaining delay had the cancel left it armed.
    ASSERT_TRUE(service.play(next, "ui-test"));
    executor.advance(99ms);
    EXPECT_TRUE(service.isPlaying());
    executor.advance(20s);
    EXPECT_FALSE(service.isPlaying());
    service.cancel(); // nothing plays: no line
    EXPECT_EQ(poster.lines(), (std::vector<std::string> {"0 down 1", "0 up 1", "5000 down 3", "5000 up 3"}));
    // Only Next completes; the cancelled run never calls the completion callback.
    EXPECT_EQ(completions.load(), 1);
    EXPECT_EQ(macroLines(),
        (std::vector<RecordedLogLine> {
            {TarnLogLevel::info, "macro", "Starting macro 'Slow' (3 steps, ~10040 ms, source: button-4)"},
            {TarnLogLevel::info, "macro", "Cancelled macro 'Slow' (source: button-4)"},
            {TarnLogLevel::info, "macro", "Starting macro 'Next' (2 steps, ~120 ms, source: ui-test)"},
            {TarnLogLevel::info, "macro", "Completed macro 'Next' (source: ui-test)"},
        }));
}

TEST_F(MacroPlaybackServiceTest, CancelFromTheStartedCallbackPlaysNothing)
{
    // The started callback runs inside play, so this cancel lands before any step has posted; play
    // still reports the macro as accepted.
    service.setOnMacroStarted([&](const InputMacro&) { service.cancel(); });
    EXPECT_TRUE(service.play(makeMacro("Gone", {MacroStep::keystroke(1, {}, "S")}), "ui-test"));
    executor.advance(1s);
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(poster.lines().empty());
    EXPECT_EQ(log.count("Cancelled macro 'Gone' (source: ui-test)"), 1u);
    EXPECT_EQ(log.count("Completed macro 'Gone' (source: ui-test)"), 0u);
}

// On real threads: cancel must return at once even in the middle of a long pause.
TEST(MacroPlaybackServiceThreads, CancelDuringATenSecondDelayReturnsAtOnce)
{
    // A real executor thread and the system clock, so time is measured here, not advanced.
    ThreadEngineExecutor executor;
    RecordingLogSink log;
    TimelinePoster poster(SystemClock::shared());
    std::atomic<int> completions {0};
    MacroPlaybackService service(kSyntheticMagicTag, log, poster, executor);
    service.setOnMacroCompleted([&](const InputMacro&) { ++completions; });
    ASSERT_TRUE(service.play(
        makeMacro(
            "Wait", {MacroStep::keystroke(1, {}, "W"), MacroStep::delay(10'000), MacroStep::keystroke(2, {}, "X")}),
        "button-3"));
    // Waits for the first key's press and release; after them the run is in its 10 s delay.
    ASSERT_TRUE(eventually([&] { return poster.events().size() == 2; }));

    const auto before = std::chrono::steady_clock::now();
    service.cancel();
    // 100 ms is far below the 10 s pause, so cancel must not wait for the delay to run out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 100ms);
    EXPECT_FALSE(service.isPlaying());
    // Gives a run that kept going a chance to post or complete before the counts are checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(poster.events().size(), 2u);
    EXPECT_EQ(completions.load(), 0);
    EXPECT_EQ(log.count("Cancelled macro 'Wait' (source: button-3)"), 1u);
    EXPECT_EQ(log.count("Completed macro 'Wait' (source: button-3)"), 0u);
}

// Cancel and play again, many times, with the cancel landing anywhere in the first macro (also
// while it posts or completes): the two never interleave, no key is left down, the old run never
// ends the new one, and each run ends exactly once.
TEST(MacroPlaybackServiceThreads, NoOverlapAfterCancelAndPlay)
{
    ThreadEngineExecutor executor;
    RecordingLogSink log;
    TimelinePoster poster(SystemClock::shared());
    MacroPlaybackService service(kSyntheticMagicTag, log, poster, executor);
    // Three shapes of A, so that the cancel can land on a single keystroke, between two
    // keystrokes, or inside a text split into runs.
    const std::vector<InputMacro> firsts {
        makeMacro("A", {MacroStep::keystroke(1, {}, "A")}),
        makeMacro("A", {MacroStep::keystroke(1, {}, "A"), MacroStep::delay(0), MacroStep::keystroke(1, {}, "A")}),
        makeMacro("A", {MacroStep::typeText(std::string(40, 'a')), MacroStep::keystroke(1, {}, "A")}),
    };
    const auto second = makeMacro("B", {MacroStep::keystroke(2, {}, "B"), MacroStep::delay(10'000)});
    constexpr int kRounds = 150;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(service.play(firsts[round % firsts.size()], "button-3"));
        // A spin of 0 to 900 µs, varied by round, moves the cancel to different points of A.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds((round % 7) * 150);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        service.cancel();
        // play must accept B straight after cancel returns, whatever A's thread is doing.
        ASSERT_TRUE(service.play(second, "ui-test")) << round;
        // Waits for this round's release of key 2; the total grows by one per round, since each B
        // posts one press and one release.
        ASSERT_TRUE(eventually([&] {
            const auto events = poster.events();
            return std::count_if(events.begin(), events.end(), [](const TapEvent& event) {
                return event.keyCode == 2 && event.type == TapEventType::keyUp;
            }) == round + 1;
        })) << round;
        // B is now in its 10 s delay, so it still plays and this cancel ends it; the separator
        // marks the end of the round.
        EXPECT_TRUE(service.isPlaying()) << round;
        service.cancel();
        poster.note("|");
    }

    // Per round: any "A" output, then B's press and release, then nothing.
    std::vector<std::string> round;
    int rounds = 0;
    for (const auto& line : poster.lines()) {
        if (line != "|") {
            // Drops the timestamp, keeping text such as "down 2" or "text aaaa".
            round.push_back(line.substr(line.find(' ') + 1));
            continue;
        }
        ++rounds;
        ASSERT_GE(round.size(), 2u);
        EXPECT_EQ(round[round.size() - 2], "down 2");
        EXPECT_EQ(round.back(), "up 2");
        // Every earlier line must be A's, either its key 1 or its text of a's, which are the only
        // lines holding a 1 or an a. Each press of 1 must be followed at once by its release, so
        // no key is left down.
        for (std::size_t index = 0; index + 2 < round.size(); ++index) {
            EXPECT_NE(round[index].find_first_of("1a"), std::string::npos) << round[index];
            if (round[index] == "down 1") {
                EXPECT_EQ(round[index + 1], "up 1");
            }
        }
        round.clear();
    }
    EXPECT_EQ(rounds, kRounds);
    // Nothing was posted after the last separator, so no run kept going.
    EXPECT_TRUE(round.empty());
    EXPECT_EQ(poster.unmarked(), 0);

    std::size_t starts = 0;
    std::size_t ends = 0;
    for (const auto& line : log.lines()) {
        starts += line.message.starts_with("Starting macro") ? 1 : 0;
        ends += line.message.starts_with("Cancelled macro") || line.message.starts_with("Completed macro") ? 1 : 0;
    }
    // Each of the 300 runs logs one start and exactly one end, cancelled or completed, and every B
    // ends cancelled.
    EXPECT_EQ(starts, 2u * kRounds);
    EXPECT_EQ(ends, 2u * kRounds);
    EXPECT_EQ(log.count("Cancelled macro 'B' (source: ui-test)"), static_cast<std::size_t>(kRounds));
}

} // namespace
} // namespace tarn::input

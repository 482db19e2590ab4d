// Each line of the recent events carries the time it came: formatting that time once made a new
// ICU formatter, the language's calendar, patterns and number symbols made again: about a hundred
// allocations on the interface thread for every line. Once the language's formatter is made, a
// line costs little more than its own text.

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "TarnInput/ViewModel/Adapters/IcuTimeFormatter.h"
#include "tests/HeapAllocationCounter.h"

namespace tarn::input {
namespace {

TEST(TimeFormatterAllocationTest, ALinesTimeCostsOnlyItsOwnText)
{
    constexpr std::uint64_t kAllocationsPerLine = 20;
    const IcuTimeFormatter formatter("UTC");
    // 2026-12-10 15:04:05 UTC
    const auto time = WallTime(std::chrono::seconds(1'796'915'045));
    ASSERT_EQ(formatter.formatTime(time, TarnLanguage::en), "3:04:05\u202FPM");

    constexpr int kLines = 10;
    const auto before = threadHeapAllocationCount();
    for (int line = 1; line <= kLines; ++line) {
        (void)formatter.formatTime(time + std::chrono::seconds(line), TarnLanguage::en);
    }
    EXPECT_LE((threadHeapAllocationCount() - before) / kLines, kAllocationsPerLine);
    EXPECT_EQ(formatter.formatTime(time, TarnLanguage::tr), "15:04:05") << "a new language, a new formatter";
}

} // namespace
} // namespace tarn::input

/*
 * Checks DesktopWindowJson::parseList from the outside through table-driven cases. One table
 * covers which fields are read and when an entry or a whole text reads as nothing, another embeds
 * broken titles in the middle of a three-window list to show only that title changes, and the last
 * checks the count, size and depth limits. PrintTo lets gtest print windows readably in failure
 * messages.
 */
#include "Platform/Linux/Wayland/DesktopWindowJson.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "TarnKit/Foundation/Json/StrictJson.h"

namespace tarn::input {

// Failures show the windows, not their bytes.
void PrintTo(const DesktopWindow& window, std::ostream* out)
{
    *out << "{\"" << window.appID << "\", \"" << window.title << "\", " << window.pid << ", " << window.focused << "}";
}

namespace {

// Each case pairs a text with the exact windows expected, so every field a case does not set must
// come out empty, 0 or false.
TEST(DesktopWindowJson, ReadsWhatIsThereAndNothingElse)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<DesktopWindow> expected;
    };
    // In "fields of the wrong type" every field reads as absent, which leaves one default window,
    // {{}}. In the pid row, 2^64 - 1 and 2^31 are beyond a 32-bit signed integer, -5 and 0 are not
    // positive and 1.5 is no integer, so only 4194304 is kept.
    const Case cases[] = {
        {"a full entry", R"([{"appId": "org.gnome.Nautilus.desktop", "title": "Home", "pid": 42, "focused": true}])",
            {{"org.gnome.Nautilus.desktop", "Home", 42, true}}},
        {"missing fields", R"([{"appId": "foot"}, {}])", {{"foot", "", 0, false}, {"", "", 0, false}}},
        {"fields of the wrong type", R"([{"appId": 7, "title": null, "pid": "42", "focused": 1}])", {{}}},
        {"entries that are no objects", R"([1, "two", [3], {"appId": "foot"}])", {{"foot", "", 0, false}}},
        {"unknown fields", R"([{"appId": "foot", "workspace": 2}])", {{"foot", "", 0, false}}},
        {"an object, not a list", R"({"appId": "foot"})", {}},
        {"cut short", R"([{"appId": "foot")", {}},
        {"empty", "", {}},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']'), {}},
        // A pid once came through nlohmann's unsigned reading and wrapped to -1.
        {"pids no process can have",
            R"([{"pid": 18446744073709551615}, {"pid": 2147483648}, {"pid": -5}, {"pid": 0}, {"pid": 1.5},)"
            R"( {"pid": 4194304}])",
            {{}, {}, {}, {}, {}, {"", "", 4194304, false}}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DesktopWindowJson::parseList(test.text), test.expected) << test.what;
    }
}

// One window whose title was not UTF-8 once emptied the whole list, and with it the frontmost
// application.
TEST(DesktopWindowJson, ABrokenTitleIsRepairedAndTheListStands)
{
    const struct {
        const char* what;
        std::string title; // as written between the quotes
        std::string read;
    } cases[] = {
        {"a byte that is no UTF-8", "Report \xff.txt", "Report \uFFFD.txt"},
        {"a sequence cut short", "Caf\xc3", "Caf\uFFFD"},
        {"an overlong encoding", "\xc0\xaf/etc", "\uFFFD\uFFFD/etc"},
        {"an encoded surrogate", "a\xed\xa0\x80-z", "a\uFFFD\uFFFD\uFFFD-z"},
        {"half a surrogate pair", R"(x\ud83dy)", "x\uFFFDy"},
        {"the other half alone", R"(\ude00 end)", "\uFFFD end"},
        {"two first halves", R"(\ud83d\ud83d\ude00)", "\uFFFD😀"},
        {"half a pair at the end", R"(tail\uD83D)", "tail\uFFFD"},
        {"a whole pair", R"(\ud83d\ude00 ok)", "😀 ok"},
        {"other escapes", R"(q\"\\ud83d\n\u00e9)", "q\"\\ud83d\né"},
    };
    for (const auto& test : cases) {
        // The broken title sits in the middle window so the test shows both neighbours and that
        // window's other fields survive the repair.
        const std::string text = R"([{"appId": "foot", "title": "One"}, {"appId": "gedit", "title": ")" + test.title
            + R"(", "pid": 7, "focused": true}, {"appId": "firefox", "title": "Three"}])";
        EXPECT_EQ(DesktopWindowJson::parseList(text),
            (std::vector<DesktopWindow> {
                {"foot", "One", 0, false}, {"gedit", test.read, 7, true}, {"firefox", "Three", 0, false}}))
            << test.what;
    }
}

// Checks each limit just over its bound.
TEST(DesktopWindowJson, BoundsWhatItReads)
{
    std::string many = "[";
    for (std::size_t i = 0; i < DesktopWindowJson::kMaximumWindows + 10; ++i) {
        many += R"({"appId": "a"},)";
    }
    // The last comma of the loop becomes the closing bracket, giving 1034 entries of which only
    // the first kMaximumWindows count.
    many.back() = ']';
    EXPECT_EQ(DesktopWindowJson::parseList(many).size(), DesktopWindowJson::kMaximumWindows);

    // The title alone is kMaximumBytes long, so with the JSON around it the text is over the limit
    // and is not parsed at all.
    const std::string huge = R"([{"appId": ")" + std::string(DesktopWindowJson::kMaximumBytes, 'a') + R"("}])";
    EXPECT_TRUE(DesktopWindowJson::parseList(huge).empty());

    // The list once went to nlohmann directly: 4 MB of '[' built a tree of 150 MB. The kit's
    // reader measures the text first and refuses it whole, however well-formed the rest.
    const auto nested = [](std::size_t depth) {
        return R"([{"appId": "foot", "extra": )" + std::string(depth, '[') + std::string(depth, ']') + "}]";
    };
    // The outer array and object already nest two levels, and the test expects kMaxDepth - 2
    // brackets inside to read while one more refuses the whole list, not only that entry.
    EXPECT_EQ(DesktopWindowJson::parseList(nested(StrictJson::kMaxDepth - 2)).size(), 1u);
    EXPECT_TRUE(DesktopWindowJson::parseList(nested(StrictJson::kMaxDepth - 1)).empty());
    // Exactly kMaximumBytes passes parseList's own size check, which refuses only longer text, so
    // this refusal comes from the strict reader.
    EXPECT_TRUE(DesktopWindowJson::parseList(std::string(DesktopWindowJson::kMaximumBytes, '[')).empty());
}

} // namespace
} // namespace tarn::input

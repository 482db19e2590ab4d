#include "Platform/Linux/Wayland/DesktopWindowJson.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TarnKit/Foundation/Json/StrictJson.h"
#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn::input {

namespace {

constexpr std::size_t kEscapeLength = 6; // \uXXXX

// The UTF-16 unit of the escape "\uXXXX" at `at`, if there is one.
std::optional<std::uint16_t> utf16Escape(std::string_view text, std::size_t at)
{
    if (text.size() < at + kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') {
        return std::nullopt;
    }
    std::uint16_t unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(unit) : std::nullopt;
}

bool isHighSurrogate(std::uint16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// How many characters from the backslash at `at` make one escape, or 0 when it names half of a
// surrogate pair.
std::size_t escapeLength(std::string_view text, std::size_t at)
{
    const auto unit = utf16Escape(text, at);
    if (!unit) {
        return 2; // \n, \" and the like; a malformed one is the parser's to refuse
    }
    if (isLowSurrogate(*unit)) {
        return 0;
    }
    if (!isHighSurrogate(*unit)) {
        return kEscapeLength;
    }
    const auto low = utf16Escape(text, at + kEscapeLength);
    return low && isLowSurrogate(*low) ? 2 * kEscapeLength : 0;
}

// A window's title is whatever its application set, and one that is not UTF-8, or whose escapes
// name half of a surrogate pair (a JavaScript string may hold one, and JSON.stringify writes it
// so), would make the whole list unreadable. Such a title reads with U+FFFD in its place instead.
std::string repairedText(std::string_view raw)
{
    const std::string valid = UnicodeText::sanitizedUtf8(raw);
    const std::string_view text = valid;
    std::string repaired;
    repaired.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            inString = !inString;
        }
        if (!inString || character != '\\') {
            repaired += character;
            continue;
        }
        const std::size_t length = escapeLength(text, at);
        if (length == 0) {
            repaired += "\\uFFFD";
            at += kEscapeLength - 1;
        } else {
            repaired += text.substr(at, length);
            at += length - 1;
        }
    }
    return repaired;
}

std::string stringOr(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? std::string() : StrictJson::string(*found).value_or(std::string());
}

// A process id as the system has them: positive and within pid_t. Anything else, 2^64 - 1 that
// would wrap to -1 among them, is no process the desktop can mean.
std::int64_t pidOr0(const nlohmann::json& object)
{
    const auto found = object.find("pid");
    if (found == object.end()) {
        return 0;
    }
    const auto pid = StrictJson::integer<std::int32_t>(*found);
    return pid && *pid > 0 ? *pid : 0;
}

bool booleanOr(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && StrictJson::boolean(*found).value_or(false);
}

} // namespace

std::vector<DesktopWindow> DesktopWindowJson::parseList(std::string_view text)
{
    std::vector<DesktopWindow> windows;
    if (text.size() > kMaximumBytes) {
        return windows;
    }
    const auto list = StrictJson::parse(repairedText(text));
    if (!list || !list->is_array()) {
        return windows;
    }
    for (const auto& entry : *list) {
        if (windows.size() == kMaximumWindows) {
            break;
        }
        if (!entry.is_object()) {
            continue;
        }
        windows.push_back(
            {stringOr(entry, "appId"), stringOr(entry, "title"), pidOr0(entry), booleanOr(entry, "focused")});
    }
    return windows;
}

} // namespace tarn::input

/*
 * Formats a virtual-memory summary as labelled lines of text, one figure per line, each ending in
 * a line feed. `text` appends every line to one string through a back inserter, using the small
 * helpers for byte counts, percentages and name lists. Each pressure level and each pool, disk or
 * RAM disk name passes through `printable` first, so no such text can add a line or reach the
 * terminal unescaped.
 */
#include "tools/memorysummary/SummaryReport.h"

#include <cstdint>
#include <iterator>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "TarnKit/Foundation/Text/NumberText.h"
#include "TarnKit/Foundation/Text/TarnByteFormatter.h"
#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn {
namespace {

std::string bytes(std::int64_t count)
{
    return TarnByteFormatter::format(count);
}

// Rounds to a whole number before adding the sign, so 62.5 shows as whatever `roundedWhole` gives
// for it, followed by " %".
std::string percent(double value)
{
    return NumberText::roundedWhole(value) + " %";
}

std::string names(const std::vector<std::string>& list)
{
    // An empty list adds nothing, so the line ends straight after its byte figures and has no
    // empty parentheses.
    if (list.empty()) {
        return {};
    }
    std::vector<std::string> shown;
    for (const auto& name : list) {
        shown.push_back(SummaryReport::printable(name));
    }
    // Two names "A" and "B" give " (A, B)"; the leading space separates the list from the figures
    // before it.
    return fmt::format(" ({})", fmt::join(shown, ", "));
}

} // namespace

std::string SummaryReport::text(const TarnVirtualMemorySummary& s)
{
    std::string out;
    auto line = std::back_inserter(out);
    fmt::format_to(line, "Physical memory   {} used of {} ({})\n", bytes(s.physicalUsedBytes),
        bytes(s.physicalTotalBytes), percent(s.physicalUsedPercent()));
    fmt::format_to(line, "Compressed        {}\n", bytes(s.compressedBytes));
    fmt::format_to(line, "Swap              {} used of {} ({}), {}\n", bytes(s.swapUsedBytes), bytes(s.swapTotalBytes),
        percent(s.swapUsedPercent()), s.swapEncrypted ? "encrypted" : "not encrypted");
    fmt::format_to(line, "Swap files        {}\n", s.swapFileCount);
    fmt::format_to(line, "Pressure          {}\n", printable(s.pressureLevel));
    fmt::format_to(line, "TarnMemory        {}\n", s.isTarnMemoryRunning ? "running" : "not running");
    fmt::format_to(line, "Disk pools        {}: {} offered, {} on disk{}\n", s.activeDiskPoolCount,
        bytes(s.diskPoolVirtualBytes), bytes(s.diskPoolActualDiskBytes), names(s.diskPoolNames));
    fmt::format_to(line, "Sparse disks      {}: {} capacity, {} used{}\n", s.mountedSparseDiskCount,
        bytes(s.sparseDiskVirtualBytes), bytes(s.sparseDiskActualBytes), names(s.sparseDiskNames));
    fmt::format_to(
        line, "RAM disks         {}: {}{}\n", s.mountedRAMDiskCount, bytes(s.ramDiskTotalBytes), names(s.ramDiskNames));
    // PIDs are integers, so they are joined without escaping; with no PIDs the line ends after
    // "reclaimed".
    fmt::format_to(line, "Frozen apps       {}: {} reclaimed{}\n", s.frozenAppCount, bytes(s.reclaimedFromFrozenBytes),
        s.frozenPIDs.empty() ? std::string() : fmt::format(" (PIDs {})", fmt::join(s.frozenPIDs, ", ")));
    fmt::format_to(line, "Virtual space     {} ({})\n", s.virtualSpaceUsageText(), percent(s.virtualUsedPercent()));
    fmt::format_to(line, "Effective memory  {} used of {}\n", bytes(s.totalEffectiveUsedBytes()),
        bytes(s.totalEffectiveMemoryCapacityBytes()));
    fmt::format_to(line, "Token             {}\n", s.compactVirtualUsedToken());
    // The badge names no text of another program: only fixed words and byte counts.
    fmt::format_to(line, "Badge             {}\n", s.compactBadgeText().empty() ? "(none)" : s.compactBadgeText());
    return out;
}

std::string SummaryReport::printable(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t scalar : UnicodeText::toScalars(text)) {
        // The backslash is checked before anything else, so "C:\x1b" becomes "C:\\x1b" and cannot
        // be mistaken for an escape written below.
        if (scalar == U'\\') {
            result += "\\\\";
        } else if (!UnicodeText::isLayoutControl(scalar)) {
            result += UnicodeText::fromScalars(std::u32string_view(&scalar, 1));
        } else if (scalar < 0x80) {
            result += fmt::format("\\x{:02x}", static_cast<std::uint32_t>(scalar));
        } else {
            result += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(scalar));
        }
    }
    return result;
}

} // namespace tarn

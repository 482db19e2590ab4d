#pragma once

// Which built-in entries (profile templates, macro presets) the user has added already: one counts
// as added when a stored record's text equals its text once both are lower-cased. Each stored text
// is lower-cased once, and only one that could match, so thousands of records cost little on every
// change of the settings.

#include <algorithm>
#include <string>
#include <vector>

#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn::input {

// One mark per entry of `builtIn`, in its order.
template <typename Record>
std::vector<bool> addedMarks(
    const std::vector<Record>& builtIn, const std::vector<Record>& stored, std::string Record::*text)
{
    std::vector<std::string> wanted;
    std::size_t longest = 0;
    for (const auto& entry : builtIn) {
        wanted.push_back(UnicodeText::lowercased(entry.*text));
        longest = std::max(longest, wanted.back().size());
    }
    std::vector<bool> added(builtIn.size(), false);
    for (const auto& record : stored) {
        // Lower-casing changes the length of a text in UTF-8 by at most a factor of three.
        if ((record.*text).size() > 3 * longest) {
            continue;
        }
        const auto lowered = UnicodeText::lowercased(record.*text);
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            added[index] = added[index] || lowered == wanted[index];
        }
    }
    return added;
}

} // namespace tarn::input

#pragma once

// A macro's name as the engine's event and log lines carry it. Those lines are built on the input
// and executor threads in buffers made up front, and a name the user typed can be of any length:
// it is cut at a character boundary to fit, and the cut is marked with an ellipsis.

#include <cstddef>
#include <string_view>

namespace tarn::input {

struct MacroNameInLine {
    // Leaves room in a 256-byte line for the words around the name and a button's or source's label.
    static constexpr std::size_t kMaxBytes = 96;

    explicit constexpr MacroNameInLine(std::string_view name)
        : text(name)
    {
        if (name.size() <= kMaxBytes) {
            return;
        }
        std::size_t length = kMaxBytes;
        // Back to the first byte of a character: a UTF-8 continuation byte is 10xxxxxx.
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0U) == 0x80U) {
            --length;
        }
        text = name.substr(0, length);
        ellipsis = "…";
    }

    std::string_view text;
    std::string_view ellipsis;
};

} // namespace tarn::input

/*
 * Implements the key HUD's keystroke rule. tokenIsShortcut decides whether a keystroke makes a
 * token and whether it counts as a shortcut, appendLabel writes its symbols, and format runs the
 * first and then the second.
 */
#include "TarnInputCore/Engine/Macros/KeystrokeFormatter.h"

#include <algorithm>

namespace tarn::input {

bool KeystrokeFormatter::isSpecialNavigationKey(std::uint16_t keyCode)
{
    return std::ranges::find(kSpecialNavigationKeyCodes, keyCode) != kSpecialNavigationKeyCodes.end();
}

std::optional<bool> KeystrokeFormatter::tokenIsShortcut(
    std::uint16_t keyCode, Modifiers modifiers, bool shortcutsOnly, bool isSecureFieldActive)
{
    if (isSecureFieldActive) {
        return std::nullopt;
    }
    // A modifier other than Shift, or a key from the navigation list, makes a shortcut: Shift+A is
    // not one, Escape alone is.
    const bool isShortcut = modifiers.hasNonShiftModifier() || isSpecialNavigationKey(keyCode);
    // With shortcutsOnly, plain keys make no token; a key without a symbol never makes one.
    if ((shortcutsOnly && !isShortcut) || !symbolForKeyCode(keyCode)) {
        return std::nullopt;
    }
    return isShortcut;
}

void KeystrokeFormatter::appendLabel(std::string& label, std::uint16_t keyCode, Modifiers modifiers)
{
    const auto symbol = symbolForKeyCode(keyCode);
    if (!symbol) {
        return;
    }
    // Modifier symbols go before the key's symbol; for a key without a symbol nothing is appended,
    // not even the modifiers.
    KeySymbols::appendModifierSymbols(label, modifiers);
    label += *symbol;
}

std::optional<KeystrokeFormatter::FormattedKeystroke> KeystrokeFormatter::format(
    std::uint16_t keyCode, Modifiers modifiers, bool shortcutsOnly, bool isSecureFieldActive)
{
    const auto isShortcut = tokenIsShortcut(keyCode, modifiers, shortcutsOnly, isSecureFieldActive);
    if (!isShortcut) {
        return std::nullopt;
    }
    FormattedKeystroke formatted {{}, *isShortcut};
    appendLabel(formatted.label, keyCode, modifiers);
    return formatted;
}

} // namespace tarn::input

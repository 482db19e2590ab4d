/*
 * Builds the key picker's list once and works out the label each row shows: a Linux key name comes
 * first, then the arrows' and space bar's word in the interface language, and otherwise the stored
 * label as it is.
 */
#include "TarnInputCore/Model/Keys/KeyCodeOption.h"

#include "TarnInputCore/Model/Keys/PostedKeys.h"

namespace tarn::input {

const std::vector<KeyCodeOption>& commonKeyOptions()
{
    static const std::vector<KeyCodeOption> options {
        {0, "A"},
        {8, "C"},
        {3, "F"},
        {40, "K"},
        {37, "L"},
        {45, "N"},
        {35, "P"},
        {15, "R"},
        {1, "S"},
        {17, "T"},
        {9, "V"},
        {13, "W"},
        {7, "X"},
        {6, "Z"},
        {20, "3"},
        {21, "4"},
        {23, "5"},
        {49, "Space"},
        {36, "Return (↩)"},
        {48, "Tab (⇥)"},
        {53, "Escape (⎋)"},
        {51, "Delete (⌫)"},
        {123, "Left (←)"},
        {124, "Right (→)"},
        {126, "Up (↑)"},
        {125, "Down (↓)"},
        {33, "["},
        {30, "]"},
    };
    return options;
}

std::string KeyCodeOption::shownLabel(bool turkish) const
{
    // The Linux name replaces the whole label, glyph included: key 36, "Return (↩)", shows as
    // "Enter".
    if (const auto name = linuxKeyName(keyCode)) {
        return std::string(*name);
    }
    const auto word = languageKeyName(keyCode, turkish);
    if (!word) {
        return label;
    }
    // The arrows keep the glyph their label shows after the word.
    const auto glyph = label.find(" (");
    // Key 123 in Turkish gives "Sol" plus " (←)", so "Sol (←)". The space bar's label "Space" has
    // no " (", so it becomes just "Boşluk".
    return std::string(*word) + (glyph == std::string::npos ? std::string() : label.substr(glyph));
}

} // namespace tarn::input

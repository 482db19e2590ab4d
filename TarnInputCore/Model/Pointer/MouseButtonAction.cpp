#include "TarnInputCore/Model/Pointer/MouseButtonAction.h"

#include "TarnInputCore/Model/Keys/ActionShortcut.h"
#include "TarnInputCore/Model/Keys/EventFlag.h"
#include "TarnKit/Foundation/Basics/EnumTable.h"

namespace tarn::input {

namespace {

// One row per action: its stored name, what it is called and the shortcut it posts. Actions the
// other desktop names after its own features (its overview, its spaces) carry the names Linux
// desktops give the same thing, and each label ends with the keys `postedKeysForShortcut` really
// presses for the action's shortcut. The labels are constants because the engine names actions in
// its event lines on the input thread, where building them on first use would allocate.
struct ActionRow {
    MouseButtonAction value;
    std::string_view raw;
    std::string_view en;
    std::string_view tr;
    std::optional<ActionShortcut> shortcut;
};

using enum MouseButtonAction;
constexpr auto kCommand = EventFlag::command;
constexpr auto kControl = EventFlag::control;
constexpr EnumTable kActions {std::to_array<ActionRow>({
    {passthrough, "passthrough", "System Default", "Sistem Varsayılanı", std::nullopt},
    {browserBack, "browserBack", "Navigate Back (Alt+Left)", "Geri Git (Alt+Sol)", ActionShortcut {33, kCommand}}, // [
    {browserForward, "browserForward", "Navigate Forward (Alt+Right)", "İleri Git (Alt+Sağ)",
        ActionShortcut {30, kCommand}}, // ]
    {missionControl, "missionControl", "Activities Overview (Super)", "Etkinlikler Genel Görünümü (Super)",
        ActionShortcut {126, kControl}}, // up arrow
    {appExpose, "appExpose", "Show Applications (Super+A)", "Uygulamaları Göster (Super+A)",
        ActionShortcut {125, kControl}}, // down arrow
    {closeTab, "closeTab", "Close Tab (Ctrl+W)", "Sekmeyi Kapat (Ctrl+W)", ActionShortcut {13, kCommand}}, // W
    {newTab, "newTab", "New Tab (Ctrl+T)", "Yeni Sekme (Ctrl+T)", ActionShortcut {17, kCommand}}, // T
    {switchSpaceLeft, "switchSpaceLeft", "Previous Workspace (Ctrl+Alt+Left)", "Önceki Çalışma Alanı (Ctrl+Alt+Sol)",
        ActionShortcut {123, kControl}}, // left arrow
    {switchSpaceRight, "switchSpaceRight", "Next Workspace (Ctrl+Alt+Right)", "Sonraki Çalışma Alanı (Ctrl+Alt+Sağ)",
        ActionShortcut {124, kControl}}, // right arrow
    {zoomIn, "zoomIn", "Zoom In (Ctrl+=)", "Yakınlaştır (Ctrl+=)", ActionShortcut {24, kCommand}}, // =
    {zoomOut, "zoomOut", "Zoom Out (Ctrl+-)", "Uzaklaştır (Ctrl+-)", ActionShortcut {27, kCommand}}, // -
    {copy, "copy", "Copy (Ctrl+C)", "Kopyala (Ctrl+C)", ActionShortcut {8, kCommand}}, // C
    {paste, "paste", "Paste (Ctrl+V)", "Yapıştır (Ctrl+V)", ActionShortcut {9, kCommand}}, // V
    {showDesktop, "showDesktop", "Show Desktop (Super+D)", "Masaüstünü Göster (Super+D)",
        ActionShortcut {103, 0}}, // F11
})};
static_assert(kActions.covers(kAllMouseButtonActions));

} // namespace

std::string_view rawValue(MouseButtonAction action)
{
    return kActions[action].raw;
}

std::optional<MouseButtonAction> mouseButtonActionFromRawValue(std::string_view raw)
{
    return kActions.fromRaw(raw);
}

std::string_view labelEN(MouseButtonAction action)
{
    return kActions[action].en;
}

std::string_view labelTR(MouseButtonAction action)
{
    return kActions[action].tr;
}

std::optional<ActionShortcut> actionShortcut(MouseButtonAction action)
{
    return kActions[action].shortcut;
}

} // namespace tarn::input

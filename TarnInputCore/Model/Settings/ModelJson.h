#pragma once

// The configuration's own value kinds for the kit's JSON field reader, whose helpers the
// configuration's coders use through this namespace.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "TarnInputCore/Model/Keys/KeyHUDPosition.h"
#include "TarnInputCore/Model/Pointer/MouseButtonAction.h"
#include "TarnInputCore/Model/Pointer/MouseButtonKind.h"
#include "TarnInputCore/Model/Settings/InputSettingRange.h"
#include "TarnKit/Foundation/Json/JsonFieldReader.h"

namespace tarn::input::model_json {

using namespace tarn::json_field;

std::optional<MouseButtonKind> mouseButtonKindValue(const nlohmann::json& value);
std::optional<MouseButtonAction> mouseButtonActionValue(const nlohmann::json& value);
std::optional<KeyHUDPosition> keyHUDPositionValue(const nlohmann::json& value);

inline constexpr ValueKind<MouseButtonKind> kButton {mouseButtonKindValue, "expected the button number 2, 3 or 4"};
inline constexpr ValueKind<MouseButtonAction> kAction {mouseButtonActionValue, "expected the name of an action"};
inline constexpr ValueKind<KeyHUDPosition> kHUDPosition {
    keyHUDPositionValue, "expected the name of a key HUD position"};

// A finite number, held within `kRange`: a file edited by hand may hold any number, and the value
// read is the one the engine uses and the screens show.
template <const InputSettingRange& kRange> std::optional<double> numberWithin(const nlohmann::json& value)
{
    const auto number = StrictJson::number(value);
    return number ? std::optional<double>(kRange.clamped(*number)) : std::nullopt;
}
template <const InputSettingRange& kRange>
inline constexpr ValueKind<double> kNumberWithin {numberWithin<kRange>, kFiniteNumber.expected};

} // namespace tarn::input::model_json

/*
 * Answers which action or macro a profile binds to a mouse button, and converts a profile to and
 * from JSON. Both lookups key the override maps by the button kind's raw value. toJson writes
 * those integer keys as decimal strings, and fromJson reads them back as integers through
 * integerKeyedMap. An override that is unset is left out of the object rather than written as
 * null, so reading the object back leaves that field at its default.
 */
#include "TarnInputCore/Model/Profiles/AppInputProfile.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "TarnInputCore/Model/Settings/ModelJson.h"

namespace tarn::input {

using nlohmann::json;
using namespace model_json;

// Absent when this profile sets no action of its own for the button.
std::optional<MouseButtonAction> AppInputProfile::buttonAction(MouseButtonKind kind) const
{
    const auto found = buttonActionOverrides.find(rawValue(kind));
    if (found == buttonActionOverrides.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Absent when this profile binds no macro to the button.
std::optional<Uuid> AppInputProfile::macroID(MouseButtonKind kind) const
{
    const auto found = macroBindings.find(rawValue(kind));
    if (found == macroBindings.end()) {
        return std::nullopt;
    }
    return found->second;
}

nlohmann::json AppInputProfile::toJson() const
{
    json object = json::object();
    object["id"] = id.toString();
    object["bundleIdentifier"] = bundleIdentifier;
    object["appName"] = appName;
    object["isEnabled"] = isEnabled;
    // The reference points at the member just stored in `object`, so the loop below fills it in
    // place.
    json& actions = object["buttonActionOverrides"] = json::object();
    for (const auto& [button, action] : buttonActionOverrides) {
        actions[std::to_string(button)] = rawValue(action);
    }
    json& bindings = object["macroBindings"] = json::object();
    for (const auto& [button, macro] : macroBindings) {
        bindings[std::to_string(button)] = macro.toString();
    }
    if (reverseMouseWheelOverride) {
        object["reverseMouseWheelOverride"] = *reverseMouseWheelOverride;
    }
    if (smoothScrollOverride) {
        object["smoothScrollOverride"] = *smoothScrollOverride;
    }
    // A speed that is not a finite number cannot be written as JSON; it is left out as unset.
    if (scrollSpeedMultiplierOverride && std::isfinite(*scrollSpeedMultiplierOverride)) {
        object["scrollSpeedMultiplierOverride"] = *scrollSpeedMultiplierOverride;
    }
    return object;
}

DecodeResult<AppInputProfile> AppInputProfile::fromJson(const nlohmann::json& value)
{
    // Decoding starts from a default-constructed profile, and each field is read into it by name.
    return decodeRecord(value, AppInputProfile {}, [](auto& reader, AppInputProfile& profile) {
        // A record without a usable id is given a new random one, so decoding the same id-less
        // record twice yields two different profiles.
        if (!reader.optional("id", &AppInputProfile::id, kUuid)) {
            profile.id = Uuid::random();
        }
        reader.optional("bundleIdentifier", &AppInputProfile::bundleIdentifier, kString);
        reader.optional("appName", &AppInputProfile::appName, kString);
        reader.optional("isEnabled", &AppInputProfile::isEnabled, kBoolean);
        reader.optional("reverseMouseWheelOverride", &AppInputProfile::reverseMouseWheelOverride, kBoolean);
        reader.optional("smoothScrollOverride", &AppInputProfile::smoothScrollOverride, kBoolean);
        // The speed is read only as a number within the scroll speed setting range.
        reader.optional("scrollSpeedMultiplierOverride", &AppInputProfile::scrollSpeedMultiplierOverride,
            kNumberWithin<setting_ranges::kScrollSpeedMultiplier>);
        // Both button maps report this same message when their value is not an object keyed by
        // button numbers.
        constexpr std::string_view kNotButtons = "expected an object keyed by button numbers";
        reader.integerKeyedMap("buttonActionOverrides", &AppInputProfile::buttonActionOverrides, kAction, kNotButtons);
        reader.integerKeyedMap("macroBindings", &AppInputProfile::macroBindings, kUuid, kNotButtons);
    });
}

} // namespace tarn::input

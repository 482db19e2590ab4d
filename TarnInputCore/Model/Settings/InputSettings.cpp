/*
 * Converts InputSettings to and from its JSON form by walking one compile-time list of 35 entries,
 * each pairing a key with a member pointer. toJson visits the list and picks an encoded overload
 * by the field's type, passing the default-constructed value's field so that a non-finite double
 * can fall back to it. fromJson visits the same list, and readField picks the reader call: a
 * string list, a single value found through a valueKind overload, a range-clamping kind for a
 * BoundedField, or an array of records. Adding a field means adding it to the struct, to kFields
 * and to the count in the static_assert. The file also holds the DPI bound and the button and
 * gesture lookups.
 */
#include "TarnInputCore/Model/Settings/InputSettings.h"

#include <cmath>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "TarnInputCore/Model/Settings/ModelJson.h"

namespace tarn::input {

using nlohmann::json;
using namespace model_json;

namespace {

// One key of the settings file and the field it holds.
template <typename T> struct Field {
    // The key as written in the file; the literals in kFields have static storage, so the view
    // never dangles.
    std::string_view key;
    // One pointer serves both directions: writing reads this->*member, and decoding lets the
    // reader assign through it.
    T InputSettings::*member;
};
// Spelled out for clang 14, which does not deduce an aggregate's template arguments by itself.
template <typename T> Field(std::string_view, T InputSettings::*) -> Field<T>;

// A number that is read into its range.
struct BoundedField {
    std::string_view key;
    double InputSettings::*member;
    // The clamping reader built from the field's range, so a number read from the file lands
    // within it; writing does not use it.
    ValueKind<double> kind;
};

// Every key of the settings file with its field, in the fields' order. Writing and reading both
// follow this one list; a default-constructed value holds each field's default.
constexpr std::tuple kFields {
    Field {"engineEnabled", &InputSettings::engineEnabled},
    Field {"reverseMouseWheel", &InputSettings::reverseMouseWheel},
    Field {"reverseTrackpad", &InputSettings::reverseTrackpad},
    Field {"smoothScrollEnabled", &InputSettings::smoothScrollEnabled},
    BoundedField {"scrollSpeedMultiplier", &InputSettings::scrollSpeedMultiplier,
        kNumberWithin<setting_ranges::kScrollSpeedMultiplier>},
    BoundedField {"smoothDecayRate", &InputSettings::smoothDecayRate, kNumberWithin<setting_ranges::kSmoothDecayRate>},
    Field {"shiftScrollHorizontal", &InputSettings::shiftScrollHorizontal},
    Field {"optionScrollZoomEnabled", &InputSettings::optionScrollZoomEnabled},
    Field {"smoothScrollExcludedBundles", &InputSettings::smoothScrollExcludedBundles},
    Field {"disableMouseAcceleration", &InputSettings::disableMouseAcceleration},
    BoundedField {"pointerSpeedMultiplier", &InputSettings::pointerSpeedMultiplier,
        kNumberWithin<setting_ranges::kPointerSpeedMultiplier>},
    Field {"doubleClickGuardEnabled", &InputSettings::doubleClickGuardEnabled},
    BoundedField {"doubleClickGuardThresholdMs", &InputSettings::doubleClickGuardThresholdMs,
        kNumberWithin<setting_ranges::kDoubleClickGuardThresholdMs>},
    Field {"easyWindowDragEnabled", &InputSettings::easyWindowDragEnabled},
    Field {"buttonRemapEnabled", &InputSettings::buttonRemapEnabled},
    Field {"middleButtonAction", &InputSettings::middleButtonAction},
    Field {"sideBackAction", &InputSettings::sideBackAction},
    Field {"sideForwardAction", &InputSettings::sideForwardAction},
    Field {"appOverrides", &InputSettings::appOverrides},
    Field {"gestureChordsEnabled", &InputSettings::gestureChordsEnabled},
    Field {"gestureTriggerButton", &InputSettings::gestureTriggerButton},
    Field {"gestureUpAction", &InputSettings::gestureUpAction},
    Field {"gestureDownAction", &InputSettings::gestureDownAction},
    Field {"gestureLeftAction", &InputSettings::gestureLeftAction},
    Field {"gestureRightAction", &InputSettings::gestureRightAction},
    BoundedField {"gestureThresholdPoints", &InputSettings::gestureThresholdPoints,
        kNumberWithin<setting_ranges::kGestureThresholdPoints>},
    Field {"keyHUDEnabled", &InputSettings::keyHUDEnabled},
    Field {"clickRippleEnabled", &InputSettings::clickRippleEnabled},
    Field {"keyHUDShortcutsOnly", &InputSettings::keyHUDShortcutsOnly},
    Field {"keyHUDHideInSecureFields", &InputSettings::keyHUDHideInSecureFields},
    Field {"keyHUDPosition", &InputSettings::keyHUDPosition},
    BoundedField {"keyHUDDurationSeconds", &InputSettings::keyHUDDurationSeconds,
        kNumberWithin<setting_ranges::kKeyHUDDurationSeconds>},
    Field {"appProfiles", &InputSettings::appProfiles},
    Field {"macros", &InputSettings::macros},
    Field {"nominalPointerDPI", &InputSettings::nominalPointerDPI},
};
// Pins the list at 35 entries, the number of data fields InputSettings declares; an entry added or
// removed without changing this count fails the build.
static_assert(std::tuple_size_v<decltype(kFields)> == 35);

// Calls visit once per entry, in list order: std::apply unpacks the tuple and the comma fold
// evaluates left to right. Entries keep their own types, so visit must be generic.
template <typename Visit> void forEachField(Visit&& visit)
{
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, kFields);
}

// The default goes unused here, since every bool can be written; each overload still takes it so
// that toJson can call them all the same way.
json encoded(bool value, bool)
{
    return value;
}

// JSON has no form for NaN or infinity; such a value is written as the field's default.
json encoded(double value, double fallback)
{
    // nominalPointerDPI also lands here through its conversion to double, and its value is always
    // bounded and finite. Writing never clamps: a finite number outside its range is written
    // unchanged.
    return std::isfinite(value) ? value : fallback;
}

// An enum is written as its raw value; the default is ignored.
template <typename Enum>
requires std::is_enum_v<Enum> json encoded(Enum value, Enum)
{
    return rawValue(value);
}

json encoded(const std::vector<std::string>& strings, const std::vector<std::string>&)
{
    return strings;
}

// Reached for appOverrides, appProfiles and macros. Each element writes itself through its own
// toJson, in order, and an empty vector gives [] rather than null.
template <typename Record> json encoded(const std::vector<Record>& records, const std::vector<Record>&)
{
    json array = json::array();
    for (const auto& record : records) {
        array.push_back(record.toJson());
    }
    return array;
}

// The valueKind overloads exist only for the scalar member types, and readField asks whether one
// accepts a member pointer. A plain double member has no overload here, which is why each bounded
// number is listed as a BoundedField.
constexpr ValueKind<bool> valueKind(bool InputSettings::*)
{
    return kBoolean;
}
constexpr ValueKind<InputSettings::PointerDPI> valueKind(InputSettings::PointerDPI InputSettings::*)
{
    // Builds a PointerDPI from the number the strict reader accepts, and that constructor bounds
    // it: 50 reads as 100 and 40000 as 32000.
    return {[](const json& value) -> std::optional<InputSettings::PointerDPI> {
                if (const auto number = StrictJson::number(value)) {
                    return *number;
                }
                return std::nullopt;
            },
        kFiniteNumber.expected};
}
constexpr ValueKind<MouseButtonAction> valueKind(MouseButtonAction InputSettings::*)
{
    return kAction;
}
constexpr ValueKind<MouseButtonKind> valueKind(MouseButtonKind InputSettings::*)
{
    return kButton;
}
constexpr ValueKind<KeyHUDPosition> valueKind(KeyHUDPosition InputSettings::*)
{
    return kHUDPosition;
}

void readField(JsonFieldReader<InputSettings>& reader, const BoundedField& field)
{
    reader.optional(field.key, field.member, field.kind);
}

template <typename T> void readField(JsonFieldReader<InputSettings>& reader, const Field<T>& field)
{
    // Checked first because a string list has its own reader. Next, any type with a valueKind
    // overload is read as one value. What remains, the three record vectors, is read as an array
    // of records.
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        reader.strings(field.key, field.member);
    } else if constexpr (requires { valueKind(field.member); }) {
        reader.optional(field.key, field.member, valueKind(field.member));
    } else {
        reader.records(field.key, field.member, "expected an array");
    }
}

} // namespace

// Examples: NaN or either infinity gives 1600, not an end of the range; 50 gives 100; 40000 gives
// 32000; 800 comes back unchanged.
double InputSettings::boundedPointerDPI(double dpi)
{
    // Must come first, because both comparisons below are false for NaN, which would otherwise be
    // returned as it is.
    if (!std::isfinite(dpi)) {
        return kDefaultPointerDPI;
    }
    if (dpi <= kMinimumPointerDPI) {
        dpi = kMinimumPointerDPI;
    }
    if (dpi > kMaximumPointerDPI) {
        dpi = kMaximumPointerDPI;
    }
    return dpi;
}

MouseButtonAction InputSettings::globalAction(MouseButtonKind button) const
{
    switch (button) {
    case MouseButtonKind::middle:
        return middleButtonAction;
    case MouseButtonKind::sideBack:
        return sideBackAction;
    case MouseButtonKind::sideForward:
        return sideForwardAction;
    }
    // Only a value outside the three named buttons, such as one cast from an integer, gets here;
    // it maps to passthrough.
    return MouseButtonAction::passthrough;
}

MouseButtonAction InputSettings::gestureAction(GestureDirection direction) const
{
    switch (direction) {
    case GestureDirection::up:
        return gestureUpAction;
    case GestureDirection::down:
        return gestureDownAction;
    case GestureDirection::left:
        return gestureLeftAction;
    case GestureDirection::right:
        return gestureRightAction;
    }
    // Likewise, only a value outside the four directions gets here.
    return MouseButtonAction::passthrough;
}

nlohmann::json InputSettings::toJson() const
{
    // Built once, on the first call, and read only for each field's fallback; C++ makes the
    // initialisation of a function-local static thread-safe.
    static const InputSettings defaults {};
    json object = json::object();
    // The library's default object type keeps its keys sorted, so the written keys come out in
    // alphabetical order, not in the list's order.
    forEachField([&](const auto& field) { object[field.key] = encoded(this->*field.member, defaults.*field.member); });
    return object;
}

DecodeResult<InputSettings> InputSettings::fromJson(const nlohmann::json& value)
{
    // Starts from a default-constructed value. The callback ignores its second parameter because
    // each readField assigns through the member pointers of the same list toJson writes, so a
    // round trip covers every key.
    return decodeRecord(value, InputSettings {},
        [](auto& reader, InputSettings&) { forEachField([&reader](const auto& field) { readField(reader, field); }); });
}

} // namespace tarn::input

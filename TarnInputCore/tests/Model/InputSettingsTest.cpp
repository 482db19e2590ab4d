/*
 * Tests for reading and writing InputSettings as JSON, driven by fixture files in the test data
 * directory. The helpers load a fixture as text, parse the full settings document and decode it,
 * and any decode error becomes a test failure. Most tests take a fresh full document, overwrite
 * one value through a JSON pointer, and then check one of two things: that fromJson fails with a
 * given path and message, or that the value survives toJson inside the expected range. Other tests
 * pin the defaults, the exact bytes written, the pointer-resolution bound and the per-button and
 * per-gesture action lookups.
 */
#include "TarnInputCore/Model/Settings/InputSettings.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TarnInputCore/Model/Settings/InputSettingRange.h"
#include "TarnInputCore/PointerPreferences/PointerAccelerationBridge.h"
#include "TarnKit/Foundation/Json/StrictJson.h"

namespace tarn::input {
namespace {

using nlohmann::json;

// Reads a whole fixture into a string, with the directory supplied by the build as
// TARN_TEST_DATA_DIR. If the file cannot be opened the stream yields nothing and an empty string
// comes back, so the failure shows up later in parsing or comparison.
std::string settingsData(std::string_view name)
{
    std::ifstream stream(std::string(TARN_TEST_DATA_DIR) + "/settings/" + std::string(name));
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Each call re-reads and re-parses the fixture, so every case mutates its own untouched copy.
json fullSettingsDocument()
{
    return json::parse(settingsData("full-settings.json"));
}

// When decoding fails, this records a non-fatal failure carrying the error description and returns
// default settings, so the caller's own checks still run.
InputSettings decoded(const json& document)
{
    auto result = InputSettings::fromJson(document);
    // The ternary calls error() only when there is no value; the text is streamed only if the
    // expectation fails.
    EXPECT_TRUE(result.hasValue()) << (result ? "" : result.error().description());
    return result ? result.value() : InputSettings {};
}

TEST(InputSettingsTest, EmptyObjectAndNullValuesReadAsDefaults)
{
    EXPECT_EQ(decoded(json::object()), InputSettings {});

    json allNull = json::object();
    // The keys come from encoding the defaults, so the all-null document names every top-level key
    // toJson writes, and null must read as that key's default.
    const json defaults = InputSettings {}.toJson();
    for (const auto& [key, value] : defaults.items()) {
        allNull[key] = nullptr;
    }
    EXPECT_EQ(decoded(allNull), InputSettings {});
}

TEST(InputSettingsTest, MissingKeysTakeDefaultsAndUnknownKeysAreIgnored)
{
    // scrollSpeedMultiplier 9 lies above its range and is clamped to the highest value of 4.
    const auto settings = decoded(json {{"engineEnabled", false}, {"schemaVersion", 7}, {"scrollSpeedMultiplier", 9}});
    InputSettings expected;
    expected.engineEnabled = false;
    // Read as the speed the engine scrolls with, so the screen shows and the file keeps that one.
    expected.scrollSpeedMultiplier = 4;
    EXPECT_EQ(settings, expected);
    // The encoder writes a fixed set of 35 top-level keys, whatever the input held.
    EXPECT_EQ(settings.toJson().size(), 35u);
}

TEST(InputSettingsTest, DefaultsAreThoseOfTheSettingsFile)
{
    const InputSettings defaults;
    EXPECT_TRUE(defaults.engineEnabled);
    EXPECT_DOUBLE_EQ(defaults.scrollSpeedMultiplier, 1.35);
    EXPECT_DOUBLE_EQ(defaults.smoothDecayRate, 0.22);
    EXPECT_EQ(defaults.smoothScrollExcludedBundles,
        (std::vector<std::string> {"com.figma.Desktop", "org.blenderfoundation.blender"}));
    EXPECT_EQ(defaults.middleButtonAction, MouseButtonAction::missionControl);
    EXPECT_EQ(defaults.gestureDownAction, MouseButtonAction::appExpose);
    EXPECT_EQ(defaults.gestureTriggerButton, MouseButtonKind::middle);
    EXPECT_EQ(defaults.keyHUDPosition, KeyHUDPosition::bottomCenter);
    EXPECT_DOUBLE_EQ(defaults.doubleClickGuardThresholdMs, 45);
    EXPECT_DOUBLE_EQ(defaults.gestureThresholdPoints, 46);
    EXPECT_DOUBLE_EQ(defaults.keyHUDDurationSeconds, 1.6);
    EXPECT_DOUBLE_EQ(defaults.nominalPointerDPI, 1600);
}

// Decoding bounds the resolution to 100…32000 and keeps values inside it unchanged, fractions
// included: -3 becomes 100 and 40000 becomes 32000. Non-finite input instead falls back to the
// default of 1600.
TEST(InputSettingsTest, PointerDPIIsBoundedByDecoding)
{
    const std::vector<std::pair<double, double>> cases {
        {50, 100}, {100, 100}, {100.5, 100.5}, {800, 800}, {32000, 32000}, {40000, 32000}, {-3, 100}};
    for (const auto& [stored, expected] : cases) {
        EXPECT_DOUBLE_EQ(decoded(json {{"nominalPointerDPI", stored}}).nominalPointerDPI, expected) << stored;
    }
    EXPECT_DOUBLE_EQ(InputSettings::boundedPointerDPI(std::numeric_limits<double>::infinity()), 1600);
    EXPECT_DOUBLE_EQ(InputSettings::boundedPointerDPI(std::numeric_limits<double>::quiet_NaN()), 1600);

    // A value built field by field keeps every field it does not name at its default.
    const InputSettings constructed {.engineEnabled = true,
        .keyHUDPosition = KeyHUDPosition::bottomCenter,
        .nominalPointerDPI = InputSettings::boundedPointerDPI(std::numeric_limits<double>::infinity())};
    // Designated initializers must follow declaration order. Equality with the defaults shows that
    // boundedPointerDPI(infinity) yields the default 1600.
    EXPECT_EQ(constructed, InputSettings {});
}

// Settings made in code, not only decoded ones, keep the bound: the engine, the store and the
// screens never see a resolution outside it.
TEST(InputSettingsTest, PointerDPIIsBoundedWhereverSettingsAreMade)
{
    // Assigning to nominalPointerDPI bounds the value at once, so reading it back, encoding it and
    // comparing it all see the bounded number. Unlike decoded -3, which becomes 100, -infinity
    // becomes the default 1600.
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, double>> cases {{std::numeric_limits<double>::quiet_NaN(), 1600},
        {infinity, 1600}, {-infinity, 1600}, {50, 100}, {40000, 32000}, {2400, 2400}};
    for (const auto& [given, expected] : cases) {
        InputSettings settings;
        settings.nominalPointerDPI = given;
        EXPECT_DOUBLE_EQ(settings.nominalPointerDPI, expected) << given;
        EXPECT_DOUBLE_EQ(settings.toJson()["nominalPointerDPI"].get<double>(), expected) << given;
        InputSettings bounded;
        bounded.nominalPointerDPI = expected;
        // Equality compares the bounded values, so a NaN assignment still equals a plain 1600.
        EXPECT_EQ(settings, bounded) << given;
    }
}

// A hand-edited file once kept numbers the engine clamps as they were: a guard threshold of
// 1e308 was shown as a 309-digit number and saved back as 1e+308 while the engine used 110 ms.
TEST(InputSettingsTest, NumbersAreReadIntoTheRangesTheEngineAndTheScreensUse)
{
    // The smallest positive double checks that a tiny positive value below the range is raised to
    // lowest, just as 0 is.
    const double smallest = std::numeric_limits<double>::denorm_min();
    // Each entry pairs a JSON pointer into the full fixture with the range decoding applies there;
    // the per-profile scroll override shares the global scroll range.
    const struct {
        std::string pointer;
        InputSettingRange range;
    } fields[] = {
        {"/scrollSpeedMultiplier", setting_ranges::kScrollSpeedMultiplier},
        {"/smoothDecayRate", setting_ranges::kSmoothDecayRate},
        {"/pointerSpeedMultiplier", setting_ranges::kPointerSpeedMultiplier},
        {"/doubleClickGuardThresholdMs", setting_ranges::kDoubleClickGuardThresholdMs},
        {"/gestureThresholdPoints", setting_ranges::kGestureThresholdPoints},
        {"/keyHUDDurationSeconds", setting_ranges::kKeyHUDDurationSeconds},
        {"/appProfiles/0/scrollSpeedMultiplierOverride", setting_ranges::kScrollSpeedMultiplier},
    };
    for (const auto& field : fields) {
        const double lowest = field.range.lowest;
        const double highest = field.range.highest;
        // Out-of-range values clamp to the nearer bound. The one-ulp neighbours just outside each
        // bound check that clamping starts exactly at the bound, and the neighbours just inside
        // check that nothing is rounded.
        const std::pair<json, double> cases[] = {
            {1e308, highest},
            {-1e308, lowest},
            {highest * 2, highest},
            {std::nextafter(highest, 1e9), highest},
            {0, lowest},
            {smallest, lowest},
            {-lowest, lowest},
            {std::nextafter(lowest, 0), lowest},
            // Values within the range are kept bit for bit.
            {lowest, lowest},
            {highest, highest},
            {std::nextafter(lowest, 1e9), std::nextafter(lowest, 1e9)},
            {(lowest + highest) / 3, (lowest + highest) / 3},
            {std::nextafter(highest, 0), std::nextafter(highest, 0)},
        };
        for (const auto& [stored, expected] : cases) {
            json document = fullSettingsDocument();
            // Assigning through a json_pointer overwrites the value at that path, so the fixture
            // must already contain appProfiles[0] for the override entry.
            document[json::json_pointer(field.pointer)] = stored;
            // The value is read back from toJson rather than from the struct, so both decode
            // clamping and unchanged encoding are checked.
            const json saved = decoded(document).toJson();
            const double read = saved[json::json_pointer(field.pointer)].get<double>();
            // Comparing bit patterns catches one-ulp and sign-of-zero differences that
            // EXPECT_DOUBLE_EQ's four-ulp tolerance would let pass for the nextafter cases.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected))
                << field.pointer << " = " << stored.dump() << " read as " << read;
        }
    }
    // The bridge that writes the pointer speed to the desktop bounds it alike.
    EXPECT_EQ(setting_ranges::kPointerSpeedMultiplier.lowest, PointerAccelerationBridge::kMinimumScaling);
    EXPECT_EQ(setting_ranges::kPointerSpeedMultiplier.highest, PointerAccelerationBridge::kMaximumScaling);
}

TEST(InputSettingsTest, EveryBadValueFailsTheWholeDocument)
{
    // Each case breaks one value. Names are case-sensitive, numbers given as strings are rejected,
    // and a button must be exactly the integer 2, 3 or 4 (2.0 and 1 both fail). Nulls inside
    // arrays fail, keyCodes must fit 0…65535 as integers, delays must be non-negative integers
    // below the 64-bit maximum, and a step kind must carry exactly one key.
    const std::vector<std::pair<std::string, json>> cases {
        {"/middleButtonAction", "launchRocket"},
        {"/middleButtonAction", "MissionControl"},
        {"/scrollSpeedMultiplier", "fast"},
        {"/gestureTriggerButton", 7},
        {"/gestureTriggerButton", 1},
        {"/gestureTriggerButton", 2.0},
        {"/gestureTriggerButton", "middle"},
        {"/engineEnabled", 0},
        {"/engineEnabled", "true"},
        {"/keyHUDPosition", "center"},
        {"/nominalPointerDPI", "800"},
        {"/nominalPointerDPI", true},
        {"/smoothScrollExcludedBundles", "com.figma.Desktop"},
        {"/smoothScrollExcludedBundles/1", nullptr},
        {"/smoothScrollExcludedBundles/1", 3},
        {"/appOverrides", json::object()},
        {"/appOverrides/0/button", 5},
        {"/appOverrides/0/isEnabled", nullptr},
        {"/appOverrides/0/id", "not-a-uuid"},
        {"/appProfiles/0/buttonActionOverrides/2", "teleport"},
        {"/appProfiles/0/macroBindings/3", "9A8B7C6D"},
        {"/appProfiles/0/scrollSpeedMultiplierOverride", "1.4"},
        {"/macros/0/triggerButtonNumber", 3.5},
        {"/macros/0/isEnabled", 1},
        {"/macros/0/steps/0/kind/keystroke/keyCode", 65536},
        {"/macros/0/steps/0/kind/keystroke/keyCode", -1},
        {"/macros/0/steps/0/kind/keystroke/keyCode", 9.0},
        {"/macros/0/steps/1/kind/delayMs/_0", 120.5},
        {"/macros/0/steps/1/kind/delayMs/_0", 18446744073709551615ull},
        {"/macros/0/steps/2/kind", json {{"typeText", {{"_0", "a"}}}, {"delayMs", {{"_0", 1}}}}},
        {"/macros/0/steps/2", nullptr},
    };
    // The unmodified fixture must decode, so each failure below comes only from its single
    // substituted value.
    ASSERT_TRUE(InputSettings::fromJson(fullSettingsDocument()).hasValue());
    for (const auto& [pointer, badValue] : cases) {
        json document = fullSettingsDocument();
        document[json::json_pointer(pointer)] = badValue;
        const auto result = InputSettings::fromJson(document);
        EXPECT_FALSE(result.hasValue()) << pointer << " = " << badValue.dump();
    }
}

TEST(InputSettingsTest, DecodeErrorNamesWhereTheDocumentFailed)
{
    json document = fullSettingsDocument();
    // Adding delayMs beside the kind that step 2 already has leaves the kind object with two keys.
    // The error path uses dots and bracketed indices, not pointer syntax, and names the object
    // rather than the added key.
    document["macros"][0]["steps"][2]["kind"]["delayMs"] = {{"_0", 5}};
    const auto result = InputSettings::fromJson(document);
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().path, "macros[0].steps[2].kind");
    EXPECT_EQ(result.error().message, "Invalid number of keys found, expected one.");
}

// Where and why decoding stops, for every kind of field of the settings and its records: the
// first bad key in the file's order wins.
TEST(InputSettingsTest, DecodeErrorsNameTheFieldAndWhatWasExpected)
{
    // An empty path marks a case that must still decode. A null macro isEnabled reads as a
    // default, while a null override isEnabled (as in the bad-value test) fails, and a null
    // required string reports the key as missing. Object-map keys appear in paths after a dot, as
    // in macroBindings.3.
    const struct {
        std::string pointer;
        json badValue;
        std::string path;
        std::string message;
    } cases[] = {
        {"/engineEnabled", 1, "engineEnabled", "expected true or false"},
        {"/scrollSpeedMultiplier", "1", "scrollSpeedMultiplier", "expected a finite number"},
        {"/smoothScrollExcludedBundles", 1, "smoothScrollExcludedBundles", "expected an array of strings"},
        {"/smoothScrollExcludedBundles/1", 1, "smoothScrollExcludedBundles[1]", "expected a string"},
        {"/middleButtonAction", "fly", "middleButtonAction", "expected the name of an action"},
        {"/gestureTriggerButton", 1, "gestureTriggerButton", "expected the button number 2, 3 or 4"},
        {"/keyHUDPosition", "middle", "keyHUDPosition", "expected the name of a key HUD position"},
        {"/appOverrides", json::object(), "appOverrides", "expected an array"},
        {"/appOverrides/0/id", "x", "appOverrides[0].id", "expected a UUID string"},
        {"/appOverrides/0/appDisplayName", nullptr, "appOverrides[0].appDisplayName", "required key is missing"},
        {"/appOverrides/0/button", 9, "appOverrides[0].button", "expected the button number 2, 3 or 4"},
        {"/appOverrides/0/isEnabled", "yes", "appOverrides[0].isEnabled", "expected true or false"},
        {"/appProfiles/0/appName", 3, "appProfiles[0].appName", "expected a string"},
        {"/appProfiles/0/smoothScrollOverride", 0, "appProfiles[0].smoothScrollOverride", "expected true or false"},
        {"/appProfiles/0/scrollSpeedMultiplierOverride", "2", "appProfiles[0].scrollSpeedMultiplierOverride",
            "expected a finite number"},
        {"/appProfiles/0/buttonActionOverrides", json::array(), "appProfiles[0].buttonActionOverrides",
            "expected an object keyed by button numbers"},
        {"/appProfiles/0/buttonActionOverrides/x", "copy", "appProfiles[0].buttonActionOverrides.x",
            "the key is not a decimal integer"},
        {"/appProfiles/0/macroBindings/3", 1, "appProfiles[0].macroBindings.3", "expected a UUID string"},
        {"/macros/0/id", 7, "macros[0].id", "expected a UUID string"},
        {"/macros/0/name", false, "macros[0].name", "expected a string"},
        {"/macros/0/triggerButtonNumber", 1.5, "macros[0].triggerButtonNumber", "expected a 64-bit integer"},
        {"/macros/0/steps", json::object(), "macros[0].steps", "expected an array of steps"},
        {"/macros/0/steps/1/id", "?", "macros[0].steps[1].id", "expected a UUID string"},
        {"/macros/0/steps/1/kind", nullptr, "macros[0].steps[1].kind", "required key is missing"},
        {"/macros/0/isEnabled", nullptr, "", ""},
    };
    for (const auto& testCase : cases) {
        json document = fullSettingsDocument();
        document[json::json_pointer(testCase.pointer)] = testCase.badValue;
        const auto result = InputSettings::fromJson(document);
        if (testCase.path.empty()) {
            EXPECT_TRUE(result.hasValue()) << testCase.pointer;
            continue;
        }
        // ASSERT leaves the test before error() is read from a result that holds a value.
        ASSERT_FALSE(result.hasValue()) << testCase.pointer;
        EXPECT_EQ(result.error().path, testCase.path) << testCase.pointer;
        EXPECT_EQ(result.error().message, testCase.message) << testCase.pointer;
    }
}

TEST(InputSettingsTest, EncodingRoundTripsEveryField)
{
    // The fixture sets values unlike the defaults, such as the sideForward trigger, the topRight
    // HUD and 800 DPI, plus one macro with three steps, so the round trip exercises non-default
    // encodings.
    const auto settings = decoded(fullSettingsDocument());
    EXPECT_EQ(settings.gestureTriggerButton, MouseButtonKind::sideForward);
    EXPECT_EQ(settings.keyHUDPosition, KeyHUDPosition::topRight);
    EXPECT_DOUBLE_EQ(settings.nominalPointerDPI, 800);
    ASSERT_EQ(settings.macros.size(), 1u);
    EXPECT_EQ(settings.macros[0].steps.size(), 3u);
    EXPECT_EQ(decoded(settings.toJson()), settings);
    // This guards against a fixture that decodes to defaults, which would make the round trip
    // above trivially true.
    EXPECT_NE(settings, InputSettings {});
}

// The settings file's exact bytes, as the store writes them: the defaults, and a document with
// every field and record kind set.
TEST(InputSettingsTest, WrittenTextIsByteForByteTheKnownFile)
{
    // Indent 2 plus a trailing newline is the written form. Comparing whole files also pins key
    // order and the text of every number.
    EXPECT_EQ(StrictJson::dump(InputSettings {}.toJson(), 2) + "\n", settingsData("default-settings-as-written.json"));
    EXPECT_EQ(StrictJson::dump(decoded(fullSettingsDocument()).toJson(), 2) + "\n",
        settingsData("full-settings-as-written.json"));
}

TEST(InputSettingsTest, NonFiniteNumbersAreNeverWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    InputSettings settings;
    // Non-finite values are assigned directly, bypassing decoding, so the encoder alone must keep
    // them out of the output.
    settings.scrollSpeedMultiplier = nan;
    settings.keyHUDDurationSeconds = std::numeric_limits<double>::infinity();
    settings.nominalPointerDPI = -std::numeric_limits<double>::infinity();
    AppInputProfile profile;
    profile.scrollSpeedMultiplierOverride = nan;
    settings.appProfiles.push_back(profile);

    const json document = settings.toJson();
    // Encoding writes each field's default in place of a non-finite value: NaN scroll becomes
    // 1.35, infinite duration becomes 1.6, and -infinity resolution becomes 1600.
    EXPECT_DOUBLE_EQ(document["scrollSpeedMultiplier"].get<double>(), 1.35);
    EXPECT_DOUBLE_EQ(document["keyHUDDurationSeconds"].get<double>(), 1.6);
    EXPECT_DOUBLE_EQ(document["nominalPointerDPI"].get<double>(), 1600);
    // A NaN profile override is omitted entirely instead of being written as a number or as null.
    EXPECT_FALSE(document["appProfiles"][0].contains("scrollSpeedMultiplierOverride"));
    EXPECT_EQ(document.dump().find("null"), std::string::npos);
}

TEST(InputSettingsTest, GlobalAndGestureActionsFollowTheirFields)
{
    InputSettings settings;
    settings.middleButtonAction = MouseButtonAction::copy;
    settings.sideBackAction = MouseButtonAction::paste;
    settings.sideForwardAction = MouseButtonAction::newTab;
    // globalAction reads the action field of the given button, so changing a field changes the
    // lookup directly.
    EXPECT_EQ(settings.globalAction(MouseButtonKind::middle), MouseButtonAction::copy);
    EXPECT_EQ(settings.globalAction(MouseButtonKind::sideBack), MouseButtonAction::paste);
    EXPECT_EQ(settings.globalAction(MouseButtonKind::sideForward), MouseButtonAction::newTab);
    // The gesture fields are untouched, so each direction returns its default action; down matches
    // the appExpose default checked earlier.
    EXPECT_EQ(settings.gestureAction(GestureDirection::up), MouseButtonAction::missionControl);
    EXPECT_EQ(settings.gestureAction(GestureDirection::down), MouseButtonAction::appExpose);
    EXPECT_EQ(settings.gestureAction(GestureDirection::left), MouseButtonAction::switchSpaceLeft);
    EXPECT_EQ(settings.gestureAction(GestureDirection::right), MouseButtonAction::switchSpaceRight);
}

} // namespace
} // namespace tarn::input

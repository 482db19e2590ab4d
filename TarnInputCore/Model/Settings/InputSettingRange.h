#pragma once

// The range of one number of the settings. The settings file is read into these ranges, so that
// what a screen shows, what the engine uses and what is saved back are the same number; the
// engine clamps with the same bounds.

namespace tarn::input {

struct InputSettingRange {
    double lowest;
    double highest;

    // At most `lowest`, or not a number, gives `lowest`; above `highest` gives `highest`; a value
    // within the range comes back as it is, bit for bit.
    constexpr double clamped(double value) const
    {
        return value > lowest ? (value > highest ? highest : value) : lowest;
    }
};

// Each bound is the engine's where the engine clamps, else the end of the control that sets the
// value (a number must stay small enough for its screen to show).
namespace setting_ranges {

// The resolution's scroll speed, for the global speed and a profile's override alike.
inline constexpr InputSettingRange kScrollSpeedMultiplier {0.4, 4.0};
// The smooth scroller's share of the remaining travel per frame.
inline constexpr InputSettingRange kSmoothDecayRate {0.08, 0.65};
// The desktop's tracking-speed scale that the acceleration switch writes.
inline constexpr InputSettingRange kPointerSpeedMultiplier {0.25, 3.0};
// The double-click guard's window.
inline constexpr InputSettingRange kDoubleClickGuardThresholdMs {15, 110};
// The gesture recognizer's floor; the ceiling is the gestures screen's slider end.
inline constexpr InputSettingRange kGestureThresholdPoints {16, 110};
// The key HUD's shortest stay; the ceiling is the key HUD screen's slider end.
inline constexpr InputSettingRange kKeyHUDDurationSeconds {0.6, 4.0};

} // namespace setting_ranges

} // namespace tarn::input

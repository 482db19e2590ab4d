/*
 * Backs the Buttons and Gestures screens by turning each user action into a single-field edit
 * passed to the context's applySettingsChange, which stores and publishes it. The model keeps no
 * settings copy: language, settings, devices and running apps are read from its three
 * collaborators on every call. The constructor subscribes to language, settings and device changes
 * and re-emits each as a Qt signal; the Subscription members keep those links alive as long as the
 * model. addRule is the only validating operation: it trims, refuses blank ids and duplicates, and
 * appends an enabled rule with a fresh id.
 */
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "TarnInput/ViewModel/RecordsByID.h"
#include "TarnKit/Foundation/Text/UnicodeText.h"
#include "TarnKit/Localization/TarnText.h"

namespace tarn::input {

namespace {

// Any button value not listed, including sideForward, falls through to sideForwardAction.
MouseButtonAction InputSettings::*globalActionField(MouseButtonKind button)
{
    switch (button) {
    case MouseButtonKind::middle:
        return &InputSettings::middleButtonAction;
    case MouseButtonKind::sideBack:
        return &InputSettings::sideBackAction;
    case MouseButtonKind::sideForward:
        break;
    }
    return &InputSettings::sideForwardAction;
}

// Any direction not listed, including right, falls through to gestureRightAction.
MouseButtonAction InputSettings::*gestureActionField(GestureDirection direction)
{
    switch (direction) {
    case GestureDirection::up:
        return &InputSettings::gestureUpAction;
    case GestureDirection::down:
        return &InputSettings::gestureDownAction;
    case GestureDirection::left:
        return &InputSettings::gestureLeftAction;
    case GestureDirection::right:
        break;
    }
    return &InputSettings::gestureRightAction;
}

// The display name of the rule that already maps `button` for the application, compared as the
// engine matches rules: lower-cased, untrimmed.
std::optional<std::string> ruleNameFor(
    const std::vector<AppButtonRule>& rules, std::string_view bundleID, MouseButtonKind button)
{
    // The typed id is lowercased once, and each rule's id per comparison. Disabled rules count as
    // matches too, and the first match's display name is returned.
    const auto id = UnicodeText::lowercased(bundleID);
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const AppButtonRule& rule) {
        return rule.button == button && UnicodeText::lowercased(rule.bundleIdentifier) == id;
    });
    if (found == rules.end()) {
        return std::nullopt;
    }
    return found->appDisplayName;
}

} // namespace

ButtonsViewModel::ButtonsViewModel(
    ScreenModelContext& context, DeviceList& devices, const RunningAppsSource& apps, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_devices(devices)
    , m_apps(apps)
    , m_languageChanges(m_context.observeLanguage([this] { emit languageChanged(); }))
    , m_settingsChanges(m_context.observeSettings([this] { emit settingsChanged(); }))
    , m_deviceChanges(m_devices.observeConnectedDevices([this] { emit connectedDevicesChanged(); }))
{
}

TarnLanguage ButtonsViewModel::language() const
{
    return m_context.language();
}

const InputSettings& ButtonsViewModel::settings() const
{
    return m_context.settings();
}

const std::vector<ConnectedPointerDevice>& ButtonsViewModel::connectedDevices() const
{
    return m_devices.connectedDevices();
}

std::vector<RunningApplication> ButtonsViewModel::runningDesktopApps() const
{
    return m_apps.runningDesktopApps();
}

void ButtonsViewModel::setButtonRemap(bool enabled)
{
    m_context.applySettingsChange([enabled](InputSettings& settings) { settings.buttonRemapEnabled = enabled; });
}

void ButtonsViewModel::setGlobalAction(MouseButtonKind button, MouseButtonAction action)
{
    // The member pointer is resolved once, outside the lambda, and captured by value.
    m_context.applySettingsChange(
        [field = globalActionField(button), action](InputSettings& settings) { settings.*field = action; });
}

void ButtonsViewModel::addRule(
    std::string bundleID, std::string appName, MouseButtonKind button, MouseButtonAction action)
{
    // Trimming comes first, so an id of only blanks such as " \t" is refused as empty.
    const auto trimmedID = UnicodeText::trimmed(bundleID);
    if (trimmedID.empty()) {
        m_context.showToast(
            tarnText("Enter a valid app ID.", "Geçerli bir uygulama kimliği girin.", m_context.language()), true);
        return;
    }
    // The engine takes the first enabled rule for an application and button, so a second one
    // could never act: the user's new choice would silently do nothing.
    if (const auto existing = ruleNameFor(m_context.settings().appOverrides, trimmedID, button)) {
        m_context.showToast(tarnText("A rule for " + *existing + " and this button already exists.",
                                *existing + " için bu tuşa ait bir kural zaten var.", m_context.language()),
            true);
        return;
    }
    const auto trimmedName = UnicodeText::trimmed(appName);
    // A blank name falls back to the id: the name "  " with id "org.gnome.Nautilus" displays as
    // "org.gnome.Nautilus".
    const auto displayName = trimmedName.empty() ? trimmedID : trimmedName;
    m_context.applySettingsChange([&](InputSettings& settings) {
        // Each new rule is appended enabled, with a random id that toggleRule and removeRule find
        // it by.
        settings.appOverrides.push_back(AppButtonRule {Uuid::random(), trimmedID, displayName, button, action, true});
    });
    m_context.showToast(tarnText("Added override for " + displayName + ".", displayName + " için tuş kuralı eklendi.",
                            m_context.language()),
        false);
}

void ButtonsViewModel::toggleRule(AppButtonRule rule)
{
    m_context.applySettingsChange([&](InputSettings& settings) {
        // When no stored rule has the id, nothing changes, though the settings change still runs.
        if (auto* stored = firstWithID(settings.appOverrides, rule.id)) {
            stored->isEnabled = !stored->isEnabled;
        }
    });
}

void ButtonsViewModel::removeRule(AppButtonRule rule)
{
    m_context.applySettingsChange([&](InputSettings& settings) {
        // Unlike toggleRule, this erases every rule carrying the id.
        std::erase_if(settings.appOverrides, [&](const AppButtonRule& r) { return r.id == rule.id; });
    });
}

void ButtonsViewModel::setGestureChords(bool enabled)
{
    m_context.applySettingsChange([enabled](InputSettings& settings) { settings.gestureChordsEnabled = enabled; });
}

void ButtonsViewModel::setGestureTrigger(MouseButtonKind button)
{
    m_context.applySettingsChange([button](InputSettings& settings) { settings.gestureTriggerButton = button; });
}

void ButtonsViewModel::setGestureAction(GestureDirection direction, MouseButtonAction action)
{
    m_context.applySettingsChange(
        [field = gestureActionField(direction), action](InputSettings& settings) { settings.*field = action; });
}

void ButtonsViewModel::setGestureThreshold(double points)
{
    m_context.applySettingsChange([points](InputSettings& settings) { settings.gestureThresholdPoints = points; });
}

void ButtonsViewModel::rescanDevices()
{
    m_devices.refreshDevices(false);
}

} // namespace tarn::input

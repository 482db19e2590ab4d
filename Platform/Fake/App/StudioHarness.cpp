/*
 * Runs the input studio view model against fakes in tests. A fresh temporary folder holds the
 * settings file and the help page. start() builds the permission center once, then passes every
 * fake port to a new view model. advance and slidePointer move the virtual clock or deliver
 * events, then run the posted main-thread tasks. The settings helpers read and write the file
 * directly, so a test can seed or check what was saved.
 */
#include "Platform/Fake/App/StudioHarness.h"

#include <fstream>
#include <iterator>
#include <random>

#include <fmt/format.h>

namespace tarn::input::testing {

namespace {

std::filesystem::path freshFolder()
{
    std::random_device random;
    // Two random values name the folder, so harnesses running at once do not share a settings
    // file.
    auto folder = std::filesystem::temp_directory_path() / fmt::format("tarn-studio-{:x}{:x}", random(), random());
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

StudioHarness::StudioHarness()
    : m_folder(freshFolder())
{
    // Tests start with access granted; change `permission` or call usePermission before start() to
    // differ.
    permission.setAccessibilityGranted(true);
}

StudioHarness::~StudioHarness()
{
    // The view model goes first, while the fakes it holds still exist; the error_code keeps a
    // failed removal from throwing out of the destructor.
    m_viewModel.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

InputStudioServices StudioHarness::services()
{
    return InputStudioServices {
        .logger = m_log,
        .settingsFile = settingsFile(),
        .clock = engine.clock,
        .engine = {m_tap, engine.poster, m_workspace, engine.windows, engine.clock, engine.executor, m_log},
        .pointerPreferences = m_preferences,
        .deviceSource = m_devices,
        .permissions = *m_permissions,
        .loginItem = m_loginItemOverride != nullptr ? *m_loginItemOverride : m_loginItem,
        .hotkeys = m_hotkeys,
        .mainThread = mainThread,
        .engineWakeup = engineWakeup,
        .timers = m_timers,
        .deviceChanges = deviceChanges,
        .timeFormatter = timeFormatter,
        .pasteboard = pasteboard,
        .screens = screens,
        .overlays = overlays,
        .languageSettings = m_languageSettings,
    };
}

InputStudioViewModel& StudioHarness::start()
{
    // Made only on the first start(); a later start() reuses this center and its backend with a
    // new view model.
    if (!m_permissions) {
        m_permission.emplace(m_permissionOverride != nullptr ? *m_permissionOverride : permission, journal);
        m_permissions.emplace(*m_permission, m_opener, permissionHelpPage());
    }
    m_viewModel = std::make_unique<InputStudioViewModel>(services());
    if (waitForEachSave) {
        // Connected before any screen: the file is written before a screen hears of the change.
        QObject::connect(m_viewModel.get(), &InputStudioViewModel::settingsChanged, m_viewModel.get(),
            [viewModel = m_viewModel.get()] { viewModel->flushSettings(); });
    }
    return *m_viewModel;
}

void StudioHarness::advance(std::chrono::nanoseconds step)
{
    // Clock first, so tasks posted by timers that fire now run in this same call.
    engine.executor.advance(step);
    mainThread.runPending();
}

nlohmann::json StudioHarness::settingsFileJson() const
{
    std::ifstream file(settingsFile());
    // With exceptions off, a missing or malformed file gives a discarded value instead of
    // throwing.
    return nlohmann::json::parse(file, nullptr, false);
}

InputSettings StudioHarness::storedSettings() const
{
    if (!settingsFileExists()) {
        return InputSettings {};
    }
    auto decoded = InputSettings::fromJson(settingsFileJson());
    // A file that does not decode counts as defaults, the same as no file.
    return decoded ? decoded.value() : InputSettings {};
}

std::string StudioHarness::settingsFileText() const
{
    std::ifstream file(settingsFile());
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void StudioHarness::slidePointer(double dx, int steps)
{
    for (int step = 0; step < steps; ++step) {
        engine.clock.advance(std::chrono::milliseconds(10));
        TapEvent move;
        move.type = TapEventType::mouseMoved;
        // Each report carries an equal share: dx 100 over 4 steps sends 25 per report across 40
        // ms; zero steps sends nothing.
        move.mouseDeltaX = dx / steps;
        engine.tap.deliver(move);
    }
    mainThread.runPending();
}

void StudioHarness::writeSettingsFile(const InputSettings& settings) const
{
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << settings.toJson().dump(2);
}

void StudioHarness::addDevice(const std::string& product, std::int64_t vendorID, bool builtIn)
{
    HIDDeviceProperties device;
    device.devicePath = "/sys/devices/" + product;
    device.product = product;
    device.vendorID = vendorID;
    device.productID = builtIn ? 0 : 0xC077;
    device.transport = builtIn ? "I2C" : "USB";
    device.builtIn = builtIn;
    devices.addDevice(device);
}

void StudioHarness::addMice(std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        // Zero-padded to five digits, such as "Mouse 00042", so names sort in index order up to
        // 99999.
        addDevice(fmt::format("Mouse {:05}", index), 0x046D);
    }
}

void StudioHarness::setBattery(const std::string& product, std::int64_t percent)
{
    HIDBatteryProperties battery;
    battery.batteryPercent = percent;
    battery.product = product;
    // Replaces the whole battery list, so only this device reports a battery afterwards.
    devices.setBatteries({battery});
}

std::vector<std::string> StudioHarness::logLines() const
{
    std::vector<std::string> lines;
    for (const auto& line : engine.log.lines()) {
        lines.push_back(line.category + " " + line.message);
    }
    return lines;
}

} // namespace tarn::input::testing

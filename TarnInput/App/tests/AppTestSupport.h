#pragma once

// The studio window's tests stand on the screens' fixture, and on the kit's services as the
// start-up builds them, with a browser that only records the addresses it is asked to open.

#include <memory>
#include <utility>

#include "Platform/Fake/Foundation/RecordingUrlOpener.h"
#include "TarnInput/App/StudioKit.h"
#include "TarnInput/App/StudioPlatform.h"
#include "TarnInput/Screens/tests/ScreenFixture.h"
#include "TarnInput/Screens/tests/ScreenTestSupport.h"
#include "TarnKit/Feedback/TarnFeedbackService.h"
#include "TarnKit/Foundation/Logging/TarnAppLogger.h"

namespace tarn::input::testing {

class TestStudioKit {
public:
    StudioKit kit() { return StudioKit {logger, feedback}; }

    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    // In the test run's own state folder.
    TarnAppLogger logger {
        "TarnInput", std::nullopt, TarnAppLogger::kDefaultMaxFileBytes, TarnAppLogger::kDefaultMaxRotatedFiles, {}};
    TarnFeedbackService feedback {feedbackServices(opener)};

private:
    static TarnFeedbackService::Services feedbackServices(std::shared_ptr<UrlOpener> opener)
    {
        TarnFeedbackService::Services services;
        services.opener = std::move(opener);
        return services;
    }
};

// The program as main.cpp puts it together, with the harness's fakes standing in for the desktop
// and the kit's browser that only records.
inline StudioPlatform fakeStudioPlatform(
    StudioHarness& harness, TestStudioKit& kit, MainThreadTimers& timers, OverlayWindowManager& overlayWindows)
{
    return StudioPlatform {
        .logger = kit.logger,
        .settingsFile = harness.settingsFile(),
        .clock = harness.engine.clock,
        .engine = {harness.engine.tap, harness.engine.poster, harness.engine.workspace, harness.engine.windows,
            harness.engine.clock, harness.engine.executor, harness.engine.log},
        .pointerPreferences = harness.preferences,
        .deviceSource = harness.devices,
        .permissionBackend = harness.permission,
        .urlOpener = kit.opener,
        .loginItem = harness.loginItem,
        .hotkeys = harness.hotkeys,
        .mainThread = harness.mainThread,
        .engineWakeup = harness.engineWakeup,
        .timers = timers,
        .deviceChanges = harness.deviceChanges,
        .overlayWindows = overlayWindows,
        .defaults = harness.languageDefaults,
        .systemLanguages = harness.systemLanguages,
        // As the program does: the store tarnText reads.
        .textStore = TarnLocalizationStore::shared(),
    };
}

} // namespace tarn::input::testing

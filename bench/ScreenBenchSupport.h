#pragma once

// What the studio's screen benchmarks share: one application drawing offscreen, the kit's
// services of the studio window, the growth of the resident set over a measured stretch, and a
// few rounds of events to let a shown window lay itself out.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>

#include "TarnInput/App/StudioKit.h"
#include "TarnKit/Feedback/TarnFeedbackService.h"
#include "TarnKit/Foundation/Logging/TarnAppLogger.h"

namespace tarn::input {

inline QApplication& screenBenchApplication()
{
    static int argc = 1;
    static char name[] = "ScreenBench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication app(argc, argv);
    return app;
}

// The services the studio window takes from the kit. The window's version sheet reads this log;
// it is kept out of the user's own.
struct BenchStudioKit {
    TarnAppLogger logger {"TarnInput", std::filesystem::temp_directory_path() / "ScreenBench-logs",
        TarnAppLogger::kDefaultMaxFileBytes, TarnAppLogger::kDefaultMaxRotatedFiles, {}};
    TarnFeedbackService feedback {{}};
    const StudioKit kit {logger, feedback};
};

// Kilobytes of a line of /proc/self/status ("VmHWM:", "VmRSS:").
inline long statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
        }
    }
    return 0;
}

// Starts a new peak of the resident set from what it is now.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline void settleEvents()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
}

} // namespace tarn::input

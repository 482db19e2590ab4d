#pragma once

// What the studio's screen benchmarks share: one application drawing offscreen, the kit's
// services of the studio window, the growth of the resident set over a measured stretch, a few
// rounds of events to let a shown window lay itself out, and the measure of a screen's build.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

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
    // Never destroyed: at the process's exit a static application would go after globals of Qt's
    // that its destructor still uses, and crash the run after its results are out.
    static auto* app = new QApplication(argc, argv);
    return *app;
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

// Times building a screen with `build` and showing it at `size`, laid out and painted; counts the
// memory it took at its peak (growth of the resident set), the whole program's resident set with
// the screen built (settings included) and the widgets it made.
inline void measureScreenBuilds(benchmark::State& state, const std::function<QWidget*()>& build, QSize size)
{
    long peakGrowth = 0;
    long resident = 0;
    qsizetype widgets = 0;
    for (auto _ : state) {
        const long before = statusKilobytes("VmRSS:");
        resetPeakMemory();
        std::unique_ptr<QWidget> screen(build());
        screen->resize(size);
        screen->show();
        settleEvents();
        state.PauseTiming();
        peakGrowth = std::max(peakGrowth, statusKilobytes("VmHWM:") - before);
        resident = std::max(resident, statusKilobytes("VmRSS:"));
        widgets = screen->findChildren<QWidget*>().size();
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peakGrowth) / 1024.0;
    state.counters["rss_MB"] = double(resident) / 1024.0;
    state.counters["widgets"] = double(widgets);
}

} // namespace tarn::input

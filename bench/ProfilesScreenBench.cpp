// Opening the Profiles & Macro tab with a big settings file. The screen must build what is in
// view, not what is stored: building it with 20,000 macros may hold the interface thread at most
// half a second longer than with the defaults, and take at most 300 MB.
//
// BM_BuildProfilesScreen builds the screen alone at the studio's default size, laid out and
// painted, with 200 application profiles and 10, 1,000 or 20,000 macros of two steps each: its
// time, the memory it takes at its peak (growth of the resident set), the whole program's resident
// set with the screen built (settings included) and the widgets it made. Run one case a process
// (--benchmark_filter) for memory figures that earlier cases do not blur.
// BM_OpenProfilesTab opens the tab in the studio window and stamps the moment the window takes a
// key pressed right after the click, for the settings files of a new user's report: the defaults,
// 2,000 two-step macros with 200 profiles, 20,000 empty macros, and five macros with names of
// 200 KB each.
//
// Run: scripts/bench.sh ProfilesScreenBench   (Release build; the program draws offscreen)

#include <chrono>
#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Platform/Fake/App/StudioHarness.h"
#include "TarnInput/App/Studio/MainInputStudioView.h"
#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/Screens/Profiles/ProfilesAndMacrosView.h"
#include "TarnInput/Screens/ScreenOverViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"
#include "bench/ScreenBenchSupport.h"

namespace tarn::input {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kProfiles = 200;

InputMacro macro(int index, std::string name, int steps)
{
    InputMacro macro;
    macro.id = Uuid::random();
    macro.name = std::move(name);
    macro.description = fmt::format("Macro number {}", index);
    for (int step = 0; step < steps; ++step) {
        macro.steps.push_back(step % 2 == 0 ? MacroStep::keystroke(8, {"cmd"}, "⌘C") : MacroStep::delay(80));
    }
    return macro;
}

InputSettings settingsWith(int macros, int steps, int profiles, std::size_t nameBytes = 0)
{
    InputSettings settings;
    for (int index = 0; index < macros; ++index) {
        std::string name = fmt::format("Macro {}", index);
        if (nameBytes > 0) {
            name += std::string(nameBytes, 'n');
        }
        settings.macros.push_back(macro(index, std::move(name), steps));
    }
    for (int index = 0; index < profiles; ++index) {
        AppInputProfile profile;
        profile.id = Uuid::random();
        profile.bundleIdentifier = fmt::format("org.example.Application{}", index);
        profile.appName = fmt::format("Application {}", index);
        profile.reverseMouseWheelOverride = index % 2 == 0;
        if (!settings.macros.empty()) {
            profile.macroBindings = {{4, settings.macros[std::size_t(index) % settings.macros.size()].id}};
        }
        settings.appProfiles.push_back(std::move(profile));
    }
    return settings;
}

void BM_BuildProfilesScreen(benchmark::State& state)
{
    screenBenchApplication();
    testing::StudioHarness harness;
    harness.waitForEachSave = false;
    harness.writeSettingsFile(settingsWith(static_cast<int>(state.range(0)), 2, kProfiles));
    auto& vm = harness.start();
    measureScreenBuilds(state,
        [&vm] {
            return screenOverViewModel<ProfilesAndMacrosView>(
                std::make_unique<ProfilesViewModel>(vm, vm, vm, vm), accentColor(TarnProductPalette::deepAbyss));
        },
        {StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight - 80});
}
BENCHMARK(BM_BuildProfilesScreen)->Arg(10)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Stamps the first key press the window takes.
class KeyStamp : public QObject {
public:
    std::optional<SteadyClock::time_point> at;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !at) {
            at = SteadyClock::now();
        }
        return false;
    }
};

enum class SettingsFile { defaults, twoThousandMacros, twentyThousandEmptyMacros, hugeNames };

void BM_OpenProfilesTab(benchmark::State& state)
{
    screenBenchApplication();
    testing::StudioHarness harness;
    harness.waitForEachSave = false;
    switch (static_cast<SettingsFile>(state.range(0))) {
    case SettingsFile::defaults:
        break;
    case SettingsFile::twoThousandMacros:
        harness.writeSettingsFile(settingsWith(2000, 2, kProfiles));
        break;
    case SettingsFile::twentyThousandEmptyMacros:
        harness.writeSettingsFile(settingsWith(20000, 0, 0));
        break;
    case SettingsFile::hugeNames:
        harness.writeSettingsFile(settingsWith(5, 2, 0, 200 * 1024));
        break;
    }
    auto& vm = harness.start();
    const BenchStudioKit bench;
    long peakGrowth = 0;
    long resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vm.setSelectedTab(InputStudioTab::hardware);
        auto view = std::make_unique<MainInputStudioView>(vm, accentColor(TarnProductPalette::deepAbyss), bench.kit);
        view->resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
        view->show();
        settleEvents();
        KeyStamp stamp;
        view->installEventFilter(&stamp);
        const long before = statusKilobytes("VmRSS:");
        resetPeakMemory();
        state.ResumeTiming();

        const auto clicked = SteadyClock::now();
        vm.setSelectedTab(InputStudioTab::profiles);
        QCoreApplication::postEvent(view.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        while (!stamp.at) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.SetIterationTime(std::chrono::duration<double>(*stamp.at - clicked).count());

        state.PauseTiming();
        settleEvents();
        peakGrowth = std::max(peakGrowth, statusKilobytes("VmHWM:") - before);
        resident = std::max(resident, statusKilobytes("VmRSS:"));
        view->removeEventFilter(&stamp);
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peakGrowth) / 1024.0;
    state.counters["rss_MB"] = double(resident) / 1024.0;
}
BENCHMARK(BM_OpenProfilesTab)
    ->ArgName("file")
    ->Arg(int(SettingsFile::defaults))
    ->Arg(int(SettingsFile::twoThousandMacros))
    ->Arg(int(SettingsFile::twentyThousandEmptyMacros))
    ->Arg(int(SettingsFile::hugeNames))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace tarn::input

// Opening the studio's long lists with a big settings file or many pointing devices. A screen must
// build what is in view, not what is stored or connected, and the studio window must not wait for
// a card per device.
//
// BM_BuildListScreen builds one screen alone at the studio's default size, laid out and painted,
// with 10, 1,000 or 20,000 items: the Buttons screen's per-application rules, the Scroll screen's
// exclusions, the Hardware screen's device cards and the Gestures screen's device rows. Its time,
// the memory it takes at its peak (growth of the resident set) and the widgets it made.
// BM_ShowStudioWindow times the start-up as far as the studio window showing its first tab,
// Hardware, with 3 or 2,000 devices connected: the view model's start (the device list and its
// log line among it), the window and its first layout.
//
// Run: scripts/bench.sh ListScreensBench   (Release build; the program draws offscreen)

#include <chrono>
#include <memory>
#include <string>

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "Platform/Fake/App/StudioHarness.h"
#include "TarnInput/App/Studio/MainInputStudioView.h"
#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/Screens/GestureChordsAndDevicesView.h"
#include "TarnInput/Screens/Hardware/DevicesAndDiagnosticsView.h"
#include "TarnInput/Screens/MouseButtonsView.h"
#include "TarnInput/Screens/ScreenOverViewModel.h"
#include "TarnInput/Screens/ScrollEngineView.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/HardwareViewModel.h"
#include "TarnInput/ViewModel/ScreenModels/ScrollViewModel.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"
#include "bench/ScreenBenchSupport.h"

namespace tarn::input {
namespace {

enum class ListScreen { buttons, scroll, hardware, gestures };

// The settings file or the devices that give `screen` a list of `count` items.
void prepareItems(testing::StudioHarness& harness, ListScreen screen, int count)
{
    InputSettings settings;
    switch (screen) {
    case ListScreen::buttons:
        for (int index = 0; index < count; ++index) {
            const auto number = std::to_string(index);
            settings.appOverrides.push_back({Uuid::random(), "org.example.App" + number, "App " + number,
                MouseButtonKind::middle, MouseButtonAction::copy, true});
        }
        harness.writeSettingsFile(settings);
        break;
    case ListScreen::scroll:
        settings.smoothScrollExcludedBundles.clear();
        for (int index = 0; index < count; ++index) {
            settings.smoothScrollExcludedBundles.push_back("org.example.Game" + std::to_string(index));
        }
        harness.writeSettingsFile(settings);
        break;
    case ListScreen::hardware:
    case ListScreen::gestures:
        harness.addMice(std::size_t(count));
        break;
    }
}

QWidget* buildScreen(InputStudioViewModel& vm, ListScreen screen)
{
    const QColor accent = accentColor(TarnProductPalette::deepAbyss);
    switch (screen) {
    case ListScreen::buttons:
        return screenOverViewModel<MouseButtonsView>(std::make_unique<ButtonsViewModel>(vm, vm, vm), accent);
    case ListScreen::scroll:
        return screenOverViewModel<ScrollEngineView>(std::make_unique<ScrollViewModel>(vm, vm), accent);
    case ListScreen::hardware:
        return screenOverViewModel<DevicesAndDiagnosticsView>(std::make_unique<HardwareViewModel>(vm, vm, vm), accent);
    case ListScreen::gestures:
        return screenOverViewModel<GestureChordsAndDevicesView>(std::make_unique<ButtonsViewModel>(vm, vm, vm), accent);
    }
    return nullptr;
}

void BM_BuildListScreen(benchmark::State& state)
{
    screenBenchApplication();
    const auto screen = static_cast<ListScreen>(state.range(0));
    testing::StudioHarness harness;
    harness.waitForEachSave = false;
    prepareItems(harness, screen, static_cast<int>(state.range(1)));
    auto& vm = harness.start();
    measureScreenBuilds(state, [&vm, screen] { return buildScreen(vm, screen); },
        {StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight - 53});
}
BENCHMARK(BM_BuildListScreen)
    ->ArgNames({"screen", "items"})
    ->ArgsProduct(
        {{int(ListScreen::buttons), int(ListScreen::scroll), int(ListScreen::hardware), int(ListScreen::gestures)},
            {10, 1000, 20000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ShowStudioWindow(benchmark::State& state)
{
    screenBenchApplication();
    const BenchStudioKit bench;
    for (auto _ : state) {
        state.PauseTiming();
        auto harness = std::make_unique<testing::StudioHarness>();
        harness->waitForEachSave = false;
        harness->addMice(std::size_t(state.range(0)));
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        auto& vm = harness->start();
        auto view = std::make_unique<MainInputStudioView>(vm, accentColor(TarnProductPalette::deepAbyss), bench.kit);
        view->resize(StudioApplication::kDefaultWidth, StudioApplication::kDefaultHeight);
        view->show();
        while (!view->windowHandle()->isExposed()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        settleEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());

        state.PauseTiming();
        // The window goes before the view model it reads.
        view.reset();
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowStudioWindow)
    ->ArgName("devices")
    ->Arg(3)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace tarn::input

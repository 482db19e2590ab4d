// What one mouse click costs the interface thread with the studio window open: the engine runs on
// an input thread of its own (fed by hand through the fake tap, as the evdev tap would), its
// reports reach the interface thread through the mailbox and the eventfd wake-up, and the real
// studio window, screens and click ripples take them in Qt's own event loop. Each click is
// followed by half a second of the event loop, long enough for its ripple to come and go.
//
// Counted per click: the heap allocations of the interface thread, and how often each thread of
// the process woke (context switches; Qt's pooled worker threads apart). The clicks are made with
// the ripples on and off, on the hardware tab (the live figures) and on the key HUD tab (the recent
// events), and as a worn switch's bouncing click, whose bounce adds a line to the recent events.
// An idle period of the same length is measured too: at rest nothing should wake.
//
// scripts/bench.sh StudioClickBench runs it under an X server of its own with a window manager and
// a compositor, as a desktop that shows the translucent ripples; without any display it runs
// offscreen, where the windows reach no screen. The program's log and settings go to a temporary
// folder.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "Platform/Fake/App/StudioHarness.h"
#include "Platform/Fake/Foundation/RecordingUrlOpener.h"
#include "Platform/Linux/X11/X11OverlayWindowManager.h"
#include "TarnInput/App/StudioApplication.h"
#include "TarnInput/App/StudioStartUp.h"
#include "TarnInput/ViewModel/Adapters/QtMainThreadExecutor.h"
#include "TarnInput/ViewModel/Adapters/QtMainThreadTimers.h"
#include "TarnInput/ViewModel/InputStudioViewModel.h"
#include "TarnInput/ViewModel/Mailbox/EventFdWakeup.h"
#include "TarnInputCore/Engine/Executor/ThreadEngineExecutor.h"
#include "TarnKit/Foundation/Logging/TarnAppLogger.h"
#include "TarnKit/UI/Glass/TarnGlassPalette.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"
#include "tests/HeapAllocationCounter.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace tarn::input {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 450ms;

pid_t currentThreadID()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Context switches of every thread of this process, by thread id, with its name.
struct ThreadSwitches {
    std::string name;
    long switches = 0;
};

std::map<pid_t, ThreadSwitches> switchesByThread()
{
    std::map<pid_t, ThreadSwitches> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        ThreadSwitches entry;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, entry.name);
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos) {
                entry.switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
        threads[static_cast<pid_t>(std::stol(task.path().filename().string()))] = entry;
    }
    return threads;
}

// Wake-ups between two readings: of the interface thread, of Qt's pooled workers, and of the rest
// (the bench's own input thread left out).
struct Wakeups {
    long interface = 0;
    long pooled = 0;
    long others = 0;
};

Wakeups wakeupsBetween(
    const std::map<pid_t, ThreadSwitches>& before, const std::map<pid_t, ThreadSwitches>& after, pid_t inputThread)
{
    Wakeups wakeups;
    for (const auto& [thread, entry] : after) {
        const auto found = before.find(thread);
        const long count = entry.switches - (found != before.end() ? found->second.switches : 0);
        if (thread == ::getpid()) {
            wakeups.interface += count;
        } else if (entry.name.starts_with("Thread (pooled)")) {
            wakeups.pooled += count;
        } else if (thread != inputThread) {
            wakeups.others += count;
        }
    }
    return wakeups;
}

// The program as main.cpp puts it together, with fakes for the devices and the desktop services,
// and Qt's own main-thread adapters, wake-up and overlay windows.
class StudioRig {
public:
    StudioRig(bool ripples, InputStudioTab tab, bool bouncing)
        : m_bouncing(bouncing)
    {
        m_harness.addDevice("USB Optical Mouse", 0x046D);
        m_startUp = std::make_unique<StudioStartUp>(platform(), [] {});
        auto& viewModel = m_startUp->viewModel();
        viewModel.applySettingsChange([ripples](InputSettings& settings) {
            settings.clickRippleEnabled = ripples;
            settings.doubleClickGuardEnabled = true;
        });
        viewModel.setSelectedTab(tab);
        m_startUp->studio().launch({BuildInfo::current(), std::nullopt, OperatingSystemInfo::current(), &m_logger});
        m_input = std::thread([this] { feedClicks(); });
        m_quit.setSingleShot(true);
        QObject::connect(&m_quit, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        runEventLoop(1s);
        // The first clicks make the ripple windows and lay out what a click changes.
        for (int warmUp = 0; warmUp < 3; ++warmUp) {
            click();
        }
        allocations = 0;
        wakeups = {};
    }

    ~StudioRig()
    {
        m_stopping = true;
        m_clickRequested.release();
        m_input.join();
        m_startUp.reset();
    }

    // One click and the event loop after it; the interface thread's allocations and every
    // thread's wake-ups meanwhile are added to the totals.
    void click() { measure(true); }
    void rest() { measure(false); }

    std::uint64_t allocations = 0;
    Wakeups wakeups;

private:
    StudioPlatform platform()
    {
        return StudioPlatform {
            .logger = m_logger,
            .settingsFile = m_harness.settingsFile(),
            .clock = m_clock,
            .engine = {m_harness.engine.tap, m_harness.engine.poster, m_harness.engine.workspace,
                m_harness.engine.windows, m_clock, m_executor, m_harness.engine.log},
            .pointerPreferences = m_harness.preferences,
            .deviceSource = m_harness.devices,
            .permissionBackend = m_harness.permission,
            .urlOpener = std::make_shared<RecordingUrlOpener>(),
            .loginItem = m_harness.loginItem,
            .hotkeys = m_harness.hotkeys,
            .mainThread = m_mainThread,
            .engineWakeup = m_wakeup,
            .timers = m_timers,
            .deviceChanges = m_harness.deviceChanges,
            .overlayWindows = *m_overlayWindows,
            .defaults = m_harness.languageDefaults,
            .systemLanguages = m_harness.systemLanguages,
            .textStore = TarnLocalizationStore::shared(),
        };
    }

    static std::unique_ptr<X11OverlayWindowManager> overlayWindowManager()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return X11OverlayWindowManager::sharingConnection(x11 != nullptr ? x11->connection() : nullptr);
    }

    void measure(bool clicking)
    {
        const auto switchesBefore = switchesByThread();
        const auto allocationsBefore = threadHeapAllocationCount();
        if (clicking) {
            m_clickRequested.release();
        }
        runEventLoop(kSettle);
        allocations += threadHeapAllocationCount() - allocationsBefore;
        const auto spent = wakeupsBetween(switchesBefore, switchesByThread(), m_inputThread.load());
        wakeups.interface += spent.interface;
        wakeups.pooled += spent.pooled;
        wakeups.others += spent.others;
    }

    void runEventLoop(std::chrono::milliseconds period)
    {
        m_quit.start(period);
        m_loop.exec();
    }

    // The input thread: a left press and release at the same place per request, twice at once for a
    // bouncing switch.
    void feedClicks()
    {
        m_inputThread = currentThreadID();
        while (true) {
            m_clickRequested.acquire();
            if (m_stopping) {
                return;
            }
            for (int press = 0; press < (m_bouncing ? 2 : 1); ++press) {
                for (const auto type : {TapEventType::leftMouseDown, TapEventType::leftMouseUp}) {
                    TapEvent event;
                    event.type = type;
                    event.location = {640, 400};
                    (void)m_harness.engine.tap.deliver(event);
                }
            }
        }
    }

    testing::StudioHarness m_harness;
    TarnAppLogger m_logger {
        "TarnInput", std::nullopt, TarnAppLogger::kDefaultMaxFileBytes, TarnAppLogger::kDefaultMaxRotatedFiles, {}};
    const SystemClock m_clock {};
    ThreadEngineExecutor m_executor;
    QtMainThreadExecutor m_mainThread;
    QtMainThreadTimers m_timers;
    EventFdWakeup m_wakeup;
    std::unique_ptr<X11OverlayWindowManager> m_overlayWindows = overlayWindowManager();
    std::unique_ptr<StudioStartUp> m_startUp;
    QEventLoop m_loop;
    QTimer m_quit;
    const bool m_bouncing;
    std::binary_semaphore m_clickRequested {0};
    std::atomic<bool> m_stopping {false};
    std::atomic<pid_t> m_inputThread {0};
    std::thread m_input;
};

// One application for the whole run, its log and state in a folder of its own.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "StudioClickBench";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static QApplication* instance = [] {
        for (const char* variable : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            qputenv(variable, home.filePath(variable).toUtf8());
        }
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        auto* created = new QApplication(argc, argv);
        TarnGlassPalette::apply(*created, accentColor(TarnProductPalette::deepAbyss));
        return created;
    }();
    return *instance;
}

void report(benchmark::State& state, const StudioRig& rig)
{
    const auto per
        = [&state](double total) { return benchmark::Counter(total / static_cast<double>(state.iterations())); };
    state.counters["interface_allocations"] = per(static_cast<double>(rig.allocations));
    state.counters["interface_wakeups"] = per(static_cast<double>(rig.wakeups.interface));
    state.counters["pooled_wakeups"] = per(static_cast<double>(rig.wakeups.pooled));
    state.counters["other_wakeups"] = per(static_cast<double>(rig.wakeups.others));
}

// Arguments: ripples on (1) or off (0); the tab on show; a bouncing click (1) or a clean one (0).
void BM_StudioClick(benchmark::State& state)
{
    (void)application();
    StudioRig rig(state.range(0) != 0, static_cast<InputStudioTab>(state.range(1)), state.range(2) != 0);
    for (auto _ : state) {
        rig.click();
    }
    report(state, rig);
}

void BM_StudioAtRest(benchmark::State& state)
{
    (void)application();
    StudioRig rig(true, InputStudioTab::hardware, false);
    for (auto _ : state) {
        rig.rest();
    }
    report(state, rig);
}

void tabs(benchmark::internal::Benchmark* benchmark)
{
    for (const auto tab : {InputStudioTab::hardware, InputStudioTab::keyHUD}) {
        for (const int ripples : {1, 0}) {
            benchmark->Args({ripples, static_cast<std::int64_t>(tab), 0});
        }
        benchmark->Args({0, static_cast<std::int64_t>(tab), 1});
    }
}

BENCHMARK(BM_StudioClick)
    ->Apply(tabs)
    ->ArgNames({"ripples", "tab", "bounce"})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudioAtRest)->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarn::input

/*
 * Tests TarnSuiteTelemetryBus. It writes one status file per application and one tile file per
 * application under its base folder. Records are read back only while fresh and while their writer
 * is alive, and the update notification is posted only when asked. Folders are made private and
 * links are not followed. Observers are called on the main thread, and a fresh memory status is
 * merged into the summary. BusHarness builds the bus on top of recording fakes in a temporary
 * folder: posts are kept, handlers run only on runPending, and the probe decides which PIDs are
 * alive.
 */
#include "TarnKit/Suite/Telemetry/TarnSuiteTelemetryBus.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "Platform/Fake/Foundation/FakeDistributedNotifier.h"
#include "Platform/Fake/Foundation/ManualMainThreadExecutor.h"
#include "Platform/Fake/Foundation/RecordingLogSink.h"
#include "Platform/Fake/Suite/FakeFileSystemProbe.h"
#include "Platform/Fake/Suite/FakeProcessProbe.h"
#include "TarnKit/Suite/Records/Coding/SuiteRecordText.h"
#include "tests/TemporaryFolder.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using App = TarnSuiteApp;
using Tone = TarnLiveActivityTile::Tone;

// Only kAlivePID is set alive in the harness; kGonePID never is.
constexpr std::int32_t kAlivePID = 4242;
constexpr std::int32_t kGonePID = 4343;
constexpr auto kUpdated = TarnSuiteTelemetryBus::kTelemetryUpdatedNotification;
// A fixed time makes every freshness offset below exact.
const WallTime kNow = WallTime(std::chrono::seconds(1'765'000'000));

struct BusHarness {
    BusHarness() { processes.setAlive(kAlivePID, true); }

    TemporaryFolder folder;
    FakeDistributedNotifier notifier;
    ManualMainThreadExecutor mainThread;
    FakeProcessProbe processes;
    FakeFileSystemProbe fileSystem;
    // A machine of which nothing can be read but its page count.
    VirtualMemorySummaryReader memorySummary {{folder.path() / "no-proc", folder.path() / "no-sys", 4096, 1000},
        {folder.path() / "no-cache", folder.path() / "no-config.json", folder.path() / "no-media"}, fileSystem};
    // The bus is declared last, so it is built after every object it refers to and destroyed
    // before them.
    RecordingLogSink log;
    TarnSuiteTelemetryBus bus {
        {notifier, mainThread, processes, memorySummary}, folder.path() / "SuiteTelemetry", &log};

    std::size_t updatesPosted() const
    {
        std::size_t count = 0;
        for (const auto& notice : notifier.posted()) {
            // Only update notices are counted; dock-hover posts are not.
            count += notice.name == kUpdated ? 1 : 0;
        }
        return count;
    }
    std::set<std::string> filesIn(const fs::path& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    void writeFile(const fs::path& path, const std::string& text) const
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

// The fixed values (2 swap files, 1 pool, frozen PID 777) are the ones the summary test at the end
// checks for.
TarnMemoryLiveStatus memoryStatus(WallTime timestamp, std::int32_t pid = kAlivePID)
{
    return TarnMemoryLiveStatus(timestamp, pid, 16'000'000'000, 9'000'000'000, 1'000'000'000, 56.25, 4'000'000'000,
        1'000'000'000, 2, true, "warning", 80, 1, 20'000'000'000, 5'000'000'000, {"Pool"}, 0, 0, 0, {}, 0, 0, {}, 1,
        {777}, 300'000'000, std::nullopt);
}

TarnSensorsLiveStatus sensorsStatus(WallTime timestamp, double cpu = 12.5)
{
    return TarnSensorsLiveStatus(
        timestamp, kAlivePID, cpu, 3, 40, 0, 48.5, std::nullopt, 50, 1200, std::nullopt, 90, "nominal", 99);
}

TarnReaperLiveStatus reaperStatus(WallTime timestamp)
{
    return TarnReaperLiveStatus(timestamp, kAlivePID, 300, 1, 2, {"Frozen App"}, 0, {901}, "Deep Work", 1'000, 12);
}

TarnVolumeLiveStatus volumeStatus(WallTime timestamp, float rms = 0.25F)
{
    return TarnVolumeLiveStatus(timestamp, kAlivePID, 0.5, "Speakers",
        {TarnVolumeAudioAppItem("1", "org.example.player", "Player", true, false, 1.0, rms)});
}

TarnTunesLiveStatus tunesStatus(WallTime timestamp)
{
    return TarnTunesLiveStatus(timestamp, kAlivePID, "Song", "Artist", "Album", "FLAC", true, 30, 120, 0.8);
}

TarnZenLiveStatus zenStatus(WallTime timestamp)
{
    return TarnZenLiveStatus(timestamp, kAlivePID, true, false, "pomodoro25", 600, 1500, "Write", std::nullopt,
        std::nullopt, std::nullopt, true, 3, 10, false, false, 70, 2, 5, 3600, false);
}

TarnDockLiveStatus dockStatus(WallTime timestamp)
{
    return TarnDockLiveStatus(timestamp, kAlivePID, 5, 2, 1, 1, 120, 360, "t1", "Task", 25,
        TarnScreenRect(0, 0, 300, 200), std::nullopt, false);
}

// Only the application, time, priority and PID vary; the texts are fixed, one of them non-ASCII.
TarnLiveActivityTile tile(App app, WallTime timestamp, std::int64_t priority, std::int32_t pid = kAlivePID)
{
    return TarnLiveActivityTile(
        app, timestamp, pid, "Title", "Başlık", "42 %", std::nullopt, 0.5, std::nullopt, Tone::active, priority);
}

TEST(TarnSuiteTelemetryBusTest, EachStatusHasItsFileAndReadsBackWhenFresh)
{
    BusHarness h;
    // Neither the folder nor any file exists until the first publish.
    EXPECT_FALSE(fs::exists(h.bus.baseDirectory())) << "construction touches no file";
    h.bus.publishMemoryStatus(memoryStatus(kNow), false);
    h.bus.publishSensorsStatus(sensorsStatus(kNow));
    h.bus.publishReaperStatus(reaperStatus(kNow));
    h.bus.publishVolumeStatus(volumeStatus(kNow), false);
    h.bus.publishTunesStatus(tunesStatus(kNow), false);
    h.bus.publishZenStatus(zenStatus(kNow), false);
    h.bus.publishDockStatus(dockStatus(kNow), false);

    const std::set<std::string> files {"tarnmemory-live.json", "tarnsensors-live.json", "tarnreaper-live.json",
        "tarnvolume-live.json", "tarntunes-live.json", "tarnzen-live.json", "tarndock-live.json"};
    EXPECT_EQ(h.filesIn(h.bus.baseDirectory()), files);
    // tarnInput has no status file, so there is no path for it.
    EXPECT_EQ(h.bus.statusPath(App::tarnInput), std::nullopt);
    EXPECT_EQ(h.bus.readMemoryStatus(kNow, 1), memoryStatus(kNow));
    EXPECT_EQ(h.bus.readSensorsStatus(kNow, 1), sensorsStatus(kNow));
    EXPECT_EQ(h.bus.readReaperStatus(kNow, 1), reaperStatus(kNow));
    EXPECT_EQ(h.bus.readVolumeStatus(kNow, 1), volumeStatus(kNow));
    EXPECT_EQ(h.bus.readTunesStatus(kNow, 1), tunesStatus(kNow));
    EXPECT_EQ(h.bus.readZenStatus(kNow, 1), zenStatus(kNow));
    EXPECT_EQ(h.bus.readDockStatus(kNow, 1), dockStatus(kNow));
    // Every publish above passed false, and the sensors and reaper publishers take no flag at all.
    EXPECT_EQ(h.updatesPosted(), 0U);
}

TEST(TarnSuiteTelemetryBusTest, PublishingPostsTheUpdateOnlyWhereAskedAndAllowed)
{
    // Only the publishers that take a notify flag are listed; sensors and reaper never post, as
    // checked at the end.
    const std::function<void(TarnSuiteTelemetryBus&, bool)> publishers[] = {
        [](auto& bus, bool notify) { bus.publishMemoryStatus(memoryStatus(kNow), notify); },
        [](auto& bus, bool notify) { bus.publishVolumeStatus(volumeStatus(kNow), notify); },
        [](auto& bus, bool notify) { bus.publishTunesStatus(tunesStatus(kNow), notify); },
        [](auto& bus, bool notify) { bus.publishZenStatus(zenStatus(kNow), notify); },
        [](auto& bus, bool notify) { bus.publishDockStatus(dockStatus(kNow), notify); },
        [](auto& bus, bool notify) { bus.publishLiveTile(tile(App::tarnClip, kNow, 1), notify); },
    };
    for (const auto& publish : publishers) {
        BusHarness h;
        publish(h.bus, false);
        EXPECT_EQ(h.updatesPosted(), 0U);
        publish(h.bus, true);
        EXPECT_EQ(h.updatesPosted(), 1U);
        // The update notice carries no object.
        EXPECT_EQ(h.notifier.posted().back(), (FakeDistributedNotifier::Posted {std::string(kUpdated), std::nullopt}));
    }
    BusHarness h;
    h.bus.publishSensorsStatus(sensorsStatus(kNow));
    h.bus.publishReaperStatus(reaperStatus(kNow));
    EXPECT_EQ(h.updatesPosted(), 0U);
}

TEST(TarnSuiteTelemetryBusTest, AFailedWriteKeepsTheOldFileAndStillPosts)
{
    BusHarness h;
    h.bus.publishVolumeStatus(volumeStatus(kNow), false);
    // An infinite signal level cannot be written as JSON.
    h.bus.publishVolumeStatus(volumeStatus(kNow + 1s, std::numeric_limits<float>::infinity()), true);
    // The notice goes out even though the write failed.
    EXPECT_EQ(h.updatesPosted(), 1U);
    // With a limit of 0, only the first record, stamped exactly kNow, can come back, which shows
    // the old file was kept.
    EXPECT_EQ(h.bus.readVolumeStatus(kNow, 0), volumeStatus(kNow));

    // A file where the folder should be: nothing can be written at all.
    BusHarness blocked;
    // With a file at the base path, no folder can be made beneath it, yet both publishes below
    // still post.
    blocked.writeFile(blocked.bus.baseDirectory(), "not a folder");
    blocked.bus.publishMemoryStatus(memoryStatus(kNow), true);
    blocked.bus.publishLiveTile(tile(App::tarnClip, kNow, 1), true);
    EXPECT_EQ(blocked.updatesPosted(), 2U);
    EXPECT_EQ(blocked.bus.readMemoryStatus(kNow, 1), std::nullopt);
}

TEST(TarnSuiteTelemetryBusTest, FreshnessHoldsExactlyToTheLimitEitherSide)
{
    BusHarness h;
    h.bus.publishTunesStatus(tunesStatus(kNow), false);
    // The limit holds in both directions and includes its end: 10 s away is fresh and 11 s is not,
    // including a timestamp 10 s in the future.
    const struct {
        std::chrono::seconds offset;
        bool fresh;
    } cases[] = {{0s, true}, {-10s, true}, {10s, true}, {-11s, false}, {11s, false}};
    for (const auto& testCase : cases) {
        EXPECT_EQ(h.bus.readTunesStatus(kNow + testCase.offset, 10).has_value(), testCase.fresh)
            << testCase.offset.count();
    }
    // With a NaN limit no record counts as fresh.
    EXPECT_EQ(h.bus.readTunesStatus(kNow, std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    // Readers never touch the file.
    EXPECT_TRUE(fs::exists(*h.bus.statusPath(App::tarnTunes)));
}

TEST(TarnSuiteTelemetryBusTest, ARecordOfAWriterThatIsGoneOrWasNeverThereReadsAsAbsent)
{
    // PID 0 and negative PIDs read as absent, and kGonePID was never set alive.
    for (const std::int32_t pid : {0, -5, kGonePID}) {
        BusHarness h;
        h.bus.publishMemoryStatus(memoryStatus(kNow, pid), false);
        EXPECT_EQ(h.bus.readMemoryStatus(kNow, 60), std::nullopt) << pid;
    }
    // A writer of another user, which refuses signal 0 with EPERM, is alive: the probe says so.
    BusHarness h;
    // PID 1 counts as alive only because the probe is told so here.
    h.processes.setAlive(1, true);
    h.bus.publishMemoryStatus(memoryStatus(kNow, 1), false);
    EXPECT_TRUE(h.bus.readMemoryStatus(kNow, 60).has_value());
    EXPECT_TRUE(h.bus.isPIDAlive(1));
    EXPECT_FALSE(h.bus.isPIDAlive(kGonePID));
    EXPECT_FALSE(h.bus.isPIDAlive(0));
    EXPECT_FALSE(h.bus.isPIDAlive(-1));
}

TEST(TarnSuiteTelemetryBusTest, MissingOrUndecodableFilesReadAsAbsent)
{
    BusHarness h;
    EXPECT_EQ(h.bus.readZenStatus(kNow, 60), std::nullopt);
    // A record without a timestamp fails to decode. Adding only a timestamp is enough for zen.
    h.writeFile(*h.bus.statusPath(App::tarnZen), R"({"senderPID": 4242})");
    EXPECT_EQ(h.bus.readZenStatus(kNow, 60), std::nullopt);
    h.writeFile(*h.bus.statusPath(App::tarnZen), R"({"timestamp": "2025-12-06T05:46:40Z", "senderPID": 4242})");
    EXPECT_TRUE(h.bus.readZenStatus(kNow, 60).has_value()) << "zen decodes leniently with defaults";
    // One byte over kMaxRecordBytes is refused, even when the content is only spaces.
    h.writeFile(*h.bus.statusPath(App::tarnDock), std::string(TarnSuiteTelemetryBus::kMaxRecordBytes + 1, ' '));
    EXPECT_EQ(h.bus.readDockStatus(kNow, 60), std::nullopt);
}

TEST(TarnSuiteTelemetryBusTest, ClearingRemovesOnlyTheApplicationsOwnFile)
{
    BusHarness h;
    h.bus.publishMemoryStatus(memoryStatus(kNow), false);
    h.bus.publishZenStatus(zenStatus(kNow), false);
    const auto before = h.filesIn(h.bus.baseDirectory());
    // An application without a status file leaves the folder untouched.
    h.bus.clearStatus(App::tarnInput);
    EXPECT_EQ(h.filesIn(h.bus.baseDirectory()), before);
    h.bus.clearStatus(App::tarnMemory);
    // Clearing a file that is already gone does nothing more.
    h.bus.clearStatus(App::tarnMemory);
    EXPECT_EQ(h.filesIn(h.bus.baseDirectory()), (std::set<std::string> {"tarnzen-live.json"}));
    // Clearing never posts an update.
    EXPECT_EQ(h.updatesPosted(), 0U);

    h.bus.publishLiveTile(tile(App::tarnClip, kNow, 1), false);
    h.bus.clearLiveTile(App::tarnClip);
    // Clearing a tile that was never published does nothing.
    h.bus.clearLiveTile(App::tarnNotes);
    EXPECT_TRUE(h.filesIn(h.bus.baseDirectory() / "LiveTiles").empty());
    EXPECT_EQ(h.updatesPosted(), 0U);
}

TEST(TarnSuiteTelemetryBusTest, TilesComeFreshByPriorityThenNewestFirst)
{
    BusHarness h;
    h.bus.publishLiveTile(tile(App::tarnClip, kNow, 5), false);
    h.bus.publishLiveTile(tile(App::tarnNotes, kNow - 3s, 9), false);
    h.bus.publishLiveTile(tile(App::tarnZen, kNow - 2s, 5), false);
    h.bus.publishLiveTile(tile(App::tarnDock, kNow - 1s, 5), false);
    // A newer tile of an application replaces its older one.
    h.bus.publishLiveTile(tile(App::tarnZen, kNow - 1s, 7), false);
    // Left out: too old, writer gone.
    h.bus.publishLiveTile(tile(App::tarnTunes, kNow - 60s, 99), false);
    // The Zen tile of priority 5 was replaced by the one of priority 7. Expected order: Notes (9),
    // Zen (7), then at 5 Clip (now) before Dock (1 s older). The Tunes tile is 60 s old against a
    // limit of 10, and the Volume tile's writer is gone.
    h.bus.publishLiveTile(tile(App::tarnVolume, kNow, 99, kGonePID), false);
    // Tile files are named after their application, as tarnclip.json shows.
    EXPECT_EQ(h.filesIn(h.bus.baseDirectory() / "LiveTiles").count("tarnclip.json"), 1U);

    const auto tiles = h.bus.readLiveTiles(kNow, 10);
    std::vector<App> order;
    for (const auto& each : tiles) {
        order.push_back(each.app());
    }
    EXPECT_EQ(order, (std::vector<App> {App::tarnNotes, App::tarnZen, App::tarnClip, App::tarnDock}));
    EXPECT_EQ(tiles[1], tile(App::tarnZen, kNow - 1s, 7));
}

TEST(TarnSuiteTelemetryBusTest, TilesAreReadFromJsonFilesOfAnyCaseButNotHiddenOnes)
{
    BusHarness h;
    const auto folder = h.bus.baseDirectory() / "LiveTiles";
    const auto text = *encodeSuiteRecord(tile(App::tarnClip, kNow, 1));
    h.writeFile(folder / "UPPER.JSON", text);
    h.writeFile(folder / ".hidden.json", text);
    h.writeFile(folder / "other.txt", text);
    h.writeFile(folder / "broken.json", "{");
    h.writeFile(folder / "empty.json", "");
    fs::create_directories(folder / "folder.json");
    // Only UPPER.JSON counts. The hidden file, the .txt file, the broken and empty files and the
    // folder named .json are all skipped.
    EXPECT_EQ(h.bus.readLiveTiles(kNow, 10).size(), 1U);

    BusHarness none;
    // Without a LiveTiles folder the result is empty.
    EXPECT_TRUE(none.bus.readLiveTiles(kNow, 10).empty());
}

std::string readText(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    // Reads the whole file as raw bytes.
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// A link planted where a status or tile file goes had the publisher overwrite the file it pointed
// to, and readers read a record from outside the folder. A publish replaces the link as it stands;
// a reader does not follow it.
TEST(TarnSuiteTelemetryBusTest, ALinkInAFilesPlaceIsReplacedByAPublishAndNeverFollowed)
{
    BusHarness h;
    const auto victim = h.folder.path() / "victim.json";
    const auto status = *h.bus.statusPath(App::tarnMemory);
    const auto tilePath = h.bus.liveTilePath(App::tarnClip);
    fs::create_directories(tilePath.parent_path());
    const std::string victimText = *encodeSuiteRecord(memoryStatus(kNow));
    h.writeFile(victim, victimText);
    const auto tileText = *encodeSuiteRecord(tile(App::tarnClip, kNow, 1));
    h.writeFile(h.folder.path() / "tile.json", tileText);

    // The links are in place before any publish, and readers return nothing through them.
    fs::create_symlink(victim, status);
    fs::create_symlink(h.folder.path() / "tile.json", tilePath);
    EXPECT_EQ(h.bus.readMemoryStatus(kNow, 60), std::nullopt);
    EXPECT_TRUE(h.bus.readLiveTiles(kNow, 60).empty());

    h.bus.publishMemoryStatus(memoryStatus(kNow + 1s), false);
    h.bus.publishLiveTile(tile(App::tarnClip, kNow + 1s, 2), false);
    // Each publish leaves a regular file where the link was, and the link targets keep their old
    // text.
    EXPECT_FALSE(fs::is_symlink(status));
    EXPECT_FALSE(fs::is_symlink(tilePath));
    EXPECT_EQ(h.bus.readMemoryStatus(kNow, 60), memoryStatus(kNow + 1s));
    EXPECT_EQ(h.bus.readLiveTiles(kNow, 60), std::vector {tile(App::tarnClip, kNow + 1s, 2)});
    EXPECT_EQ(readText(victim), victimText);
    EXPECT_EQ(readText(h.folder.path() / "tile.json"), tileText);
}

// Folders of the user's own that others could write into are made private before anything is
// written there; a folder that is a link is not written into at all, and that is logged once.
TEST(TarnSuiteTelemetryBusTest, WritesOnlyIntoFoldersPrivateToTheUser)
{
    // symlink_status does not follow links, and the mask keeps the sticky bit in the comparison.
    const auto modeOf = [](const fs::path& path) { return fs::symlink_status(path).permissions() & fs::perms::mask; };
    // 0755 is not writable by others, yet it is still narrowed to 0700.
    for (const auto loose : {fs::perms::all, fs::perms::all | fs::perms::sticky_bit, fs::perms(0755)}) {
        BusHarness h;
        const auto tiles = h.bus.baseDirectory() / "LiveTiles";
        fs::create_directories(tiles);
        fs::permissions(h.bus.baseDirectory(), loose);
        fs::permissions(tiles, loose);
        h.bus.publishZenStatus(zenStatus(kNow), false);
        EXPECT_EQ(modeOf(h.bus.baseDirectory()), fs::perms::owner_all);
        h.bus.publishLiveTile(tile(App::tarnClip, kNow, 1), false);
        EXPECT_EQ(modeOf(tiles), fs::perms::owner_all);
        EXPECT_TRUE(h.bus.readZenStatus(kNow, 60).has_value());
        EXPECT_EQ(h.bus.readLiveTiles(kNow, 60).size(), 1U);
        // Two lines: one for the base folder and one for LiveTiles, even though each is written
        // into again.
        ASSERT_EQ(h.log.lines().size(), 2U) << "each folder made private is said once";
        for (const auto& line : h.log.lines()) {
            EXPECT_NE(line.message.find("it was made private (mode 0700)"), std::string::npos) << line.message;
        }
    }

    BusHarness h;
    const auto elsewhere = h.folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(h.bus.baseDirectory());
    fs::permissions(h.bus.baseDirectory(), fs::perms::owner_all);
    // The base folder is private, but LiveTiles is a link to a folder elsewhere.
    fs::create_directory_symlink(elsewhere, h.bus.baseDirectory() / "LiveTiles");
    h.bus.publishLiveTile(tile(App::tarnClip, kNow, 1), true);
    h.bus.publishLiveTile(tile(App::tarnClip, kNow, 1), true);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_EQ(h.updatesPosted(), 2U) << "peers are told as after any failed write";
    // Two refused publishes produce a single log line.
    const std::vector<RecordedLogLine> once {{TarnLogLevel::warn, "suite",
        "The suite folder " + (h.bus.baseDirectory() / "LiveTiles").string()
            + " is a symbolic link, so nothing is written there."}};
    EXPECT_EQ(h.log.lines(), once);
    h.bus.publishDockStatus(dockStatus(kNow), false);
    // Only the linked folder is refused; statuses in the base folder are still written.
    EXPECT_TRUE(h.bus.readDockStatus(kNow, 60).has_value()) << "the base folder itself is fine";
}

TEST(TarnSuiteTelemetryBusTest, UpdatesReachObserversOnTheMainThreadUntilTheyStop)
{
    BusHarness h;
    int calls = 0;
    auto subscription = h.bus.observeTelemetryUpdates([&] { ++calls; });
    h.bus.publishMemoryStatus(memoryStatus(kNow), true);
    // The handler is queued on the main thread and runs only when runPending is called.
    EXPECT_EQ(calls, 0) << "handlers run on the main thread, not inside the post";
    h.mainThread.runPending();
    EXPECT_EQ(calls, 1);
    h.bus.publishZenStatus(zenStatus(kNow), true);
    // Cancelling before runPending also drops the notice already posted, so calls stays at 1.
    subscription.cancel();
    h.mainThread.runPending();
    h.bus.publishZenStatus(zenStatus(kNow), true);
    h.mainThread.runPending();
    EXPECT_EQ(calls, 1);
}

TEST(TarnSuiteTelemetryBusTest, DockHoverCarriesTheAreaOrNone)
{
    BusHarness h;
    std::vector<std::optional<TarnDockDropArea>> received;
    auto subscription
        = h.bus.observeZenDockHover([&](std::optional<TarnDockDropArea> area) { received.push_back(area); });
    // Each area is posted by name, and nullopt is posted as "none".
    h.bus.postZenDockHoverTarget(TarnDockDropArea::mini);
    h.bus.postZenDockHoverTarget(TarnDockDropArea::studio);
    h.bus.postZenDockHoverTarget(std::nullopt);
    const auto hover = std::string(TarnSuiteTelemetryBus::kZenDockHoverNotification);
    EXPECT_EQ(h.notifier.posted(),
        (std::vector<FakeDistributedNotifier::Posted> {{hover, "mini"}, {hover, "studio"}, {hover, "none"}}));
    // What other programs may post: only the exact names are areas.
    for (const auto& object : std::vector<std::optional<std::string>> {"Mini", "studio ", "dock", std::nullopt}) {
        // Different case, a trailing space, an unknown name and no object all arrive as nullopt,
        // as does "none".
        static_cast<void>(h.notifier.post(hover, object));
    }
    h.mainThread.runPending();
    EXPECT_EQ(received,
        (std::vector<std::optional<TarnDockDropArea>> {TarnDockDropArea::mini, TarnDockDropArea::studio, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

TEST(TarnSuiteTelemetryBusTest, SummaryMergesAMemoryStatusAtMostEighteenSecondsOld)
{
    // The 18 s limit includes its end in both directions; 18.5 s is no longer merged.
    const struct {
        std::chrono::milliseconds age;
        bool merged;
    } cases[] = {{0ms, true}, {18'000ms, true}, {-18'000ms, true}, {18'500ms, false}, {-18'500ms, false}};
    for (const auto& testCase : cases) {
        BusHarness h;
        h.bus.publishMemoryStatus(memoryStatus(kNow), false);
        const auto summary = h.bus.readVirtualMemorySummary(kNow + testCase.age);
        EXPECT_EQ(summary.isTarnMemoryRunning, testCase.merged) << testCase.age.count();
        EXPECT_EQ(summary.swapFileCount, testCase.merged ? 2 : 0);
        EXPECT_EQ(summary.activeDiskPoolCount, testCase.merged ? 1 : 0);
        // Without a merge, the harness's reader knows only the page count: 1000 pages of 4096
        // bytes gives 4'096'000.
        EXPECT_EQ(summary.physicalTotalBytes, testCase.merged ? 16'000'000'000 : 1000 * 4096);
        EXPECT_EQ(summary.frozenPIDs, testCase.merged ? std::vector<std::int32_t> {777} : std::vector<std::int32_t> {});
    }
}

} // namespace
} // namespace tarn

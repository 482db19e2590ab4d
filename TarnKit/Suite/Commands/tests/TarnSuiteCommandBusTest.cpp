/*
 * Exercises the suite's command bus, which hands one pending command to each application through a
 * slot file in a folder private to the user, then wakes the target with a distributed notice or
 * launches it. BusHarness builds a bus rooted in a fresh temporary folder over fake services, so
 * each test starts with no folder on disk and a fake clock set to real time. The tests cover the
 * sending rules, reading a slot back by peeking or consuming it, the age limit, links, other
 * owners and loose folder modes. They also cover takers racing a writer in a thread, and takers
 * killed in forked processes. Listening is driven by advancing the manual main-thread executor by
 * hand.
 */
#include "TarnKit/Suite/Commands/TarnSuiteCommandBus.h"

#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Fake/Foundation/FakeClock.h"
#include "Platform/Fake/Foundation/FakeDistributedNotifier.h"
#include "Platform/Fake/Foundation/ManualMainThreadExecutor.h"
#include "Platform/Fake/Foundation/RecordingLogSink.h"
#include "Platform/Fake/Suite/FakeAppEnvironment.h"
#include "TarnKit/Foundation/Files/AtomicFileWriter.h"
#include "TarnKit/Suite/Commands/TarnSuiteDirectory.h"
#include "tests/CharacterDevice.h"
#include "tests/TemporaryFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarn {
namespace {

using namespace std::chrono_literals;
using Outcome = TarnSuiteCommandBus::SendOutcome;
using App = TarnSuiteApp;
using Kind = TarnSuiteCommandKind;

// The desktop entry the fake environment reports for TarnMemory once it is installed; the journal
// echoes it in its "open … behind" and "open … in front" lines.
constexpr auto kMemoryEntry = "/usr/share/applications/com.harrowfen.tarnmemory.desktop";
// The notice name expected for TarnMemory, and the one a test posts by hand to wake its listener.
constexpr auto kMemoryNotice = "com.harrowfen.suite.command.tarnmemory";

// Members are constructed in declaration order, so every fake exists before the bus that is given
// references to them is built from the last member.
struct BusHarness {
    // The file system stamps real times on claims: the fake clock starts at the real time, so that
    // a claim's age reads true; at a whole second, as commands store their times.
    BusHarness() { clock.setWallStart(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())); }

    TemporaryFolder folder;
    FakeAppEnvironment environment;
    FakeDistributedNotifier notifier;
    ManualMainThreadExecutor mainThread;
    FakeClock clock;
    RecordingLogSink log;
    // Held in an optional so that a test can destroy the bus while the fakes it used stay alive.
    // The base folder mirrors the "SuiteTelemetry" layout under the temporary folder instead of
    // the real data folder.
    std::optional<TarnSuiteCommandBus> bus {std::in_place,
        TarnSuiteCommandBus::Services {environment, notifier, mainThread, clock}, folder.path() / "SuiteTelemetry",
        &log};

    // The slot path comes from the bus itself, so the tests follow whatever file name it chooses.
    std::filesystem::path slot(App app) const { return bus->slotPath(app); }
    bool hasSlot(App app) const { return std::filesystem::exists(slot(app)); }

    // The source is always tarnInput and the kind always memoryThawAll, with both optional fields
    // left empty. The random id makes each envelope unequal to any other, so an equality check
    // identifies exactly one command.
    TarnSuiteCommandEnvelope envelope(App target, WallTime timestamp, std::string payload = {}) const
    {
        return {Uuid::random(), timestamp, App::tarnInput, target, Kind::memoryThawAll, std::nullopt, std::nullopt,
            std::move(payload)};
    }
};

// Reports the permission bits together with the setuid, setgid and sticky bits (mask 07777), so
// 01777 and 0777 differ. A path that cannot be examined gives -1, which never equals a mode.
int modeOf(const std::filesystem::path& path)
{
    // stat follows links, so for a link this reports the mode of what it points to.
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

TEST(TarnSuiteCommandBus, NamesFollowTheLowerCasedRawValue)
{
    BusHarness h;
    EXPECT_EQ(TarnSuiteCommandBus::notificationName(App::tarnMemory), kMemoryNotice);
    EXPECT_EQ(h.bus->commandsDirectory(), h.folder.path() / "SuiteTelemetry" / "Commands");
    EXPECT_EQ(h.slot(App::tarnSensors), h.bus->commandsDirectory() / "tarnsensors-cmd.json");
    // Asking for the folder and slot paths is pure computation, and the folder appears only when
    // something is written.
    EXPECT_FALSE(std::filesystem::exists(h.bus->commandsDirectory())) << "construction touches no file";
}

TEST(TarnSuiteCommandBus, SendRefusesProcessNumbersBelowTwo)
{
    const struct {
        std::optional<std::int32_t> pid;
        Outcome outcome;
    } cases[] = {{0, Outcome::notWritten}, {1, Outcome::notWritten}, {-7, Outcome::notWritten}, {2, Outcome::delivered},
        {std::nullopt, Outcome::delivered}};
    for (const auto& c : cases) {
        BusHarness h;
        h.environment.setRunning(App::tarnReaper, true);
        EXPECT_EQ(
            h.bus->send(Kind::reaperInspectPID, App::tarnInput, App::tarnReaper, {.targetPID = c.pid}), c.outcome);
        EXPECT_EQ(h.hasSlot(App::tarnReaper), c.outcome == Outcome::delivered);
        // A refused number is caught before the environment is asked whether the target runs, so
        // the count stays 0.
        EXPECT_EQ(h.environment.runningQuestions(), c.outcome == Outcome::delivered ? 1 : 0)
            << "a refused number is refused before anything is asked";
    }
}

TEST(TarnSuiteCommandBus, SendFollowsTheTargetsState)
{
    struct Case {
        bool running;
        bool installed;
        bool launchIfNeeded;
        bool bringToFront;
        Outcome outcome;
        std::vector<std::string> journal;
        std::size_t notices;
    };
    // Worked through: a running target always gets the file and one notice, and an "activate"
    // entry only when it is to come to the front. A stopped but installed target with
    // launchIfNeeded is opened (behind or in front) and gets no notice. A stopped target that may
    // not be launched, or is not installed, gets nothing written.
    const Case cases[] = {
        {true, true, false, false, Outcome::delivered, {}, 1},
        {true, false, true, false, Outcome::delivered, {}, 1},
        {true, false, false, true, Outcome::delivered, {"activate TarnMemory"}, 1},
        {false, true, true, false, Outcome::delivered, {std::string("open ") + kMemoryEntry + " behind"}, 0},
        {false, true, true, true, Outcome::delivered, {std::string("open ") + kMemoryEntry + " in front"}, 0},
        {false, true, false, true, Outcome::notWritten, {}, 0},
        {false, false, true, true, Outcome::notWritten, {}, 0},
        {false, false, false, false, Outcome::notWritten, {}, 0},
    };
    for (const auto& c : cases) {
        BusHarness h;
        h.environment.setRunning(App::tarnMemory, c.running);
        if (c.installed) {
            h.environment.install(App::tarnMemory, kMemoryEntry);
        }
        const auto outcome = h.bus->send(Kind::memorySmartOffload, App::tarnInput, App::tarnMemory,
            {.launchIfNeeded = c.launchIfNeeded, .bringToFront = c.bringToFront});
        SCOPED_TRACE(testing::Message() << "running " << c.running << ", installed " << c.installed << ", launch "
                                        << c.launchIfNeeded << ", front " << c.bringToFront);
        EXPECT_EQ(outcome, c.outcome);
        // Only notWritten leaves no slot; even a launch counts as delivered with the file in
        // place.
        EXPECT_EQ(h.hasSlot(App::tarnMemory), c.outcome != Outcome::notWritten);
        EXPECT_EQ(h.environment.journal(), c.journal);
        EXPECT_EQ(h.notifier.posted().size(), c.notices);
        // Each send asks exactly once whether the target runs, whatever follows from the answer.
        EXPECT_EQ(h.environment.runningQuestions(), 1);
    }
}

TEST(TarnSuiteCommandBus, SendWritesTheCommandAndWakesTheTarget)
{
    BusHarness h;
    // Moves the clock half a second past a whole second, so the floored timestamp checked below
    // differs from the clock's own time.
    h.clock.advance(1500ms);
    h.environment.setRunning(App::tarnReaper, true);
    ASSERT_EQ(h.bus->send(Kind::reaperInspectPID, App::tarnMemory, App::tarnReaper,
                  {.targetPID = 4242, .targetName = "Safari", .payload = "tree"}),
        Outcome::delivered);
    EXPECT_EQ(h.notifier.posted(),
        (std::vector<FakeDistributedNotifier::Posted> {{"com.harrowfen.suite.command.tarnreaper", std::nullopt}}));

    const auto command = h.bus->peekPendingCommand(App::tarnReaper, h.clock.wallNow(), 25s);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->sourceApp, App::tarnMemory);
    EXPECT_EQ(command->targetApp, App::tarnReaper);
    EXPECT_EQ(command->kind, Kind::reaperInspectPID);
    EXPECT_EQ(command->targetPID, 4242);
    EXPECT_EQ(command->targetName, "Safari");
    EXPECT_EQ(command->payload, "tree");
    // The stored time is floored to the second: with the clock at base + 1.5 s it reads base + 1
    // s.
    EXPECT_EQ(command->timestamp, std::chrono::floor<std::chrono::seconds>(h.clock.wallNow()));
    // In a random UUID the version is the high nibble of byte 6.
    EXPECT_EQ(command->id.bytes[6] >> 4, 4) << "a random (version 4) id";
}

// Both ways of failing to wake the target still leave the command in its slot, where a later
// listener can find it.
TEST(TarnSuiteCommandBus, SendSaysWhenTheCommandWaitsUndelivered)
{
    {
        BusHarness h;
        h.environment.setRunning(App::tarnMemory, true);
        h.notifier.setReachable(false);
        EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::writtenNotDelivered);
        EXPECT_TRUE(h.hasSlot(App::tarnMemory));
    }
    {
        BusHarness h;
        h.environment.install(App::tarnMemory, kMemoryEntry);
        h.environment.setOpensSucceed(false);
        EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory, {.launchIfNeeded = true}),
            Outcome::writtenNotDelivered);
        EXPECT_TRUE(h.hasSlot(App::tarnMemory));
    }
}

TEST(TarnSuiteCommandBus, SendWritesNothingItCouldNotReadBack)
{
    BusHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    // Payload alone is kMaxSlotBytes long, so the envelope around it pushes the written text past
    // the limit a reader accepts.
    EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory,
                  {.payload = std::string(TarnSuiteCommandBus::kMaxSlotBytes, 'x')}),
        Outcome::notWritten);
    // A name the bus could not write and then read back the same is refused too.
    EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory, {.targetName = "\xC0\xAF"}),
        Outcome::notWritten);
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
    // Nothing written means nothing announced.
    EXPECT_TRUE(h.notifier.posted().empty());
}

TEST(TarnSuiteCommandBus, FoldersAreTheUsersAloneAndSlotsTheOwnersFiles)
{
    BusHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    // With a zero umask any mode the bus does not set itself would come out wide open. The umask
    // is restored before the first assertion, so a failure cannot leave it changed for later
    // tests.
    const mode_t previous = ::umask(0);
    const auto outcome = h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory);
    ::umask(previous);
    ASSERT_EQ(outcome, Outcome::delivered);
    // Both folder levels are 0700 and the slot 0600, each set explicitly rather than left to the
    // umask.
    EXPECT_EQ(modeOf(h.folder.path() / "SuiteTelemetry"), 0700);
    EXPECT_EQ(modeOf(h.bus->commandsDirectory()), 0700);
    EXPECT_EQ(modeOf(h.slot(App::tarnMemory)), 0600);
}

TEST(TarnSuiteCommandBus, ANewerCommandReplacesOneNotYetTaken)
{
    BusHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    // Two sends from different sources fill the one slot in turn; the second overwrites the first
    // before anyone takes it.
    ASSERT_EQ(h.bus->send(Kind::memorySmartOffload, App::tarnDock, App::tarnMemory), Outcome::delivered);
    ASSERT_EQ(h.bus->send(Kind::memoryBalancedOffload, App::tarnZen, App::tarnMemory), Outcome::delivered);

    const auto taken = h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->kind, Kind::memoryBalancedOffload);
    EXPECT_EQ(taken->sourceApp, App::tarnZen);
    // The slot holds one command, so the first one is gone for good.
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
}

TEST(TarnSuiteCommandBus, PeekLeavesTheCommandAndConsumeTakesItOnce)
{
    BusHarness h;
    const auto sent = h.envelope(App::tarnMemory, h.clock.wallNow());
    ASSERT_TRUE(h.bus->enqueue(sent));
    const auto now = h.clock.wallNow();
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, now, 25s), sent);
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, now, 25s), sent);
    // Peeking any number of times leaves the file; the first consume returns it and removes it.
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, now, 25s), sent);
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, now, 25s), std::nullopt);
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
    // A consume renames the slot to a claim and then removes the claim, so the folder ends empty.
    EXPECT_TRUE(std::filesystem::is_empty(h.bus->commandsDirectory())) << "no claimed file stays behind";
}

TEST(TarnSuiteCommandBus, EnqueueWritesTheEnvelopeUncheckedWithoutWaking)
{
    BusHarness h;
    // An hour old, and enqueue still writes it: enqueue checks neither age nor whether the target
    // runs, and wakes no one.
    auto envelope = h.envelope(App::tarnSensors, h.clock.wallNow() - 1h);
    ASSERT_TRUE(h.bus->enqueue(envelope));
    EXPECT_TRUE(h.notifier.posted().empty());
    EXPECT_TRUE(h.environment.journal().empty());
    EXPECT_EQ(h.environment.runningQuestions(), 0);
    // With now equal to the timestamp and a limit of 0 s, the age is 0 and still counts as fresh.
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnSensors, envelope.timestamp, 0s), envelope);

    // Written as given, but no reader takes a command about a process below 2.
    envelope.targetPID = 0;
    ASSERT_TRUE(h.bus->enqueue(envelope));
    EXPECT_TRUE(h.hasSlot(App::tarnSensors));
    // The bad process number is caught on reading, not writing: peek gives nothing and leaves the
    // file, consume gives nothing and removes it.
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnSensors, envelope.timestamp, 0s), std::nullopt);
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnSensors, envelope.timestamp, 0s), std::nullopt);
    EXPECT_FALSE(h.hasSlot(App::tarnSensors));
}

// The time is written floored to the second, so a command is fresh for the age limit less the
// fraction of a second that was floored away.
TEST(TarnSuiteCommandBus, AgeIsMeasuredBothWaysAndTheLimitItselfIsFresh)
{
    BusHarness h;
    // Because the base is a whole second, the flooring only shifts the offsets that carry a
    // fraction of a second.
    const WallTime base = h.clock.wallNow(); // a whole second
    const struct {
        std::chrono::milliseconds offset; // the command's time against now
        bool fresh;
    } cases[] = {{-25s, true}, {25s, true}, {-26s, false}, {26s, false}, {-30s, false}, {30s, false}, {0s, true},
        {25999ms, true}, {-25001ms, false}}; // the last two are written as 25 s ahead and 26 s behind
    for (const auto& c : cases) {
        ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, base + c.offset)));
        EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, base, 25s).has_value(), c.fresh) << c.offset.count();
        EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, base, 25s).has_value(), c.fresh) << c.offset.count();
        // Each case is removed by its consume, so the next enqueue starts from an empty slot.
        EXPECT_FALSE(h.hasSlot(App::tarnMemory)) << "a stale command is removed all the same";
    }

    h.environment.setRunning(App::tarnMemory, true);
    // The clock sits 600 ms past a second, so the stored time is 600 ms earlier than now. At now +
    // 24 s the age is 24.6 s (fresh); at now + 24.5 s it is 25.1 s (stale).
    h.clock.advance(600ms);
    ASSERT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::delivered);
    EXPECT_TRUE(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow() + 24s, 25s).has_value());
    EXPECT_FALSE(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow() + 24500ms, 25s).has_value());
}

TEST(TarnSuiteCommandBus, ACommandForAnotherApplicationIsNoneAndIsRemovedWhenTaken)
{
    BusHarness h;
    ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnZen, h.clock.wallNow())));
    // Moves a command addressed to TarnZen into TarnMemory's slot, so the file's place and its
    // target disagree.
    std::filesystem::rename(h.slot(App::tarnZen), h.slot(App::tarnMemory));
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    // A peek rejects the command yet leaves the file; only a consume clears it.
    EXPECT_TRUE(h.hasSlot(App::tarnMemory));
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
}

TEST(TarnSuiteCommandBus, SlotsThatHoldNoCommandGiveNone)
{
    BusHarness h;
    const auto now = h.clock.wallNow();
    // Taking from a folder that was never created just gives nothing.
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, now, 25s), std::nullopt) << "no folder yet";

    // A truncated JSON text: not a command, and dropped once a consume has read it.
    ASSERT_TRUE(AtomicFileWriter::write(h.slot(App::tarnMemory), "{\"id\":"));
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, now, 25s), std::nullopt);
    EXPECT_FALSE(h.hasSlot(App::tarnMemory)) << "an unreadable text is removed once read";

    ASSERT_TRUE(
        AtomicFileWriter::write(h.slot(App::tarnMemory), std::string(TarnSuiteCommandBus::kMaxSlotBytes + 1, ' ')));
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, now, 25s), std::nullopt);

    // Something that is no file in the slot's place is left alone.
    std::filesystem::create_directory(h.slot(App::tarnZen));
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnZen, now, 25s), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(h.slot(App::tarnZen)));
}

// A link planted in the slot's place had send overwrite the file it pointed to, and peek and
// consume obey a command kept outside the folder. A link is replaced as it stands by a writer and
// never followed by a reader; a taker removes the link itself.
TEST(TarnSuiteCommandBus, ALinkInTheSlotIsNeverFollowed)
{
    namespace fs = std::filesystem;
    BusHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    // Creates the slot folder up front, so a link can be planted in it before the bus writes
    // anything.
    ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.bus->commandsDirectory()));
    const auto slot = h.slot(App::tarnMemory);
    // The link targets are a regular file holding a valid command for this slot, so following it
    // would yield a command. There is also a fifo, which would block a reader that opened it, a
    // character device, and a path that does not exist.
    const auto command = *h.envelope(App::tarnMemory, h.clock.wallNow()).toJson();
    const auto victim = h.folder.path() / "victim.json";
    std::ofstream(victim) << command;
    const auto fifo = h.folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto readBack = [](const fs::path& path) {
        std::ifstream stream(path);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };

    // characterDevice comes from the test helpers and gives a character device under the temporary
    // folder.
    const auto device = characterDevice(h.folder.path());
    for (const fs::path& target : {victim, fifo, device, h.folder.path() / "nothing"}) {
        SCOPED_TRACE(target.string());
        fs::create_symlink(target, slot);
        EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
        EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
        // symlink_status looks at the link itself; exists on the link would test its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(slot))) << "the link itself is taken";

        fs::create_symlink(target, slot);
        ASSERT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::delivered);
        // A send swaps the link for a regular file instead of writing through it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot))) << "the link is replaced by the command";
        // Clears the command again, so the next target starts with an empty slot.
        ASSERT_TRUE(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s).has_value());
    }
    // None of the targets changed: the victim still holds its text, the fifo and device are still
    // there, and the missing path was never created.
    EXPECT_EQ(readBack(victim), command);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_FALSE(fs::exists(h.folder.path() / "nothing"));
    EXPECT_TRUE(fs::is_empty(h.bus->commandsDirectory()));
}

TEST(TarnSuiteCommandBus, ASlotOfAnotherUserIsNotObeyed)
{
    // chown to another owner needs root, so the test is skipped for an ordinary user.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file away";
    }
    BusHarness h;
    ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, h.clock.wallNow())));
    // 65534 is used only as a uid and gid other than the running user's.
    ASSERT_EQ(::chown(h.slot(App::tarnMemory).c_str(), 65534, 65534), 0);
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    // Removing the foreign slot clears the way for the next command written by this user.
    EXPECT_FALSE(h.hasSlot(App::tarnMemory)) << "taken away all the same, so that a command of ours can follow";
}

// The log's line for a folder of `mode` (in octal, as "0777") made private.
std::string narrowedLine(const std::filesystem::path& folder, int mode)
{
    // Renders the mode as four octal digits: 0777 becomes "0777", 0755 "0755", and 01777 "1777",
    // which already has four.
    std::ostringstream octal;
    octal << std::oct << std::setw(4) << std::setfill('0') << mode;
    return "The suite folder " + folder.string() + " could be reached by others (mode " + octal.str()
        + "); it was made private (mode 0700).";
}

// Folders of the user's own that others could write into are made private before anything is
// written there, and the log says so; nothing is ever written into a folder that is not the
// user's own.
TEST(TarnSuiteCommandBus, WritesOnlyIntoFoldersPrivateToTheUser)
{
    namespace fs = std::filesystem;
    // Every mode differs from 0700, including 01777 (sticky) and 0500 (owner may not write), so
    // each is narrowed and logged.
    for (const int mode : {0777, 0755, 01777, 0500}) {
        // Loosens either the base folder or the Commands folder beneath it, to show both levels
        // are checked.
        for (const bool commandsFolder : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::oct << mode << (commandsFolder ? " Commands" : " base"));
            BusHarness h;
            h.environment.setRunning(App::tarnMemory, true);
            const auto loose = commandsFolder ? h.bus->commandsDirectory() : h.folder.path() / "SuiteTelemetry";
            // Both levels start private; only the folder under test is then loosened.
            ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.bus->commandsDirectory()));
            ASSERT_EQ(::chmod(loose.c_str(), static_cast<mode_t>(mode)), 0);
            EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::delivered);
            EXPECT_EQ(modeOf(loose), 0700);
            EXPECT_TRUE(h.hasSlot(App::tarnMemory));
            // Exactly one warning, from the "suite" category, naming the folder and the mode it
            // had.
            const std::vector<RecordedLogLine> narrowed {{TarnLogLevel::warn, "suite", narrowedLine(loose, mode)}};
            EXPECT_EQ(h.log.lines(), narrowed);
            EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::delivered);
            // The second send finds 0700 and has nothing to narrow, so the log is unchanged.
            EXPECT_EQ(h.log.lines(), narrowed) << "said once: the folder is private now";
        }
    }

    // A folder that is a link is someone's way of sending the commands elsewhere.
    BusHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.folder.path() / "SuiteTelemetry"));
    fs::create_directories(h.folder.path() / "elsewhere");
    // The Commands folder is replaced by a link to a folder elsewhere, which the bus refuses to
    // write through.
    fs::create_directory_symlink(h.folder.path() / "elsewhere", h.bus->commandsDirectory());
    EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::notWritten);
    EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::notWritten);
    // Neither send launched, notified or wrote anything into the linked folder.
    EXPECT_TRUE(fs::is_empty(h.folder.path() / "elsewhere"));
    EXPECT_EQ(h.environment.journal(), std::vector<std::string> {});
    EXPECT_TRUE(h.notifier.posted().empty());
    const std::vector<RecordedLogLine> once {{TarnLogLevel::warn, "suite",
        "The suite folder " + h.bus->commandsDirectory().string()
            + " is a symbolic link, so nothing is written there."}};
    // The refusal is logged at the first send only, while the link stays in place.
    EXPECT_EQ(h.log.lines(), once) << "logged once, not at every send";
}

TEST(TarnSuiteCommandBus, AFolderOfAnotherUserIsRefusedAndLeftAsItIs)
{
    if (::geteuid() != 0) {
        // chown to another user needs root; without it the test is skipped.
        GTEST_SKIP() << "only root can give a folder away (TarnSuiteDirectory's own tests ask for another owner)";
    }
    for (const bool commandsFolder : {false, true}) {
        SCOPED_TRACE(commandsFolder ? "Commands" : "base");
        BusHarness h;
        h.environment.setRunning(App::tarnMemory, true);
        const auto theirs = commandsFolder ? h.bus->commandsDirectory() : h.folder.path() / "SuiteTelemetry";
        // Created as root, so the folders start owned by the running user before one is given
        // away.
        std::filesystem::create_directories(h.bus->commandsDirectory());
        ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);

        EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::notWritten);
        EXPECT_FALSE(h.hasSlot(App::tarnMemory));
        // A folder of another user is never narrowed; its 0777 stays.
        EXPECT_EQ(modeOf(theirs), 0777) << "never changed";
        const std::string refused
            = "The suite folder " + theirs.string() + " belongs to another user, so nothing is written there.";
        EXPECT_EQ(h.log.count(refused), 1u);

        // Once the user has put it right, the bus writes again, and says so again if it goes wrong.
        ASSERT_EQ(::chown(theirs.c_str(), 0, 0), 0);
        EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::delivered);
        EXPECT_EQ(modeOf(theirs), 0700);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        EXPECT_EQ(h.bus->send(Kind::memoryThawAll, App::tarnInput, App::tarnMemory), Outcome::notWritten);
        // A refusal after a success is logged again, so the count reaches 2.
        EXPECT_EQ(h.log.count(refused), 2u);

        // Nor is a command taken from there: whoever owns the folder could have put it there.
        EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
        EXPECT_TRUE(h.hasSlot(App::tarnMemory));
        EXPECT_EQ(modeOf(theirs), 0700) << "left as it is";
        // The last log line is still the refusal from the send.
        EXPECT_EQ(h.log.lines().back().message, refused) << "the refusal was logged already";
    }
}

// A take used a folder of the user's own that others could reach as it found it, and left it so
// until a write narrowed it: a take makes it private as a write does, and says so.
TEST(TarnSuiteCommandBus, TakingFromAFolderOthersCouldReachMakesItPrivateFirst)
{
    // Each loose mode is tried at each folder level for both kinds of take.
    for (const int mode : {0777, 0755, 01777}) {
        for (const bool commandsFolder : {false, true}) {
            for (const bool peek : {false, true}) {
                SCOPED_TRACE(testing::Message()
                    << std::oct << mode << (commandsFolder ? " Commands" : " base") << (peek ? " peek" : " consume"));
                BusHarness h;
                const auto command = h.envelope(App::tarnMemory, h.clock.wallNow());
                // enqueue creates both folders private; one is then loosened before the take.
                ASSERT_TRUE(h.bus->enqueue(command));
                const auto loose = commandsFolder ? h.bus->commandsDirectory() : h.folder.path() / "SuiteTelemetry";
                ASSERT_EQ(::chmod(loose.c_str(), static_cast<mode_t>(mode)), 0);

                const auto taken = peek ? h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow(), 25s)
                                        : h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s);
                // The command is still returned, after its folder was narrowed and the narrowing
                // logged once.
                EXPECT_EQ(taken, command);
                EXPECT_EQ(modeOf(loose), 0700);
                EXPECT_EQ(h.log.lines(),
                    (std::vector<RecordedLogLine> {{TarnLogLevel::warn, "suite", narrowedLine(loose, mode)}}));
            }
        }
    }
    // A folder that is not there yet is not made by a take, nor logged.
    BusHarness h;
    // A take only looks: it creates no folder and logs nothing when the folder is missing.
    EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    EXPECT_EQ(h.bus->peekPendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(h.folder.path() / "SuiteTelemetry"));
    EXPECT_TRUE(h.log.lines().empty());
}

// A writer replacing the slot while it is being taken must never lose its command. Each round
// the writer puts two commands into the slot one right after the other, the second replacing the
// first, as fast as files can be renamed; the taker takes all the while. The first may be taken
// or replaced, but the second must always be taken, once, and commands are taken in order.
TEST(TarnSuiteCommandBus, ACommandWrittenWhileAnotherIsTakenIsNeverLost)
{
    BusHarness h;
    constexpr int kRounds = 400;
    const WallTime now = h.clock.wallNow();
    ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.bus->commandsDirectory()));
    // Written next to the slot so that the rename replaces the slot in one step on the same file
    // system.
    const auto aside = h.bus->commandsDirectory() / "aside";
    // Without the atomic writer's flushes, so that the writes come as close together as renames.
    const auto put = [&](int number) {
        // The payload carries the command's number, which the taker reads back.
        std::ofstream(aside) << *h.envelope(App::tarnMemory, now, std::to_string(number)).toJson();
        std::filesystem::rename(aside, h.slot(App::tarnMemory));
    };

    // lastTaken is shared between the threads, so it is atomic. taken is filled only by the taker
    // and read only after the join.
    std::atomic<int> lastTaken = -1;
    std::atomic<bool> done = false;
    std::vector<int> taken;
    std::thread taker([&] {
        while (!done) {
            if (const auto command = h.bus->consumePendingCommand(App::tarnMemory, now, 25s)) {
                taken.push_back(std::stoi(*command->payload));
                lastTaken = taken.back();
            }
        }
    });
    bool lost = false;
    // Each round writes an even and an odd number, then waits up to 5 s for the odd one to be
    // taken. The whole test stops early once a command is lost.
    for (int round = 0; round < kRounds && !lost; ++round) {
        put(2 * round);
        put(2 * round + 1);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (lastTaken < 2 * round + 1 && !lost) {
            lost = std::chrono::steady_clock::now() > deadline;
        }
    }
    done = true;
    taker.join();

    EXPECT_FALSE(lost) << "the command written last was never taken";
    // Taken in order: an even number may be missed, but no number may come after a larger one.
    EXPECT_TRUE(std::is_sorted(taken.begin(), taken.end()));
    // In a sorted list any duplicate sits next to its twin, so adjacent_find finds one if it
    // exists.
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "a command was taken twice";
    for (int round = 0; round < kRounds && !lost; ++round) {
        // binary_search needs the sorted order checked above.
        EXPECT_TRUE(std::binary_search(taken.begin(), taken.end(), 2 * round + 1)) << round;
    }
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
}

// The claims in the slot folder: files a taker renamed a slot to while it takes it.
std::vector<std::string> claimsIn(const std::filesystem::path& folder)
{
    std::vector<std::string> claims;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().ends_with(".taken")) {
            claims.push_back(entry.path().filename().string());
        }
    }
    return claims;
}

// The number of a process that has ended (and been waited for).
pid_t endedProcess()
{
    // The parent waits for the child, so its number belongs to a process that no longer runs.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string claimName(const std::string& app, const std::string& taker)
{
    // For example, claimName("tarnmemory", "12.x") gives ".tarnmemory-cmd.json.12.x.taken": a dot
    // file next to the slot.
    return "." + app + "-cmd.json." + taker + ".taken";
}

// A taker killed between claiming a command and removing its claim left the claim behind for good,
// and the command was never carried out. The next take finishes such a claim, exactly once.
TEST(TarnSuiteCommandBus, AClaimLeftByATakerThatDiedIsTakenOverOnce)
{
    const pid_t ended = endedProcess();
    const std::string id = Uuid::random().toString();
    // Pid 1 is always running, so its claims look like ones still in progress.
    const std::string running = "1." + id; // init: a process that runs all along, and takes nothing
    const std::string own = std::to_string(::getpid()) + "." + id;
    // The two ages sit one second either side of kAbandonedClaimAge.
    const auto longAgo = TarnSuiteCommandBus::kAbandonedClaimAge + 1s;
    const auto aWhileAgo = TarnSuiteCommandBus::kAbandonedClaimAge - 1s;
    const struct {
        const char* name;
        std::string claim;
        std::chrono::seconds age;
        bool newerInTheSlot;
        bool takenOver; // carried out now
        bool stays;
        // Advancing the fake clock after the claim is written makes the claim that much older to
        // the bus.
        std::chrono::seconds claimAge = 0s;
    } cases[] = {
        {"of a taker that died", claimName("tarnmemory", std::to_string(ended) + "." + id), 0s, false, true, false},
        {"named as before takers were named", claimName("tarnmemory", id), 0s, false, true, false},
        {"stale", claimName("tarnmemory", std::to_string(ended) + "." + id), 60s, false, false, false},
        {"older than the command in the slot", claimName("tarnmemory", std::to_string(ended) + "." + id), 0s, true,
            false, false},
        {"of a taker still running", claimName("tarnmemory", running), 0s, false, false, true},
        {"of a taker still running, a while ago", claimName("tarnmemory", running), 0s, false, false, true, aWhileAgo},
        // The number names a live process, but no take lasts this long: its taker is gone.
        {"of a live process, older than any take", claimName("tarnmemory", running), 0s, false, false, false, longAgo},
        {"of this process", claimName("tarnmemory", own), 0s, false, false, true},
        {"of this process, older than any take", claimName("tarnmemory", own), 0s, false, false, false, longAgo},
        {"on another slot", claimName("tarnzen", std::to_string(ended) + "." + id), 0s, false, false, true},
        {"on another slot, older than any take", claimName("tarnzen", running), 0s, false, false, true, longAgo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusHarness h;
        ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.bus->commandsDirectory()));
        const auto claim = h.bus->commandsDirectory() / c.claim;
        const auto left = h.envelope(App::tarnMemory, h.clock.wallNow() - c.age, "left");
        // The claim is written directly, as a taker would have left it after renaming the slot.
        std::ofstream(claim) << *left.toJson();
        h.clock.advance(c.claimAge);
        if (c.newerInTheSlot) {
            h.clock.advance(1s);
            // The newer command is one second later than the claimed one.
            ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, h.clock.wallNow(), "newer")));
        }

        const auto taken = h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s);
        if (c.takenOver) {
            EXPECT_EQ(taken, left);
        } else {
            EXPECT_EQ(taken.has_value(), c.newerInTheSlot);
            EXPECT_TRUE(!taken || taken->payload == "newer");
        }
        EXPECT_EQ(std::filesystem::exists(claim), c.stays);
        // Whatever the first take did, a second finds nothing, so no command is carried out twice.
        EXPECT_EQ(h.bus->consumePendingCommand(App::tarnMemory, h.clock.wallNow(), 25s), std::nullopt)
            << "never carried out twice";
    }
}

// The race itself: takers in processes of their own, killed the moment they claim a command, as
// at the end of a session. Whatever a killed taker leaves, the next take finishes: no claim stays
// behind, a claimed command is not lost, and none is carried out twice.
TEST(TarnSuiteCommandBus, TakersKilledDuringATakeLeaveNoClaimAndNoCommandTwice)
{
    BusHarness h;
    ASSERT_TRUE(TarnSuiteDirectory::createPrivateFolder(h.bus->commandsDirectory()));
    const WallTime now = h.clock.wallNow();
    constexpr int kRounds = 60;
    std::set<int> carriedOut;
    int claimsLeft = 0;
    for (int round = 0; round < kRounds; ++round) {
        // A pipe through which the child reports each number it carried out.
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t taker = ::fork();
        ASSERT_GE(taker, 0);
        // The child takes forever from its own copy of the harness until it is killed.
        if (taker == 0) {
            ::close(reports[0]);
            for (;;) {
                if (const auto command = h.bus->consumePendingCommand(App::tarnMemory, now, 25s)) {
                    const int number = std::stoi(*command->payload);
                    static_cast<void>(!::write(reports[1], &number, sizeof number));
                }
            }
        }
        ::close(reports[1]);
        // A command near the largest size, so that its reading keeps the claim open long enough
        // for the kill to land there often.
        auto command = h.envelope(App::tarnMemory, now, std::to_string(round));
        // A target name 1024 bytes short of the limit makes each read slow.
        command.targetName = std::string(TarnSuiteCommandBus::kMaxSlotBytes - 1024, 'x');
        ASSERT_TRUE(h.bus->enqueue(command));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Waits until the slot is gone (claimed) or 5 s pass, then kills the taker at once.
        while (h.hasSlot(App::tarnMemory) && std::chrono::steady_clock::now() < deadline) { }
        ::kill(taker, SIGKILL);
        ::waitpid(taker, nullptr, 0);

        int reported = -1;
        bool takerCarriedItOut = false;
        // The child is dead and the parent closed its write end, so the read hits end of file
        // after the last report.
        while (::read(reports[0], &reported, sizeof reported) == sizeof reported) {
            EXPECT_TRUE(carriedOut.insert(reported).second) << reported << " carried out twice";
            takerCarriedItOut = true;
        }
        ::close(reports[0]);
        const bool claimLeft = !claimsIn(h.bus->commandsDirectory()).empty();
        const bool neverClaimed = h.hasSlot(App::tarnMemory);
        claimsLeft += claimLeft ? 1 : 0;

        const auto takenOver = h.bus->consumePendingCommand(App::tarnMemory, now, 25s);
        if (takenOver) {
            EXPECT_TRUE(carriedOut.insert(std::stoi(*takenOver->payload)).second) << round << " carried out twice";
        }
        // A take-over happens exactly when a claim was left or the slot was never claimed.
        EXPECT_EQ(takenOver.has_value(), claimLeft || neverClaimed) << round;
        // A taker reports only after finishing its claim, so a report and a leftover claim in the
        // same round cannot both occur.
        EXPECT_FALSE(claimLeft && takerCarriedItOut) << "a taker carries out only what it removed";
        EXPECT_TRUE(claimsIn(h.bus->commandsDirectory()).empty()) << round;
        EXPECT_FALSE(h.hasSlot(App::tarnMemory));
    }
    RecordProperty("claimsLeftByKilledTakers", claimsLeft);
    // At least one round must have left a claim, or the take-over path was never exercised.
    EXPECT_GT(claimsLeft, 0) << "no kill landed inside a take, so the race was never tried";
}

// Records every command the handler receives, in order. The subscription keeps listening until it
// is cancelled.
struct ListenerHarness : BusHarness {
    std::vector<TarnSuiteCommandEnvelope> received;
    Subscription listening;

    void startListening(App app)
    {
        listening = bus->startListening(
            app, [this](const TarnSuiteCommandEnvelope& command) { received.push_back(command); });
    }
};

TEST(TarnSuiteCommandBus, ListeningTakesAWaitingCommandAShortWhileAfterItBegins)
{
    ListenerHarness h;
    const auto waiting = h.envelope(App::tarnMemory, h.clock.wallNow());
    ASSERT_TRUE(h.bus->enqueue(waiting));
    h.startListening(App::tarnMemory);

    // At 349 ms nothing has run and the command waits in its slot; the startup take is due at 350
    // ms.
    h.mainThread.advance(349ms);
    h.mainThread.runPending();
    EXPECT_TRUE(h.received.empty());
    EXPECT_TRUE(h.hasSlot(App::tarnMemory));

    h.mainThread.advance(1ms);
    // Exactly one task runs, and it takes the command and delivers it.
    EXPECT_EQ(h.mainThread.runPending(), 1u);
    EXPECT_EQ(h.received, std::vector {waiting});
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
}

TEST(TarnSuiteCommandBus, AWaitingCommandTooOldForTheListenerIsDroppedUnseen)
{
    ListenerHarness h;
    ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, h.clock.wallNow())));
    h.clock.advance(24s);
    h.startListening(App::tarnMemory);
    // The listener starts 24 s after the write, and its take comes 26 s after it, past the 25 s
    // limit, so the command is removed without being delivered.
    h.clock.advance(2s); // taken 26 s after it was written
    h.mainThread.advance(350ms);
    h.mainThread.runPending();
    EXPECT_TRUE(h.received.empty());
    EXPECT_FALSE(h.hasSlot(App::tarnMemory));
}

TEST(TarnSuiteCommandBus, ListeningDeliversEachSentCommandOnTheMainThread)
{
    ListenerHarness h;
    h.environment.setRunning(App::tarnMemory, true);
    h.startListening(App::tarnMemory);
    // Listening registers exactly one observer for this application's notice.
    EXPECT_EQ(h.notifier.observerCount(kMemoryNotice), 1u);

    ASSERT_EQ(h.bus->send(Kind::memorySmartOffload, App::tarnDock, App::tarnMemory), Outcome::delivered);
    // The notice only queues work; the handler runs when the main-thread executor is driven.
    EXPECT_TRUE(h.received.empty()) << "nothing runs before the main thread does";
    h.mainThread.runPending();
    ASSERT_EQ(h.received.size(), 1u);
    EXPECT_EQ(h.received[0].kind, Kind::memorySmartOffload);

    // A notice for another application wakes nobody here; one without a command delivers nothing.
    h.environment.setRunning(App::tarnZen, true);
    ASSERT_EQ(h.bus->send(Kind::zenToggleHUD, App::tarnDock, App::tarnZen), Outcome::delivered);
    // A notice for TarnMemory with nothing in its slot delivers nothing, and TarnZen's slot is
    // left to TarnZen.
    ASSERT_TRUE(h.notifier.post(kMemoryNotice));
    h.mainThread.runPending();
    EXPECT_EQ(h.received.size(), 1u);
    EXPECT_TRUE(h.hasSlot(App::tarnZen));
}

TEST(TarnSuiteCommandBus, NoticesAfterTheBusIsGoneDoNothing)
{
    ListenerHarness h;
    h.startListening(App::tarnMemory);
    ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, h.clock.wallNow())));
    // With the bus destroyed, a notice must queue no work and no take may run later.
    h.bus.reset();

    ASSERT_TRUE(h.notifier.post(kMemoryNotice));
    EXPECT_EQ(h.mainThread.pendingCount(), 0u);
    h.mainThread.advance(1s);
    h.mainThread.runPending();
    EXPECT_TRUE(h.received.empty());
}

TEST(TarnSuiteCommandBus, ListeningEndsWithItsSubscription)
{
    ListenerHarness h;
    h.startListening(App::tarnMemory);
    ASSERT_TRUE(h.bus->enqueue(h.envelope(App::tarnMemory, h.clock.wallNow())));
    ASSERT_TRUE(h.notifier.post(kMemoryNotice));
    // Cancelling removes the observer, and a task queued earlier neither calls the handler nor
    // touches the slot.
    h.listening.cancel();
    EXPECT_EQ(h.notifier.observerCount(kMemoryNotice), 0u);

    h.mainThread.advance(1s);
    h.mainThread.runPending();
    EXPECT_TRUE(h.received.empty()) << "tasks queued before the end do not call the handler";
    EXPECT_TRUE(h.hasSlot(App::tarnMemory)) << "nor take the command";
}

} // namespace
} // namespace tarn

/*
 * Tests VirtualMemorySummaryReader in two ways. merged and fromKernel are called directly with
 * figures built by hand. The reader is also run against a small machine written into a temporary
 * folder. memoryStatus builds a status from StatusFigures with every other field fixed.
 * kernelFigures gives kernel values that differ from the status, so each summary field shows which
 * source it came from.
 */
#include "TarnKit/Suite/Memory/VirtualMemorySummaryReader.h"

#include <fstream>

#include <gtest/gtest.h>

#include "Platform/Fake/Suite/FakeFileSystemProbe.h"
#include "tests/TemporaryFolder.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kKiB = 1024;

// The default memory figures are larger than the kernel's, while the default swap total is
// smaller. A default merge therefore shows both the status-first rule and the larger-of-two rule.
struct StatusFigures {
    std::int64_t physicalTotal = 32'000'000'000;
    std::int64_t physicalUsed = 20'000'000'000;
    std::int64_t compressed = 3'000'000'000;
    std::int64_t swapTotal = 1'000'000;
    std::int64_t swapUsed = 0;
};

TarnMemoryLiveStatus memoryStatus(const StatusFigures& figures = {})
{
    // The arguments are positional. The fixed ones (3 swap files, "warning", pools Fast and Slow,
    // sparse disk Lab, RAM disk Scratch, frozen PIDs 501 and 502) are the values the expected
    // summary below repeats.
    return TarnMemoryLiveStatus(WallTime {}, 4242, figures.physicalTotal, figures.physicalUsed, figures.compressed,
        62.5, figures.swapTotal, figures.swapUsed, 3, true, "warning", 87, 2, 40'000'000'000, 12'000'000'000,
        {"Fast", "Slow"}, 1, 8'000'000'000, 2'000'000'000, {"Lab"}, 1, 4'000'000'000, {"Scratch"}, 2, {501, 502},
        1'500'000'000, std::nullopt);
}

KernelMemoryFigures kernelFigures()
{
    // In order: physical total, used, compressed, swap total, swap used, then swap not encrypted,
    // pressure "normal" and an empty last member.
    return {16'000'000'000, 9'000'000'000, 500'000'000, 8'000'000'000, 2'000'000'000, false, "normal", {}};
}

TEST(VirtualMemorySummaryReaderTest, MergedStatusSuppliesEverythingTheKernelCannotKnow)
{
    TarnVirtualMemorySummary expected;
    expected.physicalTotalBytes = 32'000'000'000;
    expected.physicalUsedBytes = 20'000'000'000;
    expected.compressedBytes = 3'000'000'000;
    // The kernel's swap is the larger here.
    expected.swapTotalBytes = 8'000'000'000;
    expected.swapUsedBytes = 2'000'000'000;
    // Everything from here on exists only in the status; the kernel figures have none of it.
    expected.swapFileCount = 3;
    expected.swapEncrypted = true;
    expected.pressureLevel = "warning";
    expected.isTarnMemoryRunning = true;
    expected.activeDiskPoolCount = 2;
    expected.diskPoolVirtualBytes = 40'000'000'000;
    expected.diskPoolActualDiskBytes = 12'000'000'000;
    expected.diskPoolNames = {"Fast", "Slow"};
    expected.mountedSparseDiskCount = 1;
    expected.sparseDiskVirtualBytes = 8'000'000'000;
    expected.sparseDiskActualBytes = 2'000'000'000;
    expected.sparseDiskNames = {"Lab"};
    expected.mountedRAMDiskCount = 1;
    expected.ramDiskTotalBytes = 4'000'000'000;
    expected.ramDiskNames = {"Scratch"};
    expected.frozenAppCount = 2;
    expected.frozenPIDs = {501, 502};
    expected.reclaimedFromFrozenBytes = 1'500'000'000;
    // merged is static, so no reader or file system is needed.
    EXPECT_EQ(VirtualMemorySummaryReader::merged(kernelFigures(), memoryStatus()), expected);
}

TEST(VirtualMemorySummaryReaderTest, KernelFiguresStandWhereTheStatusHasNone)
{
    const struct {
        StatusFigures status;
        std::int64_t physicalTotal, physicalUsed, compressed, swapTotal, swapUsed;
    } cases[] = {
        // Zero or negative memory figures leave the kernel's in place.
        {{0, 0, 0, 0, 0}, 16'000'000'000, 9'000'000'000, 500'000'000, 8'000'000'000, 2'000'000'000},
        {{-1, -1, -1, -1, -1}, 16'000'000'000, 9'000'000'000, 500'000'000, 8'000'000'000, 2'000'000'000},
        // Swap takes the larger of the two, each figure on its own.
        {{1, 2, 3, 9'000'000'000, 1'000'000'000}, 1, 2, 3, 9'000'000'000, 2'000'000'000},
        {{1, 2, 3, 7'000'000'000, 3'000'000'000}, 1, 2, 3, 8'000'000'000, 3'000'000'000},
    };
    // Tracing the third row: a status swap total of 9'000'000'000 beats the kernel's
    // 8'000'000'000, while its 1'000'000'000 used loses to the kernel's 2'000'000'000.
    for (const auto& testCase : cases) {
        const auto summary = VirtualMemorySummaryReader::merged(kernelFigures(), memoryStatus(testCase.status));
        EXPECT_EQ(summary.physicalTotalBytes, testCase.physicalTotal);
        EXPECT_EQ(summary.physicalUsedBytes, testCase.physicalUsed);
        EXPECT_EQ(summary.compressedBytes, testCase.compressed);
        EXPECT_EQ(summary.swapTotalBytes, testCase.swapTotal);
        EXPECT_EQ(summary.swapUsedBytes, testCase.swapUsed);
    }
}

// The status file is another program's: its texts once reached the gauge card and the summary
// tool with C1 controls and bidirectional overrides in them.
TEST(VirtualMemorySummaryReaderTest, TextsOfTheStatusKeepToOneLine)
{
    // The expected texts show control and direction characters dropped, while the printable rest
    // of an escape sequence, such as "[1A", stays. The line feed after Slow turns into a space.
    const TarnMemoryLiveStatus status(WallTime {}, 4242, 1, 1, 1, 62.5, 0, 0, 0, false, "warn\u009B2J\u202Eing", 87, 1,
        1, 1, {"Fast\u202E", "\u2066Slow\u2069\n"}, 1, 1, 1, {"\x1b[1ALab"}, 1, 1, {"Scratch\u200F\u0085"}, 0, {}, 0,
        std::nullopt);
    const auto summary = VirtualMemorySummaryReader::merged(kernelFigures(), status);
    EXPECT_EQ(summary.pressureLevel, "warn2Jing");
    EXPECT_EQ(summary.diskPoolNames, (std::vector<std::string> {"Fast", "Slow "}));
    EXPECT_EQ(summary.sparseDiskNames, std::vector<std::string> {"[1ALab"});
    EXPECT_EQ(summary.ramDiskNames, std::vector<std::string> {"Scratch"});

    // The braces fill SparseDiskScan as count, capacity, used and names; names found by the scan
    // are kept to one line too.
    const auto found = VirtualMemorySummaryReader::fromKernel(kernelFigures(), {1, 1, 1, {"\u202ELab"}});
    EXPECT_EQ(found.sparseDiskNames, std::vector<std::string> {"Lab"});
}

// A machine from the fixtures with one mounted sparse disk of the memory application.
class VirtualMemorySummaryReaderMachineTest : public ::testing::Test {
protected:
    VirtualMemorySummaryReaderMachineTest()
    {
        // TARN_TEST_DATA_DIR points at the test data. Only the meminfo of the no-swap machine is
        // copied.
        const fs::path data = fs::path(TARN_TEST_DATA_DIR) / "no-swap";
        m_procRoot = m_folder.path() / "proc";
        fs::create_directories(m_procRoot / "self");
        fs::copy_file(data / "proc" / "meminfo", m_procRoot / "meminfo");
        // A single hfsplus mount under /media/tester, named Lab.
        std::ofstream(m_procRoot / "self" / "mountinfo")
            << "90 27 0:50 / /media/tester/Lab rw - hfsplus /dev/loop3 rw\n";
        // A Lab bundle in the pools folder sits next to the mount of the same name; the tests
        // below expect one disk called Lab to be found.
        fs::create_directories(m_folder.path() / "cache" / "TarnMemory" / "Pools" / "Lab.sparsebundle");
        // The expected actual bytes of 5'000'000'000 are the 6'000'000'000 less this
        // 1'000'000'000.
        m_probe.setVolumeCapacity("/media/tester/Lab", {6'000'000'000, 1'000'000'000});
    }

    VirtualMemorySummaryReader reader() const
    {
        // The sys folder is never created, which is why the pressure level reads "unknown".
        return VirtualMemorySummaryReader({m_procRoot, m_folder.path() / "sys", 4096, 0},
            {m_folder.path() / "cache" / "TarnMemory" / "Pools", m_folder.path() / "config.json", "/media/tester"},
            m_probe);
    }

    const fs::path& procRoot() const { return m_procRoot; }

private:
    TemporaryFolder m_folder;
    fs::path m_procRoot;
    FakeFileSystemProbe m_probe;
};

TEST_F(VirtualMemorySummaryReaderMachineTest, WithoutAStatusOnlySparseDisksAreFound)
{
    TarnVirtualMemorySummary expected;
    // meminfo counts in kibibytes, so the figures are scaled by 1024.
    expected.physicalTotalBytes = 2'000'000 * kKiB;
    expected.physicalUsedBytes = 200'000 * kKiB;
    // The machine has no pressure file.
    expected.pressureLevel = "unknown";
    expected.mountedSparseDiskCount = 1;
    expected.sparseDiskVirtualBytes = 6'000'000'000;
    expected.sparseDiskActualBytes = 5'000'000'000;
    expected.sparseDiskNames = {"Lab"};
    EXPECT_EQ(reader().read(std::nullopt), expected);
}

TEST_F(VirtualMemorySummaryReaderMachineTest, WithAStatusTheDisksAreTheStatusOwn)
{
    // The status has zero memory figures, so the physical total comes from meminfo. The sparse
    // disks come from the status (8'000'000'000), not from the scan (6'000'000'000).
    const auto summary = reader().read(memoryStatus({0, 0, 0, 0, 0}));
    EXPECT_TRUE(summary.isTarnMemoryRunning);
    EXPECT_EQ(summary.physicalTotalBytes, 2'000'000 * kKiB);
    EXPECT_EQ(summary.sparseDiskVirtualBytes, 8'000'000'000);
    EXPECT_EQ(summary.sparseDiskNames, std::vector<std::string> {"Lab"});
    EXPECT_EQ(summary.swapFileCount, 3);
}

TEST_F(VirtualMemorySummaryReaderMachineTest, WhatCouldNotBeReadComesWithTheSummaryMergedOrNot)
{
    EXPECT_TRUE(reader().readChecked(std::nullopt).problems.empty());
    fs::remove(procRoot() / "meminfo");
    // The missing file is reported both without a status and with one, since the kernel is read in
    // either case.
    for (const auto& status : {std::optional<TarnMemoryLiveStatus>(), std::optional(memoryStatus())}) {
        const auto reading = reader().readChecked(status);
        EXPECT_EQ(reading.problems, std::vector<std::string> {(procRoot() / "meminfo").string() + " is missing."});
        // read gives the same summary as readChecked, only without the problems.
        EXPECT_EQ(reading.summary, reader().read(status));
    }
}

} // namespace
} // namespace tarn

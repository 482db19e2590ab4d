/*
 * Builds a TarnVirtualMemorySummary by reading the kernel figures on every call and then choosing
 * one of two sources. With a fresh status of the memory application it calls merged; without one
 * it runs the sparse-disk scan and calls fromKernel. readChecked returns the summary together with
 * the kernel reader's problems, and read keeps only the summary. Every list of names passes
 * through namesOnOneLine. The only state is the two readers built by the constructor.
 */
#include "TarnKit/Suite/Memory/VirtualMemorySummaryReader.h"

#include <algorithm>

#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn {
namespace {

// Names come from another program's status file or from folder names, and the gauge card, the
// header pill and the summary tool each show them in a line of their own.
std::vector<std::string> namesOnOneLine(const std::vector<std::string>& names)
{
    // Order and count are preserved: each name is kept to one line and none is dropped, even an
    // empty one.
    std::vector<std::string> shown;
    shown.reserve(names.size());
    for (const auto& name : names) {
        shown.push_back(UnicodeText::singleLine(name));
    }
    return shown;
}

} // namespace

// kernelSources is not moved, so its procRoot is still there for the sparse-disk scanner after the
// kernel reader has been built.
VirtualMemorySummaryReader::VirtualMemorySummaryReader(
    KernelMemorySources kernelSources, SparseDiskLocations sparseDisks, const FileSystemProbe& fileSystem)
    : m_kernel(kernelSources, fileSystem)
    , m_sparseDisks(std::move(sparseDisks), kernelSources.procRoot, fileSystem)
{
}

TarnVirtualMemorySummary VirtualMemorySummaryReader::read(const std::optional<TarnMemoryLiveStatus>& freshStatus) const
{
    return readChecked(freshStatus).summary;
}

VirtualMemorySummaryReader::Reading VirtualMemorySummaryReader::readChecked(
    const std::optional<TarnMemoryLiveStatus>& freshStatus) const
{
    // The kernel is read even when a status is given, because merged falls back to the kernel
    // figures and the problems are reported either way.
    auto kernel = m_kernel.read();
    // Only one branch of the conditional runs, so the scan, which touches the file system, happens
    // only without a status.
    auto summary = freshStatus ? merged(kernel, *freshStatus) : fromKernel(kernel, m_sparseDisks.scan());
    // The problems are moved out only after the summary has been built from the kernel figures.
    return {std::move(summary), std::move(kernel.problems)};
}

TarnVirtualMemorySummary VirtualMemorySummaryReader::merged(
    const KernelMemoryFigures& kernel, const TarnMemoryLiveStatus& status)
{
    // A zero or negative figure from the status counts as unknown. For example, a status total of
    // 0 with a kernel total of 16'000'000'000 gives 16'000'000'000.
    const auto positiveOr = [](std::int64_t value, std::int64_t fallback) { return value > 0 ? value : fallback; };
    TarnVirtualMemorySummary summary;
    summary.physicalTotalBytes = positiveOr(status.physicalTotalBytes(), kernel.physicalTotalBytes);
    summary.physicalUsedBytes = positiveOr(status.physicalUsedBytes(), kernel.physicalUsedBytes);
    summary.compressedBytes = positiveOr(status.compressedBytes(), kernel.compressedBytes);
    // Each swap figure is chosen on its own, so the total and the used amount can come from
    // different sources. For example, kernel 8'000'000'000 against status 1'000'000 gives
    // 8'000'000'000.
    summary.swapTotalBytes = std::max(kernel.swapTotalBytes, status.swapTotalBytes());
    summary.swapUsedBytes = std::max(kernel.swapUsedBytes, status.swapUsedBytes());
    // From here on only the status has the figures. Even swapEncrypted comes from the status, and
    // the kernel's value is not consulted.
    summary.swapFileCount = status.swapFileCount();
    summary.swapEncrypted = status.swapEncrypted();
    summary.pressureLevel = UnicodeText::singleLine(status.pressureLevel());
    // It is set whatever figures the status carries, even all zeros.
    summary.isTarnMemoryRunning = true;
    summary.activeDiskPoolCount = status.activeDiskPoolCount();
    summary.diskPoolVirtualBytes = status.diskPoolVirtualBytes();
    summary.diskPoolActualDiskBytes = status.diskPoolActualDiskBytes();
    summary.diskPoolNames = namesOnOneLine(status.diskPoolNames());
    summary.mountedSparseDiskCount = status.mountedSparseDiskCount();
    summary.sparseDiskVirtualBytes = status.sparseDiskVirtualBytes();
    summary.sparseDiskActualBytes = status.sparseDiskActualBytes();
    summary.sparseDiskNames = namesOnOneLine(status.sparseDiskNames());
    summary.mountedRAMDiskCount = status.mountedRAMDiskCount();
    summary.ramDiskTotalBytes = status.ramDiskTotalBytes();
    summary.ramDiskNames = namesOnOneLine(status.ramDiskNames());
    summary.frozenAppCount = status.frozenAppCount();
    summary.frozenPIDs = status.frozenPIDs();
    summary.reclaimedFromFrozenBytes = status.reclaimedFromFrozenBytes();
    return summary;
}

TarnVirtualMemorySummary VirtualMemorySummaryReader::fromKernel(
    const KernelMemoryFigures& kernel, const SparseDiskScan& sparseDisks)
{
    // The pool, RAM-disk, frozen-application and swap-file fields are not set and keep their
    // default-constructed values.
    TarnVirtualMemorySummary summary;
    summary.physicalTotalBytes = kernel.physicalTotalBytes;
    summary.physicalUsedBytes = kernel.physicalUsedBytes;
    summary.compressedBytes = kernel.compressedBytes;
    summary.swapTotalBytes = kernel.swapTotalBytes;
    summary.swapUsedBytes = kernel.swapUsedBytes;
    summary.swapEncrypted = kernel.swapEncrypted;
    summary.pressureLevel = kernel.pressureLevel;
    summary.mountedSparseDiskCount = sparseDisks.count;
    summary.sparseDiskVirtualBytes = sparseDisks.capacityBytes;
    // The scan's used bytes become the actual bytes on disk.
    summary.sparseDiskActualBytes = sparseDisks.usedBytes;
    summary.sparseDiskNames = namesOnOneLine(sparseDisks.names);
    return summary;
}

} // namespace tarn

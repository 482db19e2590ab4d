#pragma once

// Makes ready the suite folders one bus writes into or reads from (TarnSuiteDirectory, each in
// turn from the outermost): a folder of the user's own that others could reach is narrowed to 0700
// and that is logged, and why one is refused is logged once when using it starts being refused,
// and again only after the folders were usable in between, so that a bus that publishes every few
// seconds does not repeat the same line.

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "TarnKit/Foundation/Logging/LogSink.h"

namespace tarn {

class SuiteFolderGuard {
public:
    static constexpr std::string_view kLogCategory = "suite";

    // `log` may be null; it must outlive the guard.
    explicit SuiteFolderGuard(LogSink* log);

    // True when every folder is private to the user and may be written into; missing ones are made.
    [[nodiscard]] bool prepare(std::initializer_list<std::filesystem::path> folders) const;
    // True when every folder is there and private to the user, so that what lies in it may be
    // obeyed. A missing folder is no refusal: nothing was written there yet, and nothing is made.
    [[nodiscard]] bool prepareForReading(std::initializer_list<std::filesystem::path> folders) const;

private:
    enum class Use { writing, reading };
    bool admit(std::initializer_list<std::filesystem::path> folders, Use use) const;

    LogSink* m_log;
    // Whether the last preparation was refused; the only state, shared by every thread that writes.
    mutable std::atomic<bool> m_refused {false};
};

} // namespace tarn

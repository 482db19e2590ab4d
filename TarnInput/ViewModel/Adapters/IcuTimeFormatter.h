#pragma once

// The time of day in the interface language's medium time style ("3:04:05 PM", "15:04:05"),
// formatted by ICU so that the process locale never leaks in.
//
// Making an ICU formatter makes the language's calendar, patterns and number symbols: about a
// hundred allocations, which were spent on every event line the interface shows. The formatter of
// the last language asked for is kept instead. Interface thread only.

#include <memory>
#include <optional>
#include <string>

#include "TarnInput/ViewModel/Ports/TimeFormatter.h"

namespace tarn::input {

class IcuTimeFormatter final : public TimeFormatter {
public:
    // The desktop's time zone, or the named one ("UTC", "Europe/Istanbul").
    explicit IcuTimeFormatter(std::optional<std::string> timeZone = std::nullopt);
    ~IcuTimeFormatter() override;
    IcuTimeFormatter(const IcuTimeFormatter&) = delete;
    IcuTimeFormatter& operator=(const IcuTimeFormatter&) = delete;

    std::string formatTime(WallTime time, TarnLanguage language) const override;

private:
    struct Kept;

    std::optional<std::string> m_timeZone;
    // The formatter of the language last asked for; made again when the language changes.
    mutable std::unique_ptr<Kept> m_kept;
};

} // namespace tarn::input

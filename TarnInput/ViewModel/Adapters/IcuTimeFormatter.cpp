/*
 * Formats a wall time as ICU's medium time style for the requested language, with the text
 * converted to UTF-8. One formatter is kept in m_kept, tagged with its language, and rebuilt only
 * when the language changes. The configured zone name, when there is one, is adopted by each new
 * formatter; otherwise ICU's default zone applies. A language ICU cannot build a formatter for
 * yields an empty string.
 */
#include "TarnInput/ViewModel/Adapters/IcuTimeFormatter.h"

#include <utility>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace tarn::input {

struct IcuTimeFormatter::Kept {
    TarnLanguage language;
    // Null when ICU could not make one for the language.
    std::unique_ptr<icu::DateFormat> format;
};

IcuTimeFormatter::IcuTimeFormatter(std::optional<std::string> timeZone)
    : m_timeZone(std::move(timeZone))
{
}

IcuTimeFormatter::~IcuTimeFormatter() = default;

std::string IcuTimeFormatter::formatTime(WallTime time, TarnLanguage language) const
{
    // Alternating between two languages rebuilds on every call; repeated calls in one language
    // reuse the kept formatter.
    if (!m_kept || m_kept->language != language) {
        const icu::Locale locale(std::string(localeIdentifier(language)).c_str());
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
        if (format && m_timeZone) {
            format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*m_timeZone)));
        }
        // A null formatter is kept too, so a failing language is not retried until another
        // language is asked for.
        m_kept = std::make_unique<Kept>(Kept {language, std::move(format)});
    }
    if (!m_kept->format) {
        return {};
    }
    // UDate counts milliseconds since the epoch, so finer precision is truncated: 1.5 s becomes
    // 1500.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    icu::UnicodeString formatted;
    m_kept->format->format(static_cast<UDate>(milliseconds), formatted);
    std::string result;
    formatted.toUTF8String(result);
    return result;
}

} // namespace tarn::input

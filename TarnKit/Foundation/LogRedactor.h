#pragma once

// Removes secrets from a log message before it is written anywhere: bearer credentials, keys
// that look like "sk-…" or "AIza…", the value after api key / token / secret / password, the
// user and password in an address (scheme://user:password@host) and the credentials of an
// Authorization header.
// The rules are ICU regular expressions, compiled once per process and applied in a fixed order,
// each to the result of the one before. A rule that does not compile is skipped.

#include <string>
#include <string_view>

namespace tarn {

class LogRedactor {
public:
    // Invalid UTF-8 in `text` comes back with U+FFFD in place of each bad sequence.
    static std::string redact(std::string_view text);
};

} // namespace tarn

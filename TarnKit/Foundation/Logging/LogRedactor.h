#pragma once

// Removes secrets from a log message before it is written anywhere: bearer credentials, keys
// that look like "sk-…" or "AIza…", the value after api key / token / secret / password, the
// user and password in an address (scheme://user:password@host, a password with spaces too),
// the credentials of an Authorization header (Basic, Bearer, Token, Digest and other schemes)
// and the values of Cookie and Set-Cookie headers.
//
// One pass over the text, left to right: at each place the first form that applies is replaced
// and the scan goes on after it, so the time taken grows with the length of the text and never
// with its square (a window title that an application chose freely reaches the log too).

#include <string>
#include <string_view>

namespace tarn {

class LogRedactor {
public:
    // Invalid UTF-8 in `text` comes back with U+FFFD in place of each bad sequence.
    static std::string redact(std::string_view text);
};

} // namespace tarn

#include "TarnKit/Foundation/Logging/LogRedactor.h"

#include <chrono>
#include <string_view>

#include <gtest/gtest.h>

#include "TarnKit/Foundation/Logging/TarnAppLogger.h"

namespace tarn {
namespace {

struct RedactionCase {
    const char* input;
    const char* expected;
};

TEST(LogRedactorTest, RedactsEveryForm)
{
    const RedactionCase cases[] = {
        // Bearer: seven characters stay, eight are replaced; the word and its spaces remain.
        {"sent Bearer abcdefg", "sent Bearer abcdefg"},
        {"sent Bearer abcdefgh", "sent Bearer [REDACTED]"},
        {"BEARER   abc.def_gh-ij rest", "BEARER   [REDACTED] rest"},
        // sk- keys need ten characters and a word boundary before the s.
        {"key sk-0123456789 used", "key [REDACTED_KEY] used"},
        {"key sk-012345678 short", "key sk-012345678 short"},
        {"mask-0123456789abc", "mask-0123456789abc"},
        // AIza keys are case-sensitive and need sixteen characters.
        {"g=AIzaSyA1234567890abcdef!", "g=[REDACTED_KEY]!"},
        {"aizaSyA1234567890abcdef", "aizaSyA1234567890abcdef"},
        {"AIza123456789012345", "AIza123456789012345"},
        // Key words in any case, with -, _ or nothing between api and key; the value stops
        // at a comma, semicolon, quote or white space.
        {"API_KEY=abc123, next=1", "API_KEY=[REDACTED], next=1"},
        {"api-key: xyz; b", "api-key: [REDACTED]; b"},
        {"ApiKey = v1 v2", "ApiKey = [REDACTED] v2"},
        {"password:hunter2", "password:[REDACTED]"},
        {"Secret=s3cr3t\tafter", "Secret=[REDACTED]\tafter"},
        // A quoted value is left alone: the value may not start with a quote.
        {"token=\"abc\"", "token=\"abc\""},
        {"token='abc'", "token='abc'"},
        // No word boundary before the key word: access_token is matched too.
        {"access_token=abc.def&x=1", "access_token=[REDACTED]"},
        // A scheme after a key word stays, and its credential goes, however short.
        {"token: Bearer abc", "token: Bearer [REDACTED]"},
        {"token: Bearer abcdefgh", "token: Bearer [REDACTED]"},
        {"nothing secret here", "nothing secret here"},
        // Case folding reaches beyond ASCII: the long s folds to s, the Kelvin sign to k.
        {"\u017Fecret=abc", "\u017Fecret=[REDACTED]"},
        {"api\u212Aey: abc", "api\u212Aey: [REDACTED]"},
        // Credentials in an address, user alone included, up to the last "@" before the path.
        {"fetch https://ada:hunter2@example.org/x", "fetch https://[REDACTED]@example.org/x"},
        {"git+ssh://ghp_abc@github.com:repo", "git+ssh://[REDACTED]@github.com:repo"},
        {"HTTPS://u:p@ss@host/a?b=c@d", "HTTPS://[REDACTED]@host/a?b=c@d"},
        {"https://example.org/user@mail", "https://example.org/user@mail"},
        {"mail ada@example.org", "mail ada@example.org"},
        // A password with a space, up to the "@" before the host; a port is no password.
        {"fetch https://ada:correct horse@example.org/x", "fetch https://[REDACTED]@example.org/x"},
        {"https://host:8080 then mail ada@example.org", "https://host:8080 then mail ada@example.org"},
        {"see https://example.org and ada@example.org", "see https://example.org and ada@example.org"},
        {"https://ada:pass word@", "https://ada:pass word@"},
        // Authorization headers: Basic values and short Bearer values too.
        {"Authorization: Basic YWRhOmh1bnRlcjI=", "Authorization: Basic [REDACTED]"},
        {"authorization:bearer abc, next", "authorization:bearer [REDACTED], next"},
        {"AUTHORIZATION:  Bearer abcdefgh", "AUTHORIZATION:  Bearer [REDACTED]"},
        // Token, Digest and other schemes; a parameter list runs to the end of the line.
        {"Authorization: Token abc123", "Authorization: Token [REDACTED]"},
        {"Authorization: Negotiate YIIB, next", "Authorization: Negotiate [REDACTED], next"},
        {"Authorization: Digest username=\"ada\", realm=\"r\", response=\"6629fae4\"\nnext",
            "Authorization: Digest [REDACTED]\nnext"},
        {"authorization: token token=\"abc\", x=1", "authorization: token [REDACTED]"},
        {"Authorization: Basic YWRhOmh1bnRlcjI=, retry", "Authorization: Basic [REDACTED], retry"},
        // Without a known scheme the whole value goes: it may be a bare credential.
        {"Authorization: 9f8e7d6c5b", "Authorization: [REDACTED]"},
        {"Authorization: Custom k=v; sig=abc", "Authorization: [REDACTED]"},
        {"Authorization:\nnext", "Authorization:\nnext"},
        // Cookie values, every one up to the end of the line.
        {"Cookie: session=abc; theme=dark", "Cookie: [REDACTED]"},
        {"Set-Cookie: id=a3fWa; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Secure", "Set-Cookie: [REDACTED]"},
        {"set-cookie:id=1\nafter", "set-cookie:[REDACTED]\nafter"},
        {"cookie jar: empty", "cookie jar: empty"},
        {"", ""},
        {"path /dev/input/event3 ünïcödé", "path /dev/input/event3 ünïcödé"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(LogRedactor::redact(testCase.input), testCase.expected) << testCase.input;
        EXPECT_EQ(TarnAppLogger::redactSecrets(testCase.input), testCase.expected) << testCase.input;
    }
}

TEST(LogRedactorTest, InvalidUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(LogRedactor::redact("Mouse \xFF\xFE token=abc"), "Mouse \xEF\xBF\xBD\xEF\xBF\xBD token=[REDACTED]");
}

// Lines an application can put in the log through its window's name. The first two once made every
// possible start of an address scan the rest of the line: 16 KB took seconds, 160 KB minutes.
TEST(LogRedactorTest, RedactsLongHostileLinesInLinearTime)
{
    constexpr std::size_t kLength = 160 * 1024;
    for (const std::string_view unit : {"a.", "a-", "token ", "Bearer a", "x://", "sk-", "AIza",
             "Authorization: ", "https://a:b ", "Cookie:", "\u00e9", "@"}) {
        std::string line = "key ";
        while (line.size() < kLength) {
            line += unit;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::string redacted = LogRedactor::redact(line);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // A few milliseconds when the time grows with the length; far beyond this with its square.
        EXPECT_LT(elapsed, std::chrono::seconds(2)) << unit;
        EXPECT_FALSE(redacted.empty());
    }
}

} // namespace
} // namespace tarn

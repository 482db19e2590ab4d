#include "TarnKit/Foundation/LogRedactor.h"

#include <gtest/gtest.h>

#include "TarnKit/Foundation/TarnAppLogger.h"

namespace tarn {
namespace {

struct RedactionCase {
    const char* input;
    const char* expected;
};

TEST(LogRedactorTest, AppliesTheRulesInOrder)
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
        // Rule 4 also catches what rule 1 left of a short bearer value after "token:".
        {"token: Bearer abc", "token: [REDACTED] abc"},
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
        // Authorization headers: Basic values and short Bearer values too.
        {"Authorization: Basic YWRhOmh1bnRlcjI=", "Authorization: Basic [REDACTED]"},
        {"authorization:bearer abc, next", "authorization:bearer [REDACTED], next"},
        {"AUTHORIZATION:  Bearer abcdefgh", "AUTHORIZATION:  Bearer [REDACTED]"},
        {"Authorization: Negotiate abc", "Authorization: Negotiate abc"},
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

} // namespace
} // namespace tarn

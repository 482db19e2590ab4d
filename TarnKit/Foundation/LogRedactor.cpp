#include "TarnKit/Foundation/LogRedactor.h"

#include <array>
#include <memory>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace tarn {
namespace {

struct RuleSource {
    const char* pattern;
    const char* replacement;
};

// Order matters: each rule sees the text the previous ones left.
constexpr std::array<RuleSource, 6> kRules {{
    {R"re((?i)(bearer\s+)[A-Za-z0-9._\-]{8,})re", "$1[REDACTED]"},
    {R"re(\b(sk-[A-Za-z0-9_\-]{10,})\b)re", "[REDACTED_KEY]"},
    {R"re(\b(AIza[0-9A-Za-z\-_]{16,})\b)re", "[REDACTED_KEY]"},
    {R"re((?i)((?:api[_-]?key|token|secret|password)\s*[=:]\s*)[^\s,;\"']+)re", "$1[REDACTED]"},
    // The user and password of an address (scheme://user:password@host), up to the last "@"
    // before the path, as passwords may hold an unescaped one.
    {R"re((?i)\b([a-z][a-z0-9+.\-]*://)[^\s/?#]+@)re", "$1[REDACTED]@"},
    // An HTTP Authorization header's Basic or Bearer credentials, whatever their length.
    {R"re((?i)(authorization\s*:\s*(?:basic|bearer)\s+)[^\s,;\"']+)re", "$1[REDACTED]"},
}};

struct CompiledRule {
    std::unique_ptr<icu::RegexPattern> pattern; // null when it did not compile
    icu::UnicodeString replacement;
};

using CompiledRules = std::array<CompiledRule, kRules.size()>;

// Compiled once; never destroyed, so that a logger called from a static destructor or from a
// thread that outlives main still finds them.
const CompiledRules& compiledRules()
{
    static const CompiledRules* rules = [] {
        auto* compiled = new CompiledRules();
        for (std::size_t i = 0; i < kRules.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            UParseError parseError {};
            std::unique_ptr<icu::RegexPattern> pattern(
                icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(kRules[i].pattern), 0, parseError, status));
            if (U_SUCCESS(status) && pattern) {
                (*compiled)[i].pattern = std::move(pattern);
            }
            (*compiled)[i].replacement = icu::UnicodeString::fromUTF8(kRules[i].replacement);
        }
        return compiled;
    }();
    return *rules;
}

// A matcher keeps per-search state, so each thread has its own set, made on first use.
// They point at the never-destroyed patterns above, so their lifetime is safe.
using Matchers = std::array<std::unique_ptr<icu::RegexMatcher>, kRules.size()>;

Matchers& threadMatchers()
{
    thread_local Matchers matchers = [] {
        Matchers made;
        const auto& rules = compiledRules();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (!rules[i].pattern) {
                continue;
            }
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::RegexMatcher> matcher(rules[i].pattern->matcher(status));
            if (U_SUCCESS(status) && matcher) {
                made[i] = std::move(matcher);
            }
        }
        return made;
    }();
    return matchers;
}

const icu::UnicodeString& emptyText()
{
    static const icu::UnicodeString* empty = new icu::UnicodeString();
    return *empty;
}

// Whether any rule could match. For ASCII text every rule needs one of these words, compared
// without regard to ASCII case (AIza with it); most messages hold none, and skip ICU entirely.
// Text with other characters always goes through the rules: ICU's case folding matches some
// of them to ASCII letters (the Kelvin sign to k, the long s to s).
bool mightHoldSecret(std::string_view text)
{
    std::string lower;
    lower.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    for (const std::string_view word :
        {"bearer", "sk-", "aiza", "key", "token", "secret", "password", "://", "authorization"}) {
        if (lower.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string LogRedactor::redact(std::string_view text)
{
    if (!mightHoldSecret(text)) {
        return std::string(text);
    }
    // fromUTF8 reads each invalid sequence as U+FFFD, so the result is always valid UTF-8.
    icu::UnicodeString current
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const auto& rules = compiledRules();
    auto& matchers = threadMatchers();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!matchers[i]) {
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        matchers[i]->reset(current);
        icu::UnicodeString replaced = matchers[i]->replaceAll(rules[i].replacement, status);
        // The matcher refers to its input without copying it: let go of `current` before it
        // is replaced.
        matchers[i]->reset(emptyText());
        if (U_SUCCESS(status)) {
            current = std::move(replaced);
        }
    }
    std::string result;
    current.toUTF8String(result);
    return result;
}

} // namespace tarn

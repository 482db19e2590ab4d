/*
 * Puts the folder checks into effect. Writing creates each folder or narrows it through
 * TarnSuiteDirectory; reading first requires that every folder exists. Both paths end in admit,
 * which stops at the first refusal.
 */
#include "TarnKit/Suite/Commands/SuiteFolderGuard.h"

#include <fmt/format.h>

#include "TarnKit/Suite/Commands/TarnSuiteDirectory.h"

namespace tarn {

SuiteFolderGuard::SuiteFolderGuard(LogSink* log)
    : m_log(log)
{
}

bool SuiteFolderGuard::prepare(std::initializer_list<std::filesystem::path> folders) const
{
    return admit(folders, Use::writing);
}

bool SuiteFolderGuard::prepareForReading(std::initializer_list<std::filesystem::path> folders) const
{
    for (const auto& folder : folders) {
        std::error_code error;
        // Links are not followed, so a link counts as present. A missing folder returns false
        // before any folder is narrowed.
        if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
            return false;
        }
    }
    return admit(folders, Use::reading);
}

bool SuiteFolderGuard::admit(std::initializer_list<std::filesystem::path> folders, Use use) const
{
    for (const auto& folder : folders) {
        const auto prepared = use == Use::writing ? TarnSuiteDirectory::createPrivateFolder(folder)
                                                  : TarnSuiteDirectory::makePrivate(folder);
        if (!prepared) {
            // The exchange logs only the first refusal after a success; later refusals in a row
            // find the flag already set.
            if (!m_refused.exchange(true) && m_log) {
                m_log->log(TarnLogLevel::warn, kLogCategory,
                    fmt::format("The suite folder {}, so {}.", prepared.error(),
                        use == Use::writing ? "nothing is written there" : "nothing there is obeyed"));
            }
            return false;
        }
        // Others could have put commands or links there until now: the user should know.
        if (const auto mode = prepared->narrowedFrom; mode && m_log) {
            m_log->log(TarnLogLevel::warn, kLogCategory,
                fmt::format("The suite folder {} could be reached by others (mode {:04o}); it was made private "
                            "(mode 0700).",
                    folder.string(), *mode));
        }
    }
    // Clearing the flag after full success lets the next refusal be logged again.
    m_refused = false;
    return true;
}

} // namespace tarn

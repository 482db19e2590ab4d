#pragma once

// Launch at login through an XDG autostart entry, $XDG_CONFIG_HOME/autostart/<identifier>.desktop,
// which every freedesktop desktop starts at login. The entry is switched off with Hidden=true rather
// than deleted, so whatever the user changed in it (arguments, a delay, desktops it runs on) is kept
// when it is switched on again; only Hidden, X-GNOME-Autostart-enabled and missing required keys
// are touched. A symbolic link to a desktop entry of the user's own (a dotfiles folder, say) stays
// a link: its target is rewritten.
//
// Nothing of the user's is ever lost to the switch. Whatever stands at the entry's path that is no
// desktop entry the program may edit (a link to the user's notes, a file too large or unreadable,
// a link to nothing) is set aside beside it, as the link where it is one (UnreadableFile), before a
// new entry takes its place; what may not be moved (a link to a device or to another user's file)
// is refused. Switching off when nothing starts at login writes nothing at all.

#include <filesystem>
#include <string>
#include <string_view>

#include "TarnKit/Foundation/Files/XdgPaths.h"
#include "TarnKit/Foundation/Logging/LogSink.h"
#include "TarnKit/Foundation/Ports/LoginItemBackend.h"

namespace tarn {

class XdgAutostartLoginItem final : public LoginItemBackend {
public:
    // `executable` is what the entry starts; `fileName` and `displayName` default to the
    // program's identifier (with ".desktop") and display name. Every value is written with the
    // desktop entry escapes. A file name that is not a plain name inside the autostart folder
    // (a "/", "." or "..") names no entry: it never reads as registered and cannot be set.
    // `log`, when given, learns what was set aside or refused, and must outlive the item.
    XdgAutostartLoginItem(const XdgPaths& paths, std::filesystem::path executable, std::string fileName = {},
        std::string displayName = {}, LogSink* log = nullptr);

    // The running program, as /proc/self/exe names it.
    static std::filesystem::path currentExecutable();

    // Empty when the file name was refused.
    const std::filesystem::path& entryPath() const { return m_entryPath; }

    // Registered: the entry exists, has a [Desktop Entry] group with an Exec key, and neither
    // Hidden=true nor X-GNOME-Autostart-enabled=false switches it off.
    bool isRegistered() const override;
    // Written atomically; true only when the item is registered as asked afterwards. False when
    // the entry could not be written or set aside, leaving the file as it was.
    bool setRegistered(bool registered) override;

    static constexpr std::string_view kLogCategory = "autostart";

private:
    // Moves what stands at the entry's path aside; `why` follows the path in the log's sentence.
    bool setAside(std::string_view why) const;
    void log(TarnLogLevel level, const std::string& message) const;

    std::filesystem::path m_entryPath;
    std::filesystem::path m_executable;
    std::string m_displayName;
    LogSink* m_log;
};

} // namespace tarn

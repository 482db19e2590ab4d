#include "Platform/Linux/Desktop/XdgAutostartLoginItem.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "Platform/Linux/Desktop/DesktopEntrySyntax.h"
#include "TarnKit/Foundation/Files/AtomicFileWriter.h"
#include "TarnKit/Foundation/Files/UnreadableFile.h"
#include "TarnKit/Foundation/Files/WholeFile.h"
#include "TarnKit/Foundation/Identity/BuildInfo.h"

namespace tarn {
namespace {

constexpr std::string_view kGroup = "[Desktop Entry]";
constexpr std::uintmax_t kLargestEntry = 1024 * 1024;
// The desktop's session manager reads the entry; it holds nothing private.
constexpr auto kEntryMode = AtomicFileWriter::NewFileMode::everyoneReads;

using DesktopEntrySyntax::trimmed;

// A desktop entry kept line by line, so that an edit changes only the lines it must.
class DesktopEntry {
public:
    explicit DesktopEntry(const std::string& text)
    {
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            m_lines.push_back(line);
        }
    }

    bool hasGroup() const { return groupStart().has_value(); }

    // Whether the text is a desktop entry at all: its first group, after any blank lines and
    // comments, is the entry's own.
    bool startsWithGroup() const
    {
        for (const auto& line : m_lines) {
            const std::string_view text = trimmed(line);
            if (!text.empty() && !text.starts_with('#')) {
                return text == kGroup;
            }
        }
        return false;
    }

    std::optional<std::string> value(std::string_view key) const
    {
        if (const auto line = find(key)) {
            const std::string_view text = m_lines[*line];
            return std::string(trimmed(text.substr(text.find('=') + 1)));
        }
        return std::nullopt;
    }

    // Replaces the key's value, or adds the key at the end of the group.
    void set(std::string_view key, std::string_view value)
    {
        std::string line = std::string(key) + "=" + std::string(value);
        if (const auto existing = find(key)) {
            m_lines[*existing] = std::move(line);
            return;
        }
        std::size_t insertAt = *groupStart() + 1;
        for (std::size_t index = insertAt; index < m_lines.size() && !isGroupHeader(m_lines[index]); ++index) {
            if (!trimmed(m_lines[index]).empty()) {
                insertAt = index + 1;
            }
        }
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    }

    std::string text() const
    {
        std::string result;
        for (const auto& line : m_lines) {
            result += line;
            result += '\n';
        }
        return result;
    }

private:
    static bool isGroupHeader(std::string_view line) { return trimmed(line).starts_with('['); }

    std::optional<std::size_t> groupStart() const
    {
        for (std::size_t index = 0; index < m_lines.size(); ++index) {
            if (trimmed(m_lines[index]) == kGroup) {
                return index;
            }
        }
        return std::nullopt;
    }

    // The key itself, not a localised variant ("Name[tr]"); spaces around "=" are allowed.
    std::optional<std::size_t> find(std::string_view key) const
    {
        const auto start = groupStart();
        if (!start) {
            return std::nullopt;
        }
        for (std::size_t index = *start + 1; index < m_lines.size() && !isGroupHeader(m_lines[index]); ++index) {
            const std::string_view line = m_lines[index];
            const auto equals = line.find('=');
            if (equals != std::string_view::npos && !trimmed(line).starts_with('#')
                && trimmed(line.substr(0, equals)) == key) {
                return index;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> m_lines;
};

// The entry's own name, which must stay a file inside the autostart folder.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> readEntry(const std::filesystem::path& path)
{
    auto text = WholeFile::read(path, kLargestEntry);
    if (!text) {
        return std::nullopt;
    }
    return std::move(text).value();
}

// The desktop entry of the user's own that a switch may edit, found at the end of the entry's
// links; or, for a sentence after the entry's path, why what stands there is none.
struct EditableEntry {
    std::optional<DesktopEntry> entry;
    std::string whyNot;
};

EditableEntry editableEntry(const AtomicFileWriter::Storage& storage, const std::filesystem::path& entryPath)
{
    if (storage.kind != AtomicFileWriter::Storage::Kind::ownFile) {
        return {std::nullopt, storage.problem};
    }
    std::error_code error;
    const std::string linked = std::filesystem::is_symlink(std::filesystem::symlink_status(entryPath, error))
        ? "is a link to " + storage.file.string() + ", which "
        : std::string();
    const auto said = [&linked](std::string_view what) { return linked + std::string(what); };
    // The end of the links is a regular file of the user's own: read as it stands.
    auto text = WholeFile::read(storage.file, kLargestEntry, WholeFile::Access::ownFileOnly);
    if (!text) {
        return {std::nullopt,
            said(text.error() == WholeFile::Failure::tooLarge ? "is too large for a desktop entry" : "cannot be read")};
    }
    DesktopEntry entry(*text);
    if (!entry.startsWithGroup()) {
        return {std::nullopt, said("is no desktop entry")};
    }
    return {std::move(entry), {}};
}

// What switching on needs in an entry: the keys a desktop requires, and nothing that hides it.
void switchOn(DesktopEntry& entry, std::string_view displayName, const std::filesystem::path& executable)
{
    if (entry.value("Type").value_or("").empty()) {
        entry.set("Type", "Application");
    }
    if (entry.value("Name").value_or("").empty()) {
        entry.set("Name", DesktopEntrySyntax::escaped(displayName));
    }
    if (entry.value("Exec").value_or("").empty()) {
        entry.set("Exec", DesktopEntrySyntax::execValue(executable.string()));
    }
    if (entry.value("Hidden")) {
        entry.set("Hidden", "false");
    }
    if (entry.value("X-GNOME-Autostart-enabled")) {
        entry.set("X-GNOME-Autostart-enabled", "true");
    }
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(const XdgPaths& paths, std::filesystem::path executable,
    std::string fileName, std::string displayName, LogSink* log)
    : m_executable(std::move(executable))
    , m_displayName(std::move(displayName))
    , m_log(log)
{
    const auto build = BuildInfo::current();
    if (fileName.empty()) {
        fileName = build.identifier.value_or("tarninput") + ".desktop";
    }
    if (m_displayName.empty()) {
        m_displayName = build.displayName.value_or("TarnInput");
    }
    if (isPlainFileName(fileName)) {
        m_entryPath = paths.configHome / "autostart" / fileName;
    }
}

std::filesystem::path XdgAutostartLoginItem::currentExecutable()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

bool XdgAutostartLoginItem::isRegistered() const
{
    if (m_entryPath.empty()) {
        return false;
    }
    const auto text = readEntry(m_entryPath);
    if (!text) {
        return false;
    }
    const DesktopEntry entry(*text);
    return entry.hasGroup() && !entry.value("Exec").value_or("").empty() && entry.value("Hidden") != "true"
        && entry.value("X-GNOME-Autostart-enabled") != "false";
}

bool XdgAutostartLoginItem::setRegistered(bool registered)
{
    if (m_entryPath.empty()) {
        return false;
    }
    if (!registered && !isRegistered()) {
        return true; // nothing starts at login already: whatever stands there is left as it is
    }
    const auto storage = AtomicFileWriter::storage(m_entryPath);
    if (storage.kind == AtomicFileWriter::Storage::Kind::refused) {
        log(TarnLogLevel::warn,
            "The autostart entry " + m_entryPath.string() + " " + storage.problem + ", so it was not changed.");
        return false;
    }
    auto [entry, whyNot] = editableEntry(storage, m_entryPath);
    if (entry) {
        if (registered) {
            switchOn(*entry, m_displayName, m_executable);
        } else {
            entry->set("Hidden", "true");
        }
        // A link stays a link: the user's own entry at its end is the one rewritten.
        if (!AtomicFileWriter::write(storage.file, entry->text(), kEntryMode)) {
            return false;
        }
    } else {
        // Set aside, nothing there starts at login any more; switching on puts a new entry there.
        if (storage.kind != AtomicFileWriter::Storage::Kind::missing && !setAside(whyNot)) {
            return false;
        }
        if (registered) {
            DesktopEntry fresh(std::string(kGroup) + "\n");
            switchOn(fresh, m_displayName, m_executable);
            if (!AtomicFileWriter::write(m_entryPath, fresh.text(), kEntryMode)) {
                return false;
            }
        }
    }
    // The desktop reads the entry, not this call's hopes.
    return isRegistered() == registered;
}

bool XdgAutostartLoginItem::setAside(std::string_view why) const
{
    if (const auto aside = UnreadableFile::setAside(m_entryPath, std::chrono::system_clock::now())) {
        log(TarnLogLevel::warn,
            "The autostart entry " + m_entryPath.string() + " " + std::string(why) + "; it was kept as "
                + aside->string() + ".");
        return true;
    }
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_entryPath, error))) {
        return true; // gone meanwhile: nothing left to keep
    }
    log(TarnLogLevel::warn,
        "The autostart entry " + m_entryPath.string() + " " + std::string(why)
            + " and cannot be renamed to keep it, so it was not replaced.");
    return false;
}

void XdgAutostartLoginItem::log(TarnLogLevel level, const std::string& message) const
{
    if (m_log) {
        m_log->log(level, kLogCategory, message);
    }
}

} // namespace tarn

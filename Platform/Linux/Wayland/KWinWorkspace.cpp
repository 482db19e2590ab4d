/*
 * Offers the window list of KWin to the rest of the program by having KWin run a generated script
 * that calls back over the session bus. connect registers an object with one Update method on a
 * private bus connection, resolves KWin's unique connection name, unloads any leftover script,
 * writes the script with this connection's unique name, object path and interface filled in, loads
 * and starts it, and only then starts the bus thread. Each Update call is checked against KWin's
 * connection, parsed by DesktopWindowJson and fed to the WindowListTracker, which answers the
 * frontmost, running and activation queries. Destruction stops the bus thread before unloading the
 * script and removing its file.
 */
#include "Platform/Linux/Wayland/KWinWorkspace.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Platform/Linux/Wayland/DesktopWindowJson.h"
#include "Platform/Linux/Wayland/SessionBusThread.h"
#include "Platform/Linux/Wayland/WindowListTracker.h"
#include "TarnKit/Foundation/Files/AtomicFileWriter.h"
#include "kwin/KWinWindowListScript.h"

#include <unistd.h>

namespace tarn::input {

namespace {

// Well-known name of KWin on the session bus, used both as the Scripting service to call and as
// the name findKWin resolves to the one connection onUpdate accepts.
constexpr const char* kKWin = "org.kde.KWin";
constexpr const char* kScriptingPath = "/Scripting";
constexpr const char* kScriptingInterface = "org.kde.kwin.Scripting";

} // namespace

// State shared by the bus thread, which runs onUpdate and the scheduled settles, and by the public
// queries, which read the tracker.
struct KWinWorkspace::Impl {
    explicit Impl(const EnvironmentLookup& environment)
        : tracker(environment)
    {
    }

    WindowListTracker tracker;
    // KWin's own connection: the lists come from it alone.
    std::string kwinConnection;
    // Set by connect to the runtime folder plus "<kScriptName>-<pid>.js", so each process has its
    // own file; the destructor and every failed connect remove it.
    std::filesystem::path scriptFile;
    // Declared before object, so object's registration is destroyed before the bus it sits on.
    std::unique_ptr<SessionBusThread> bus;
    SdBusSlot object;

    // Handler of Update; data is the Impl pointer passed to sd_bus_add_object_vtable. A string
    // that cannot be read is skipped, while one that parses to nothing still reaches the tracker
    // as an empty list.
    static int onUpdate(sd_bus_message* message, void* data, sd_bus_error* error)
    {
        auto& impl = *static_cast<Impl*>(data);
        const char* sender = sd_bus_message_get_sender(message);
        // The check is against the unique connection name found by findKWin, not the well-known
        // name, so a call from any other connection is answered with AccessDenied and the tracker
        // stays as it was.
        if (sender == nullptr || impl.kwinConnection != sender) {
            return sd_bus_error_set(error, SD_BUS_ERROR_ACCESS_DENIED, "Only KWin sends the window list");
        }
        const char* text = nullptr;
        if (sd_bus_message_read(message, "s", &text) >= 0) {
            // update gives back a time only when a settle is wanted; the settle then runs on the
            // bus thread at that time. Capturing impl by reference holds because the destructor
            // stops the bus before Impl is freed.
            if (const auto settleAt = impl.tracker.update(DesktopWindowJson::parseList(text))) {
                impl.bus->callAt(*settleAt, [&impl] { impl.tracker.settle(); });
            }
        }
        // The empty reply goes out even when the string could not be read, so the script's call
        // always returns once the message is handled.
        return sd_bus_reply_method_return(message, "");
    }

    // SD_BUS_VTABLE_UNPRIVILEGED lets any connection call Update, so the sender check in onUpdate
    // is the only filter on who feeds the list.
    static constexpr sd_bus_vtable vtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Update", "s", "", &Impl::onUpdate, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };

    // Synchronous call on KWin's Scripting object; types and arguments pass straight to
    // sd_bus_call_method's variadic list and the reply is not kept. On failure whyNot names the
    // method and KWin's message, or "no answer" when the error carries none.
    bool callScripting(const char* method, std::string& whyNot, const char* types, auto... arguments)
    {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        const int result = sd_bus_call_method(
            bus->bus(), kKWin, kScriptingPath, kScriptingInterface, method, &error, nullptr, types, arguments...);
        if (result < 0) {
            whyNot = fmt::format("KWin does not run the window script ({}: {})", method,
                error.message != nullptr ? error.message : "no answer");
        }
        sd_bus_error_free(&error);
        return result >= 0;
    }

    // Asks the bus daemon who owns org.kde.KWin. The owner string lives in the reply, so it is
    // copied into kwinConnection before the reply is released; success means that copy is not
    // empty.
    bool findKWin(std::string& whyNot)
    {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const char* owner = nullptr;
        if (sd_bus_call_method(bus->bus(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "GetNameOwner", &error, &reply, "s", kKWin)
                >= 0
            && sd_bus_message_read(reply, "s", &owner) >= 0) {
            kwinConnection = owner;
        } else {
            whyNot = fmt::format("KWin is not on the session bus ({})", error.message != nullptr ? error.message : "");
        }
        sd_bus_message_unref(reply);
        sd_bus_error_free(&error);
        return !kwinConnection.empty();
    }

    // Fills every %SERVICE%, %PATH% and %INTERFACE% in the embedded script. Advancing past the
    // inserted value means a value that itself holds a placeholder is not expanded again; for
    // example %SERVICE% becomes a unique name such as ":1.42".
    bool writeScript(const std::string& service, std::string& whyNot)
    {
        std::string script = kKWinWindowListScript;
        for (const auto& [placeholder, value] : {std::pair<std::string_view, std::string_view> {"%SERVICE%", service},
                 {"%PATH%", kPath}, {"%INTERFACE%", kInterface}}) {
            for (auto at = script.find(placeholder); at != std::string::npos; at = script.find(placeholder, at)) {
                script.replace(at, placeholder.size(), value);
                at += value.size();
            }
        }
        // The file is this process's own in the session's runtime folder: whatever stands at its
        // path (a link planted there, say) is replaced as it stands, never written through.
        const auto written = AtomicFileWriter::write(
            scriptFile, script, AtomicFileWriter::NewFileMode::ownerOnly, AtomicFileWriter::Links::replaceEntry);
        if (!written) {
            whyNot = "cannot write the window script: " + written.error();
            return false;
        }
        return true;
    }
};

// Each step needs the one before it, and any failure returns nullptr with whyNot set.
std::unique_ptr<KWinWorkspace> KWinWorkspace::connect(const EnvironmentLookup& environment, std::string& whyNot)
{
    const auto runtime = environment("XDG_RUNTIME_DIR");
    // An empty value would turn the script's path into a relative one, so it is treated like a
    // missing one.
    if (!runtime || runtime->empty()) {
        whyNot = "no XDG_RUNTIME_DIR for KWin's window script";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(environment);
    impl->bus = SessionBusThread::open(whyNot);
    if (!impl->bus) {
        return nullptr;
    }
    // The object is registered while the bus thread is not yet running, so no Update can arrive
    // before the script exists.
    sd_bus* bus = impl->bus->bus();
    sd_bus_slot* slot = nullptr;
    const char* unique = nullptr;
    if (sd_bus_add_object_vtable(bus, &slot, kPath, kInterface, Impl::vtable, impl.get()) < 0
        || sd_bus_get_unique_name(bus, &unique) < 0) {
        whyNot = "cannot offer the window list's object on the session bus";
        return nullptr;
    }
    // From here the registration belongs to Impl and ends with it.
    impl->object.reset(slot);
    impl->scriptFile = std::filesystem::path(*runtime) / fmt::format("{}-{}.js", kScriptName, ::getpid());
    // A script of an earlier run that ended without unloading it would send to a name that is gone.
    if (!impl->findKWin(whyNot) || !impl->callScripting("unloadScript", whyNot, "s", kScriptName)) {
        return nullptr;
    }
    // The script's first list comes once KWin runs it, and waits on the connection for the thread.
    std::string ignored;
    // The script gets this connection's unique name, so its calls reach this process only while
    // this connection lives.
    if (!impl->writeScript(unique, whyNot)
        || !impl->callScripting("loadScript", whyNot, "ss", impl->scriptFile.c_str(), kScriptName)
        || !impl->callScripting("start", whyNot, "")) {
        // Undo on a failed load or start: the unload's own error is dropped so whyNot keeps the
        // first cause.
        impl->callScripting("unloadScript", ignored, "s", kScriptName);
        std::error_code removeError;
        std::filesystem::remove(impl->scriptFile, removeError);
        return nullptr;
    }
    // From here onUpdate and the scheduled settles run on the bus thread.
    impl->bus->start();
    return std::unique_ptr<KWinWorkspace>(new KWinWorkspace(std::move(impl)));
}

KWinWorkspace::KWinWorkspace(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}

// Stopping the bus first means no Update or settle touches Impl while the script is unloaded and
// its file removed; errors of both are ignored.
KWinWorkspace::~KWinWorkspace()
{
    m_impl->bus->stop();
    std::string ignored;
    m_impl->callScripting("unloadScript", ignored, "s", kScriptName);
    std::error_code removeError;
    std::filesystem::remove(m_impl->scriptFile, removeError);
}

// Each query reads only the tracker, which holds what the last lists and settles left.
FrontmostApplication KWinWorkspace::frontmostApplication() const
{
    return m_impl->tracker.frontmost();
}

std::vector<RunningApplication> KWinWorkspace::runningApplications() const
{
    return m_impl->tracker.running();
}

Subscription KWinWorkspace::subscribeActivation(ActivationHandler handler)
{
    return m_impl->tracker.subscribeActivation(std::move(handler));
}

} // namespace tarn::input

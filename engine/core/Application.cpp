/*
 * Holds the application-wide settings and requests in one process-wide State, which the static
 * accessors read and write. It also builds the folder for persistent data and keeps a device
 * identifier there in two files, a main one and a copy, so that damage to either can be mended
 * from the other. The identifier is read or made on first request and then answered from memory
 * until the data path is set or the state is reset. Quit, OpenURL and ShowInFileBrowser only
 * record what was asked, for other code to read.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// The initialisers are the defaults that a reset returns to, so a new field needs its starting
// value here.
struct State {
    std::string productName = "Quarnis";
    std::string companyName = "Quarnis";
    std::string version = "0.1.0";
    std::string identifier = "com.quarnis.game";
    // Not positive means no rate was chosen; the window driver then uses its own default.
    int targetFrameRate = -1;
    bool runInBackground = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::optional<std::string> deviceId;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isPlaying = true;
    bool isEditor = false;
#ifdef NDEBUG
    bool isDebugBuild = false;
#else
    bool isDebugBuild = true;
#endif
    std::vector<std::string> openedUrls;
    std::vector<std::string> shownInFileBrowser;
    bool quitRequested = false;
    int quitExitCode = 0;
    base::runtime::CallbackList<void()> lowMemory;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string copyBuffer;
};

// Built on first call, so code running during static initialisation in another source file can
// already use it.
State& Current() {
    static State state;
    return state;
}

// Kept apart from State: a reset leaves it alone.
std::string& DataPathOverride() {
    static std::string path;
    return path;
}

// The initialiser runs before main for its side effect, adding the reset to Statics; the bool
// exists only to make that happen.
[[maybe_unused]] const bool registered = [] {
    Statics::Register("engine.Application", [] { Application::ResetForTests(); });
    return true;
}();

constexpr std::size_t kMaxDeviceIdFile = 256;

// Eight random words of eight hex digits each, highest digit first, make 64 characters; with the
// newline the file is 65 bytes, well under the limit for reading.
std::string NewDeviceId() {
    std::random_device device;
    std::ostringstream text;
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 8; ++i) {
        const unsigned word = device();
        for (int shift = 28; shift >= 0; shift -= 4) text << digits[(word >> shift) & 0xF];
    }
    return text.str();
}

// The identifier in the file, or empty when the file is missing or damaged: an identifier is one line
// of visible characters ending in a newline, so a file cut short or overwritten reads as damaged.
std::string ReadDeviceId(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // One byte more than the limit is asked for, so a file that is too long shows itself as 257
    // bytes instead of passing as a cut one.
    std::string bytes(kMaxDeviceIdFile + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file sets the stream's fail state, which is normal here; gcount still tells how
    // many bytes arrived.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxDeviceIdFile || bytes.empty() || bytes.back() != '\n') return {};
    bytes.pop_back();
    // A file saved with CRLF line ends still reads as the same identifier.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    if (bytes.empty()) return {};
    for (const char c : bytes)
        if (c < '!' || c > '~') return {};
    return bytes;
}

// Writes the identifier as the whole file in one step (a temporary file flushed to the disk, renamed
// over the file, the folder flushed), so that a crash leaves the old file or the new one.
bool WriteDeviceId(const std::filesystem::path& file, const std::string& id) {
    // The temporary file sits in the same folder because rename replaces a file in one step only
    // within one file system.
    const std::string temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string line = id + "\n";
    // A short write counts as failure. The flush comes before the rename, so the new name cannot
    // reach the disk ahead of its contents.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself last through a power cut. Failure here is not
    // reported, as the new file is already in place.
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

// The string getters return references into the shared State, so a later set or reset changes the
// text behind them; copy it to keep the old value.
const std::string& Application::ProductName() { return Current().productName; }
void Application::SetProductName(std::string_view name) { Current().productName = std::string(name); }
const std::string& Application::Identifier() { return Current().identifier; }
void Application::SetIdentifier(std::string_view identifier) { Current().identifier = std::string(identifier); }
const std::string& Application::CompanyName() { return Current().companyName; }
void Application::SetCompanyName(std::string_view name) { Current().companyName = std::string(name); }
const std::string& Application::Version() { return Current().version; }
void Application::SetVersion(std::string_view version) { Current().version = std::string(version); }

int Application::TargetFrameRate() { return Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }
bool Application::RunInBackground() { return Current().runInBackground; }
void Application::SetRunInBackground(bool value) { Current().runInBackground = value; }
int Application::ScreenSleepTimeout() { return Current().sleepTimeout; }
void Application::SetScreenSleepTimeout(int value) { Current().sleepTimeout = value; }

std::string Application::PersistentDataPath() {
    std::string path;
    PersistentDataPathInto(path);
    return path;
}

namespace {
void AppendFolder(std::string& out, std::string_view name) {
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
}
} // namespace

// Only composes the path and creates nothing. An override is used as it is, without the company
// and product folders. Otherwise, with XDG_DATA_HOME unset or empty, HOME=/home/u and the default
// names, the result is /home/u/.local/share/Quarnis/Quarnis. Assigning into `out` lets a caller
// reuse its buffer.
void Application::PersistentDataPathInto(std::string& out) {
    if (!DataPathOverride().empty()) {
        out.assign(DataPathOverride());
        return;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        out.assign(xdg);
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        out.assign(home);
        AppendFolder(out, ".local");
        AppendFolder(out, "share");
    } else {
        out.assign(std::filesystem::temp_directory_path().string());
    }
    AppendFolder(out, Current().companyName);
    AppendFolder(out, Current().productName);
}

// An empty path removes the override, and the environment decides again.
void Application::SetPersistentDataPath(std::string_view path) {
    DataPathOverride() = std::string(path);
    // The identifier belongs to the folder it was read from.
    Current().deviceId.reset();
}

// Tries memory, the main file, the copy and last a new identifier. Failed writes are logged but do
// not stop it, so the caller gets an identifier even when neither file could be written. The
// reference holds until the data path is set or the state is reset.
const std::string& Application::DeviceUniqueIdentifier() {
    State& state = Current();
    if (state.deviceId) return *state.deviceId;
    const std::filesystem::path folder = PersistentDataPath();
    const std::filesystem::path file = folder / "device-id";
    // The kept copy stands in when the file is damaged: every encrypted save depends on the identifier.
    const std::filesystem::path copy = folder / "device-id.copy";
    std::string id = ReadDeviceId(file);
    const std::string kept = ReadDeviceId(copy);
    std::error_code error;
    if (id.empty() && !kept.empty()) {
        id = kept;
        Log::Warning("Application: the device identifier in " + file.string() + " is damaged; its copy " +
                     copy.string() + " is used");
        if (!WriteDeviceId(file, id)) Log::Error("Application: could not mend " + file.string());
    } else if (id.empty()) {
        id = NewDeviceId();
        std::filesystem::create_directories(folder, error);
        // On a first run there is no file, so nothing is moved or logged. A damaged file must be
        // moved before the write below, which would replace it.
        if (std::filesystem::exists(file, error)) {
            // Saves made with the lost identifier stay unreadable; the damaged file is kept beside them.
            const std::filesystem::path damaged = folder / "device-id.damaged";
            std::filesystem::rename(file, damaged, error);
            Log::Error("Application: the device identifier in " + file.string() +
                       " is damaged and has no copy; it is kept as " + damaged.string() +
                       " and saves made with it cannot be read");
        }
        // Still usable for this run; the next run makes a new one.
        if (!WriteDeviceId(file, id))
            Log::Error("Application: could not keep the device identifier in " + file.string());
    }
    // Compares with what the copy held when read, so this covers a missing, damaged or differing
    // copy: the main file wins. When both agree, nothing is written.
    if (kept != id && !WriteDeviceId(copy, id))
        Log::Error("Application: could not keep a copy of the device identifier in " + copy.string());
    state.deviceId = std::move(id);
    return *state.deviceId;
}

RuntimePlatform Application::Platform() { return Current().platform; }
void Application::SetPlatform(RuntimePlatform platform) { Current().platform = platform; }
bool Application::IsMobilePlatform() {
    return Current().platform == RuntimePlatform::Android || Current().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::IsPlaying() { return Current().isPlaying; }
void Application::SetIsPlaying(bool value) { Current().isPlaying = value; }
bool Application::IsEditor() { return Current().isEditor; }
void Application::SetIsEditor(bool value) { Current().isEditor = value; }
bool Application::IsDebugBuild() { return Current().isDebugBuild; }
void Application::SetIsDebugBuild(bool value) { Current().isDebugBuild = value; }

// Logs and remembers the address without opening it; OpenedUrls returns the list in call order.
void Application::OpenURL(std::string_view url) {
    Log::Info("[Application] open " + std::string(url));
    Current().openedUrls.emplace_back(url);
}
const std::vector<std::string>& Application::OpenedUrls() { return Current().openedUrls; }

void Application::ShowInFileBrowser(std::string_view path) { Current().shownInFileBrowser.emplace_back(path); }
const std::vector<std::string>& Application::ShownInFileBrowser() { return Current().shownInFileBrowser; }

// Sets a flag and returns, so the caller runs on; the window driver does not read it here. A
// second call replaces the exit code.
void Application::Quit(int exitCode) {
    Current().quitRequested = true;
    Current().quitExitCode = exitCode;
}
bool Application::QuitRequested() { return Current().quitRequested; }
int Application::QuitExitCode() { return Current().quitExitCode; }
void Application::ClearQuitRequest() {
    Current().quitRequested = false;
    Current().quitExitCode = 0;
}

base::runtime::CallbackList<void()>& Application::LowMemory() { return Current().lowMemory; }
void Application::RaiseLowMemory() { Current().lowMemory.Invoke(); }

NetworkReachability Application::InternetReachability() { return Current().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { Current().reachability = value; }
const std::string& Application::SystemCopyBuffer() { return Current().copyBuffer; }
void Application::SetSystemCopyBuffer(std::string_view text) { Current().copyBuffer = std::string(text); }

// Also drops the low-memory callbacks and the remembered identifier, which is read from its file
// again when next asked for.
void Application::ResetForTests() { Current() = State{}; }

} // namespace engine

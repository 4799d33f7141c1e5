#include "engine/core/Prefs.h"

#include "base/runtime/Utf8.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/OverflowingNumbers.h"
#include "engine/core/PrefsFiles.h"
#include "engine/core/Statics.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

namespace engine {

namespace {

namespace fs = std::filesystem;
using base::runtime::IsWellFormedUtf8;
using base::runtime::RepairedUtf8;

using Value = std::variant<int, float, std::string>;

struct Store {
    std::optional<std::string> loadedFrom; // the file the entries came from; empty until first use
    std::map<std::string, Value, std::less<>> entries;
    std::size_t saveCount = 0;
    // Why saves may not write the file; empty when they may.
    std::string blocked;
};

Store& Current() {
    static Store store;
    return store;
}

[[maybe_unused]] const bool registered = [] {
    Statics::Register("engine.Prefs", [] { Prefs::ResetCache(); });
    return true;
}();

// Temporary files are "prefs.json.tmp.<process id>.<count>", one per save, so that two processes
// saving into one folder never write into each other's file.
constexpr std::string_view kTemporaryInfix = ".tmp.";

std::string TemporaryPath(const std::string& file) {
    static std::uint64_t count = 0;
    return file + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "." + std::to_string(++count);
}

// Removes the temporary files left by saves of processes that no longer run (killed mid-save), and
// by this process. Another live process's file may be in the middle of its save and is left alone.
void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
    std::error_code error;
    fs::directory_iterator it(file.parent_path(), error);
    if (error) return;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        long pid = 0;
        const std::from_chars_result read = std::from_chars(first, last, pid);
        if (read.ec != std::errc() || read.ptr == last || *read.ptr != '.' || pid <= 0) continue;
        const bool stale = pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (stale) fs::remove(entry.path(), error);
    }
}

// Calls f with the key as stored: text that is not well-formed UTF-8 is stored repaired.
template <class F>
decltype(auto) WithKey(std::string_view key, F&& f) {
    if (IsWellFormedUtf8(key)) return f(key);
    const std::string repaired = RepairedUtf8(key);
    return f(std::string_view(repaired));
}

// Each entry is {"int": n}, {"float": f} or {"string": s}, so the type survives the round trip.
nlohmann::json ToJson(const std::map<std::string, Value, std::less<>>& entries) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            root[key] = {{"float", *f}};
        } else {
            root[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return root;
}

std::optional<Value> EntryFromJson(const nlohmann::json& j) {
    if (!j.is_object() || j.size() != 1) return std::nullopt;
    const auto it = j.begin();
    if (it.key() == "int" && it->is_number_unsigned()) {
        // At or above 2^63 the signed read would wrap.
        const auto n = it->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return Value{static_cast<int>(n)};
    }
    if (it.key() == "int" && it->is_number_integer()) {
        const auto n = it->get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return Value{static_cast<int>(n)};
    }
    if (it.key() == "float" && it->is_number()) {
        // A double beyond the float range has no float value (the conversion is undefined).
        const double d = it->get<double>();
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
        return Value{static_cast<float>(d)};
    }
    if (it.key() == "string" && it->is_string()) return Value{it->get<std::string>()};
    return std::nullopt;
}

// Moves a damaged file to the first free "<file>.damaged", "<file>.damaged.2", ... so that no
// set-aside copy replaces another. Otherwise the store refuses to save over it.
void SetAsideDamaged(Store& store, const std::string& path, const std::string& why) {
    constexpr int kMostCopies = 1000;
    std::string problem = "every name for a set-aside copy is taken";
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code error;
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        if (PrefsFiles::Current().Rename(path, aside, problem)) {
            Log::Error("Prefs: the preferences file " + path + " is damaged (" + why + "); set aside as " + aside +
                       ", starting with an empty store");
            return;
        }
        break;
    }
    store.blocked = "the damaged preferences file " + path + " could not be set aside (" + problem + ")";
    Log::Error("Prefs: " + store.blocked + " (it is damaged: " + why + "); it is left as it was and not saved over");
}

void Load(Store& store, const std::string& path) {
    store.entries.clear();
    store.blocked.clear();
    store.loadedFrom = path;
    RemoveStaleTemporaries(path);
    std::string text;
    std::string problem;
    switch (PrefsFiles::Current().Read(path, text, problem)) {
    case PrefsFiles::ReadResult::Missing: return;
    case PrefsFiles::ReadResult::Failed:
        store.blocked = "the preferences file " + path + " could not be read (" + problem + ")";
        Log::Error("Prefs: " + store.blocked + "; it is left as it was and not saved over");
        return;
    case PrefsFiles::ReadResult::Read: break;
    }
    // A number beyond the double range is one bad entry, not a damaged file.
    OverflowingNumbers::Replace(text);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        SetAsideDamaged(store, path, e.what());
        return;
    }
    if (!root.is_object()) {
        SetAsideDamaged(store, path, "it holds no object");
        return;
    }
    for (const auto& [key, entry] : root.items()) {
        if (auto value = EntryFromJson(entry)) {
            store.entries.emplace(key, std::move(*value));
        } else {
            Log::Warning("Prefs: skipped the unreadable entry \"" + key + "\" in " + path);
        }
    }
}

void FilePathInto(std::string& out) {
    Application::PersistentDataPathInto(out);
    if (!out.empty() && out.back() != '/') out += '/';
    out += Prefs::FileName;
}

Store& Loaded() {
    Store& store = Current();
    // Asked at every read: the path is built in a kept buffer, so a steady read allocates nothing.
    static thread_local std::string path;
    FilePathInto(path);
    // A change of data folder reads that folder's file.
    if (store.loadedFrom != path) Load(store, path);
    return store;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    const Store& store = Loaded();
    return WithKey(key, [&](std::string_view k) {
        const auto it = store.entries.find(k);
        if (it == store.entries.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return defaultValue;
    });
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    WithKey(key, [&](std::string_view k) {
        const auto it = store.entries.find(k);
        if (it != store.entries.end()) {
            it->second = std::move(value);
        } else {
            store.entries.emplace(std::string(k), std::move(value));
        }
    });
}

// Writes the whole text to a new file and forces it to the disk before returning.
bool WriteDurably(const std::string& file, const std::string& text, std::string& problem) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            problem = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        problem = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

bool SaveFailed(const std::string& file, const std::string& problem) {
    Log::Error("Prefs: could not save the preferences to " + file + " (" + problem + ")");
    return false;
}

} // namespace

std::string Prefs::FilePath() {
    std::string path;
    FilePathInto(path);
    return path;
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, IsWellFormedUtf8(value) ? std::string(value) : RepairedUtf8(value));
}

bool Prefs::HasKey(std::string_view key) {
    const Store& store = Loaded();
    return WithKey(key, [&](std::string_view k) { return store.entries.contains(k); });
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    WithKey(key, [&](std::string_view k) {
        const auto it = store.entries.find(k);
        if (it != store.entries.end()) store.entries.erase(it);
    });
}

void Prefs::DeleteAll() { Loaded().entries.clear(); }

bool Prefs::Save() {
    Store& store = Loaded();
    const std::string file = FilePath();
    if (!store.blocked.empty()) return SaveFailed(file, store.blocked);
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    // NaN and infinities have no JSON form; the library writes them as null, which reads back as a
    // skipped entry. Text is well-formed already; the replacing writer keeps a save from ever failing
    // on it.
    const std::string text = ToJson(store.entries).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string temporary = TemporaryPath(file);
    std::string problem;
    if (!WriteDurably(temporary, text, problem)) {
        fs::remove(temporary, error);
        return SaveFailed(file, problem);
    }
    if (!PrefsFiles::Current().Rename(temporary, file, problem)) {
        fs::remove(temporary, error);
        return SaveFailed(file, problem);
    }
    ++store.saveCount;
    return true;
}

std::string Prefs::ReadProblem() { return Loaded().blocked; }

std::size_t Prefs::SaveCount() { return Current().saveCount; }

void Prefs::ResetCache() { Current() = Store{}; }

} // namespace engine

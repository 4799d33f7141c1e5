#include "engine/core/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

namespace engine {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

struct Store {
    std::optional<std::string> loadedFrom;   // the file the entries came from; empty until first use
    std::map<std::string, Value, std::less<>> entries;
    std::size_t saveCount = 0;
};

Store& Current() {
    static Store store;
    return store;
}

[[maybe_unused]] const bool registered = [] {
    Statics::Register("engine.Prefs", [] { Prefs::ResetCache(); });
    return true;
}();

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
    if (it.key() == "int" && it->is_number_integer()) {
        const auto n = it->get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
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

void SetAsideDamaged(const fs::path& file) {
    std::error_code error;
    fs::rename(file, fs::path(file.string() + ".damaged"), error);
}

void Load(Store& store, const std::string& path) {
    store.entries.clear();
    store.loadedFrom = path;
    std::error_code error;
    if (!fs::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("Prefs: could not read the preferences file " + path + "; starting with an empty store");
        return;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Prefs: the preferences file " + path + " is damaged (" + e.what() +
                   "); starting with an empty store");
        SetAsideDamaged(path);
        return;
    }
    if (!root.is_object()) {
        Log::Error("Prefs: the preferences file " + path + " holds no object; starting with an empty store");
        SetAsideDamaged(path);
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

Store& Loaded() {
    Store& store = Current();
    const std::string path = Prefs::FilePath();
    // A change of data folder reads that folder's file.
    if (store.loadedFrom != path) Load(store, path);
    return store;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    const Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it != store.entries.end()) {
        it->second = std::move(value);
    } else {
        store.entries.emplace(std::string(key), std::move(value));
    }
}

// Writes the whole text to a file and forces it to the disk before returning.
bool WriteDurably(const fs::path& file, const std::string& text, std::string& problem) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

} // namespace

std::string Prefs::FilePath() { return (fs::path(Application::PersistentDataPath()) / FileName).string(); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return Loaded().entries.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto it = store.entries.find(key);
    if (it != store.entries.end()) store.entries.erase(it);
}

void Prefs::DeleteAll() { Loaded().entries.clear(); }

bool Prefs::Save() {
    Store& store = Loaded();
    const fs::path file = FilePath();
    const fs::path temporary = fs::path(file.string() + ".tmp");
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string problem;
    // NaN and infinities have no JSON form; the library writes them as null, which reads back as a
    // skipped entry.
    std::string text;
    try {
        text = ToJson(store.entries).dump(2);
    } catch (const nlohmann::json::exception& e) {
        // Text that is not UTF-8 has no JSON form.
        Log::Error("Prefs: could not save the preferences to " + file.string() + " (" + e.what() + ")");
        return false;
    }
    if (!WriteDurably(temporary, text, problem)) {
        fs::remove(temporary, error);
        Log::Error("Prefs: could not save the preferences to " + file.string() + " (" + problem + ")");
        return false;
    }
    fs::rename(temporary, file, error);
    if (error) {
        problem = error.message();
        fs::remove(temporary, error);
        Log::Error("Prefs: could not save the preferences to " + file.string() + " (" + problem + ")");
        return false;
    }
    ++store.saveCount;
    return true;
}

std::size_t Prefs::SaveCount() { return Current().saveCount; }

void Prefs::ResetCache() { Current() = Store{}; }

} // namespace engine

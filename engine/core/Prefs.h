#pragma once
// The preferences store: small int, float and text settings kept between runs as "prefs.json" in the
// application's data folder. Loaded on first use; written atomically by Save (each save writes a
// temporary file of its own, then renames it over the file), so a crash mid-write leaves the previous
// file whole and a reader in another process sees the old file or the new one, never a part of one.
// An entry read as another type than it was written gives the default.
//
// A good file is never lost: one that exists but cannot be read is never saved over, and a damaged
// one is set aside as "prefs.json.damaged" (then ".damaged.2", ...) before the store starts empty;
// when it cannot be set aside, it is not saved over either. Text that is not well-formed UTF-8 (keys
// included) is kept with U+FFFD in place of each bad byte, so that it always has a JSON form.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr std::string_view FileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every entry to the file. A failure is logged and returns false; the entries stay in memory.
    static bool Save();
    // Why saves are refused (the file could not be read, or is damaged and could not be set aside);
    // empty when they may write the file.
    static std::string ReadProblem();
    // How many saves have written the file since the last reset.
    static std::size_t SaveCount();
    // The file of the current data folder.
    static std::string FilePath();

    // Drops the entries in memory, unsaved ones too, as a new process would start; the next use
    // reads the file again. Registered with engine::Statics.
    static void ResetCache();
};

} // namespace engine

#pragma once
// File helpers of the storages: the password interleaving and the salt that every locked storage uses,
// and whole-file text reading and writing relative to the save folder.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class DataStorageUtils {
public:
    // The salt of the key derivation: part of the stored format, the same for every storage and build.
    static const std::array<std::uint8_t, 16> Salt;

    // The two texts interleaved character by character (s1[0], s2[0], s1[1], s2[1], ...), the rest of
    // the longer one appended: AddStrings("ab", "1") is "a1b".
    static std::string AddStrings(std::string_view s1, std::string_view s2);

    // The save folder followed directly by the relative path (the caller supplies any separator).
    static std::string GetSaveFolderPath(std::string_view appRelativePath);
    // The save folder, the relative path, "/" and the file name.
    static std::string GetFilePath(std::string_view fileName, std::string_view appRelativePath);

    // The names (not paths) of the files directly inside the folder; none when the folder does not exist.
    static std::optional<std::vector<std::string>> GetAvailableSaveFiles(std::string_view appRelativePath);
    static std::optional<std::vector<std::string>> GetAvailableFiles(std::string_view absolutePath);

    // The whole text of the file (a relative path is taken inside the save folder); false and empty for
    // a missing file.
    static bool LoadData(std::string_view path, bool absolutePath, std::string& data);
    // Replaces the file with the text, crash-safe.
    static void SaveData(std::string_view path, bool absolutePath, std::string_view data);
    // The whole text of the file, decrypted with the password AddStrings(deviceID, key) when the key is
    // not empty; false for a missing or undecryptable file (thrown instead with catchError false).
    static bool ReadData(std::string_view path, std::string_view deviceID, std::string_view key, std::string& data,
                         bool catchError = true);

    // The file's bytes; none when there is no file. Throws std::system_error naming the file when it
    // exists and cannot be read.
    static std::optional<std::string> ReadAllBytes(const std::string& path);
    // The bytes as text: a leading UTF-8 byte-order mark is passed over.
    static std::string_view WithoutByteOrderMark(std::string_view bytes);
};

} // namespace quarnis

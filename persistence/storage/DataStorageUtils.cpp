#include "persistence/storage/DataStorageUtils.h"

#include "persistence/storage/Aes.h"
#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/Crypt.h"
#include "persistence/storage/KeyDerivation.h"
#include "persistence/storage/StandardPaths.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quarnis {

// Sixteen printable ASCII characters; changing them makes every existing save unreadable.
const std::array<std::uint8_t, 16> DataStorageUtils::Salt = {'Q', 'r', '7', '#', 'v', 'N', '2', 'k',
                                                             '!', 'p', 'W', '9', 'x', 'L', '4', 'e'};

std::string DataStorageUtils::AddStrings(std::string_view s1, std::string_view s2) {
    std::string result;
    result.reserve(s1.size() + s2.size());
    const std::size_t common = std::min(s1.size(), s2.size());
    for (std::size_t i = 0; i < common; ++i) {
        result.push_back(s1[i]);
        result.push_back(s2[i]);
    }
    result.append(s1.substr(common));
    result.append(s2.substr(common));
    return result;
}

std::string DataStorageUtils::GetSaveFolderPath(std::string_view appRelativePath) {
    return StandardPaths::SaveDataDirectory() + std::string(appRelativePath);
}

std::string DataStorageUtils::GetFilePath(std::string_view fileName, std::string_view appRelativePath) {
    return StandardPaths::SaveDataDirectory() + std::string(appRelativePath) + "/" + std::string(fileName);
}

std::optional<std::vector<std::string>> DataStorageUtils::GetAvailableSaveFiles(std::string_view appRelativePath) {
    return GetAvailableFiles(GetSaveFolderPath(appRelativePath));
}

std::optional<std::vector<std::string>> DataStorageUtils::GetAvailableFiles(std::string_view absolutePath) {
    BackgroundWriter::Wait();
    std::error_code error;
    const std::filesystem::path folder(absolutePath);
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool DataStorageUtils::LoadData(std::string_view path, bool absolutePath, std::string& data) {
    data.clear();
    const std::string file = absolutePath ? std::string(path) : GetSaveFolderPath(path);
    std::optional<std::string> bytes = ReadAllBytes(file);
    if (!bytes) return false;
    data = std::string(WithoutByteOrderMark(*bytes));
    return true;
}

void DataStorageUtils::SaveData(std::string_view path, bool absolutePath, std::string_view data) {
    const std::string file = absolutePath ? std::string(path) : GetSaveFolderPath(path);
    BackgroundWriter::Replace(file, std::string(data));
}

bool DataStorageUtils::ReadData(std::string_view path, std::string_view deviceID, std::string_view key,
                                std::string& data, bool catchError) {
    data.clear();
    std::optional<std::string> bytes = ReadAllBytes(std::string(path));
    if (!bytes) {
        if (!catchError)
            throw std::system_error(ENOENT, std::generic_category(), "Could not find '" + std::string(path) + "'");
        return false;
    }
    const std::string_view text = WithoutByteOrderMark(*bytes);
    if (key.empty()) {
        data = std::string(text);
        return true;
    }
    std::string password = AddStrings(deviceID, key);
    const Crypt<Aes> cipher(password, Salt, 128, 2);
    KeyDerivation::Erase(password);
    return cipher.Decrypt(text, data, catchError);
}

std::optional<std::string> DataStorageUtils::ReadAllBytes(const std::string& path) {
    BackgroundWriter::Wait();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "Could not open '" + path + "'");
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "Could not read '" + path + "'");
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string_view DataStorageUtils::WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

} // namespace quarnis

#include "core/extensions/FileHelper.h"

#include "core/extensions/TextEncoding.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace quarnis {

namespace fs = std::filesystem;

std::optional<std::error_code> FileHelper::IsFileLocked(std::string_view filepath) {
    const std::string path(filepath);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) error = errno;
        ::close(fd); // also releases the lock
    }
    if (error == 0) return std::nullopt;
    const std::error_code code(error, std::generic_category());
    if (error == EACCES || error == EPERM) {
        engine::Log::Error("Unauthorized file access!");
    } else if (error == ENOENT) {
        // A missing folder is not a missing file.
        std::error_code ignored;
        const fs::path parent = fs::path(path).parent_path();
        if (parent.empty() || fs::is_directory(parent, ignored))
            engine::Log::Error("File not found! Filepath: " + path);
    }
    return code;
}

bool FileHelper::LoadData(std::string_view path, std::optional<std::string>& data) {
    data.reset();
    const fs::path file(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (fs::exists(file, ec))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory), file.string());
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    data = TextEncoding::DecodeWithByteOrderMark(bytes.str());
    return true;
}

void FileHelper::SaveData(std::string_view path, std::string_view data) {
    const fs::path file(path);
    if (const fs::path folder = file.parent_path(); !folder.empty() && !fs::exists(folder))
        fs::create_directories(folder);
    fs::path temporary = file;
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + temporary.string());
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::system_error(std::make_error_code(std::errc::io_error), "cannot write " + temporary.string());
        }
    }
    std::error_code renamed;
    fs::rename(temporary, file, renamed);
    if (renamed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("cannot replace the file", file, renamed);
    }
}

bool FileHelper::ArePathsEqual(std::string_view path1, std::string_view path2) {
    auto full = [](std::string_view p) {
        std::string text = fs::absolute(fs::path(p)).lexically_normal().string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    return full(path1) == full(path2);
}

} // namespace quarnis

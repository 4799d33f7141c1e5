/*
 * Moves one save between its file and the text that ParseData reads, encrypting it when a key word
 * was given. Load waits for background writes, reads and decrypts the file, parses the text and
 * falls back to WriteDefaults on failure. SaveData goes the other way and hands the bytes to
 * BackgroundWriter, provided that MayWrite agrees. A file that does not decrypt is kept before the
 * defaults are set. The closed-writes flag is shared by the whole process, whereas the override
 * for it belongs to one instance.
 */
#include "persistence/storage/ADataStorage.h"

#include "persistence/storage/Aes.h"
#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/Crypt.h"
#include "persistence/storage/DataStorageUtils.h"
#include "persistence/storage/KeyDerivation.h"
#include "persistence/storage/SaveFolderLock.h"
#include "persistence/storage/StandardPaths.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace quarnis {

namespace {

constexpr int kKeySize = 128;
constexpr int kIterations = 2;

void CheckSaveID(std::string_view id) {
    if (!ADataStorage::IsValidSaveID(id)) {
        throw std::invalid_argument("[ADataStorage] A save id names a file in the save folder: '" + std::string(id) +
                                    "' cannot");
    }
}

} // namespace

// Separators and the two dot names could lead out of the save folder, and a NUL would end the path
// early in C calls such as unlink. So slot1 passes, while a/b and an empty id do not.
bool ADataStorage::IsValidSaveID(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

ADataStorage::ADataStorage(std::string uniqueSaveID, std::string_view keyWord, std::string extension)
    : _uniqueSaveID(std::move(uniqueSaveID)), _fileExtension(std::move(extension)) {
    // Checks the member, because the parameter has already been moved from.
    CheckSaveID(_uniqueSaveID);
    _filePath = GetFilePath(_uniqueSaveID, _fileExtension);
    // An empty key word means plain text: no cipher is built, so Encrypt and Decrypt must test
    // this flag before they use it.
    _locked = !keyWord.empty();
    if (_locked) {
        // Built here and dropped at once: the password is never kept, written or logged.
        std::string password = DataStorageUtils::AddStrings(engine::Application::DeviceUniqueIdentifier(), keyWord);
        _cipher = std::make_unique<Crypt<Aes>>(password, DataStorageUtils::Salt, kKeySize, kIterations);
        KeyDerivation::Erase(password);
    }
}

ADataStorage::~ADataStorage() = default;

void ADataStorage::Dispose() {
    if (_disposed) return;
    DisposeStorage(true);
}

// Sets the flag that turns further Dispose calls into no-ops.
void ADataStorage::DisposeStorage(bool) { _disposed = true; }

ADataStorage::FileText ADataStorage::ReadFile() {
    FileText file;
    std::optional<std::string> bytes = DataStorageUtils::ReadAllBytes(_filePath);
    if (!bytes) return file;
    file.exists = true;
    file.bytes = std::move(*bytes);
    const std::string_view text = DataStorageUtils::WithoutByteOrderMark(file.bytes);
    // An empty file counts as readable even with a cipher, as it holds nothing to decrypt.
    if (text.empty() || !_locked) {
        file.readable = true;
        file.text = std::string(text);
        return file;
    }
    _fileDecrypted = Decrypt(text, file.text);
    if (_fileDecrypted) {
        file.readable = true;
        return file;
    }
    // The copy comes before the defaults, since a later save would replace the file's contents.
    const std::string kept = KeepUnreadableFile(file.bytes);
    engine::Log::Warning("[ADataStorage] The file of '" + _uniqueSaveID +
                         "' does not decrypt; it starts from its defaults, the file is kept as " +
                         std::filesystem::path(kept).filename().string());
    WriteDefaults();
    return file;
}

bool ADataStorage::HoldsFolder() const {
    return SaveFolderLock::MayWrite(std::filesystem::path(_filePath).parent_path().string());
}

std::string ADataStorage::KeepUnreadableFile(const std::string& bytes) const {
    // A process that may not write leaves the damaged file itself in place: it never writes over it.
    if (!HoldsFolder()) return _filePath;
    // For save.dat this tries save.bkp, then save.2.bkp, save.3.bkp and so on, until a copy is
    // created or one with equal bytes is found.
    for (int number = 1;; ++number) {
        const std::string path = BackupPath(_filePath, number);
        if (AtomicFileWriter::CreateNew(path, bytes)) return path;
        // The same bytes kept by an earlier load: that copy is the one kept.
        const std::optional<std::string> existing = DataStorageUtils::ReadAllBytes(path);
        if (existing && *existing == bytes) return path;
    }
}

bool ADataStorage::Load(bool overrideExisting) {
    // A save handed over earlier may still be pending; without the wait, the read could return the
    // older contents.
    BackgroundWriter::Wait();
    if (HoldsFolder()) AtomicFileWriter::RemoveStaleTemporaries(_filePath);
    FileText file = ReadFile();
    if (!file.exists) {
        _saveFileExists = false;
        // A missing file is no failure: the defaults apply, OnLoaded still runs and the result is
        // true.
        WriteDefaults();
        OnLoaded();
        return true;
    }
    _saveFileExists = true;
    ClearBrokenText();
    const bool parsed = ParseData(file.text, overrideExisting);
    // ParseData also runs after a failed decryption, so the defaults are set after it and have the
    // last word.
    if (!file.readable || !parsed) WriteDefaults();
    // A file that did not decrypt is left out here because ReadFile has already kept it.
    if (file.readable && _brokenText) {
        // Kept before anything can write over it: the next save writes only what was read.
        const std::string kept = KeepUnreadableFile(file.bytes);
        engine::Log::Error("[ADataStorage] The save of '" + _uniqueSaveID + "' could not be read whole: " +
                           *_brokenText + " The file is kept as " + std::filesystem::path(kept).filename().string());
    }
    ClearBrokenText();
    OnLoaded();
    return true;
}

// More than a query: it refreshes _saveFileExists, and through ReadFile a file that does not
// decrypt is kept and the defaults are set here too.
std::optional<std::string> ADataStorage::PreloadStringValue(std::string_view propertyName) {
    FileText file = ReadFile();
    _saveFileExists = file.exists;
    if (!file.exists || !file.readable) return std::nullopt;
    return PreloadStringValueIn(file.text, propertyName);
}

std::optional<std::string> ADataStorage::PreloadStringValueIn(std::string_view, std::string_view) {
    return std::nullopt;
}

// Bypasses ReadFile, so a failed decryption just returns false, with no backup and no defaults.
bool ADataStorage::DirectLoad(std::string& data) {
    data.clear();
    std::optional<std::string> bytes = DataStorageUtils::ReadAllBytes(_filePath);
    if (!bytes) return false;
    const std::string_view text = DataStorageUtils::WithoutByteOrderMark(*bytes);
    if (text.empty() || !_locked) {
        data = std::string(text);
        return true;
    }
    return Decrypt(text, data);
}

namespace {
// A function-local static is initialised at first use, so the flag is ready even for calls made
// during static initialisation.
std::atomic<bool>& WritesClosedFlag() {
    static std::atomic<bool> closed = false;
    return closed;
}
// The variable exists for its initialiser, which registers the reopening of writes with the
// engine's statics.
const bool s_writesStatics = [] {
    engine::Statics::Register("quarnis.ADataStorage.writes", [] { ADataStorage::OpenWrites(); });
    return true;
}();
} // namespace

void ADataStorage::CloseWrites() { WritesClosedFlag().store(true); }
void ADataStorage::OpenWrites() { WritesClosedFlag().store(false); }
bool ADataStorage::WritesClosed() { return WritesClosedFlag().load(); }

// The override lifts only the closed flag; holding the folder is required in either case.
bool ADataStorage::MayWrite() const { return HoldsFolder() && (!WritesClosed() || _writingOverClosed); }

// Lets this instance alone save while writes are closed. SaveData checks the permission before it
// hands over the bytes, so the override need only last for the Save call; resetting it on both
// paths keeps an exception from leaving it on.
bool ADataStorage::SaveOverClosedWrites() {
    _writingOverClosed = true;
    try {
        const bool saved = Save();
        _writingOverClosed = false;
        return saved;
    } catch (...) {
        _writingOverClosed = false;
        throw;
    }
}

void ADataStorage::DeleteData() {
    // Without permission the file stays, yet the lines below still run. A failed deletion throws
    // before they do.
    if (MayWrite()) DeleteSaveFile(_uniqueSaveID, _fileExtension);
    _saveFileExists = false;
    WriteDefaults();
}

void ADataStorage::SaveData(std::string_view data) {
    // Another game holds the folder (said once, by the lock), or a restore has closed the writes.
    if (!MayWrite()) return;
    // Encrypting before the hand-over gives the writer finished bytes. The file may not be on disk
    // when this returns, which is why Load, Exists and DeleteSaveFile wait first.
    BackgroundWriter::Replace(_filePath, _locked ? Encrypt(data) : std::string(data));
}

std::string ADataStorage::Encrypt(std::string_view value) const {
    if (!_locked) return std::string(value);
    return _cipher->Encrypt(value);
}

bool ADataStorage::Decrypt(std::string_view encrypted, std::string& decrypted) const {
    if (!_locked) {
        decrypted = std::string(encrypted);
        return true;
    }
    return _cipher->Decrypt(encrypted, decrypted, true);
}

std::string ADataStorage::GetFilePath(std::string_view uniqueSaveID, std::string_view extension) {
    return StandardPaths::SaveDataDirectory() + "/" + std::string(uniqueSaveID) + "." + std::string(extension);
}

bool ADataStorage::Exists(std::string_view uniqueSaveID, std::string_view extension) {
    BackgroundWriter::Wait();
    std::error_code error;
    // With the error code, a failed query reads as false instead of throwing.
    return std::filesystem::is_regular_file(GetFilePath(uniqueSaveID, extension), error);
}

void ADataStorage::DeleteSaveFile(std::string_view uniqueSaveID, std::string_view extension) {
    const std::string path = GetFilePath(uniqueSaveID, extension);
    // A write handed over before would bring the file back.
    BackgroundWriter::Wait();
    // A file that is already gone counts as deleted; other errors throw with their errno.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw std::system_error(errno, std::generic_category(), "Could not delete '" + path + "'");
    }
    // Temporary files left by interrupted writes go with it.
    AtomicFileWriter::RemoveStaleTemporaries(path);
}

void ADataStorage::CreateFoldersInPath(std::string_view filePath) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
}

std::string ADataStorage::BackupPath(std::string_view filePath, int number) {
    // Drops the last four characters, the length of a dot and a three-letter extension; a shorter
    // path leaves an empty stem instead of wrapping below zero.
    const std::size_t keep = filePath.size() >= 4 ? filePath.size() - 4 : 0;
    const std::string stem(filePath.substr(0, keep));
    return number <= 1 ? stem + ".bkp" : stem + "." + std::to_string(number) + ".bkp";
}

} // namespace quarnis

#pragma once
// The base of every storage: one object that owns one file and the save object read from it. It
// decides what lands on disk: the payload text, encrypted with AES under a key bound to this device
// when the storage has a key word, as one line of Base64 (the container is described in Crypt.h and
// DataStorageUtils.h), written crash-safe (AtomicFileWriter.h).
//
// A file that holds text which does not decrypt, or whose payload cannot be read whole, is copied once
// to "<path without its last four characters>.bkp" (appdata.dat gives appdata.bkp) before anything can
// write over it. An existing backup is never replaced: a later damage with other bytes is kept as
// appdata.2.bkp, appdata.3.bkp, ..., and the same bytes found again are not copied twice.
//
// A process that another game process keeps out of the save folder (SaveFolderLock.h) reads but
// writes nothing: no save, no backup copy, no deletion.
//
// Load, ParseData, WriteDefaults and SaveData may run on a storage's worker thread (JsonFileStorage.h);
// the storage takes no lock of its own.

#include "persistence/storage/ISavableObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class Aes;
template <class Algorithm>
class Crypt;

class ADataStorage : public ISavableObject {
public:
    ~ADataStorage() override;
    ADataStorage(const ADataStorage&) = delete;
    ADataStorage& operator=(const ADataStorage&) = delete;

    // Whether the file existed at the last load attempt; false before the first load and after DeleteData.
    bool SaveFileExists() const { return _saveFileExists; }
    // The result of the last decryption of a non-empty file; false until then.
    bool FileDecrypted() const { return _fileDecrypted; }
    // Whether the storage was given a key word, and so encrypts.
    bool Locked() const { return _locked; }
    virtual const std::string& SaveID() const { return _uniqueSaveID; }
    const std::string& SaveFileExtension() const { return _fileExtension; }
    const std::string& FilePath() const { return _filePath; }
    bool IsDisposed() const { return _disposed; }

    // False when an asynchronous operation of this storage is running.
    virtual bool LoadAsync(const Callback& callback) = 0;
    // Puts every saved member of the save object to its default value.
    virtual void WriteDefaults() = 0;

    // Reads the file into the save object, or the defaults when there is none or it cannot be read;
    // returns true. File errors (no permission, a failing disk) propagate, naming the file.
    bool Load(bool overrideExisting);
    // Reads the file like Load, without parsing it: the first string value of the property in the
    // readable text, none when the file is missing or unreadable.
    std::optional<std::string> PreloadStringValue(std::string_view propertyName);
    // The file's text, decrypted when the storage is locked; false and empty when missing or unreadable.
    bool DirectLoad(std::string& data);
    // Deletes the file; the save object gets its defaults.
    void DeleteData();

    // The container text of a payload (the payload itself when not locked); errors propagate.
    std::string Encrypt(std::string_view value) const;
    // False when the text does not decrypt (the text itself, and true, when not locked).
    bool Decrypt(std::string_view encrypted, std::string& decrypted) const;

    // Ends the storage; a disposed storage ignores further disposal.
    void Dispose();

    // A restore from another save writes over the files while the running game still holds what was
    // there before: from the restore's first write until the next boot reads the restored files, no
    // storage writes or deletes its file (a save does nothing and reports false). Any thread may ask.
    static void CloseWrites();
    static void OpenWrites();
    static bool WritesClosed();
    // The restore's own write: saves this storage although writes are closed.
    bool SaveOverClosedWrites();

    // Whether the id names a file inside the save folder: not empty, not "." or "..", no path separator.
    static bool IsValidSaveID(std::string_view uniqueSaveID);
    // The save folder, "/", the id, "." and the extension; creates the save folder.
    static std::string GetFilePath(std::string_view uniqueSaveID, std::string_view extension);
    static bool Exists(std::string_view uniqueSaveID, std::string_view extension);
    static void DeleteSaveFile(std::string_view uniqueSaveID, std::string_view extension);
    // Creates the folder part of the path when it is not empty.
    static void CreateFoldersInPath(std::string_view filePath);
    // Where an unreadable file is kept: the path without its last four characters, then ".bkp" for
    // the first backup, ".<number>.bkp" for the later ones.
    static std::string BackupPath(std::string_view filePath, int number = 1);

protected:
    // A non-empty key word switches encryption on. The id names the file, so it may not be empty nor
    // hold a path separator (std::invalid_argument).
    ADataStorage(std::string uniqueSaveID, std::string_view keyWord, std::string extension);

    // The disposal steps of each level, each calling its base last; disposing is false only for a
    // storage destroyed without having been disposed.
    virtual void DisposeStorage(bool disposing);
    virtual void OnLoaded() = 0;
    // Reads the text into the save object (empty text reads nothing); false asks Load for the defaults.
    virtual bool ParseData(std::string_view data, bool overrideExisting) = 0;
    // Encrypts when locked, then replaces the file with the text; nothing while writes are closed.
    virtual void SaveData(std::string_view data);
    // False while another game process holds the save folder, and while writes are closed except during
    // this storage's SaveOverClosedWrites.
    bool MayWrite() const;
    // The first string value of the property in the text; the base knows no format and gives none.
    virtual std::optional<std::string> PreloadStringValueIn(std::string_view data, std::string_view propertyName);

    // For ParseData: the text could not be read whole. Load then keeps a copy of the file and logs why.
    void ReportBrokenText(std::string reason) { _brokenText = std::move(reason); }
    // Starts a parse with no report, and gives the report of the parse that ran since.
    void ClearBrokenText() { _brokenText.reset(); }
    const std::optional<std::string>& BrokenText() const { return _brokenText; }

private:
    struct FileText {
        bool exists = false;
        bool readable = false;
        std::string bytes; // as on disk
        std::string text;  // decoded and, when locked, decrypted
    };
    FileText ReadFile();
    // False while another game process holds the save folder (SaveFolderLock.h).
    bool HoldsFolder() const;
    // Copies unreadable bytes to the first free backup path, unless a backup holds them already; the
    // path of the copy kept.
    std::string KeepUnreadableFile(const std::string& bytes) const;

    bool _saveFileExists = false;
    std::string _filePath;
    bool _locked = false;
    bool _fileDecrypted = false;
    std::string _uniqueSaveID;
    std::string _fileExtension;
    std::unique_ptr<Crypt<Aes>> _cipher;
    bool _disposed = false;
    bool _writingOverClosed = false;
    std::optional<std::string> _brokenText;
};

} // namespace quarnis

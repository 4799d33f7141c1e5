#pragma once
// The JSON storage over the encrypted file storage. Every storage writes and reads through the one
// shared serializer (SharedJsonSerializer.h), under its lock, unless it was given its own; each save
// object has its own lock too, held while it is written or read.
//
// Reading a payload populates the save object in place: members absent from the text keep their
// values, lists get the read elements appended. Text that cannot be read whole (malformed, more text
// after the JSON value, an error the list rule does not pass over) leaves the object with what was read
// up to that point; Load then keeps a copy of the file (ADataStorage.h) and ExternalLoadData answers false.
//
// Asynchronous loads and saves run on a worker thread each, one at a time per storage; their callbacks
// run on that worker. Disposal waits for the running worker.

#include "persistence/storage/ADataStorage.h"
#include "persistence/storage/IDataStorage.h"

#include "base/json/JsonReader.h"
#include "base/json/JsonSerializer.h"
#include "base/json/JsonWriter.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace quarnis {

namespace Vanto::Serialization {
class JsonTypeNameSerializationBinder;
}

class ASaveObject;
class AssetConverter;
class AssetDictionary;

class AJsonFileStorage : public ADataStorage, public IDataStorage {
public:
    // ---- The shared serializer (SharedJsonSerializer.h) ----
    static base::json::JsonSerializer& GlobalJsonSerializer();
    static std::recursive_mutex& GlobalSerializerLock();
    static AssetConverter& GlobalAssetConverter();
    static Vanto::Serialization::JsonTypeNameSerializationBinder& SerializationBinder();
    // When no converter of the same class is in the shared list: inserts it at the front or appends it.
    static bool AddConverterIfNotAvailable(std::shared_ptr<base::json::JsonConverter> converter, bool prepend = false);
    // Takes this converter (not another of its class) out of the shared list; false when it was not there.
    static bool RemoveConverter(const base::json::JsonConverter* converter);
    // True at start: a list element whose "$type" names no type is dropped instead of failing the read.
    static bool IgnoreMissingTypeInBinder();
    static void SetIgnoreMissingTypeInBinder(bool value);
    // False at start: reads treat members the type does not have as errors.
    static bool WarnAboutMissingMember();
    static void SetWarnAboutMissingMember(bool value);

    ~AJsonFileStorage() override;

    const std::string& SaveID() const override { return ADataStorage::SaveID(); }
    // Replaces the shared converter's dictionary while this storage writes or reads; none by default.
    const std::shared_ptr<AssetDictionary>& CustomDictionary() const { return _customDictionary; }
    void SetCustomDictionary(std::shared_ptr<AssetDictionary> dictionary) { _customDictionary = std::move(dictionary); }
    // The storage's own serializer, or none for the shared one.
    const std::shared_ptr<base::json::JsonSerializer>& OwnSerializer() const { return _serializer; }

    ASaveObject* BaseSaveObject() const { return _saveObject.get(); }

    // False once disposed or while writes are closed (ADataStorage.h); otherwise writes the save object's compact JSON
    // and returns true.
    bool Save() override;
    // False while an asynchronous operation of this storage runs (nothing is queued) or once disposed.
    bool SaveAsync(const Callback& callback) override;
    bool LoadAsync(const Callback& callback) override;
    bool IsAsyncOperationRunning() const;

    std::string GetIndentedJsonString();
    // The save object's JSON, as the encrypted container text when locked unless disableEncryption.
    std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) override;
    // Reads the text into the save object; nothing is written. False when it does not decrypt (nothing
    // changed) or cannot be read whole (the object keeps what was read).
    bool ExternalLoadData(std::string_view data, bool overrideExisting = true, bool disableEncryption = false) override;
    // Reads plain text into a fresh save object, leaving this storage as it is: the reason when the
    // text is not one whole JSON value of the save object.
    std::optional<std::string> CheckReadable(std::string_view data);
    // CheckReadable, and the text must hold every member the save object writes: another storage's
    // save, whose members a read would pass over, leaves defaults and is refused.
    std::optional<std::string> CheckOwnSaveObject(std::string_view data);
    void SetAsDirty() override {}

    // Creates the save object when there is none, then puts its members to their defaults.
    void WriteDefaults() override;

protected:
    AJsonFileStorage(std::string uniqueSaveID, std::string_view keyWord, std::string extension,
                     std::shared_ptr<base::json::JsonSerializer> serializer,
                     std::shared_ptr<AssetDictionary> customDictionary);

    // The end of construction: Load(true) with autoLoad, else WriteDefaults(); then OnInitialized().
    void Initialize(bool autoLoad);

    // Always true; a text that cannot be read whole is reported to Load (ReportBrokenText).
    bool ParseData(std::string_view data, bool overrideExisting) override;
    std::optional<std::string> PreloadStringValueIn(std::string_view data, std::string_view propertyName) override;
    void OnLoaded() override;
    void DisposeStorage(bool disposing) override;

    // Attach and detach the storage's save listeners.
    virtual void OnSaveObjectCreated(ASaveObject* saveObject);
    virtual void OnSaveObjectDisposed(ASaveObject* saveObject);

    // The typed parts, given by JsonFileStorage<T>.
    virtual std::shared_ptr<ASaveObject> NewSaveObject() const = 0;
    virtual void WriteSaveObject(base::json::JsonWriter& writer, const base::json::JsonSerializer& serializer,
                                 const ASaveObject& saveObject) const = 0;
    virtual void ReadSaveObject(base::json::JsonReader& reader, const base::json::JsonSerializer& serializer,
                                ASaveObject& saveObject) const = 0;

    const std::shared_ptr<ASaveObject>& SaveObjectShared() const { return _saveObject; }

private:
    std::string Serialize(base::json::Formatting formatting);
    // Populates the save object; the reason when the text could not be read whole.
    std::optional<std::string> Populate(std::string_view data) { return PopulateInto(*_saveObject, data); }
    std::optional<std::string> PopulateInto(ASaveObject& saveObject, std::string_view data);
    bool StartWorker(bool save, const Callback& callback);
    void WaitForWorker();
    void OnSaveRequested() { Save(); }
    void OnAsyncSaveRequested(const Callback& callback) { SaveAsync(callback); }

    std::shared_ptr<base::json::JsonSerializer> _serializer;
    std::shared_ptr<AssetDictionary> _customDictionary;
    std::shared_ptr<ASaveObject> _saveObject;
    std::size_t _lastTextSize = 256;

    mutable std::mutex _workerMutex;
    std::thread _worker;
    bool _asyncRunning = false;
    bool _workerClosed = false;
};

} // namespace quarnis

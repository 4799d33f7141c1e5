#pragma once
// The typed JSON storage of one save object of type T (an ASaveObject made by its parameterless
// constructor): at construction it loads the file (autoLoad) or writes the defaults, then tells the
// object OnInitialized. See AJsonFileStorage.h for what is written and read, and how.
//
//     JsonFileStorage<AppData> storage("appdata", "keyword");
//     storage.Data()->musicOn = false;
//     storage.Save();

#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/ASaveObject.h"

#include "base/json/JsonReader.h"
#include "base/json/JsonSerializer.h"
#include "base/json/JsonWriter.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace quarnis {

class AssetDictionary;

template <class T>
class JsonFileStorage : public AJsonFileStorage {
    static_assert(std::is_base_of_v<ASaveObject, T>, "a storage holds a save object");

public:
    JsonFileStorage(std::string uniqueSaveID, std::string_view keyWord, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonFileStorage(DeferInitialization{}, std::move(uniqueSaveID), keyWord, std::move(extension), nullptr,
                          nullptr) {
        Initialize(autoLoad);
    }
    JsonFileStorage(std::string uniqueSaveID, std::string_view keyWord,
                    std::shared_ptr<AssetDictionary> customDictionary, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonFileStorage(DeferInitialization{}, std::move(uniqueSaveID), keyWord, std::move(extension), nullptr,
                          std::move(customDictionary)) {
        Initialize(autoLoad);
    }
    JsonFileStorage(std::string uniqueSaveID, std::string_view keyWord,
                    std::shared_ptr<base::json::JsonSerializer> serializer, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonFileStorage(DeferInitialization{}, std::move(uniqueSaveID), keyWord, std::move(extension),
                          std::move(serializer), nullptr) {
        Initialize(autoLoad);
    }
    ~JsonFileStorage() override {
        // Here, while the typed parts exist: disposal waits for a worker that may still call them.
        if (!IsDisposed()) AJsonFileStorage::DisposeStorage(true);
    }

    // The save object; replaced only by a parse that does not override (ParseData with false).
    std::shared_ptr<T> Data() const { return std::static_pointer_cast<T>(SaveObjectShared()); }

protected:
    // For derived storages that hook into the save object's creation: they finish with Initialize.
    struct DeferInitialization {};
    JsonFileStorage(DeferInitialization, std::string uniqueSaveID, std::string_view keyWord, std::string extension,
                    std::shared_ptr<base::json::JsonSerializer> serializer,
                    std::shared_ptr<AssetDictionary> customDictionary)
        : AJsonFileStorage(std::move(uniqueSaveID), keyWord, std::move(extension), std::move(serializer),
                           std::move(customDictionary)) {}

    std::shared_ptr<ASaveObject> NewSaveObject() const override { return std::make_shared<T>(); }
    void WriteSaveObject(base::json::JsonWriter& writer, const base::json::JsonSerializer& serializer,
                         const ASaveObject& saveObject) const override {
        serializer.Serialize(writer, static_cast<const T&>(saveObject));
    }
    void ReadSaveObject(base::json::JsonReader& reader, const base::json::JsonSerializer& serializer,
                        ASaveObject& saveObject) const override {
        serializer.Populate(reader, static_cast<T&>(saveObject));
    }
};

} // namespace quarnis

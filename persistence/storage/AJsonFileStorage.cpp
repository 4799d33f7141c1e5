#include "persistence/storage/AJsonFileStorage.h"

#include "persistence/storage/ASaveObject.h"
#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace quarnis {

using base::json::Formatting;
using base::json::JsonSerializer;

// ---- Statics ----

JsonSerializer& AJsonFileStorage::GlobalJsonSerializer() { return SharedJsonSerializer::Serializer(); }
std::recursive_mutex& AJsonFileStorage::GlobalSerializerLock() { return SharedJsonSerializer::Lock(); }
AssetConverter& AJsonFileStorage::GlobalAssetConverter() { return SharedJsonSerializer::GlobalAssetConverter(); }
Vanto::Serialization::JsonTypeNameSerializationBinder& AJsonFileStorage::SerializationBinder() {
    return SharedJsonSerializer::Binder();
}

bool AJsonFileStorage::AddConverterIfNotAvailable(std::shared_ptr<base::json::JsonConverter> converter, bool prepend) {
    std::lock_guard lock(SharedJsonSerializer::Lock());
    return SharedJsonSerializer::Serializer().Converters().AddIfAbsent(std::move(converter), prepend);
}

bool AJsonFileStorage::RemoveConverter(const base::json::JsonConverter* converter) {
    std::lock_guard lock(SharedJsonSerializer::Lock());
    return SharedJsonSerializer::Serializer().Converters().Remove(converter);
}

bool AJsonFileStorage::IgnoreMissingTypeInBinder() { return SharedJsonSerializer::IgnoreMissingTypeInBinder(); }
void AJsonFileStorage::SetIgnoreMissingTypeInBinder(bool value) {
    SharedJsonSerializer::SetIgnoreMissingTypeInBinder(value);
}
bool AJsonFileStorage::WarnAboutMissingMember() { return SharedJsonSerializer::WarnAboutMissingMember(); }
void AJsonFileStorage::SetWarnAboutMissingMember(bool value) { SharedJsonSerializer::SetWarnAboutMissingMember(value); }

// ---- Construction and disposal ----

AJsonFileStorage::AJsonFileStorage(std::string uniqueSaveID, std::string_view keyWord, std::string extension,
                                   std::shared_ptr<JsonSerializer> serializer,
                                   std::shared_ptr<AssetDictionary> customDictionary)
    : ADataStorage(std::move(uniqueSaveID), keyWord, std::move(extension)), _serializer(std::move(serializer)),
      _customDictionary(std::move(customDictionary)) {
    SharedJsonSerializer::Serializer();
}

AJsonFileStorage::~AJsonFileStorage() {
    // The typed storage disposes itself in its own destructor, while its parts still exist; this only
    // makes sure no worker outlives the object.
    WaitForWorker();
}

void AJsonFileStorage::Initialize(bool autoLoad) {
    if (autoLoad) {
        Load(true);
    } else {
        WriteDefaults();
    }
    _saveObject->OnInitialized();
}

void AJsonFileStorage::DisposeStorage(bool disposing) {
    if (IsDisposed()) return;
    WaitForWorker();
    if (disposing && _saveObject) OnSaveObjectDisposed(_saveObject.get());
    _serializer.reset();
    _customDictionary.reset();
    _saveObject.reset();
    ADataStorage::DisposeStorage(disposing);
}

void AJsonFileStorage::OnSaveObjectCreated(ASaveObject* saveObject) {
    saveObject->AddSaveListener(ISaveObject::SaveListener::Bind(this, &AJsonFileStorage::OnSaveRequested));
    saveObject->AddAsyncSaveListener(
        ISaveObject::AsyncSaveListener::Bind(this, &AJsonFileStorage::OnAsyncSaveRequested));
}

void AJsonFileStorage::OnSaveObjectDisposed(ASaveObject* saveObject) {
    saveObject->RemoveSaveListener(ISaveObject::SaveListener::Bind(this, &AJsonFileStorage::OnSaveRequested));
    saveObject->RemoveAsyncSaveListener(
        ISaveObject::AsyncSaveListener::Bind(this, &AJsonFileStorage::OnAsyncSaveRequested));
}

// ---- Writing and reading ----

std::string AJsonFileStorage::Serialize(Formatting formatting) {
    const SharedJsonSerializer::Use use(_customDictionary, _serializer.get());
    std::lock_guard objectLock(_saveObject->SyncRoot());
    std::string text;
    text.reserve(_lastTextSize);
    base::json::JsonWriter writer(text, formatting);
    WriteSaveObject(writer, use.Serializer(), *_saveObject);
    _lastTextSize = std::max<std::size_t>(256, text.size());
    return text;
}

std::optional<std::string> AJsonFileStorage::CheckReadable(std::string_view data) {
    const std::shared_ptr<ASaveObject> fresh = NewSaveObject();
    if (!fresh) return std::string("No save object.");
    return PopulateInto(*fresh, data);
}

namespace {
// The member names of the text's outermost object, in order; the text has been read whole already.
std::vector<std::string> OuterMembers(std::string_view text, int maxDepth) {
    std::vector<std::string> names;
    base::json::JsonReader reader(text, maxDepth);
    if (!reader.Read() || reader.TokenType() != base::json::JsonToken::StartObject) return names;
    while (reader.Read() && reader.TokenType() == base::json::JsonToken::PropertyName) {
        names.push_back(reader.StringValue());
        reader.Read();
        reader.Skip();
    }
    return names;
}
} // namespace

std::optional<std::string> AJsonFileStorage::CheckOwnSaveObject(std::string_view data) {
    if (std::optional<std::string> reason = CheckReadable(data)) return reason;
    const std::shared_ptr<ASaveObject> fresh = NewSaveObject();
    std::string defaults;
    int maxDepth = base::json::JsonReader::DefaultMaxDepth;
    {
        const SharedJsonSerializer::Use use(_customDictionary, _serializer.get());
        std::lock_guard objectLock(fresh->SyncRoot());
        fresh->WriteDefaults();
        base::json::JsonWriter writer(defaults, Formatting::None);
        WriteSaveObject(writer, use.Serializer(), *fresh);
        maxDepth = use.Serializer().Settings().MaxDepth;
    }
    const std::vector<std::string> present = OuterMembers(data, maxDepth);
    std::string missing;
    for (const std::string& member : OuterMembers(defaults, maxDepth)) {
        if (std::find(present.begin(), present.end(), member) != present.end()) continue;
        missing += (missing.empty() ? "'" : ", '") + member + "'";
    }
    if (missing.empty()) return std::nullopt;
    return "it is not a save of '" + SaveID() + "': the members " + missing + " are missing.";
}

std::optional<std::string> AJsonFileStorage::PopulateInto(ASaveObject& saveObject, std::string_view data) {
    const SharedJsonSerializer::Use use(_customDictionary, _serializer.get());
    std::lock_guard objectLock(saveObject.SyncRoot());
    try {
        base::json::JsonReader reader(data, use.Serializer().Settings().MaxDepth);
        ReadSaveObject(reader, use.Serializer(), saveObject);
        // The value must be the whole text: what follows it would be lost by the next save.
        if (reader.Read()) return std::string("Additional text found after the JSON value.");
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("Unknown error.");
    }
    return std::nullopt;
}

bool AJsonFileStorage::Save() {
    if (IsDisposed() || !MayWrite()) return false;
    const std::string text = Serialize(Formatting::None);
    SaveData(text);
    return true;
}

std::string AJsonFileStorage::GetIndentedJsonString() { return Serialize(Formatting::Indented); }

std::string AJsonFileStorage::ExternalSaveData(bool disableEncryption, bool indented) {
    std::string text = Serialize(indented ? Formatting::Indented : Formatting::None);
    if (Locked() && !disableEncryption) return Encrypt(text);
    return text;
}

bool AJsonFileStorage::ExternalLoadData(std::string_view data, bool overrideExisting, bool disableEncryption) {
    std::string decrypted;
    if (Locked() && !disableEncryption) {
        if (!Decrypt(data, decrypted)) return false;
        data = decrypted;
    }
    ClearBrokenText();
    ParseData(data, overrideExisting);
    const bool whole = !BrokenText().has_value();
    ClearBrokenText();
    return whole;
}

void AJsonFileStorage::WriteDefaults() {
    if (!_saveObject) {
        _saveObject = NewSaveObject();
        OnSaveObjectCreated(_saveObject.get());
    }
    _saveObject->WriteDefaults();
}

namespace {
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
} // namespace

bool AJsonFileStorage::ParseData(std::string_view data, bool overrideExisting) {
    if (!overrideExisting) {
        if (_saveObject) {
            OnSaveObjectDisposed(_saveObject.get());
            _saveObject.reset();
        }
        WriteDefaults();
    } else if (!_saveObject) {
        WriteDefaults();
    }
    if (!IsBlank(data)) {
        if (std::optional<std::string> reason = Populate(data)) ReportBrokenText(std::move(*reason));
    }
    return true;
}

std::optional<std::string> AJsonFileStorage::PreloadStringValueIn(std::string_view data,
                                                                  std::string_view propertyName) {
    return JsonFileStorageUtils::PreloadStringValue(data, propertyName);
}

void AJsonFileStorage::OnLoaded() { _saveObject->OnLoaded(); }

// ---- Worker thread ----

bool AJsonFileStorage::SaveAsync(const Callback& callback) { return StartWorker(true, callback); }
bool AJsonFileStorage::LoadAsync(const Callback& callback) { return StartWorker(false, callback); }

bool AJsonFileStorage::IsAsyncOperationRunning() const {
    std::lock_guard lock(_workerMutex);
    return _asyncRunning;
}

bool AJsonFileStorage::StartWorker(bool save, const Callback& callback) {
    std::thread finished;
    {
        std::lock_guard lock(_workerMutex);
        if (_asyncRunning || _workerClosed) return false; // closed by disposal, before it marks disposed
        _asyncRunning = true;
        finished = std::move(_worker);
        _worker = std::thread([this, save, callback] {
            try {
                if (save) {
                    Save();
                } else {
                    Load(true);
                }
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
            ISavableObject* saved = _saveObject.get();
            {
                std::lock_guard endLock(_workerMutex);
                _asyncRunning = false;
            }
            if (!callback) return;
            try {
                callback(saved);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        });
    }
    // The previous worker has ended its operation and may still be in its callback; joined outside the
    // lock so that a callback starting the next operation cannot wait for us while we wait for it.
    if (finished.joinable()) {
        if (finished.get_id() == std::this_thread::get_id()) {
            finished.detach();
        } else {
            finished.join();
        }
    }
    return true;
}

void AJsonFileStorage::WaitForWorker() {
    std::thread running;
    {
        std::lock_guard lock(_workerMutex);
        _workerClosed = true;
        running = std::move(_worker);
    }
    if (!running.joinable()) return;
    // Disposed from its own callback: the worker touches nothing of the storage after the callback.
    if (running.get_id() == std::this_thread::get_id()) {
        running.detach();
    } else {
        running.join();
    }
}

} // namespace quarnis

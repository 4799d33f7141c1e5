/*
 * Owns the storages of the save data table: makes each on first use, loads them one per frame and
 * restores them from cloud records. A slot's number indexes the table, the factories and the live
 * storages alike. Load reports progress, then releases the callbacks queued through DoWhenLoaded.
 * A boot retires the storages instead of destroying them, so pointers held elsewhere stay valid,
 * and raises a generation number by which a load still running notices and stops. A restore closes
 * ordinary writes first, so that the running game cannot overwrite the restored files.
 */
#include "persistence/savedata/SaveData.h"

#include "meta/records/OfferDataSO.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/ICurrencyDataStorageProvider.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/UnlinkedSaveObject.h"
#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/IDataStorageDirty.h"
#include "persistence/storage/SaveFolderLock.h"
#include "persistence/storage/SavingManager.h"
#include "persistence/storage/StandardPaths.h"
#include "services/records/TimeTrackerSO.h"

#include "core/services/AGame.h"
#include "core/services/CallbackPromise.h"
#include "core/services/Services.h"

#include "base/signals/Signal.h"
#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace quarnis {
namespace {

struct TableEntry {
    std::string_view saveId;
    // Fixed words: each one, mixed with the device id, derives its file's key, so changing a word (even
    // to another of the same length) leaves that storage's existing files unreadable.
    std::string_view keyWord;
};

// Entries stand in the order of the Slot values, because a slot is cast straight to an index here.
// Moving an entry would pair a slot with another storage's id and key word.
constexpr std::array<TableEntry, SaveData::kStorageCount> kTable{{
    {"appdata", "moonlight"},
    {"offers", "harvest"},
    {"rundata", "thunderclap"},
    {"playerdata", "quicksilverriver"},
    {"worldprogress", "waterfall"},
    {"timereward", "clockworkgears"},
    {"eventsdata", "falcon"},
    {"talents", "emerald"},
    {"equipment", "ironclad"},
    {"battlepass", "banderole"},
    {"timetracker", "compass"},
}};

template <class T>
std::unique_ptr<IRegistryStorage> Make(std::string_view saveId, std::string_view keyWord) {
    return std::make_unique<SaveDataStorage<T>>(std::string(saveId), keyWord);
}

// Fills a slot for which no save object type is registered, so that the slot still yields a
// storage.
std::unique_ptr<IRegistryStorage> MakeUnlinked(std::string_view saveId, std::string_view keyWord) {
    return std::make_unique<SaveDataStorage<UnlinkedSaveObject>>(std::string(saveId), keyWord, true);
}

// Registered from static initialisers of other files, so never reset with the world.
std::array<SaveData::StorageFactory, SaveData::kStorageCount>& Factories() {
    // Same order as kTable: the fifth entry, for instance, belongs to "worldprogress". A static
    // inside the function is built on first call, so a registration from another file's static
    // initialiser finds it ready.
    static std::array<SaveData::StorageFactory, SaveData::kStorageCount> factories{
        &Make<AppDataSO>, &Make<OfferDataSO>,  &Make<RunDataSO>,     &Make<PlayerProfileSO>,
        &MakeUnlinked,    &Make<TimeRewardSO>, &MakeUnlinked,        &MakeUnlinked,
        &MakeUnlinked,    &MakeUnlinked,       &Make<TimeTrackerSO>,
    };
    return factories;
}

struct State {
    std::array<std::unique_ptr<IRegistryStorage>, SaveData::kStorageCount> storages;
    // Raw pointers into the storages above, built by DataStorages(); it must be reset whenever
    // those are retired.
    std::optional<std::array<SaveData::DataStorageItem, SaveData::kStorageCount>> items;
    // Retired storages (disposed) and their save objects, kept alive for whoever still holds one.
    std::vector<std::unique_ptr<IRegistryStorage>> retiredStorages;
    std::vector<std::shared_ptr<ASaveObject>> retired;
    // Counts the retirements, so that a load running across one stops.
    std::uint64_t generation = 0;
    float progress = 0.0f;
    bool loadStarted = false;
    bool loadCompleted = false;
    std::unique_ptr<CallbackPromise> loaded;
};

State& Current() {
    static State state;
    return state;
}

void OnGameBooting() { SaveData::ForgetStorages(); }

// The boot signal is made afresh when the statics are reset; listening again is refused while listening.
void ListenToBoots() { AGame::GameBootingStarted().AddListener(base::signals::Signal<>::Callback(&OnGameBooting)); }

// Made on first request and kept through a boot, which clears it rather than replacing it.
CallbackPromise& LoadedPromise() {
    State& state = Current();
    if (!state.loaded) state.loaded = std::make_unique<CallbackPromise>();
    return *state.loaded;
}

// Initialised only for its effect: it registers the reset. ForgetStorages runs first because it
// moves the live storages into the retired lists, which are then emptied; after this, pointers to
// those storages and save objects may no longer be used.
const bool s_statics = [] {
    engine::Statics::Register("quarnis.SaveData", [] {
        SaveData::ForgetStorages();
        Current().retired.clear();
        Current().retiredStorages.clear();
    });
    return true;
}();

} // namespace

ENGINE_LOAD_HOOK(SaveDataLoadHook) { ListenToBoots(); }

// An out-of-range slot throws std::out_of_range here and in the other look-ups by slot.
std::string_view SaveData::SaveIdOf(Slot slot) { return kTable.at(static_cast<std::size_t>(slot)).saveId; }

std::string_view SaveData::KeyWordOf(Slot slot) { return kTable.at(static_cast<std::size_t>(slot)).keyWord; }

void SaveData::RegisterStorageFactory(Slot slot, StorageFactory factory) {
    // Affects only storages made later: one that already exists for the slot stays until a boot
    // retires it. A null factory puts the placeholder back.
    Factories().at(static_cast<std::size_t>(slot)) = factory != nullptr ? factory : &MakeUnlinked;
}

IRegistryStorage& SaveData::StorageAt(Slot slot) {
    const auto index = static_cast<std::size_t>(slot);
    State& state = Current();
    std::unique_ptr<IRegistryStorage>& storage = state.storages.at(index);
    if (!storage) {
        // Listening again here covers a boot signal that was made afresh since the load hook ran.
        ListenToBoots();
        LoadedPromise();
        // Plain indexing is enough, as at() above has already checked the index.
        storage = Factories()[index](kTable[index].saveId, kTable[index].keyWord);
    }
    return *storage;
}

// The first call makes all the storages. The returned reference is valid only until
// ForgetStorages, which resets the list.
const std::array<SaveData::DataStorageItem, SaveData::kStorageCount>& SaveData::DataStorages() {
    State& state = Current();
    if (!state.items) {
        std::array<DataStorageItem, kStorageCount> items{};
        for (std::size_t i = 0; i < kStorageCount; ++i)
            items[i] = DataStorageItem{&StorageAt(static_cast<Slot>(i)).Storage(), 1.0f};
        state.items = items;
    }
    return *state.items;
}

// The raw pointers returned by these getters belong to the storage. After a boot an old pointer
// still reads the retired object, so fetch it again instead of keeping it.
AppDataSO* SaveData::AppData() { return AppDataDS()->Data().get(); }
SaveDataStorage<AppDataSO>* SaveData::AppDataDS() { return Typed<AppDataSO>(Slot::AppData); }
OfferDataSO* SaveData::OfferData() { return OfferDataDS()->Data().get(); }
SaveDataStorage<OfferDataSO>* SaveData::OfferDataDS() { return Typed<OfferDataSO>(Slot::OfferData); }
RunDataSO* SaveData::CurrentRunData() { return CurrentRunDataDS()->Data().get(); }
SaveDataStorage<RunDataSO>* SaveData::CurrentRunDataDS() { return Typed<RunDataSO>(Slot::CurrentRunData); }
PlayerProfileSO* SaveData::PlayerProfile() { return PlayerProfileDS()->Data().get(); }
SaveDataStorage<PlayerProfileSO>* SaveData::PlayerProfileDS() { return Typed<PlayerProfileSO>(Slot::PlayerProfile); }
TimeRewardSO* SaveData::TimeReward() { return TimeRewardDS()->Data().get(); }
SaveDataStorage<TimeRewardSO>* SaveData::TimeRewardDS() { return Typed<TimeRewardSO>(Slot::TimeReward); }
TimeTrackerSO* SaveData::TimeTracker() { return TimeTrackerDS()->Data().get(); }
SaveDataStorage<TimeTrackerSO>* SaveData::TimeTrackerDS() { return Typed<TimeTrackerSO>(Slot::TimeTracker); }

float SaveData::LoadingProgress() { return Current().progress; }

void SaveData::SetLoadingProgress(float value) { Current().progress = value; }

bool SaveData::IsLoaded() {
    const State& state = Current();
    // Also false outside play, even when a load has completed.
    return engine::Application::IsPlaying() && state.loadStarted && state.loadCompleted;
}

engine::Routine SaveData::Load() {
    State& state = Current();
    state.loadStarted = true;
    // Taken before the first storage loads, so that a second game on this folder says so at start.
    SaveFolderLock::MayWrite(StandardPaths::SaveDataDirectory());
    const std::uint64_t generation = state.generation;
    // A copy, since a boot during one of the waits below resets the cached list and would leave a
    // reference dangling.
    const std::array<DataStorageItem, kStorageCount> items = DataStorages();
    float totalWeight = 0.0f;
    for (const DataStorageItem& item : items) totalWeight += item.LoadWeight;
    state.progress = 0.0f;
    float weight = 0.0f;
    for (const DataStorageItem& item : items) {
        try {
            LoadDataStorage(*item.Storage);
            weight += item.LoadWeight;
            // With equal weights, three loaded storages out of eleven give 3/11, about 0.27. A
            // failed one adds nothing, so the bar lags until the end sets it to 1.
            state.progress = std::clamp(totalWeight > 0.0f ? weight / totalWeight : 1.0f, 0.0f, 1.0f);
        } catch (const std::exception& e) {
            engine::Log::Error("[SaveData] Loading '" + item.Storage->SaveID() + "' failed: " + e.what());
        }
        // Waits after a failure too. The generation is compared right after the wait, because a
        // boot can run in between; returning then leaves the new boot's progress and flags alone.
        co_await engine::NextFrame{};
        if (state.generation != generation) co_return; // a boot retired these storages
    }
    state.progress = 1.0f;
    // Set before the dispatch, so that a callback which calls DoWhenLoaded again is run at once
    // instead of being queued on a promise already being dispatched. Individual failures do not
    // prevent completion.
    state.loadCompleted = true;
    LoadedPromise().DispatchCallbacks();
}

void SaveData::LoadDataStorage(AJsonFileStorage& storage) {
    storage.Load(true);
    // Creates the file on a first start, after the load, since a storage may be written only once
    // it has loaded.
    if (!storage.SaveFileExists()) storage.Save();
}

void SaveData::DoWhenLoaded(const Action& callback, int priority) {
    if (Current().loadCompleted) {
        // Late callers run immediately, without regard to priority, provided the callback is set
        // and its target still exists.
        if (callback && callback.IsTargetAlive()) callback();
        return;
    }
    LoadedPromise().OnFulfilled(callback, priority);
}

// Searches the table, then the saving manager's list, then falls back to the currency store for
// any other key. It can return none, so callers check the result.
AJsonFileStorage* SaveData::StorageForRecord(const std::string& key) {
    AJsonFileStorage* storage = nullptr;
    for (const DataStorageItem& item : DataStorages()) {
        if (item.Storage->SaveID() == key) storage = item.Storage;
    }
    // The stores outside the table (the timer store, the currency store) are backed up from the saving
    // manager's list, so they are found there by their own ids.
    if (storage == nullptr) {
        if (SavingManager* saving = SavingManager::Instance()) {
            for (IDataStorageDirty* registered : saving->DataStorages()) {
                auto* json = dynamic_cast<AJsonFileStorage*>(registered);
                if (json != nullptr && !json->IsDisposed() && json->SaveID() == key) storage = json;
            }
        }
    }
    if (storage == nullptr) {
        if (auto* provider = Service<ICurrencyDataStorageProvider>()) storage = provider->GetCurrencyDataStorage();
    }
    return storage;
}

// Looks at the records without applying them and returns the first reason against restoring, or
// nullopt. Records with no text or no storage are passed over, as LoadExternalData does.
std::optional<std::string> SaveData::CheckExternalData(const UserDataRecords& records) {
    for (const auto& [key, record] : records) {
        AJsonFileStorage* storage = StorageForRecord(key);
        const std::string text = ReconstructOriginalFileStreams(key, records);
        if (text.empty() || storage == nullptr) continue;
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        std::optional<std::string> reason;
        // Leading white space is allowed: "  {}" goes on to the storage's own check, while "[1]"
        // or blank text is refused here.
        if (first == std::string::npos || text[first] != '{') {
            reason = "the text is not a JSON object";
        } else {
            reason = storage->CheckOwnSaveObject(text);
        }
        if (reason) return "[SaveData] the cloud records of '" + key + "' cannot be restored: " + *reason;
    }
    return std::nullopt;
}

bool SaveData::LoadExternalData(const UserDataRecords& records) {
    bool result = true;
    // What the running game holds is older than the restored files: only the restore writes now.
    ADataStorage::CloseWrites();
    for (const auto& [key, record] : records) {
        AJsonFileStorage* storage = StorageForRecord(key);
        // Text is found only for a key that is a bare id such as "rundata". For a piece's own key,
        // "0*rundata", the search is for "0*0*rundata", which normally finds nothing, so each
        // store is restored once.
        const std::string text = ReconstructOriginalFileStreams(key, records);
        if (text.empty() || storage == nullptr) continue;
        // Kept in its own variable so that an earlier failure cannot short-circuit this load: the
        // remaining records are still restored, and the result only turns false.
        const bool ok = storage->ExternalLoadData(text, false, true);
        storage->SetAsDirty();
        result = result && ok;
        storage->SaveOverClosedWrites();
    }
    return result;
}

std::string SaveData::ReconstructOriginalFileStreams(std::string_view id, const UserDataRecords& records) {
    std::string text;
    // Pieces are numbered from 0, at most 99 of them, and joined in order: "0*rundata" then
    // "1*rundata". The first gap ends the text, so with 0, 1 and 3 present only 0 and 1 are used.
    for (int i = 0; i <= 98; ++i) {
        const auto found = records.find(std::to_string(i) + "*" + std::string(id));
        if (found == records.end()) break;
        text += found->second.Value;
    }
    return text;
}

// Runs at each boot and on a statics reset. Slots never used are skipped, and the next access to a
// slot makes a new storage.
void SaveData::ForgetStorages() {
    State& state = Current();
    for (std::unique_ptr<IRegistryStorage>& storage : state.storages) {
        if (!storage) continue;
        // Shared before the storage is disposed, so the object stays alive whatever disposal does.
        if (std::shared_ptr<ASaveObject> object = storage->SharedSaveObject()) state.retired.push_back(object);
        storage->Storage().Dispose();
        state.retiredStorages.push_back(std::move(storage));
    }
    // Tells a load waiting for its next frame that its storages are retired.
    ++state.generation;
    state.items.reset();
    state.progress = 0.0f;
    state.loadStarted = false;
    state.loadCompleted = false;
    if (state.loaded) state.loaded->Clear();
}

} // namespace quarnis

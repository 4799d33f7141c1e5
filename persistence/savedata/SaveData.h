#pragma once
// The registry of the game's eleven save files: it makes each storage on first use, hands out the save
// objects, loads them all at start-up one per frame (LoadingProgress follows), announces the end of the
// load, and restores storages from the backend's cloud records.
//
// The save objects of later subsystems (world progress, events, talents, equipment, battle pass) are
// never included here: each registers its storage type for its slot from its own source file
// (RegisterSaveObject<T>), and its typed accessor is a template that the later code instantiates with the
// complete type. A slot whose type is not linked into the program holds a placeholder storage that
// writes defaults on a fresh install and never writes over an existing file.
//
// A boot of a new global object (every reboot, e.g. after a cloud restore) retires the storages: they
// are disposed without writing, their save objects stay alive for anyone still holding one, and the load
// flags, LoadingProgress and the loaded promise start over, so nothing reports loaded while the fresh
// storages hold defaults. Main thread only.

#include "persistence/savedata/IRegistryStorage.h"
#include "persistence/savedata/SaveDataStorage.h"

#include "core/services/CallbackPriority.h"

#include "engine/routines/Routine.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnis {

class AJsonFileStorage;
class ASaveObject;
class AppDataSO;
class OfferDataSO;
class RunDataSO;
class PlayerProfileSO;
class TimeRewardSO;
class TimeTrackerSO;
class WorldProgressionSO;
class EventsDataSO;
class TalentsSO;
class EquipmentSO;
class BattlePassSO;

// One record of the backend's user data: its text value.
struct UserDataRecord {
    std::string Value;
};
using UserDataRecords = std::map<std::string, UserDataRecord>;

class SaveData {
public:
    // The table order: the load order and the order of DataStorages.
    enum class Slot : std::size_t {
        AppData,
        OfferData,
        CurrentRunData,
        PlayerProfile,
        WorldProgress,
        TimeReward,
        EventsData,
        Talents,
        Equipment,
        BattlePass,
        TimeTracker,
    };
    static constexpr std::size_t kStorageCount = 11;

    struct DataStorageItem {
        AJsonFileStorage* Storage = nullptr;
        float LoadWeight = 1.0f;
    };
    using Action = CallbackWithPriority::Action;
    using StorageFactory = std::unique_ptr<IRegistryStorage> (*)(std::string_view saveId, std::string_view keyWord);

    // The save id and the key word of a slot.
    static std::string_view SaveIdOf(Slot slot);
    static std::string_view KeyWordOf(Slot slot);

    // Makes the slot's storages of type T from now on (a later subsystem's static initialiser).
    template <class T>
    static void RegisterSaveObject(Slot slot) {
        RegisterStorageFactory(slot, &MakeStorage<T>);
    }
    static void RegisterStorageFactory(Slot slot, StorageFactory factory);

    // ---- Typed access; the storage is made on first use ----
    static AppDataSO* AppData();
    static SaveDataStorage<AppDataSO>* AppDataDS();
    static OfferDataSO* OfferData();
    static SaveDataStorage<OfferDataSO>* OfferDataDS();
    static RunDataSO* CurrentRunData();
    static SaveDataStorage<RunDataSO>* CurrentRunDataDS();
    static PlayerProfileSO* PlayerProfile();
    static SaveDataStorage<PlayerProfileSO>* PlayerProfileDS();
    static TimeRewardSO* TimeReward();
    static SaveDataStorage<TimeRewardSO>* TimeRewardDS();
    static TimeTrackerSO* TimeTracker();
    static SaveDataStorage<TimeTrackerSO>* TimeTrackerDS();

    template <class T = WorldProgressionSO>
    static T* WorldProgress() {
        return Typed<T>(Slot::WorldProgress)->Data().get();
    }
    template <class T = WorldProgressionSO>
    static SaveDataStorage<T>* WorldProgressDS() {
        return Typed<T>(Slot::WorldProgress);
    }
    template <class T = EventsDataSO>
    static T* EventsData() {
        return Typed<T>(Slot::EventsData)->Data().get();
    }
    template <class T = EventsDataSO>
    static SaveDataStorage<T>* EventDataDS() {
        return Typed<T>(Slot::EventsData);
    }
    template <class T = TalentsSO>
    static T* Talents() {
        return Typed<T>(Slot::Talents)->Data().get();
    }
    template <class T = TalentsSO>
    static SaveDataStorage<T>* TalentsDS() {
        return Typed<T>(Slot::Talents);
    }
    template <class T = EquipmentSO>
    static T* Equipment() {
        return Typed<T>(Slot::Equipment)->Data().get();
    }
    template <class T = EquipmentSO>
    static SaveDataStorage<T>* EquipmentDS() {
        return Typed<T>(Slot::Equipment);
    }
    template <class T = BattlePassSO>
    static T* BattlePass() {
        return Typed<T>(Slot::BattlePass)->Data().get();
    }
    template <class T = BattlePassSO>
    static SaveDataStorage<T>* BattlePassDS() {
        return Typed<T>(Slot::BattlePass);
    }

    // The slot's storage, made on first use.
    static IRegistryStorage& StorageAt(Slot slot);
    // The eleven storages in table order (making every missing one).
    static const std::array<DataStorageItem, kStorageCount>& DataStorages();

    static float LoadingProgress();
    static void SetLoadingProgress(float value);
    // True only while the engine plays and the load has both started and completed.
    static bool IsLoaded();

    // The load: one storage per frame, the first in the frame the routine starts; a storage whose load
    // throws is logged with its save id and skipped. Then the progress is 1 and the promise dispatched.
    static engine::Routine Load();
    // Loads one storage; without a file, its defaults are written at once.
    static void LoadDataStorage(AJsonFileStorage& storage);
    // Runs the callback at once when the load has completed, else queues it by priority.
    static void DoWhenLoaded(const Action& callback, int priority = 0);

    // Restores every storage that has a record under its bare save id from its chunk records
    // ("0*appdata", "1*appdata", ...); the AND of the restores. A key that names no storage of the table
    // goes to the registered storage of the saving manager with that id (the timer store "euza", the
    // currency store), else to the currency store (ICurrencyDataStorageProvider.h), when that service
    // is registered.
    // Closes the writes of every storage until the next boot (ADataStorage.h).
    static bool LoadExternalData(const UserDataRecords& records);
    // Whether LoadExternalData would restore every storage whole: nothing when each restored storage's
    // joined text reads as one JSON object of its own save object (every member that save object
    // writes present, so another storage's text is refused), else the reason, naming the save id.
    // Nothing is written or changed.
    static std::optional<std::string> CheckExternalData(const UserDataRecords& records);
    // The values of the chunks 0*id, 1*id, ... joined up to the first gap (at most 99 chunks).
    static std::string ReconstructOriginalFileStreams(std::string_view id, const UserDataRecords& records);
    // What a boot does (see above); also the reset of a fresh world.
    static void ForgetStorages();

private:
    // The storage a record's key restores: the table's storage of that save id, else the saving
    // manager's storage of that id, else the currency store.
    static AJsonFileStorage* StorageForRecord(const std::string& key);
    template <class T>
    static std::unique_ptr<IRegistryStorage> MakeStorage(std::string_view saveId, std::string_view keyWord) {
        return std::make_unique<SaveDataStorage<T>>(std::string(saveId), keyWord);
    }
    template <class T>
    static SaveDataStorage<T>* Typed(Slot slot) {
        auto* typed = dynamic_cast<SaveDataStorage<T>*>(&StorageAt(slot));
        if (typed == nullptr) {
            throw std::logic_error("[SaveData] the storage '" + std::string(SaveIdOf(slot)) +
                                   "' does not hold this save object type");
        }
        return typed;
    }
};

} // namespace quarnis

// The start-up load of the save data: each of the eleven storages read from its file, decrypted and
// populated into a new save object (what one frame of the load does), and all eleven in a row. The app
// save is filled to about 30 KB of JSON, as a long-played install has; the other save objects carry no
// members yet, so their files are small.

#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "meta/records/OfferDataSO.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataStorage.h"
#include "services/records/TimeTrackerSO.h"

#include "equipment/inventory/EquipmentSO.h"
#include "equipment/talents/TalentsSO.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/events/EventsDataSO.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "base/runtime/DateTime.h"
#include "engine/core/Application.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using quarnis::SaveData;
using quarnis::SaveDataStorage;
using Slot = SaveData::Slot;

// Times the loading of save files into fresh objects, slot by slot and all in a row, and counts
// the heap allocations per load. All cases share one World: it points the persistent path at a
// temporary folder, loads every slot once, fills the app save through Fill, saves it and then
// forgets the storages. The timed code goes through LoadOne, which builds its own storage from the
// slot's id and key word, so World must stand before the first load. Fill keeps its days within 1
// to 28, valid in every month: i = 59 gives month 12, day 4.
void Fill(quarnis::AppDataSO& app) {
    app.SetPlayerName("Long Played Install");
    for (int i = 0; i < 60; ++i) app.TryRegisterPlayedVersion(quarnis::AppDataSO::Version(1, i / 10, i % 10, i));
    for (int i = 0; i < 80; ++i) app.SetTutorialFlagCompleted("tutorial_flag_number_" + std::to_string(i), true);
    for (int i = 0; i < 60; ++i) {
        const std::string id = std::to_string(i);
        app.RegisterScreensOpened("WindowNumber" + id);
        app.RegisterIAPBought("com.game.product." + id);
        app.RegisterSpecialOfferBought("special_offer_" + id);
        app.RegisterSpecialOfferShown("special_offer_" + id);
        app.RegisterSpecialOfferStarted("special_offer_" + id);
        app.SetSubscriptionExpiration("subscription_" + id, base::runtime::DateTime(2026, 1 + i % 12, 1 + i % 28));
        for (int k = 0; k < 3; ++k)
            app.SetConditionalOfferBoughtTimeStamp("chapter_pack_" + id,
                                                   base::runtime::DateTime(2025, 1 + k, 1 + i % 28));
        app.RegisterChestOffer("timed_chest_" + id, "chest_offer_" + id);
    }
}

struct World {
    std::filesystem::path folder;
    std::size_t appJsonSize = 0;

    World() {
        // The process id keeps two runs at the same time from sharing one folder, which the first
        // to finish would delete under the other.
        folder = std::filesystem::temp_directory_path() / ("quarnis-savedata-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Set before the first storage is touched, so that the defaults written below land in this
        // folder.
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        for (std::size_t i = 0; i < SaveData::kStorageCount; ++i) {
            quarnis::IRegistryStorage& storage = SaveData::StorageAt(static_cast<Slot>(i));
            SaveData::LoadDataStorage(storage.Storage()); // a fresh install: the defaults are written
        }
        // Must follow the loop, since it changes the app save object which the loop has just
        // loaded.
        Fill(*SaveData::AppData()); // purchases are written at once
        SaveData::AppDataDS()->Save();
        // With true the storage gives the plain JSON text and not the encrypted bytes, so this
        // size differs from the "file bytes" counter.
        appJsonSize = SaveData::AppDataDS()->ExternalSaveData(true).size();
        SaveData::ForgetStorages();
    }
    ~World() {
        // The error_code overload reports a failed removal through error; an exception leaving a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Nothing here ties T to slot, so each caller must name the save type that belongs to that slot.
// The storage is a local, so no call finds an object left by the call before.
template <class T>
void LoadOne(Slot slot) {
    SaveDataStorage<T> storage(std::string(SaveData::SaveIdOf(slot)), SaveData::KeyWordOf(slot));
    SaveData::LoadDataStorage(storage);
    benchmark::DoNotOptimize(storage.Data().get());
}

template <class T>
void LoadStorage(benchmark::State& state, Slot slot) {
    // Called only to make sure the world exists: built inside the loop, its writes and allocations
    // would count as part of the first load.
    TheWorld();
    bench::ResetAllocations();
    for (auto _ : state) LoadOne<T>(slot);
    state.counters["allocs/load"] =
        benchmark::Counter(static_cast<double>(bench::Allocations()) / static_cast<double>(state.iterations()));
    state.counters["file bytes"] = static_cast<double>(
        std::filesystem::file_size(TheWorld().folder / (std::string(SaveData::SaveIdOf(slot)) + ".dat")));
}

// SlotName serves three times: LOAD_BENCH(AppDataSO, AppData) defines LoadAppData, passes
// Slot::AppData and registers the name SaveDataLoad/AppData.
#define LOAD_BENCH(Type, SlotName)                                                                                     \
    void Load##SlotName(benchmark::State& state) { LoadStorage<quarnis::Type>(state, Slot::SlotName); }                \
    BENCHMARK(Load##SlotName)->Name("SaveDataLoad/" #SlotName)->Unit(benchmark::kMicrosecond)

LOAD_BENCH(AppDataSO, AppData);
LOAD_BENCH(OfferDataSO, OfferData);
LOAD_BENCH(RunDataSO, CurrentRunData);
LOAD_BENCH(PlayerProfileSO, PlayerProfile);
LOAD_BENCH(WorldProgressionSO, WorldProgress);
LOAD_BENCH(TimeRewardSO, TimeReward);
LOAD_BENCH(EventsDataSO, EventsData);
LOAD_BENCH(TalentsSO, Talents);
LOAD_BENCH(EquipmentSO, Equipment);
LOAD_BENCH(BattlePassSO, BattlePass);
LOAD_BENCH(TimeTrackerSO, TimeTracker);

// All eleven in table order, as the load does over eleven frames.
void LoadAll(benchmark::State& state) {
    TheWorld();
    bench::ResetAllocations();
    for (auto _ : state) {
        // Types and slots are paired by hand here as in the LOAD_BENCH list, so a new storage
        // needs a line in both places.
        LoadOne<quarnis::AppDataSO>(Slot::AppData);
        LoadOne<quarnis::OfferDataSO>(Slot::OfferData);
        LoadOne<quarnis::RunDataSO>(Slot::CurrentRunData);
        LoadOne<quarnis::PlayerProfileSO>(Slot::PlayerProfile);
        LoadOne<quarnis::WorldProgressionSO>(Slot::WorldProgress);
        LoadOne<quarnis::TimeRewardSO>(Slot::TimeReward);
        LoadOne<quarnis::EventsDataSO>(Slot::EventsData);
        LoadOne<quarnis::TalentsSO>(Slot::Talents);
        LoadOne<quarnis::EquipmentSO>(Slot::Equipment);
        LoadOne<quarnis::BattlePassSO>(Slot::BattlePass);
        LoadOne<quarnis::TimeTrackerSO>(Slot::TimeTracker);
    }
    // One iteration is a pass over all eleven slots, so this is comparable with the sum of the
    // single figures.
    state.counters["allocs/load"] =
        benchmark::Counter(static_cast<double>(bench::Allocations()) / static_cast<double>(state.iterations()));
}
BENCHMARK(LoadAll)->Name("SaveDataLoad/AllEleven")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // This call builds the world before any benchmark runs, which keeps the set-up out of the
    // timings whatever filter is given.
    std::printf("app save: %zu characters of JSON\n", TheWorld().appJsonSize);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

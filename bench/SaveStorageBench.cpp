// A save object of about 30 KB saved through its dirty storage. Reported apart: the main thread's work
// up to the bytes to write (serialize, encrypt, Base64), the durable write of those bytes (temporary
// file, flush to the disk, rename), and the whole save, written at once and handed to the writing
// thread (what the game does). Each with its heap allocations per save.

#include "bench/support/AllocationCounter.h"

#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/JsonFileStorageDirty.h"

#include "tests/persistence/SaveShapes.h"

#include "engine/core/Application.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using quarnis::DirtyFlag;
using quarnis::test::ShapesSave;
using Storage = quarnis::JsonFileStorageDirty<ShapesSave>;

void Fill(ShapesSave& save) {
    for (int i = 0; i < 150; ++i) {
        std::shared_ptr<quarnis::test::Reward> reward;
        if (i % 2 == 0) {
            auto gem = std::make_shared<quarnis::test::GemReward>();
            gem->gem = "gem_" + std::to_string(i);
            reward = gem;
        } else {
            auto coin = std::make_shared<quarnis::test::CoinReward>();
            coin->doubled = i % 3 == 0;
            reward = coin;
        }
        reward->amount = i * 37;
        save.rewards.push_back(reward);
        save.slotList.push_back({i, "item_" + std::to_string(i * 7919)});
        save.counts["counter_" + std::to_string(i)] = i * i;
        save.byLevel[i] = "level " + std::to_string(i);
    }
    for (int i = 0; i < 400; ++i) save.numbers.push_back(i * 104729);
    save.text = std::string(8000, 'x');
    save.gems = 1234;
    save.coins = 987654321;
    save.energy = 12.5;
    save.lastLogin = base::runtime::DateTime(2024, 3, 5, 14, 7, 9, base::runtime::DateTimeKind::Utc);
}

struct World {
    std::filesystem::path folder;
    std::unique_ptr<Storage> storage;
    std::string bytes;

    World() {
        folder = std::filesystem::temp_directory_path() / ("quarnis-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        storage = std::make_unique<Storage>("appdata", "appkey", false);
        Fill(*storage->Data());
        bytes = storage->ExternalSaveData();
    }
    ~World() {
        storage.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void CountAllocations(benchmark::State& state, long long allocations) {
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["payload bytes"] = static_cast<double>(TheWorld().storage->ExternalSaveData(true).size());
}

// Serialize, encrypt and Base64: what the main thread does before the file is touched.
void BytesToWrite(benchmark::State& state) {
    Storage& storage = *TheWorld().storage;
    bench::ResetAllocations();
    for (auto _ : state) benchmark::DoNotOptimize(storage.ExternalSaveData());
    CountAllocations(state, bench::Allocations());
}
BENCHMARK(BytesToWrite)->Name("Save/BytesToWrite")->Unit(benchmark::kMicrosecond);

// Of which the JSON text alone.
void Serialize(benchmark::State& state) {
    Storage& storage = *TheWorld().storage;
    bench::ResetAllocations();
    for (auto _ : state) benchmark::DoNotOptimize(storage.ExternalSaveData(true));
    CountAllocations(state, bench::Allocations());
}
BENCHMARK(Serialize)->Name("Save/SerializeOnly")->Unit(benchmark::kMicrosecond);

// Temporary file, flush to the disk, rename over the save, flush of the folder.
void DurableWrite(benchmark::State& state) {
    const std::string path = (TheWorld().folder / "durable.dat").string();
    const std::string& bytes = TheWorld().bytes;
    bench::ResetAllocations();
    for (auto _ : state) quarnis::AtomicFileWriter::Replace(path, bytes);
    CountAllocations(state, bench::Allocations());
}
BENCHMARK(DurableWrite)->Name("Save/DurableWrite")->Unit(benchmark::kMicrosecond);

// The whole save as the saving manager starts it: the dirty flag raised to Immediate.
void DirtySave(benchmark::State& state) {
    Storage& storage = *TheWorld().storage;
    bench::ResetAllocations();
    for (auto _ : state) storage.SetDirty(DirtyFlag::Immediate);
    CountAllocations(state, bench::Allocations());
}
BENCHMARK(DirtySave)->Name("Save/DirtyStorageImmediate")->Unit(benchmark::kMicrosecond);

// The same save with the writing thread on: the main thread's part, each save timed alone and the
// write waited for outside the time, so that the disk's pace does not queue saves up.
void HandedOverSave(benchmark::State& state) {
    Storage& storage = *TheWorld().storage;
    quarnis::BackgroundWriter::SetEnabled(true);
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        const auto begin = std::chrono::steady_clock::now();
        storage.SetDirty(DirtyFlag::Immediate);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::Allocations();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        quarnis::BackgroundWriter::Wait();
    }
    quarnis::BackgroundWriter::SetEnabled(false);
    CountAllocations(state, allocations);
}
BENCHMARK(HandedOverSave)->Name("Save/DirtyStorageImmediateHandedOver")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("container: %zu characters\n", TheWorld().bytes.size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

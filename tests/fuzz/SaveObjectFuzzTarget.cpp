// Feeds arbitrary JSON text to the save-object reader: a save object with every member shape the saves
// use, read through the shared serializer. Whatever reads whole must write back to a text that reads
// to the same text again. An unreadable text is an expected answer; a crash, a sanitizer report, an
// escaping exception, growing memory or a text that does not settle is a finding.

#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Storage = quarnis::JsonFileStorage<quarnis::test::ShapesSave>;

struct Setup {
    std::shared_ptr<quarnis::test::TestDefinition> sword;
    std::unique_ptr<Storage> storage;

    Setup() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("quarnis-save-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Log::SetSink([](const engine::LogEntry&) {});
        storage = std::make_unique<Storage>("fuzz", "", false);
        sword = engine::Asset::CreateInstance<quarnis::test::TestDefinition>();
        sword->SetName("sword");
        quarnis::AJsonFileStorage::GlobalAssetConverter().Dictionary()->AddEntry(sword);
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Storage& storage = *TheSetup().storage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!storage.ExternalLoadData(text, false, true)) return 0;
    const std::string written = storage.ExternalSaveData(true);
    if (!storage.ExternalLoadData(written, false, true) || storage.ExternalSaveData(true) != written) {
        std::fprintf(stderr, "A written save does not read back to itself:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}

// Feeds arbitrary bytes to the save-file container reader of a locked storage: as container text, as
// the valid ciphertext of arbitrary plaintext under the storage's key, and as a file on disk loaded
// like a save (byte-order mark, backup copy and all). An unreadable text is an expected answer; a
// crash, a sanitizer report, an escaping exception or growing memory is a finding.

#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Storage = quarnis::JsonFileStorage<quarnis::test::ShapesSave>;

struct Setup {
    std::filesystem::path folder;
    std::unique_ptr<Storage> storage;

    Setup() {
        folder = std::filesystem::temp_directory_path() / ("quarnis-container-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "fuzzdevice0001\n";
        engine::Log::SetSink([](const engine::LogEntry&) {});
        storage = std::make_unique<Storage>("fuzz", "fuzzkey", false);
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& setup = TheSetup();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Storage& storage = *setup.storage;
    switch (data[0] % 3) {
    case 0: storage.ExternalLoadData(text, false); break;
    case 1: storage.ExternalLoadData(storage.Encrypt(text), false); break;
    default: {
        {
            std::ofstream file(setup.folder / "fuzz.dat", std::ios::binary | std::ios::trunc);
            file << text;
        }
        std::filesystem::remove(setup.folder / "fuzz.bkp");
        storage.Load(false);
        std::string direct;
        storage.DirectLoad(direct);
        storage.PreloadStringValue("_text");
        break;
    }
    }
    return 0;
}

#pragma once
// The clean slate of the storage tests: a reset engine world whose data folder is a fresh temporary
// folder with a known device identifier, and helpers that read the folder's files and count the
// finished writes of each file through the file writer's step hook.

#include "persistence/storage/AtomicFileWriter.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "engine/core/Application.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quarnis::test {

class StorageTest : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    static constexpr const char* kDeviceId = "4f1e9a7c2b6d4e8f";

    StorageTest() : folder(engine::testing::MakeUniqueTempFolder("quarnis-storage")) {
        engine::Application::SetPersistentDataPath(folder.string());
        WriteBytes("device-id", std::string(kDeviceId) + "\n");
        AtomicFileWriter::SetStepHook([log = writes](AtomicWriteStep step, const std::string& path) {
            if (step != AtomicWriteStep::FolderSynced) return;
            std::lock_guard lock(log->mutex);
            log->order.push_back(std::filesystem::path(path).filename().string());
        });
    }
    ~StorageTest() override {
        AtomicFileWriter::SetStepHook({});
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // How many writes of the file have been completed.
    int Writes(const std::string& name) const {
        std::lock_guard lock(writes->mutex);
        int n = 0;
        for (const std::string& written : writes->order) n += written == name ? 1 : 0;
        return n;
    }
    // The files written, in the order their writes completed.
    std::vector<std::string> WriteOrder() const {
        std::lock_guard lock(writes->mutex);
        return writes->order;
    }
    void ClearWrites() {
        std::lock_guard lock(writes->mutex);
        writes->order.clear();
    }

    struct WriteLog {
        std::mutex mutex;
        std::vector<std::string> order;
    };
    std::filesystem::path folder;
    std::shared_ptr<WriteLog> writes = std::make_shared<WriteLog>();
};

} // namespace quarnis::test

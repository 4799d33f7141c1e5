#pragma once
// The asset test slate with an assets root of its own, a fresh temporary folder, that tests write
// files into.

#include "tests/engine/TempPath.h"
#include "tests/engine/assets/AssetTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::test {

class TempAssetTest : public AssetTest {
protected:
    TempAssetTest() {
        _root = engine::testing::MakeUniqueTempFolder("assets");
        Resources::SetAssetsRoot(_root);
    }
    ~TempAssetTest() override {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    // Writes "<root>/<path>.json".
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path _root;
};

} // namespace engine::test

#pragma once
// A copy of the shipped assets in a temporary folder, removed with the copy, for the tests that break
// one file of it and read what the content check says.

#include <filesystem>
#include <string>

namespace quarnis::test {

class AssetsCopy {
public:
    static std::filesystem::path Shipped() {
        return std::filesystem::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";
    }

    explicit AssetsCopy(const std::string& name)
        : _root(std::filesystem::temp_directory_path() / ("quarnis_broken_" + name)) {
        std::filesystem::remove_all(_root);
        std::filesystem::copy(Shipped(), _root, std::filesystem::copy_options::recursive);
    }
    ~AssetsCopy() {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    AssetsCopy(const AssetsCopy&) = delete;
    AssetsCopy& operator=(const AssetsCopy&) = delete;

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path File(const std::string& asset) const { return _root / (asset + ".json"); }
    // Sets the member at the JSON pointer of the asset's file to the JSON value; false when the file has no
    // such member (nothing is written).
    bool Change(const std::string& asset, const std::string& pointer, const std::string& value) const;

private:
    std::filesystem::path _root;
};

} // namespace quarnis::test

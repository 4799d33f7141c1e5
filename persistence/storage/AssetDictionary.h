#pragma once
// The assets that saves refer to by id: two maps kept in step, id to asset and asset to id. Owners of
// assets fill it (the run's loot service registers its loot assets by name). Safe to use from any
// thread.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

namespace engine {
class Asset;
}

namespace quarnis {

class AssetDictionary {
public:
    // Ignored when the asset is missing or destroyed, the id is empty, or the asset is registered
    // already; an id taken by another asset is an std::invalid_argument error.
    void AddEntry(const std::string& id, const std::shared_ptr<engine::Asset>& asset);
    // Under the asset's name.
    void AddEntry(const std::shared_ptr<engine::Asset>& asset);
    // Both false when the pair was not registered.
    bool RemoveEntry(std::string_view id);
    bool RemoveEntry(const engine::Asset* asset);

    // The asset registered under the id, or none.
    std::shared_ptr<engine::Asset> Find(std::string_view id) const;
    // The id of a registered asset, or none.
    std::optional<std::string> FindId(const engine::Asset* asset) const;
    std::size_t Count() const;

private:
    mutable std::shared_mutex _mutex;
    std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> _idToAsset;
    std::map<const engine::Asset*, std::string> _assetToId;
};

} // namespace quarnis

/*
 * Keeps a two-way registry of assets and ids behind a reader-writer lock. Adding and removing
 * change both maps under one exclusive lock, so lookups, which share the lock, see a pair in both
 * maps or in neither. The id map owns a reference to its asset, which keeps the raw pointer used
 * as key in the other map valid while the pair is registered.
 */
#include "persistence/storage/AssetDictionary.h"

#include "engine/assets/Asset.h"

#include <mutex>
#include <stdexcept>

namespace quarnis {

void AssetDictionary::AddEntry(const std::string& id, const std::shared_ptr<engine::Asset>& asset) {
    if (!engine::IsAlive(asset.get()) || id.empty()) return;
    std::unique_lock lock(_mutex);
    // Looked at before the id, so an asset keeps its first id: one registered as "a" and added
    // again as "b" stays "a", without an error even if "b" is taken.
    if (_assetToId.contains(asset.get())) return;
    if (_idToAsset.contains(id)) {
        throw std::invalid_argument("[AssetDictionary] The id '" + id + "' is registered for another asset");
    }
    _idToAsset.emplace(id, asset);
    _assetToId.emplace(asset.get(), id);
}

void AssetDictionary::AddEntry(const std::shared_ptr<engine::Asset>& asset) {
    // The name is read through the pointer before the other overload can check it.
    if (!asset) return;
    AddEntry(asset->Name(), asset);
}

bool AssetDictionary::RemoveEntry(std::string_view id) {
    std::unique_lock lock(_mutex);
    auto it = _idToAsset.find(id);
    if (it == _idToAsset.end()) return false;
    // The pointer for this erase comes from the id entry, so that entry has to go second.
    _assetToId.erase(it->second.get());
    _idToAsset.erase(it);
    return true;
}

bool AssetDictionary::RemoveEntry(const engine::Asset* asset) {
    std::unique_lock lock(_mutex);
    auto it = _assetToId.find(asset);
    if (it == _assetToId.end()) return false;
    // The id is a string inside the entry at `it`, so it is used before that entry is erased.
    _idToAsset.erase(it->second);
    _assetToId.erase(it);
    return true;
}

std::shared_ptr<engine::Asset> AssetDictionary::Find(std::string_view id) const {
    std::shared_lock lock(_mutex);
    auto it = _idToAsset.find(id);
    // The pointer is copied under the lock, so the caller's asset outlives a removal by another
    // thread.
    return it == _idToAsset.end() ? nullptr : it->second;
}

std::optional<std::string> AssetDictionary::FindId(const engine::Asset* asset) const {
    std::shared_lock lock(_mutex);
    auto it = _assetToId.find(asset);
    if (it == _assetToId.end()) return std::nullopt;
    return it->second;
}

std::size_t AssetDictionary::Count() const {
    std::shared_lock lock(_mutex);
    return _idToAsset.size();
}

} // namespace quarnis

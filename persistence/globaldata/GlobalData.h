#pragma once
// The registry of settings and definition-list assets, found by type and never by name or path. It is
// itself an asset ("GlobalData"), loaded on the first use of any of its operations (and by a load hook
// once the first scene has loaded): a list of entries, each a registration type and an asset. Assets
// can also be registered and unregistered at run time; an asset that implements the registered or
// unregistered callback is told when it enters or leaves the registry.
//
// A look-up finds exactly the asked type's entry, never one of a base type. The dictionary keeps the
// registration order; an entry replaced under its type keeps its place.

#include "core/data/UType.h"

#include "base/runtime/TypeInfo.h"
#include "base/signals/Promise.h"
#include "engine/assets/Asset.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace quarnis {

class GlobalData : public engine::Asset {
public:
    static constexpr const char* FILE_PATH = "GlobalData";

    using LoadedPromise = base::signals::Promise<GlobalData*>;

    struct DataSettings {
        Vanto::DataStructures::UType Type;

        template <class V>
        void Fields(V& v) {
            v("Type", Type);
        }
    };

    struct AssetData {
        DataSettings Settings;
        std::shared_ptr<engine::Asset> Asset;

        // By the assets' names, ordinal (for sorting the authored list).
        int CompareTo(const AssetData& other) const;

        template <class V>
        void Fields(V& v) {
            v("Settings", Settings);
            v("Asset", Asset);
        }
    };

    // The loaded registry: loaded now from the resources path FILE_PATH when none is loaded (or the
    // loaded one was destroyed), which fulfils WhenGlobalDataLoadedPromise. A missing asset is an error
    // that is logged; an empty registry made at run time takes its place, so run-time registration works.
    // Bad data throws the loader's AssetFormatError and leaves no registry.
    static std::shared_ptr<GlobalData> Instance();
    // For a program or test fixture that has no registry asset and needs none: when no registry is
    // loaded, an empty one made at run time becomes the instance, as after a missing asset but without
    // its error. A loaded registry stays. Fulfils WhenGlobalDataLoadedPromise as Instance() does.
    static std::shared_ptr<GlobalData> UseEmptyRegistry();
    // The start-up's early load: loads the registry when its asset is there. Without one it does
    // nothing, so a program that needs no registry logs nothing, and the first use reports the missing
    // asset.
    static void Preload();
    // Fulfilled with the registry when it has loaded; made on first use.
    static const std::shared_ptr<LoadedPromise>& WhenGlobalDataLoadedPromise();

    // The asset registered under exactly this type, or none.
    static std::shared_ptr<engine::Asset> Get(std::type_index type);
    // As a T; an asset of another type under T's key throws engine::InvalidCastException.
    template <class T>
    static std::shared_ptr<T> Get() {
        const std::shared_ptr<engine::Asset>* found = Find(typeid(T));
        if (!found) return nullptr;
        return Cast<T>(*found);
    }
    static bool TryGet(std::type_index type, std::shared_ptr<engine::Asset>& asset);
    template <class T>
    static bool TryGet(std::shared_ptr<T>& asset) {
        const std::shared_ptr<engine::Asset>* found = Find(typeid(T));
        asset = found ? Cast<T>(*found) : nullptr;
        return asset != nullptr;
    }

    // Every registered asset that is a T, in the dictionary's order, appended to destList as a TBase; the
    // result is destList, unchanged when nothing matches or there is no dictionary.
    template <class T, class TBase = T>
    static std::vector<std::shared_ptr<TBase>>& GetAll(std::vector<std::shared_ptr<TBase>>& destList) {
        static_assert(std::is_base_of_v<TBase, T>, "each asset is appended as a base of T");
        std::shared_ptr<GlobalData> registry = Instance();
        if (!registry || !registry->_dictionary) return destList;
        for (const Entry& entry : registry->_dictionary->entries) {
            if (auto typed = std::dynamic_pointer_cast<T>(entry.asset)) destList.push_back(std::move(typed));
        }
        return destList;
    }
    // The same into a new list (empty when nothing matches).
    template <class T, class TBase = T>
    static std::vector<std::shared_ptr<TBase>> GetAll() {
        std::vector<std::shared_ptr<TBase>> list;
        GetAll<T, TBase>(list);
        return list;
    }

    static bool IsTypeRegistered(std::type_index type) { return Find(type) != nullptr; }
    template <class T>
    static bool IsTypeRegistered() {
        return IsTypeRegistered(typeid(T));
    }

    // Registers the asset under T: the asset registered there before is told it was unregistered,
    // then the new one that it was registered.
    template <class T>
    static void RegisterData(std::shared_ptr<T> asset) {
        RegisterData(typeid(T), std::static_pointer_cast<engine::Asset>(std::move(asset)));
    }
    static void RegisterData(std::type_index type, std::shared_ptr<engine::Asset> asset);
    template <class T>
    void RegisterGlobalData(std::shared_ptr<T> asset) {
        RegisterAsset(typeid(T), std::static_pointer_cast<engine::Asset>(std::move(asset)));
    }

    // Removes T's entry after telling its asset; false when there is none.
    template <class T>
    static bool UnregisterData() {
        return UnregisterData(typeid(T), nullptr, false);
    }
    // The same, only when the asset registered under T is this one; false and no change otherwise.
    template <class T>
    static bool UnregisterData(const engine::Asset* asset) {
        return UnregisterData(typeid(T), asset, true);
    }
    static bool UnregisterData(std::type_index type, const engine::Asset* asset, bool onlyThisAsset);

    // The registration types of the authored entries in list order; none for one that does not resolve.
    static std::vector<const base::runtime::TypeInfo*> GetAllRegisteredTypes();

    const std::vector<AssetData>& RegisteredAssets() const { return _RegisteredAssets; }
    std::vector<AssetData>& RegisteredAssets() { return _RegisteredAssets; }
    // Whether the dictionary exists (it does not while the list is empty and nothing was registered).
    bool HasDictionary() const { return _dictionary.has_value(); }
    std::size_t RegisteredCount() const { return _dictionary ? _dictionary->entries.size() : 0; }

    template <class V>
    void Fields(V& v) {
        v("RegisteredAssets", _RegisteredAssets);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<engine::Asset> asset;
    };
    struct Dictionary {
        std::vector<Entry> entries; // in registration order
        std::unordered_map<std::type_index, std::size_t> index;
    };

    static const std::shared_ptr<engine::Asset>* Find(std::type_index type);
    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<engine::Asset>& asset) {
        if (!asset) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongType(*asset, typeid(T));
        return typed;
    }
    [[noreturn]] static void ThrowWrongType(const engine::Asset& asset, const std::type_info& key);

    void BuildDictionary();
    void RegisterAsset(std::type_index type, std::shared_ptr<engine::Asset> asset);
    bool UnregisterAsset(std::type_index type, const engine::Asset* asset, bool onlyThisAsset);

    std::vector<AssetData> _RegisteredAssets;
    std::optional<Dictionary> _dictionary;
};

} // namespace quarnis

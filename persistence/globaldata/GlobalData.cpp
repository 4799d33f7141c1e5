#include "persistence/globaldata/GlobalData.h"

#include "persistence/globaldata/IGlobalDataRegisteredCallback.h"
#include "persistence/globaldata/IGlobalDataUnregisteredCallback.h"
#include "persistence/globaldata/OptionalRegistry.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/assets/Resources.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalData, "Vanto.GlobalData", "Vanto", engine::Asset);

namespace {

struct State {
    std::shared_ptr<GlobalData> instance;
    std::shared_ptr<GlobalData::LoadedPromise> promise;
};

// Never freed: assets released while the process exits may still reach it.
State& S() {
    static State* state = [] {
        engine::Statics::Register("quarnis.GlobalData", [] {
            // Taken out first: dropping the registry runs its disable step, which reads this state.
            State old = std::move(*state);
            *state = State{};
        });
        return new State();
    }();
    return *state;
}

bool IsLive(const std::shared_ptr<GlobalData>& registry) { return registry && !registry->IsDestroyed(); }

} // namespace

// Loads the registry once the first scene has loaded, so that its assets are registered (and their
// converters in the shared serializer) before any save is read.
ENGINE_LOAD_HOOK(GlobalDataLoadHook) { GlobalData::Preload(); }

namespace {

// Not one of the statics that a world reset restores: a program says it once.
bool& RegistryOptional() {
    static bool optional = false;
    return optional;
}

} // namespace

void SetGlobalDataRegistryOptional(bool optional) { RegistryOptional() = optional; }
bool GlobalDataRegistryOptional() { return RegistryOptional(); }

int GlobalData::AssetData::CompareTo(const AssetData& other) const {
    static const std::string none;
    const std::string& mine = Asset ? Asset->Name() : none;
    const std::string& theirs = other.Asset ? other.Asset->Name() : none;
    const int order = mine.compare(theirs);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::shared_ptr<GlobalData> GlobalData::Instance() {
    State& state = S();
    if (IsLive(state.instance)) return state.instance;
    state.instance.reset();
    std::shared_ptr<GlobalData> loaded = engine::Resources::Load<GlobalData>(FILE_PATH);
    if (!loaded) {
        if (!GlobalDataRegistryOptional())
            engine::Log::Error(std::string("[GlobalData] Initialize - no registry asset at '") + FILE_PATH +
                               "'; an empty registry is used");
        loaded = CreateInstance<GlobalData>();
        loaded->SetName(FILE_PATH);
    }
    // Loading may already have made it the instance (a registration from an asset's own hooks).
    if (!IsLive(state.instance)) state.instance = loaded;
    std::shared_ptr<GlobalData> registry = state.instance;
    WhenGlobalDataLoadedPromise()->Dispatch(registry.get());
    return registry;
}

void GlobalData::Preload() {
    if (IsLive(S().instance) || !engine::Resources::HasFile(FILE_PATH)) return;
    Instance();
}

std::shared_ptr<GlobalData> GlobalData::UseEmptyRegistry() {
    State& state = S();
    if (!IsLive(state.instance)) {
        state.instance = CreateInstance<GlobalData>();
        state.instance->SetName(FILE_PATH);
    }
    std::shared_ptr<GlobalData> registry = state.instance;
    WhenGlobalDataLoadedPromise()->Dispatch(registry.get());
    return registry;
}

const std::shared_ptr<GlobalData::LoadedPromise>& GlobalData::WhenGlobalDataLoadedPromise() {
    State& state = S();
    if (!state.promise) state.promise = std::make_shared<LoadedPromise>();
    return state.promise;
}

const std::shared_ptr<engine::Asset>* GlobalData::Find(std::type_index type) {
    State& state = S();
    GlobalData* registry = IsLive(state.instance) ? state.instance.get() : Instance().get();
    if (!registry || !registry->_dictionary) return nullptr;
    const Dictionary& dictionary = *registry->_dictionary;
    auto it = dictionary.index.find(type);
    if (it == dictionary.index.end()) return nullptr;
    return &dictionary.entries[it->second].asset;
}

std::shared_ptr<engine::Asset> GlobalData::Get(std::type_index type) {
    const std::shared_ptr<engine::Asset>* found = Find(type);
    return found ? *found : nullptr;
}

bool GlobalData::TryGet(std::type_index type, std::shared_ptr<engine::Asset>& asset) {
    asset = Get(type);
    return asset != nullptr;
}

void GlobalData::ThrowWrongType(const engine::Asset& asset, const std::type_info& key) {
    const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(key);
    throw engine::InvalidCastException("[GlobalData] Get - the asset '" + asset.Name() + "' registered under '" +
                                       (info ? info->FullName() : std::string(key.name())) + "' is not of that type");
}

void GlobalData::RegisterData(std::type_index type, std::shared_ptr<engine::Asset> asset) {
    if (std::shared_ptr<GlobalData> registry = Instance()) registry->RegisterAsset(type, std::move(asset));
}

bool GlobalData::UnregisterData(std::type_index type, const engine::Asset* asset, bool onlyThisAsset) {
    std::shared_ptr<GlobalData> registry = Instance();
    return registry && registry->UnregisterAsset(type, asset, onlyThisAsset);
}

std::vector<const base::runtime::TypeInfo*> GlobalData::GetAllRegisteredTypes() {
    std::vector<const base::runtime::TypeInfo*> types;
    std::shared_ptr<GlobalData> registry = Instance();
    if (!registry) return types;
    types.reserve(registry->_RegisteredAssets.size());
    for (const AssetData& entry : registry->_RegisteredAssets) types.push_back(entry.Settings.Type.Type());
    return types;
}

void GlobalData::OnEnable() { BuildDictionary(); }

void GlobalData::OnDisable() {
    _dictionary.reset();
    State& state = S();
    if (state.instance.get() == this) {
        // The last holder may be the state itself: keep this alive until the step returns.
        std::shared_ptr<GlobalData> self = std::move(state.instance);
        state.instance.reset();
    }
}

void GlobalData::BuildDictionary() {
    if (_dictionary || _RegisteredAssets.empty()) return;
    _dictionary.emplace();
    _dictionary->entries.reserve(_RegisteredAssets.size());
    _dictionary->index.reserve(_RegisteredAssets.size());
    // A copy: a callback may register more assets, which never touches the authored list, but the
    // entries must not be read through references into it while callbacks run.
    const std::vector<AssetData> authored = _RegisteredAssets;
    for (const AssetData& entry : authored) {
        const base::runtime::TypeInfo* type = entry.Settings.Type.Type();
        if (!type) continue;
        RegisterAsset(type->Type(), entry.Asset);
    }
}

void GlobalData::RegisterAsset(std::type_index type, std::shared_ptr<engine::Asset> asset) {
    if (!_dictionary) _dictionary.emplace();
    std::shared_ptr<engine::Asset> previous;
    if (auto it = _dictionary->index.find(type); it != _dictionary->index.end())
        previous = _dictionary->entries[it->second].asset;
    if (auto* leaving = dynamic_cast<IGlobalDataUnregisteredCallback*>(previous.get()))
        leaving->OnUnregisteredFromGlobalData();
    // Looked up again: the callback may have changed the dictionary.
    if (!_dictionary) _dictionary.emplace();
    if (auto it = _dictionary->index.find(type); it != _dictionary->index.end()) {
        _dictionary->entries[it->second].asset = asset;
    } else {
        _dictionary->index.emplace(type, _dictionary->entries.size());
        _dictionary->entries.push_back(Entry{type, asset});
    }
    if (auto* entering = dynamic_cast<IGlobalDataRegisteredCallback*>(asset.get()))
        entering->OnRegisteredInGlobalData();
}

bool GlobalData::UnregisterAsset(std::type_index type, const engine::Asset* asset, bool onlyThisAsset) {
    if (!_dictionary) return false;
    auto it = _dictionary->index.find(type);
    if (it == _dictionary->index.end()) return false;
    std::shared_ptr<engine::Asset> registered = _dictionary->entries[it->second].asset;
    if (onlyThisAsset && registered.get() != asset) return false;
    if (auto* leaving = dynamic_cast<IGlobalDataUnregisteredCallback*>(registered.get()))
        leaving->OnUnregisteredFromGlobalData();
    if (!_dictionary) return true;
    it = _dictionary->index.find(type);
    if (it == _dictionary->index.end()) return true;
    const std::size_t removed = it->second;
    _dictionary->index.erase(it);
    _dictionary->entries.erase(_dictionary->entries.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& [key, position] : _dictionary->index) {
        if (position > removed) --position;
    }
    return true;
}

} // namespace quarnis

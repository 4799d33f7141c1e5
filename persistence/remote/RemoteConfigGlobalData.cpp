/*
 * Turns a list of key and text pairs into the look-up table that remote values are read from. Init
 * picks the source, rebuilds the whole table and then notifies the assets, so an asset that reads
 * back during its update sees the new values.
 */
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"

#include "engine/assets/DescribedTypeOf.h"

#include <nlohmann/json.hpp>

namespace quarnis {

ENGINE_REGISTER_TYPE(RemoteConfigGlobalData, "Vanto.RemoteData.RemoteConfigGlobalData", "Vanto", engine::Asset);

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

constexpr const char* kDebugOverrides = "debug_overrides";
constexpr std::string_view kTestSuffix = "_TEST";

} // namespace

bool RemoteConfigGlobalData::TryGetValue(const std::string& id, RemoteDataValue& value) const {
    if (_values) {
        const auto it = _values->find(id);
        if (it != _values->end() && it->second.HasValue()) {
            value = it->second;
            return true;
        }
    }
    // Resets the output on a miss, so the caller does not keep an older value.
    value = RemoteDataValue();
    return false;
}

void RemoteConfigGlobalData::Init(const RemoteDictionary* remoteDictionary) {
    // The sources are not merged: once the server sends any entry, a key found only in
    // DefaultValues is absent from the table.
    if (remoteDictionary && !remoteDictionary->empty()) {
        Rebuild(*remoteDictionary);
    } else {
        RemoteDictionary defaults;
        defaults.reserve(DefaultValues.size());
        for (const RemoteKeyValuePair& pair : DefaultValues) defaults.emplace_back(pair.Key, pair.Value);
        Rebuild(defaults);
    }
    for (const std::shared_ptr<engine::Asset>& asset : UpdatedAssets) {
        // Null entries and assets that are not updatable fail the cast and are skipped.
        if (auto* updatable = dynamic_cast<IRemoteConfigUpdatable*>(asset.get())) updatable->OnRemoteUpdate();
    }
}

void RemoteConfigGlobalData::Rebuild(const RemoteDictionary& values) {
    if (!_values) _values.emplace();
    _values->clear();
    _overrides.clear();
    for (const auto& [key, text] : values) {
        // A blank text leaves the key out, so it reads as missing; for duplicate keys the last
        // text that is not blank wins.
        if (IsBlank(text)) continue;
        _values->insert_or_assign(key, RemoteDataValue(text));
        AddOverrides(key, text);
    }
}

void RemoteConfigGlobalData::AddOverrides(const std::string& key, const std::string& text) {
    if (key == kDebugOverrides) {
        // Parsing without exceptions gives a discarded value for bad JSON, which is not an object
        // and ends the call.
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_object()) return;
        for (const auto& [name, member] : parsed.items()) {
            // Strings are taken without quotes and other members as JSON text: {"speed": 5,
            // "name": "x"} gives "5" and "x".
            const std::string memberText = member.is_string() ? member.get<std::string>() : member.dump();
            // A null member would dump as the text "null", hence its own test. An entry already
            // present is kept.
            if (!IsBlank(memberText) && !member.is_null()) _overrides.try_emplace(name, RemoteDataValue(memberText));
        }
    } else if (key.size() > kTestSuffix.size() && key.ends_with(kTestSuffix)) {
        _overrides.insert_or_assign(key.substr(0, key.size() - kTestSuffix.size()), RemoteDataValue(text));
    }
}

} // namespace quarnis

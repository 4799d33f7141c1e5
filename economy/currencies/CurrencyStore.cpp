/*
 * Keeps saved pockets of unknown types from being lost when the currency file is rewritten.
 * ParseData scans the raw text before the normal read and stores entries whose type the binder
 * cannot build in _kept; SaveData and ExternalSaveData put them back into their wallets' lists in
 * the text they produce. Entries from one parse stay until the next one replaces them.
 */
#include "economy/currencies/CurrencyStore.h"

#include "base/json/ISerializationBinder.h"
#include "base/json/JsonDepth.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonSerializer.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

namespace quarnis {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kList = "CItms";

// Whether the binder builds the type that a "$type" text names ("Name" or "Name, Module").
bool Buildable(const base::json::ISerializationBinder& binder, const std::string& text) {
    // "Shop.Coin, Core" gives the name "Shop.Coin" and the module "Core"; without a comma the
    // whole text is the name and the module is empty.
    const std::size_t comma = text.find(',');
    std::string typeName = text.substr(0, comma);
    std::string module = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    const std::size_t start = module.find_first_not_of(' ');
    module = start == std::string::npos ? std::string() : module.substr(start);
    try {
        // Only whether this throws matters; the resulting type is not used.
        binder.BindToType(module, typeName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The list of saved pockets of a wallet's data object, or none.
Json* PocketList(Json& walletData) {
    if (!walletData.is_object()) return nullptr;
    const auto it = walletData.find(kList);
    if (it == walletData.end() || !it->is_array()) return nullptr;
    return &*it;
}

// Calls f(walletId, list) for the global wallet's list and each custom wallet's.
template <class F>
void ForEachList(Json& root, F&& f) {
    // Text that failed to parse gives a discarded value, which is no object, so nothing is
    // visited.
    if (!root.is_object()) return;
    if (const auto global = root.find("GlobalW"); global != root.end()) {
        // The empty id stands for the global wallet, here and in KeptEntry.
        if (Json* list = PocketList(*global)) f(std::string(), *list);
    }
    const auto custom = root.find("CustomWs");
    if (custom == root.end() || !custom->is_array()) return;
    for (Json& wallet : *custom) {
        if (!wallet.is_object()) continue;
        const auto id = wallet.find("WID");
        const auto data = wallet.find("WData");
        if (id == wallet.end() || !id->is_string() || data == wallet.end()) continue;
        if (Json* list = PocketList(*data)) f(id->get<std::string>(), *list);
    }
}

} // namespace

bool CurrencyStore::ParseData(std::string_view data, bool overrideExisting) {
    std::vector<KeptEntry> kept;
    const std::shared_ptr<base::json::JsonSerializer>& serializer = OwnSerializer();
    // Text the reader refuses (too deep, malformed) is reported by the read itself.
    if (serializer && base::json::JsonNestingDepth(data) <= static_cast<std::size_t>(serializer->Settings().MaxDepth)) {
        Json root = Json::parse(data, nullptr, false);
        const base::json::ISerializationBinder& binder = *serializer->Settings().Binder;
        ForEachList(root, [&](const std::string& wallet, Json& list) {
            for (const Json& entry : list) {
                if (!entry.is_object()) continue;
                const auto type = entry.find("$type");
                // An entry without a type text is left to the normal read.
                if (type == entry.end() || !type->is_string() || Buildable(binder, type->get<std::string>())) continue;
                const auto id = entry.find("id");
                const std::string name =
                    id != entry.end() && id->is_string() ? id->get<std::string>() : std::string("?");
                engine::Log::Warning(
                    "[CurrencyStore] The currency entry '" + name + "' of " +
                    (wallet.empty() ? std::string("the global wallet") : "the wallet '" + wallet + "'") + " in '" +
                    SaveID() + "' has the unknown type '" + type->get<std::string>() +
                    "': it is not loaded and is kept in the file as it is");
                // Kept as text, since root is gone when the block ends.
                kept.push_back(KeptEntry{wallet, entry.dump()});
            }
        });
    }
    // Replaced even by an empty list, so entries of an earlier parse are not written into this
    // data.
    _kept = std::move(kept);
    return JsonFileStorageDirty<CurrencySO>::ParseData(data, overrideExisting);
}

std::string CurrencyStore::WithKeptEntries(std::string_view text) const {
    Json root = Json::parse(text, nullptr, false);
    // Text that is not a JSON object is passed through unchanged.
    if (!root.is_object()) return std::string(text);
    for (const KeptEntry& entry : _kept) {
        Json* target = nullptr;
        if (entry.WalletID.empty()) {
            Json& global = root["GlobalW"];
            if (!global.is_object()) global = Json::object();
            Json& list = global[kList];
            if (!list.is_array()) list = Json::array();
            target = &list;
        } else {
            // Looked up anew for each entry: adding a member to an ordered_json object can move
            // its values, which would leave an earlier pointer dangling.
            ForEachList(root, [&](const std::string& wallet, Json& list) {
                if (wallet == entry.WalletID) target = &list;
            });
        }
        // A wallet deleted since is gone with its entries.
        if (target != nullptr) target->push_back(Json::parse(entry.Json));
    }
    return root.dump();
}

void CurrencyStore::SaveData(std::string_view data) {
    // Without kept entries the text goes on as it came, with no second parse.
    if (_kept.empty()) {
        JsonFileStorageDirty<CurrencySO>::SaveData(data);
        return;
    }
    JsonFileStorageDirty<CurrencySO>::SaveData(WithKeptEntries(data));
}

std::string CurrencyStore::ExternalSaveData(bool disableEncryption, bool indented) {
    if (_kept.empty()) return JsonFileStorageDirty<CurrencySO>::ExternalSaveData(disableEncryption, indented);
    // Entries can be merged only into plain JSON, so the base is asked for unencrypted, compact
    // text whatever the caller wants; indentation and encryption follow here, in that order, since
    // encrypted text could not be parsed for indenting.
    std::string text = WithKeptEntries(JsonFileStorageDirty<CurrencySO>::ExternalSaveData(true, false));
    if (indented) text = Json::parse(text).dump(2);
    if (Locked() && !disableEncryption) return Encrypt(text);
    return text;
}

} // namespace quarnis

#pragma once
// The remote table, held by a global-data asset: key to remote value, rebuilt on every fetch
// completion from the server's values or, when they are missing, from the authored DefaultValues;
// then every listed asset that is remote-updatable refreshes its bindings, in list order.
//
// The override table ("debug_overrides" members and keys ending "_TEST") is filled as well, but no
// look-up consults it.

#include "persistence/globaldata/AGlobalDataObject.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteKeyValuePair.h"

#include "engine/assets/Asset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class RemoteConfigGlobalData : public AGlobalDataObject<RemoteConfigGlobalData> {
public:
    std::vector<RemoteKeyValuePair> DefaultValues;
    std::vector<std::shared_ptr<engine::Asset>> UpdatedAssets;

    // False (and a value without text) before the table exists or for an id without text.
    bool TryGetValue(const std::string& id, RemoteDataValue& value) const;
    // From the dictionary when it has entries, else from DefaultValues; then notifies UpdatedAssets.
    void Init(const RemoteDictionary* remoteDictionary);

    const std::map<std::string, RemoteDataValue>& OverrideValues() const { return _overrides; }

    template <class V>
    void Fields(V& v) {
        v("DefaultValues", DefaultValues);
        v("UpdatedAssets", UpdatedAssets);
    }

private:
    void Rebuild(const RemoteDictionary& values);
    void AddOverrides(const std::string& key, const std::string& text);

    std::optional<std::map<std::string, RemoteDataValue>> _values;
    std::map<std::string, RemoteDataValue> _overrides;
};

} // namespace quarnis

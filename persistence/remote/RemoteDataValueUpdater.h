#pragma once
// A binding of a designer field to a remote value: the remote id and the key path into the value's
// JSON. It resolves with Success and the child value, or with Fail; the asset that holds it overwrites
// its field only on Success.

#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class RemoteDataValueUpdater {
public:
    using ValueCallback = std::function<void(const RemoteDataValue&)>;

    virtual ~RemoteDataValueUpdater() = default;

    std::string RemoteId;
    std::vector<std::string> RemoteKeyTree;

    void UpdateValue(const RemoteUpdateResolveDelegate<RemoteDataValue>& resolve, bool logWarnings = true) const;
    // The child read as T, limited to the allowed "$type" names.
    template <class T>
    void UpdateValue(RemoteUpdateResolveDelegate<T> resolve, const TypeAllowList& allowed = {},
                     bool logWarnings = true) const {
        UpdateValue(
            [resolve = std::move(resolve), allowed](const RemoteDataValue& child, RemoteUpdateResolveResult result) {
                T typed{};
                if (result == RemoteUpdateResolveResult::Success && child.TryGetTypedValue(typed, allowed)) {
                    resolve(typed, RemoteUpdateResolveResult::Success);
                } else {
                    resolve(T{}, RemoteUpdateResolveResult::Fail);
                }
            },
            logWarnings);
    }

    template <class V>
    void Fields(V& v) {
        v("RemoteId", RemoteId);
        v("RemoteKeyTree", RemoteKeyTree);
    }

protected:
    virtual void GetValue(const std::string& id, const ValueCallback& callback) const = 0;
};

} // namespace quarnis

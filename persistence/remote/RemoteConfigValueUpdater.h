#pragma once
// A binding that asks the remote configuration (RemoteConfigFetcher::GetValue).

#include "persistence/remote/RemoteDataValueUpdater.h"

namespace quarnis {

class RemoteConfigValueUpdater : public RemoteDataValueUpdater {
public:
    template <class V>
    void Fields(V& v) {
        RemoteDataValueUpdater::Fields(v);
    }

protected:
    void GetValue(const std::string& id, const ValueCallback& callback) const override;
};

} // namespace quarnis

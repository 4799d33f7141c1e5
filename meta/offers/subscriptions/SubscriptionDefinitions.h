#pragma once
// The subscriptions the store sells. Remote configuration can replace the whole list.

#include "meta/offers/subscriptions/SubscriptionDefinition.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "core/platform/EnhancedAsset.h"

#include <vector>

namespace quarnis {

class SubscriptionDefinitions : public EnhancedAsset, public IRemoteConfigUpdatable {
public:
    std::vector<SubscriptionDefinition> definitions;
    RemoteConfigValueUpdater remoteDefinition;

    const std::vector<SubscriptionDefinition>& Definitions() const { return definitions; }
    // A readable remote list replaces the definitions; a failed or missing one keeps them.
    void OnRemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        EnhancedAsset::Fields(v);
        v("definitions", definitions);
        v("remoteDefinition", remoteDefinition);
    }
};

} // namespace quarnis

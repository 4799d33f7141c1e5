/*
 * Takes over a remotely configured subscription list once it has been resolved.
 */
#include "meta/offers/subscriptions/SubscriptionDefinitions.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SubscriptionDefinitions, "Quarnis.SubscriptionDefinitions", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);

void SubscriptionDefinitions::OnRemoteUpdate() {
    using List = std::vector<SubscriptionDefinition>;
    // The list holds plain records: no "$type" is allowed in it.
    remoteDefinition.UpdateValue<List>(
        [this](const List& list, RemoteUpdateResolveResult result) {
            // Overwrites the list in one step without merging. A pointer handed out earlier by
            // TryGetSubscriptionDefinition refers to an entry of the old list and must not be used
            // after this.
            if (result == RemoteUpdateResolveResult::Success) definitions = list;
        },
        TypeAllowList{}, true);
}

} // namespace quarnis

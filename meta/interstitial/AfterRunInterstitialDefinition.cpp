#include "meta/interstitial/AfterRunInterstitialDefinition.h"

#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(AfterRunInterstitialDefinition, "Quarnis.AfterRunInterstitialDefinition", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);

void AfterRunInterstitialDefinition::OnRemoteUpdate() {
    // The answer may come after the remote fetch, when the asset may be gone.
    std::weak_ptr<AfterRunInterstitialDefinition> weak =
        std::static_pointer_cast<AfterRunInterstitialDefinition>(shared_from_this());
    interstitialDataRemoteDefinition.UpdateValue(
        [weak](const RemoteDataValue& value, RemoteUpdateResolveResult result) {
            std::shared_ptr<AfterRunInterstitialDefinition> self = weak.lock();
            if (!self || result != RemoteUpdateResolveResult::Success) return;
            // The rules are plain numbers and switches: no "$type" is allowed in them.
            AfterRunInterstitialData data;
            if (!value.TryGetTypedValue(data, TypeAllowList{})) {
                engine::Log::Warning("[AfterRunInterstitialDefinition] The remote rules of '" + self->Name() +
                                         "' cannot be read; the rules stay",
                                     self.get());
                return;
            }
            self->interstitialData = data;
        },
        true);
}

} // namespace quarnis

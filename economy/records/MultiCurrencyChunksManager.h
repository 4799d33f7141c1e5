#pragma once
// The fly-in of currency chunks and item icons to a target. Each animation gives a promise that is
// fulfilled when its flight ends; until chunks are drawn, a flight ends as it starts.

#include "economy/records/ABaseCurrencyDefinition.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "platform/signals/Promise.h"

#include <memory>
#include <optional>

namespace engine {
class Transform;
}

namespace quarnis {

class MultiCurrencyChunksManager : public engine::ScriptBehaviour {
public:
    using ItemsPromise = platform::signals::Promise<>;
    using CurrencyPromise = platform::signals::Promise<std::shared_ptr<ABaseCurrencyDefinition>>;

    virtual std::shared_ptr<ItemsPromise> AnimateItems(const engine::Transform* target,
                                                       std::shared_ptr<engine::Sprite> sprite,
                                                       engine::Vector3 fromPosition, float delay) {
        (void)target, (void)sprite, (void)fromPosition, (void)delay;
        auto promise = std::make_shared<ItemsPromise>();
        promise->Dispatch();
        return promise;
    }
    virtual std::shared_ptr<CurrencyPromise> AnimateCurrency(int amount, const engine::Transform* target,
                                                             std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                             std::optional<engine::Vector3> fromPosition, float delay) {
        (void)amount, (void)target, (void)fromPosition, (void)delay;
        auto promise = std::make_shared<CurrencyPromise>();
        promise->Dispatch(std::move(currency));
        return promise;
    }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis

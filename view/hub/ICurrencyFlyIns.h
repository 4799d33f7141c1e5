#pragma once
// What the UI hub asks of the currency bar's fly-ins: whether gains are flying in, a signal when that
// changes, and the flights of currency chunks and item icons to a target. The bar of the economy's UI
// gives it; the hub knows only this.

#include "economy/records/ABaseCurrencyDefinition.h"

#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace quarnis {

class ICurrencyFlyIns {
public:
    using ItemsPromise = base::signals::Promise<>;

    virtual ~ICurrencyFlyIns() = default;

    virtual bool IsAnimatingAddedChunks() const = 0;
    // Raised whenever IsAnimatingAddedChunks (or the spent chunks' flag) changes.
    virtual base::signals::Signal<>& ChunksAnimationStateChanged() = 0;
    // Whether flights can be made (the bar has its chunk manager).
    virtual bool CanFly() const = 0;
    virtual void FlyCurrency(int amount, const engine::Transform* target,
                             std::shared_ptr<ABaseCurrencyDefinition> currency, engine::Vector3 from, float delay) = 0;
    // None where the bar cannot fly.
    virtual std::shared_ptr<ItemsPromise> FlyItems(const engine::Transform* target,
                                                   std::shared_ptr<engine::Sprite> icon, engine::Vector3 from,
                                                   float delay) = 0;
};

} // namespace quarnis

#pragma once
// Draws the chunks of every multi-currency fly-in: pools them, spawns a gain's chunks one after another,
// flies them along random bows and lands them. Installed into MultiCurrencyChunksManager when the
// economy library is linked.
//
// A chunk that cannot be shown (no pool, or a template whose transform is not a UI rect transform)
// lands at once, so that no request leaves its promise pending and a gain still reaches the displayed
// value.

#include "economy/ui/MultiCurrencyChunksManager.h"

#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>

namespace engine {
class Transform;
}

namespace quarnis {

class MultiCurrencyChunkFlights : public MultiCurrencyChunksManager::IFlights {
public:
    using Manager = MultiCurrencyChunksManager;
    using AnimationGroup = Manager::AnimationGroup;

    // The sizes of the chunks a gain is split into, in the order they fly: the first diff mod count
    // carry one more. A count below 1 counts as 1.
    static int ChunkCount(int diff, int desiredChunkCount);
    static int ChunkSize(int diff, int desiredChunkCount, int index);

    void Show(Manager& manager) override;
    void Destroy(Manager& manager) override;
    std::shared_ptr<Manager::CurrencyPromise> AnimateCurrency(Manager& manager, int diff,
                                                              const engine::Transform* target,
                                                              std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                              std::optional<engine::Vector3> position,
                                                              float delay) override;
    std::shared_ptr<Manager::CurrencyPromise>
    AnimateCurrencySpend(Manager& manager, int diff, const engine::Transform* target,
                         std::shared_ptr<ABaseCurrencyDefinition> currency) override;
    std::shared_ptr<Manager::ItemsPromise> AnimateItems(Manager& manager, const engine::Transform* target,
                                                        std::shared_ptr<engine::Sprite> sprite,
                                                        engine::Vector3 position) override;
    void AnimateCustomChunk(Manager& manager, const engine::Transform* target, std::shared_ptr<engine::Sprite> sprite,
                            engine::Vector3 position, int chunkSize, Manager::ChunkLanded onLanded) override;

private:
    struct Flight;
    struct State;

    static State& StateOf(Manager& manager);
    static engine::Routine SpawnChunks(Manager* manager, std::shared_ptr<AnimationGroup> group, int diff,
                                       engine::Transform* target, engine::Vector3 position, float delay);
    // Takes a chunk out and flies it; lands the flight at once when no chunk can be shown.
    static void Fly(Flight& flight, engine::Transform* target, engine::Vector3 position);
    static void Drop(Flight& flight, engine::Transform* target);
    static void Land(Flight& flight);
};

} // namespace quarnis

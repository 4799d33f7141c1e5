#pragma once
// The copies of one template inside a spawn pool: those handed out and those waiting, inactive, to be
// handed out again. The settings are read when the pool is added to its spawn pool (the preload
// amount: that many waiting copies made at once) or kept for culling.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/templates/InstantiationPlan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::spawnpool {

class ISpawnable;
class SpawnPool;

class TemplatePool {
public:
    explicit TemplatePool(engine::Transform* templateTransform) : _template(templateTransform) {}

    // Waiting copies made when the pool is added.
    int preloadAmount = 1;
    // Whether waiting copies above cullAbove are destroyed, cullDelay seconds apart; recorded for now.
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;

    // Null once the template is gone.
    engine::Transform* Template() const { return _template.Get(); }
    SpawnPool* Owner() const { return _owner; }
    std::size_t SpawnedCount() const { return _spawned.size(); }
    std::size_t DespawnedCount() const { return _despawned.size(); }
    std::size_t TotalCount() const { return _spawned.size() + _despawned.size(); }
    bool IsSpawned(const engine::Transform* instance) const;

private:
    friend class SpawnPool;

    engine::Ref<engine::Transform> _template;
    SpawnPool* _owner = nullptr;
    // How a copy of the template is made, kept from one copy to the next (made again when the
    // template's objects or components changed).
    std::unique_ptr<engine::InstantiationPlan> _plan;
    // The components of a copy and of its children that hear spawns, in the order they are told, as
    // found while the component-changes stamp was `stamp`: finding them costs a cast per component,
    // and a pool hands its copies out and takes them back many times a frame.
    struct Listeners {
        static constexpr std::size_t kKept = 4;
        std::uint64_t stamp = 0; // 0: not yet found
        std::size_t count = 0;
        bool more = false; // more than kKept: the copy is searched each time
        std::array<engine::Ref<engine::Component>, kKept> components{};
        std::array<ISpawnable*, kKept> listeners{};
    };
    // Destroyed copies read as empty and are dropped when met. Each list has its copies' listeners
    // beside it, index for index (apart, so that a search for a copy reads only the handles).
    std::vector<engine::Ref<engine::Transform>> _spawned;
    std::vector<Listeners> _spawnedListeners;
    std::vector<engine::Ref<engine::Transform>> _despawned;
    std::vector<Listeners> _despawnedListeners;
};

} // namespace platform::spawnpool

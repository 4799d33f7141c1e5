#pragma once
// A brain that keeps hidden copies of its child templates from its first frame and releases them
// around its unit when the unit is prepared to die: each child slides out from the divider, stays
// untargetable for a moment and starts without a start delay.

#include "combat/enemies/BaseBrain.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class Unit;

class DividerBrain : public BaseBrain {
public:
    static constexpr float kInnerRadius = 0.1f;
    static constexpr float kOuterRadius = 0.2f;
    static constexpr float kSlideDuration = 0.3f;
    static constexpr float kUntargetableTime = 0.5f;

    // The child templates, in order; empty entries are skipped.
    std::vector<engine::Ref<Unit>> unitsToSpawn;

    const std::vector<engine::Ref<Unit>>& AllChildren() const { return unitsToSpawn; }
    // The hidden children's brains, in template order, until they are released.
    const std::vector<engine::Ref<BaseBrain>>& ChildrenInstances() const { return _childrenInstances; }

    template <class V>
    void Fields(V& v) {
        BaseBrain::Fields(v);
        v("unitsToSpawn", unitsToSpawn);
    }

protected:
    // Throws engine::InvalidCastException when its unit is not a damageable one.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void CreateChildren();
    void ReleaseChildren();
    void Release(BaseBrain& child);

    std::vector<engine::Ref<BaseBrain>> _childrenInstances;
    bool _subscribed = false;
};

} // namespace quarnis

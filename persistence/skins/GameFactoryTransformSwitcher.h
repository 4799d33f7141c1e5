/*
 * Ties the generic switcher to placements by supplying the reference, the skin's bundle to look in
 * and the step that applies a value.
 */
#pragma once
// Applies the skin's placement to its own transform (local position, rotation and scale).

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactoryTransformReference.h"

#include <memory>

namespace quarnis {

class GameFactoryTransformSwitcher
    : public AGameFactorySwitcherOf<GameFactorySkin, Vanto::DataStructures::TransformSnapshot> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    // Only stores the reference; nothing is applied to the transform here.
    void SetReference(std::shared_ptr<GameFactoryTransformReference> reference) { _Reference = std::move(reference); }
    // Points into the given skin, so the result must not outlive that skin.
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.Transforms(); }

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
    }

protected:
    void Apply(const Vanto::DataStructures::TransformSnapshot& value) override;

private:
    std::shared_ptr<GameFactoryTransformReference> _Reference;
};

} // namespace quarnis

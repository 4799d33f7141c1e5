/*
 * Supplies what the typed switcher base asks for: a reference, the bundle to look it up in and the
 * action on the value found. The base calls them in that order from Awake.
 */
#pragma once
// Applies the skin's rect placement to its own transform when that is a rect transform.

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactoryRectTransformReference.h"

#include <memory>

namespace quarnis {

class GameFactoryRectTransformSwitcher
    : public AGameFactorySwitcherOf<GameFactorySkin, Vanto::DataStructures::RectTransformSnapshot> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    // Has to be called before Awake to count for the automatic switch; afterwards the new
    // reference is used only when SwitchByGameFactorySkin is called again.
    void SetReference(std::shared_ptr<GameFactoryRectTransformReference> reference) {
        _Reference = std::move(reference);
    }
    // The base uses this pointer only while it holds the skin by shared pointer.
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.RectTransforms(); }

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
    }

protected:
    void Apply(const Vanto::DataStructures::RectTransformSnapshot& value) override;

private:
    std::shared_ptr<GameFactoryRectTransformReference> _Reference;
};

} // namespace quarnis

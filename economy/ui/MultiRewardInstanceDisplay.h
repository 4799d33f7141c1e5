#pragma once
// Shows a multi reward instance by building a display for each of its rewards, into its own container
// when it has one. Also home of the build every level of an instance's display tree goes through.

#include "economy/ui/ABaseRewardInstanceDisplay.h"
#include "economy/ui/IRewardInstanceDisplayContainer.h"
#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace quarnis {

class IRewardInstance;
class MultiRewardInstance;

class MultiRewardInstanceDisplay : public ABaseRewardInstanceDisplay, public IRewardInstanceDisplayContainer {
public:
    engine::Ref<engine::Transform> CustomParentTransform;

    // Builds the displays of an instance under the parent container with the first preset that can
    // show it; false for a null instance, when none can, or when its template has no display.
    static bool DisplayRewardInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                                      const RewardInstanceDisplayPresetList& presets);
    // Releases every display child of the parent to the pool, last child first.
    static void ReleaseToPool(engine::Transform& parent);

    bool CanDisplay(const IRewardInstance* instance) const override;
    // True when CustomParentTransform is set.
    bool ShouldCreateInstance() const override;
    void DisplayInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                         const RewardInstanceDisplayPresetList& presets) override;
    virtual void DisplayInstance(const MultiRewardInstance& instance, engine::Transform* parentContainer,
                                 const RewardInstanceDisplayPresetList& presets);
    virtual bool DisplaySubInstance(const IRewardInstance* instance, engine::Transform* parentContainer,
                                    const RewardInstanceDisplayPresetList& presets);
    // The typed hook with total weight 0.
    void DisplayRewardInstance(const IRewardInstance* instance) override;
    // Empty here, for subclasses.
    virtual void DisplayRewardInstance(const MultiRewardInstance&, float) {}
    // The children of CustomParentTransform first, then itself.
    void ReleaseToPool() override;

    template <class V>
    void Fields(V& v) {
        ABaseRewardInstanceDisplay::Fields(v);
        v("CustomParentTransform", CustomParentTransform);
    }
};

} // namespace quarnis

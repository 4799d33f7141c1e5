#pragma once
// The base of the displays of reward definitions: shows a definition, tells listeners that it did,
// and goes back to the display pool when released. The preset that made it is kept for the pool.

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/CallbackList.h"

#include <memory>

namespace quarnis {

class IRewardDefinition;
class RewardDefinitionDisplayPreset;

class ABaseRewardDefinitionDisplay : public ParentViewBehaviour {
public:
    using DisplayChangedEvent = base::runtime::CallbackList<void(ABaseRewardDefinitionDisplay&)>;

    DisplayChangedEvent& OnDisplayChanged() { return _onDisplayChanged; }
    const std::shared_ptr<RewardDefinitionDisplayPreset>& DisplayPreset() const { return _displayPreset; }
    void SetDisplayPreset(std::shared_ptr<RewardDefinitionDisplayPreset> preset) { _displayPreset = std::move(preset); }

    // A null definition: false.
    virtual bool CanDisplay(const IRewardDefinition* definition) const = 0;
    // To the display pool; without a pool service the component is destroyed.
    virtual void ReleaseToPool();
    virtual void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) = 0;

    // Shows the definition, then raises the display-changed event.
    void SetRewardDefinition(const IRewardDefinition* definition, float totalWeight);

protected:
    ABaseRewardDefinitionDisplay() = default;

    void RaiseDisplayChanged() { _onDisplayChanged.Invoke(*this); }

private:
    DisplayChangedEvent _onDisplayChanged;
    std::shared_ptr<RewardDefinitionDisplayPreset> _displayPreset;
};

} // namespace quarnis

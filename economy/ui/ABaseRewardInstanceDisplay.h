#pragma once
// The base of the displays of reward instances: shows an instance, tells listeners that it did,
// and goes back to the display pool when released. The preset that made it is kept for the pool.

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/CallbackList.h"

#include <memory>

namespace quarnis {

class IRewardInstance;
class RewardInstanceDisplayPreset;

class ABaseRewardInstanceDisplay : public ParentViewBehaviour {
public:
    using DisplayChangedEvent = base::runtime::CallbackList<void(ABaseRewardInstanceDisplay&)>;

    DisplayChangedEvent& OnDisplayChanged() { return _onDisplayChanged; }
    const std::shared_ptr<RewardInstanceDisplayPreset>& Preset() const { return _displayPreset; }
    void SetPreset(std::shared_ptr<RewardInstanceDisplayPreset> preset) { _displayPreset = std::move(preset); }

    // A null instance: false.
    virtual bool CanDisplay(const IRewardInstance* instance) const = 0;
    // To the display pool; without a pool service the component is destroyed.
    virtual void ReleaseToPool();
    virtual void DisplayRewardInstance(const IRewardInstance* instance) = 0;

    // Shows the instance, then raises the display-changed event.
    void SetRewardInstance(const IRewardInstance* instance);

protected:
    ABaseRewardInstanceDisplay() = default;

    void RaiseDisplayChanged() { _onDisplayChanged.Invoke(*this); }

private:
    DisplayChangedEvent _onDisplayChanged;
    std::shared_ptr<RewardInstanceDisplayPreset> _displayPreset;
};

} // namespace quarnis

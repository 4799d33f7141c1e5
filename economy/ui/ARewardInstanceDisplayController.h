#pragma once
// Something that shows a reward instance on screen and can hide and clean up what it built.

#include "economy/ui/IRewardInstanceDisplay.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class IRewardInstance;

class ARewardInstanceDisplayController : public engine::ScriptBehaviour, public IRewardInstanceDisplay {
public:
    void SetRewardInstance(const IRewardInstance* instance) override = 0;
    void Hide() override = 0;
    virtual void CleanDisplay() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ARewardInstanceDisplayController() = default;
};

} // namespace quarnis

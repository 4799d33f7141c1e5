#pragma once
// Something that shows a reward definition on screen and can hide and clean up what it built.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class IRewardDefinition;

class ARewardDefinitionDisplayController : public engine::ScriptBehaviour {
public:
    virtual void SetRewardDefinition(const IRewardDefinition* definition) = 0;
    virtual void Hide() = 0;
    virtual void CleanDisplay() = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ARewardDefinitionDisplayController() = default;
};

} // namespace quarnis

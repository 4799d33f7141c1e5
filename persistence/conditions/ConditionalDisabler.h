#pragma once
// When it starts and whenever it is enabled, keeps its own scene object active exactly when the
// condition is set and holds: without a condition the object is hidden. Once hidden it runs again only
// when something else activates the object.

#include "persistence/conditions/ICondition.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class ConditionalDisabler : public engine::ScriptBehaviour {
public:
    std::shared_ptr<ICondition> EnabledIfTrue;

    template <class V>
    void Fields(V& v) {
        v("EnabledIfTrue", EnabledIfTrue);
    }

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

} // namespace quarnis

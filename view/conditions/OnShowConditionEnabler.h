#pragma once
// Each time the view is shown, makes ObjectToEnable active exactly when the condition holds; without
// an object or a condition it changes nothing.

#include "persistence/conditions/ICondition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

class OnShowConditionEnabler : public AViewBehaviour {
public:
    std::shared_ptr<ICondition> Condition;
    engine::Ref<engine::SceneObject> ObjectToEnable;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("Condition", Condition);
        v("ObjectToEnable", ObjectToEnable);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis

#pragma once
// The window that describes one daily task; its toggle shows whether that task is the current one.

#include "meta/dailytasks/DailyTaskDefinition.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class DailyTaskInfoWindowController : public WindowControllerExtended {
public:
    std::shared_ptr<DailyTaskDefinition> taskDefinition;
    engine::Ref<AToggleableBehaviour> taskActiveToggle;

    // The context is not used.
    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("taskDefinition", taskDefinition);
        v("taskActiveToggle", taskActiveToggle);
    }
};

} // namespace quarnis

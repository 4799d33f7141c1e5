#pragma once
// A presentation window that shows one boss: opened with a BossIntroContext (or given its unit
// directly); any other context closes it.

#include "runs/ui/BossIntroAnimatorHandler.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace quarnis {

class Unit;

class BossIntroWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Animator> animator;
    engine::Ref<BossIntroAnimatorHandler> animatorHandler;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("animator", animator);
        v("animatorHandler", animatorHandler);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void Initialize(Unit* unit);
    Unit* CurrentUnit() const { return _currentUnit.Get(); }

private:
    engine::Ref<Unit> _currentUnit;
};

} // namespace quarnis

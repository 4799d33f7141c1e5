#pragma once
// Shows the player's account level. It lives with the runs so that the after-level window and the
// menus both use it.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace quarnis {

class PlayerLevelDisplayController : public AViewBehaviour {
public:
    // The level as plain digits ("{0}").
    void SetLevel(int level);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("levelText", levelText);
    }

    engine::Ref<engine::Text> levelText;
};

} // namespace quarnis

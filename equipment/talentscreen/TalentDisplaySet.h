#pragma once
// One talent of the grid: the talent, its cell and its popup (either may be left empty).

#include "equipment/talentscreen/TalentItemDisplay.h"
#include "equipment/talentscreen/ToggleablePopup.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class TalentDefinition;

struct TalentDisplaySet {
    std::shared_ptr<TalentDefinition> talent;
    engine::Ref<TalentItemDisplay> display;
    engine::Ref<ToggleablePopup> popup;

    template <class V>
    void Fields(V& v) {
        v("talent", talent);
        v("display", display);
        v("popup", popup);
    }
};

} // namespace quarnis

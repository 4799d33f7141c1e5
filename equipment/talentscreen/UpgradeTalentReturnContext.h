#pragma once
// What the upgrade window hands back on confirmation: its icon view, moved to the top UI layer, which
// the talent screen flies into the talent's cell.

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

struct UpgradeTalentReturnContext {
    engine::Ref<ParentViewBehaviour> ReturnedTalentView;
};

} // namespace quarnis

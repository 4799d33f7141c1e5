#pragma once
// Lists the run's skills at their current levels: one entry per active skill, rebuilt when shown and
// on UpdateDisplays.

#include "runs/skills/SkillDisplayController.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace quarnis {

class CurrentSkillsDisplay : public AViewBehaviour {
public:
    // Designer settings.
    engine::Ref<SkillDisplayController> skillDisplayTemplate;
    engine::Ref<engine::Transform> root;

    // Every child of root destroyed, then one entry per active skill in list order, named
    // "<save id> (<level>)".
    void UpdateDisplays();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("skillDisplayTemplate", skillDisplayTemplate);
        v("root", root);
    }

protected:
    void OnShow() override;
};

} // namespace quarnis

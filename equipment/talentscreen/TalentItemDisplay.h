#pragma once
// One cell of the talent grid: the talent's image and level, acquired or not, and the button that
// opens its popup (it plays the click sound while the cell is shown).

#include "equipment/talentscreen/TalentRevelEffectController.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/ToggleState.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class TalentDefinition;

class TalentItemDisplay : public ParentViewBehaviour {
public:
    engine::Ref<engine::Image> talentImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<ToggleState> state;
    engine::Ref<engine::Button> button;
    engine::Ref<TalentRevelEffectController> revealEffect;

    // The state off; with a talent, the state acquired unless disabled, its image and its level.
    void SetTalent(const std::shared_ptr<TalentDefinition>& talent, bool disabled);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("talentImage", talentImage);
        v("levelText", levelText);
        v("state", state);
        v("button", button);
        v("revealEffect", revealEffect);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &TalentItemDisplay::PlayClick);
    }
    void PlayClick();
};

} // namespace quarnis

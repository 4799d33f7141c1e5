#pragma once
// The window that shows a talent purchase: it rolls talent icons like a slot machine, stops on the
// talent just raised, shows its level, description and the value before and after, and on
// confirmation hands its icon view back to the talent screen on the top UI layer. Any context but an
// UpgradeTalentContext closes it at once.

#include "equipment/talentscreen/TalentRevelEffectController.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/WindowControllerExtended.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace quarnis {

class TalentDefinition;

class TalentUpgradeWindowController : public WindowControllerExtended {
public:
    using Talents = std::vector<std::shared_ptr<TalentDefinition>>;

    int rollImagesCount = 30;
    float rollImagesTime = 3.0f;
    platform::tween::Ease rollImagesEase = platform::tween::Ease::OutSine;
    float endRollTimeOffset = 0.3f;
    engine::Ref<engine::Text> talentName;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> talentIcon;
    engine::Ref<engine::Text> talentDescription;
    engine::Ref<engine::Text> prevValueText;
    engine::Ref<engine::Text> nextValueText;
    engine::Ref<engine::SceneObject> afterRolledContent;
    engine::Ref<engine::SceneObject> upgradeValueTextRoot;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<ParentViewBehaviour> talentIconView;
    engine::Ref<TalentRevelEffectController> revealEffect;

    // `count` - 1 draws from the talents weighted by their random weight, the target last. No two
    // neighbouring draws are the same talent whenever two or more talents have a positive weight;
    // with fewer the draws may repeat. Without any talent to draw the target fills the roll.
    static Talents MakeRollList(const Talents& allTalents, const std::shared_ptr<TalentDefinition>& target, int count);

    const std::shared_ptr<TalentDefinition>& TargetTalent() const { return _targetTalent; }
    const Talents& RollList() const { return _rollList; }
    int ShownIndex() const { return _shownIndex; }
    // The roll has stopped on the target.
    bool Rolled() const { return _rolled; }
    // Moves the icon view to the top UI layer, where it stays put, and closes with it as the result.
    void Confirm();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("rollImagesCount", rollImagesCount);
        v("rollImagesTime", rollImagesTime);
        v("rollImagesEase", rollImagesEase);
        v("endRollTimeOffset", endRollTimeOffset);
        v("talentName", talentName);
        v("levelText", levelText);
        v("talentIcon", talentIcon);
        v("talentDescription", talentDescription);
        v("prevValueText", prevValueText);
        v("nextValueText", nextValueText);
        v("afterRolledContent", afterRolledContent);
        v("upgradeValueTextRoot", upgradeValueTextRoot);
        v("confirmButton", confirmButton);
        v("talentIconView", talentIconView);
        v("revealEffect", revealEffect);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;
    void OnShow() override;

private:
    void ShowTalent();
    void StartRoll();
    void SetShownIndex(int index);
    void EndRoll();
    void StopRoll();
    static void SetImage(engine::Image* image, const std::shared_ptr<TalentDefinition>& talent);

    std::shared_ptr<TalentDefinition> _targetTalent;
    Talents _rollList;
    int _shownIndex = 0;
    bool _rolled = false;
    bool _confirmed = false;
    platform::tween::Tween _roll;
    platform::tween::Tween _rollEnd;
};

} // namespace quarnis

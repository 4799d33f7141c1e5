#pragma once
// The level-up window: the run stands still while it is open; it offers one skill per card, drawn from
// its drop table (or the opening's own), lets the offer be drawn again once, and adds the clicked skill.
// Cards can be clicked only once their animation has shown them. A card the table had no skill for
// stays hidden. However the window closes, and when an opening fails, the run goes on again.

#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillStaticDropTable.h"
#include "runs/ui/LevelUpWindowAnimatorHandler.h"

#include "services/ads/VideoButton.h"

#include "view/windows/BaseWindowController.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <vector>

namespace quarnis {

class SkillManager;
class VolumeManager;
struct LevelUpWindowContext;

class LevelUpWindowController : public BaseWindowController {
public:
    static constexpr int RESTART = engine::Animator::StringToHash("Restart");

    // Designer settings.
    engine::Ref<LevelUpWindowAnimatorHandler> animatorHandler;
    std::vector<engine::Ref<SkillDisplayController>> skillDisplays;
    engine::Ref<VideoButton> reRollButton;
    std::shared_ptr<SkillStaticDropTable> dropTable;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RichTextLabel> titleText;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("animatorHandler", animatorHandler);
        v("skillDisplays", skillDisplays);
        v("reRollButton", reRollButton);
        v("dropTable", dropTable);
        v("animator", animator);
        v("titleText", titleText);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;

    // The re-roll video was watched: a new offer from this opening's table on every card, and the
    // re-roll button hidden until the next opening.
    void ReRoll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(const ObjectValue& context);
    void ShowTitle(const LevelUpWindowContext* context);
    void GenerateOffer();
    void SetCardsInteractable(bool interactable);
    void OnDisplaysLoaded() { SetCardsInteractable(true); }
    void OnCardClicked(SkillDisplayController* display);
    // The run goes on again and the music comes back.
    void ResumeRun();
    void ListenToCards(bool listen);

    // This opening's table: the context's override or the window's own.
    std::shared_ptr<SkillStaticDropTable> _currentTable;
    SkillManager* _skillManager = nullptr;
    VolumeManager* _volumeManager = nullptr;
};

} // namespace quarnis

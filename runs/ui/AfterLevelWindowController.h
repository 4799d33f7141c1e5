#pragma once
// The window that closes a classic run that was completed or ended in death: the run's rewards, the
// world's picture and name, the rooms reached, a win or lose sound, the account experience the run
// earned (the profile bar animates when the window is ready), and one doubling of the rewards for a
// rewarded video per opening. The run service finishes the run when it closes. The reward slots are
// revealed by the reveal controller, when one is set, on the frame after they are filled.

#include "runs/ui/IRewardReveal.h"
#include "runs/ui/ProfileLevelUpDisplayController.h"

#include "runs/run/AfterLevelContext.h"

#include "combat/units/RunResultType.h"

#include "services/ads/VideoButton.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>

namespace quarnis {

class AfterLevelWindowController : public WindowControllerExtended {
public:
    // Designer settings; the optional ones skip their steps when missing.
    engine::Ref<engine::Image> worldImage;
    std::shared_ptr<GameWorldSpriteID> worldImageID;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<ProfileLevelUpDisplayController> profileLevelUpDisplayController;
    engine::Ref<RewardInstanceDisplayController> lootDisplay;
    engine::Ref<engine::SceneObject> winObject;
    engine::Ref<engine::SceneObject> loseObject;
    engine::Ref<VideoButton> videoButton;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Text> chapterText;
    // A component that is an IRewardReveal (the meta game's reveal); another component, or none,
    // reveals nothing.
    engine::Ref<engine::Component> revealController;

    IRewardReveal* RevealController() const { return dynamic_cast<IRewardReveal*>(revealController.Get()); }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    // Shows the run's rewards afresh.
    void UpdateSlots();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("worldImage", worldImage);
        v("worldImageID", worldImageID);
        v("closeButton", closeButton);
        v("continueButton", continueButton);
        v("profileLevelUpDisplayController", profileLevelUpDisplayController);
        v("lootDisplay", lootDisplay);
        v("winObject", winObject);
        v("loseObject", loseObject);
        v("videoButton", videoButton);
        v("levelNumber", levelNumber);
        v("chapterText", chapterText);
        v("revealController", revealController);
    }

protected:
    void OnWindowReady() override;
    void OnWindowClosed(bool onPreload) override;
    void OnDestroy() override;

    // Doubles the run's rewards once per opening.
    void OnVideoWatched();

private:
    void AddProfileExperience(const AfterLevelContext& context);
    void Detach();
    base::signals::Signal<>::Callback WatchedListener() {
        return base::signals::Signal<>::Callback::Bind(this, &AfterLevelWindowController::OnVideoWatched);
    }

    std::optional<AfterLevelContext> _context;
    RunResultType _resultType = RunResultType::Completed;
    bool _doubled = false;
    bool _closeWhenOpened = false;
    engine::RoutineHandle _reveal;
};

} // namespace quarnis

/*
 * Shows what lies behind a room's exit and whether its door is open. The sign is worked out from
 * the run data's next room number and the given flow: boss icon or numbered background first, then
 * the text, which depends on tutorial progress and the flow's end.
 */
#include "runs/levels/LevelExitVisual.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/rundata/RunDataManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelExitVisual, "Quarnis.LevelExitVisual", "Quarnis", engine::ScriptBehaviour);

void LevelExitVisual::Awake() { SetText(""); }

void LevelExitVisual::SetText(const char* text) {
    if (engine::Text* label = _levelNumber.Get()) label->SetText(text);
}

void LevelExitVisual::SetupOverExitInfo(const ILevelFlow* flow) {
    const RunDataManager* runData = Service<RunDataManager>();
    const int next = runData ? runData->NextRoomNumber() : 0;
    // The check for 0 comes first because IsLevelBoss throws on a negative room number.
    const bool boss = flow != nullptr && next >= 0 && flow->IsLevelBoss(next);
    if (engine::SceneObject* icon = _bossIconGO.Get()) icon->SetActive(boss);
    if (engine::SceneObject* background = _levelBkgGO.Get()) {
        background->SetActive(!boss);
        if (engine::Text* label = _levelNumber.Get()) label->GetSceneObject()->SetActive(!boss);
    }
    const AppDataSO* app = SaveData::AppData();
    if (app == nullptr || !app->TutorialCompleted()) {
        SetText("");
        return;
    }
    // With ten rooms LevelCount is 9: leaving room 9 makes next 10, so the exit text replaces a
    // number no room has.
    if (flow != nullptr && flow->LevelCount() < next) {
        SetText(ExitText);
        // A sign without a boss icon only shows the text.
        if (engine::SceneObject* icon = _bossIconGO.Get()) icon->SetActive(false);
        return;
    }
    SetText(std::to_string(next).c_str());
}

void LevelExitVisual::OpenDoorVisual() {
    if (engine::SceneObject* light = _lightGO.Get()) light->SetActive(true);
    if (engine::Animator* door = _doorAnimator.Get()) door->SetTrigger(OPEN);
}

void LevelExitVisual::CloseDoorVisual() {
    if (engine::SceneObject* light = _lightGO.Get()) light->SetActive(false);
    if (engine::Animator* door = _doorAnimator.Get()) {
        // A trigger stays set until a transition uses it, so a leftover open request is cleared or
        // it could reopen the door after the reset.
        door->ResetTrigger(OPEN);
        door->SetTrigger(RESET);
    }
}

} // namespace quarnis

#pragma once
// The stage rewards window: every world of one difficulty as one long list, the highest world's last
// reward on top, opened at the reward that needs attention. Its mode switch changes the difficulty;
// the return buttons show while that reward is scrolled out of view; the floating marker follows the
// current stage's cell.

#include "meta/stagerewards/StageRewardsList.h"

#include "view/game/WindowControllerExtended.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

namespace engine {
class RecyclingScrollList;
class RecyclingScrollListCell;
class RectTransform;
class RichTextLabel;
class Transform;
} // namespace engine

namespace quarnis {

class SelfScalingButton;
class StageRewardPartDisplay;
class StageRewardsModeSwitch;
class StageRewardsWorldSeparatorDisplay;
struct StageRewardDefinition;

class StageRewardsWindowController : public WindowControllerExtended, public engine::IRecyclingScrollListDataSource {
public:
    engine::Ref<engine::RecyclingScrollList> scroller;
    engine::Ref<StageRewardsModeSwitch> stageRewardsModeSwitch;
    engine::Ref<StageRewardPartDisplay> stagePartDisplayTemplate;
    engine::Ref<StageRewardsWorldSeparatorDisplay> worldSeparatorDisplayTemplate;
    engine::Ref<SelfScalingButton> returnUpButton;
    engine::Ref<SelfScalingButton> returnDownButton;
    engine::Ref<engine::Transform> globalCurrentPartDisplay;
    engine::Ref<engine::RichTextLabel> currentStageText;
    float jumpToScrollerOffset = 0;
    float jumpToCellOffset = 0;
    float scrollToTweenTime = 1;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellViewSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::RecyclingScrollListCell* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;
    void ReturnToCurrentReward(bool immediate);
    void UpdateData();

    int CurrentOfferIndex() const { return _list.currentOfferIndex; }
    WorldDifficultySetting CurrentDisplayedMode() const { return _currentDisplayedMode; }
    const StageRewardsList& Items() const { return _list; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("scroller", scroller);
        v("stageRewardsModeSwitch", stageRewardsModeSwitch);
        v("stagePartDisplayTemplate", stagePartDisplayTemplate);
        v("worldSeparatorDisplayTemplate", worldSeparatorDisplayTemplate);
        v("returnUpButton", returnUpButton);
        v("returnDownButton", returnDownButton);
        v("globalCurrentPartDisplay", globalCurrentPartDisplay);
        v("currentStageText", currentStageText);
        v("jumpToScrollerOffset", jumpToScrollerOffset);
        v("jumpToCellOffset", jumpToCellOffset);
        v("scrollToTweenTime", scrollToTweenTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnWindowClosed(bool onPreload) override;

private:
    void OnVisibleRangeChanged(int lower, int upper);
    void OnCellWillRecycle(engine::RecyclingScrollListCell* cell);
    void OnScrolled(float) { PlaceMarker(); }
    void OnRewardClaimed(const StageRewardDefinition*);
    void OnModeSwitched(WorldDifficultySetting mode);
    void ScrollToCurrent() { ReturnToCurrentReward(false); }
    void PlaceMarker();
    // On the next frame: the marker placed, then, when asked, the list scrolled to the current reward.
    void NextFrame(bool scroll);
    engine::Routine NextFrameRoutine(bool scroll);
    engine::RecyclingScrollListCell* TemplateOf(int dataIndex) const;

    StageRewardsList _list;
    engine::Ref<engine::RectTransform> _currentStageDisplayRef;
    WorldDifficultySetting _currentDisplayedMode = WorldDifficultySetting::Normal;
    engine::RoutineHandle _nextFrame;
    bool _hooked = false;
};

} // namespace quarnis

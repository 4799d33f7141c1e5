#pragma once
// The play screen's chapter carousel and title: the centred world is previewed (its number and name,
// how far the player got, the play button when it is unlocked) and, when unlocked, becomes the next
// run's world. Each show rebuilds the carousel for the current difficulty and, once a new normal world
// has been reached since the controller was made, queues the new chapter window.

#include "menus/play/ChapterItemData.h"

#include "runs/worlds/WorldDifficultySetting.h"

#include "view/behaviours/AViewBehaviour.h"

#include "platform/tween/Tween.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace quarnis {

class ChapterScrollView;
class GameModeManager;
class GameWorld;
class StartRunButton;

class ChapterViewController : public AViewBehaviour {
public:
    // One entry per world in list order, then the placeholder.
    void UpdateData(const std::vector<std::shared_ptr<GameWorld>>& worlds);
    // The worlds of the current difficulty.
    void UpdateDataAuto();
    void SetWorldForPreview(ChapterItemData data);
    const std::shared_ptr<GameWorld>& CurrentlyViewingWorld() const { return _currentlyViewingWorld; }
    const std::shared_ptr<GameWorld>& CurrentCelebratedWorld() const { return _currentCelebratedWorld; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("scrollView", scrollView);
        v("startRunButton", startRunButton);
        v("titleContentTransform", titleContentTransform);
        v("chapterNameText", chapterNameText);
        v("currentStageText", currentStageText);
        v("stageProgressBar", stageProgressBar);
    }

    engine::Ref<ChapterScrollView> scrollView;
    engine::Ref<StartRunButton> startRunButton;
    engine::Ref<engine::Transform> titleContentTransform;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Text> currentStageText;
    engine::Ref<engine::Image> stageProgressBar;

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void TryShowNewWorldInfo();
    void SetTitleContent(bool state);
    void OnWorldDataChanged();
    void OnDifficultyChanged(WorldDifficultySetting difficulty);
    void OnCurrentWorldChanged(ChapterItemData data) { SetWorldForPreview(std::move(data)); }
    void PreviewCurrentWorld();
    // The carousel's entry of that world, else the centred entry.
    ChapterItemData PreviewEntry(const std::shared_ptr<GameWorld>& current) const;

    std::shared_ptr<GameWorld> _currentlyViewingWorld;
    std::shared_ptr<GameWorld> _currentCelebratedWorld;
    platform::tween::Tween _stageProgressBarFillTween;
    platform::tween::Tween _titleContentScaleTween;
    bool _titleContentState = false;
    bool _listensToDifficulty = false;
    bool _listensToWorldData = false;
};

} // namespace quarnis

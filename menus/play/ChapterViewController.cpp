/*
 * Ties the chapter carousel to GameModeManager in both directions. Changes of difficulty or world
 * data rebuild the entries and move the carousel to the manager's current world; a newly centred
 * entry is previewed and, when unlocked, written back with SetWorld. SetWorldForPreview is the
 * common end of these paths and drives the title, stage count, progress bar and start button. The
 * difficulty listener lasts from Awake to OnDestroy, the world data listener from OnShow to
 * OnHide. OnShow also compares the highest reached normal world with the last celebrated one.
 */
#include "menus/play/ChapterViewController.h"

#include "menus/play/ChapterScrollView.h"
#include "menus/play/NewChapterContext.h"
#include "menus/play/StartRunButton.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldProgressDataAdapter.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WaitForSecondsTask.h"
#include "view/game/WindowPopupTask.h"
#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "platform/tween/GraphicTweens.h"
#include "platform/tween/TransformTweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterViewController, "Quarnis.ChapterViewController", "Quarnis", AViewBehaviour);

namespace {
using DifficultyHandler = base::signals::Signal<WorldDifficultySetting>::Callback;
using DataHandler = base::signals::Signal<>::Callback;
using EntryHandler = base::signals::Signal<ChapterItemData>::Callback;
constexpr float kTweenSeconds = 0.2f;
constexpr int kNewChapterPriority = -9;
constexpr float kNewChapterPause = 0.5f;

// World index 3 named "Desert" gives "3. Desert"; the index is used as it is, without adding one.
std::string WorldTitle(const GameWorld& world) {
    return std::to_string(world.WorldIndex()) + ". " + world.NameLocalized().ToString();
}
} // namespace

void ChapterViewController::Awake() {
    AViewBehaviour::Awake();
    if (GameModeManager* worlds = Service<GameModeManager>()) {
        worlds->GameModeDifficultyChanged().AddListener(
            DifficultyHandler::Bind(this, &ChapterViewController::OnDifficultyChanged));
        // Remembers that the listener was really added, as the service may be absent now and
        // present in OnDestroy.
        _listensToDifficulty = true;
        // The world reached so far is the baseline, so progress made before this controller
        // existed is not celebrated.
        _currentCelebratedWorld = worlds->HighestReachedNormalWorld();
    }
    // Scale zero matches the initial _titleContentState of false; SetTitleContent relies on the
    // two agreeing when it skips an unchanged state.
    if (engine::Transform* title = titleContentTransform.Get()) title->SetLocalScale(engine::Vector3::Zero());
}

void ChapterViewController::Start() {
    AViewBehaviour::Start();
    UpdateDataAuto();
    ChapterScrollView* carousel = scrollView.Get();
    GameModeManager* worlds = Service<GameModeManager>();
    if (!carousel) return;
    // Moves the carousel before listening to it, so this initial jump does not come back as a
    // preview.
    if (worlds) carousel->SetChapter(worlds->GetCurrentWorld());
    carousel->CurrentWorldChanged().AddListener(
        EntryHandler::Bind(this, &ChapterViewController::OnCurrentWorldChanged));
}

void ChapterViewController::OnShow() {
    AViewBehaviour::OnShow();
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    // Read before the rebuild, because a cell change on the way would reach SetWorldForPreview,
    // which can select a different world.
    const std::shared_ptr<GameWorld> current = worlds->GetCurrentWorld();
    TryShowNewWorldInfo();
    UpdateDataAuto();
    if (ChapterScrollView* carousel = scrollView.Get()) carousel->SetChapter(current);
    // Previewed explicitly, since SetChapter announces nothing when the cell stays the same, even
    // though the world's progress may have changed.
    SetWorldForPreview(PreviewEntry(current));
    worlds->WorldDataChanged().AddListener(DataHandler::Bind(this, &ChapterViewController::OnWorldDataChanged));
    _listensToWorldData = true;
}

void ChapterViewController::OnHide() {
    if (GameModeManager* worlds = Service<GameModeManager>(); worlds && _listensToWorldData)
        worlds->WorldDataChanged().RemoveListener(DataHandler::Bind(this, &ChapterViewController::OnWorldDataChanged));
    _listensToWorldData = false;
    AViewBehaviour::OnHide();
}

void ChapterViewController::OnDestroy() {
    GameModeManager* worlds = Service<GameModeManager>();
    if (worlds && _listensToDifficulty)
        worlds->GameModeDifficultyChanged().RemoveListener(
            DifficultyHandler::Bind(this, &ChapterViewController::OnDifficultyChanged));
    // Covers a view destroyed while still shown; after OnHide the flag is already false.
    if (worlds && _listensToWorldData)
        worlds->WorldDataChanged().RemoveListener(DataHandler::Bind(this, &ChapterViewController::OnWorldDataChanged));
    if (ChapterScrollView* carousel = scrollView.Get())
        carousel->CurrentWorldChanged().RemoveListener(
            EntryHandler::Bind(this, &ChapterViewController::OnCurrentWorldChanged));
    // The tweens drive the bar and the title, so they are stopped before this view goes away.
    _stageProgressBarFillTween.Kill();
    _titleContentScaleTween.Kill();
    AViewBehaviour::OnDestroy();
}

void ChapterViewController::UpdateData(const std::vector<std::shared_ptr<GameWorld>>& worlds) {
    std::vector<ChapterItemData> entries;
    entries.reserve(worlds.size() + 1);
    for (const std::shared_ptr<GameWorld>& world : worlds) entries.push_back({world});
    // The empty entry is the placeholder, which makes the list one longer than the worlds: 5
    // worlds give 6 entries, and no worlds still give one.
    entries.push_back({});
    if (ChapterScrollView* carousel = scrollView.Get()) carousel->UpdateData(entries);
}

void ChapterViewController::UpdateDataAuto() {
    const std::shared_ptr<GameWorldsDefinition> definition = GameModeManager::Definition();
    GameModeManager* worlds = Service<GameModeManager>();
    if (!definition || !worlds) return;
    const auto& list = definition->GetWorlds(worlds->CurrentWorldDifficultySetting());
    UpdateData(std::vector<std::shared_ptr<GameWorld>>(list.begin(), list.end()));
}

void ChapterViewController::PreviewCurrentWorld() {
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    const std::shared_ptr<GameWorld> current = worlds->GetCurrentWorld();
    if (ChapterScrollView* carousel = scrollView.Get()) carousel->SetChapter(current);
    SetWorldForPreview(PreviewEntry(current));
}

void ChapterViewController::OnWorldDataChanged() {
    // Entries first: the preview searches the carousel's list, which must already hold the new
    // worlds.
    UpdateDataAuto();
    PreviewCurrentWorld();
}

void ChapterViewController::OnDifficultyChanged(WorldDifficultySetting) {
    UpdateDataAuto();
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    const std::shared_ptr<GameWorld> current = worlds->GetCurrentWorld();
    // Can precede the carousel's move because PreviewEntry finds the entry by world, not by the
    // centred cell.
    SetWorldForPreview(PreviewEntry(current));
    if (ChapterScrollView* carousel = scrollView.Get()) carousel->SetChapter(current);
}

ChapterItemData ChapterViewController::PreviewEntry(const std::shared_ptr<GameWorld>& current) const {
    const ChapterScrollView* carousel = scrollView.Get();
    // Without entries to search, the manager's world is previewed directly; it may be null, which
    // shows the placeholder state.
    if (!carousel || carousel->ItemCount() == 0) return {current};
    for (const ChapterItemData& item : carousel->Items())
        if (item.HasWorld() && item.World == current) return item;
    // A current world the carousel does not list (none yet, or the tutorial's): the centred chapter.
    return carousel->CurrentWorld();
}

void ChapterViewController::SetWorldForPreview(ChapterItemData data) {
    StartRunButton* button = startRunButton.Get();
    // The placeholder hides the title and leaves both _currentlyViewingWorld and the manager's
    // world at the last real chapter, so scrolling past the end does not deselect it.
    if (!data.HasWorld()) {
        SetTitleContent(false);
        if (button) button->SetStartButtonState(false, true);
        return;
    }
    GameWorld& world = *data.World;
    SetTitleContent(true);
    _currentlyViewingWorld = data.World;
    if (engine::Text* name = chapterNameText.Get()) name->SetText(WorldTitle(world));
    const ILevelFlow* flow = world.LevelFlow();
    // Kept at zero or above because std::clamp below needs an upper bound that is not under its
    // lower one.
    const int levelCount = std::max(flow ? flow->LevelCount() : 0, 0);
    GameWorldProgressDataAdapter* progress = world.ProgressData();
    // Limits the progress to the level count: room 23 of 20 levels shows "20/20", and a world
    // without progress data shows "0/20".
    const int reached = std::clamp(progress ? progress->MaxRoomReached() : 0, 0, levelCount);
    const bool unlocked = world.VisiblyUnlocked();
    if (button) button->SetStartButtonState(unlocked, true);
    if (engine::Text* stage = currentStageText.Get())
        stage->SetText(std::to_string(reached) + "/" + std::to_string(levelCount));
    if (engine::Image* bar = stageProgressBar.Get()) {
        // A quick scroll can start a new fill before the last has ended; two tweens would pull the
        // bar to different values. Reaching 5 of 20 fills it to 0.25.
        _stageProgressBarFillTween.Kill();
        // A world without levels has nothing to fill.
        const float fill = levelCount > 0 ? static_cast<float>(reached) / static_cast<float>(levelCount) : 0.0f;
        _stageProgressBarFillTween = platform::tween::GraphicTweens::FillAmount(bar, fill, kTweenSeconds)
                                         .SetEase(platform::tween::Ease::InOutQuad);
    }
    // A locked world can be looked at, but the manager keeps the previous choice for the next run.
    if (unlocked)
        if (GameModeManager* worlds = Service<GameModeManager>()) worlds->SetWorld(data.World);
}

void ChapterViewController::SetTitleContent(bool state) {
    engine::Transform* title = titleContentTransform.Get();
    // An unchanged state returns early, so scrolling between worlds does not restart the scaling.
    if (!title || state == _titleContentState) return;
    _titleContentState = state;
    _titleContentScaleTween.Kill();
    _titleContentScaleTween = platform::tween::TransformTweens::Scale(title, state ? 1.0f : 0.0f, kTweenSeconds)
                                  .SetEase(platform::tween::Ease::InOutQuad);
}

void ChapterViewController::TryShowNewWorldInfo() {
    GameModeManager* worlds = Service<GameModeManager>();
    if (!worlds) return;
    const std::shared_ptr<GameWorld> highest = worlds->HighestReachedNormalWorld();
    // Goes on only for a world that compares higher than the celebrated one; with no baseline, any
    // reached world counts as new.
    if (!highest || (_currentCelebratedWorld && _currentCelebratedWorld->CompareTo(highest.get()) >= 0)) return;
    // Advanced before queueing, so the next show does not queue the same world again.
    _currentCelebratedWorld = highest;
    WindowExtensions* hub = Service<WindowExtensions>();
    const std::shared_ptr<TaskQueue>& queue = hub ? hub->PlayViewOnShowTaskQueue() : nullptr;
    if (!queue) return;
    // The task runs later: it holds its own reference to the world and looks up the services when
    // the window is due, returning null if one is missing.
    queue->AddOnceTask(std::make_shared<WindowPopupTask>(
        [highest]() -> WindowDetail::Ptr {
            const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
            IWindowManager* windows = Service<IWindowManager>();
            if (!windows || !provider) return nullptr;
            return windows->OpenWindowOnRoot(provider->NewChapter(), ObjectValue::Of(NewChapterContext(highest)));
        },
        kNewChapterPriority));
    queue->AddOnceTask(std::make_shared<WaitForSecondsTask>(kNewChapterPause, kNewChapterPriority));
}

} // namespace quarnis

/*
 * Holds Play back until the play screen's carousel rests on the wanted world. Ready() works by
 * being asked repeatedly: it finds the active carousel, turns the world index into a cell, then
 * waits, agrees or starts one drag. It keeps no target between calls, so a drag that lands on
 * another cell is followed by a new one.
 */
#include "app/autoplay/ChapterPick.h"

#include "app/autoplay/Finger.h"

#include "menus/play/ChapterScrollView.h"
#include "menus/play/ChapterViewController.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CarouselScroller.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace quarnis::autoplay {

namespace {

ChapterScrollView* ShownCarousel() {
    for (ChapterViewController* chapters : engine::SceneObject::FindObjectsOfType<ChapterViewController>())
        if (chapters->GetSceneObject()->ActiveInHierarchy() && chapters->scrollView.Get() != nullptr)
            return chapters->scrollView.Get();
    return nullptr;
}

// The carousel's cell of that normal world, or -1.
int CellOf(const ChapterScrollView& view, int world) {
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    // An index outside the normal worlds gives -1, which Ready() takes as nothing to pick.
    if (!worlds || world < 0 || world >= static_cast<int>(worlds->normalWorlds.size())) return -1;
    for (int cell = 0; cell < view.ItemCount(); ++cell)
        if (view.Items()[cell].World == worlds->normalWorlds[world]) return cell;
    return -1;
}

} // namespace

bool ChapterPick::Ready(Finger& finger) {
    if (!_world) return true;
    ChapterScrollView* view = ShownCarousel();
    engine::CarouselScroller* scroller = view != nullptr ? view->scroller.Get() : nullptr;
    const int wanted = view != nullptr ? CellOf(*view, *_world) : -1;
    if (scroller == nullptr || wanted < 0) return true;
    if (finger.Dragging() || scroller->IsDragging() || scroller->IsSnapping()) return false;
    if (view->CurrentCell() == wanted) return true;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(scroller->GetTransform());
    // A drag to the left moves on to later cells.
    const float across = static_cast<float>(view->CurrentCell() - wanted) * scroller->cellSize;
    // With cell 1 centred and cell 3 wanted, across is -2 cell sizes, a drag to the left. Only a
    // drag the finger accepts is counted.
    if (rect != nullptr && finger.Drag(*rect, across)) ++_drags;
    return false;
}

} // namespace quarnis::autoplay

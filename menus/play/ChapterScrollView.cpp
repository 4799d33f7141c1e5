/*
 * Keeps the current cell in step with two sources: the scroller's callback while the player drags,
 * and SetChapter when code picks a world. Both move the cards first and then go through
 * SetCurrentCell, which announces real changes. Awake must clear the container before
 * InitializeCarousel runs the base set-up.
 */
#include "menus/play/ChapterScrollView.h"

#include "runs/worlds/GameWorld.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CarouselScroller.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChapterScrollView, "Quarnis.ChapterScrollView", "Quarnis", engine::ScriptBehaviour);

void ChapterScrollView::Awake() {
    // Cards placed while designing are not the pool's.
    if (engine::Transform* container = Container())
        for (std::size_t i = container->ChildCount(); i-- > 0;)
            engine::Object::Destroy(container->GetChild(i)->GetSceneObject());
    InitializeCarousel();
}

void ChapterScrollView::InitializeCarousel() {
    Initialize();
    // The callback holds a Ref and tests it, since the scroller may still report a position after
    // this view is gone.
    if (engine::CarouselScroller* scroll = scroller.Get())
        scroll->SetValueChanged([self = engine::Ref<ChapterScrollView>(this)](float position) {
            if (self) self->OnScrollerValueChanged(position);
        });
    SetCurrentCell(0);
}

void ChapterScrollView::SetCurrentCell(int cell) {
    if (cell == _currentCell) return;
    // Stored before the dispatch, so a listener that calls CurrentWorld gets the new entry, and
    // one that sets the same cell again returns at the check above.
    _currentCell = cell;
    if (cell >= 0 && cell < ItemCount()) _currentWorldChanged.Dispatch(Items()[static_cast<std::size_t>(cell)]);
}

ChapterItemData ChapterScrollView::CurrentWorld() const {
    // The list can shrink below the stored cell, hence the range check on each read.
    if (_currentCell < 0 || _currentCell >= ItemCount()) return {};
    return Items()[static_cast<std::size_t>(_currentCell)];
}

void ChapterScrollView::UpdateData(const std::vector<ChapterItemData>& items) {
    UpdateContents(items);
    if (engine::CarouselScroller* scroll = scroller.Get()) scroll->SetTotalCount(static_cast<int>(items.size()));
}

void ChapterScrollView::OnScrollerValueChanged(float position) {
    UpdatePosition(position);
    if (ItemCount() == 0) return;
    // Rounds to the nearest entry, then clamps overshoot: with 4 entries, 1.6 gives cell 2, -0.8
    // gives 0 and 3.7 gives 3.
    SetCurrentCell(std::clamp(static_cast<int>(std::lround(position)), 0, ItemCount() - 1));
}

void ChapterScrollView::SetChapter(const std::shared_ptr<GameWorld>& world) {
    for (int index = 0; index < ItemCount(); ++index) {
        // Worlds match by pointer. A null world is skipped explicitly, as it would otherwise equal
        // the placeholder's empty one.
        if (!world || Items()[static_cast<std::size_t>(index)].World != world) continue;
        UpdatePosition(static_cast<float>(index));
        SetCurrentCell(index);
        if (engine::CarouselScroller* scroll = scroller.Get()) scroll->SetPosition(static_cast<float>(index));
    }
}

} // namespace quarnis

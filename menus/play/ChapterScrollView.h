#pragma once
// The chapter carousel: its entries are the worlds of a difficulty and a closing placeholder; the entry
// nearest the scroller's position is the current cell, and each new current cell is announced.

#include "menus/play/ChapterItemData.h"
#include "menus/play/ChapterItemDisplay.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/CarouselScrollView.h"

#include <memory>
#include <vector>

namespace engine {
class CarouselScroller;
} // namespace engine

namespace quarnis {

class GameWorld;

class ChapterScrollView : public engine::CarouselScrollView<ChapterItemData, ChapterItemDisplay> {
public:
    using Base = engine::CarouselScrollView<ChapterItemData, ChapterItemDisplay>;

    int CurrentCell() const { return _currentCell; }
    // A new value announces the entry at that index (when there is one).
    void SetCurrentCell(int cell);
    // The entry at the current cell; an empty entry when there is none.
    ChapterItemData CurrentWorld() const;
    base::signals::Signal<ChapterItemData>& CurrentWorldChanged() { return _currentWorldChanged; }

    void UpdateData(const std::vector<ChapterItemData>& items);
    // Moves to the entry of that world at once; nothing when no entry has it.
    void SetChapter(const std::shared_ptr<GameWorld>& world);
    // The base set-up, then the scroller's callback, then the first cell.
    void InitializeCarousel();

    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("scroller", scroller);
    }

    engine::Ref<engine::CarouselScroller> scroller;

protected:
    void Awake() override;

private:
    void OnScrollerValueChanged(float position);

    int _currentCell = -1;
    base::signals::Signal<ChapterItemData> _currentWorldChanged;
};

} // namespace quarnis

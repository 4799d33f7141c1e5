#pragma once
// A virtualised vertical list over a scroll rect: only the cells that touch the viewport exist as
// views, the others are parked and reused for later data. The data source gives the number of cells,
// each cell's height and its view; data index 0 is at the top. The list lays the cells out top to
// bottom with `spacing` between them and `paddingTop` / `paddingBottom` at the ends, sizes the scroll
// rect's content (anchored at the top), and reports a cell about to be parked, every change of the
// scroll position and every change of the visible data-index range.
//
// Scroll positions are in units from the top (0 shows the first cell at the top edge); the normalised
// position runs from 0 (top) to 1 (bottom).

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/ScrollRect.h"

#include "base/signals/Signal.h"

#include <vector>

namespace engine {

class IRecyclingScrollListDataSource;
class RecyclingScrollListCell;

class RecyclingScrollList : public ScriptBehaviour {
public:
    ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    IRecyclingScrollListDataSource* DataSource() const { return _dataSource; }
    void SetDataSource(IRecyclingScrollListDataSource* source) { _dataSource = source; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetPadding(float top, float bottom) {
        _paddingTop = top;
        _paddingBottom = bottom;
    }

    // A reused cell copied from `cellTemplate`, or a new copy under the content; active.
    RecyclingScrollListCell* GetCellView(RecyclingScrollListCell* cellTemplate);
    // Parks every cell, asks the data source again and shows the list at the normalised position.
    void ReloadData(float normalizedPosition = 0);
    // Calls RefreshCellView on every shown cell.
    void RefreshActiveCellViews();
    // Parks every shown cell (reported like any recycling).
    void ClearAll();

    int NumberOfCells() const { return static_cast<int>(_heights.size()); }
    float ContentHeight() const;
    float ViewportHeight() const;
    // The largest scroll position: 0 when the content fits the viewport.
    float ScrollSize() const;
    float ScrollPosition() const { return _position; }
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    // The top of the data index's cell in content units; with useSpacing less the spacing above it.
    float GetScrollPositionForDataIndex(int dataIndex, bool useSpacing) const;
    // Brings the data index's cell to `scrollerOffset` of the viewport's height from its top, less
    // `cellOffset` of the cell's own height (0.5 and 0.5 centre it), clamped to the scroll range; over
    // `tweenTime` seconds (eased in and out, scaled time), at once for 0. An index outside the data is
    // clamped to it; an empty list does nothing.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         float tweenTime = 0);
    bool IsTweening() const { return _tweening; }
    void StopTween() { _tweening = false; }

    // The first and last data index whose cell touches the viewport; -1, -1 for an empty list.
    int StartDataIndex() const { return _start; }
    int EndDataIndex() const { return _end; }
    const std::vector<RecyclingScrollListCell*>& ActiveCells() const { return _active; }

    base::signals::Signal<RecyclingScrollListCell*> CellViewWillRecycle;
    base::signals::Signal<float> Scrolled; // the new scroll position
    base::signals::Signal<int, int> VisibleRangeChanged;

    template <class V>
    void Fields(V& v) {
        v("scrollRect", _scrollRect);
        v("spacing", _spacing);
        v("paddingTop", _paddingTop);
        v("paddingBottom", _paddingBottom);
    }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Layout();
    void RefreshVisible();
    void Recycle(RecyclingScrollListCell* cell);
    RectTransform* ContentRect() const;

    Ref<ScrollRect> _scrollRect;
    float _spacing = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;

    IRecyclingScrollListDataSource* _dataSource = nullptr;
    std::vector<float> _heights;
    std::vector<float> _tops; // each cell's top in content units
    std::vector<RecyclingScrollListCell*> _active;
    std::vector<RecyclingScrollListCell*> _parked;
    float _position = 0;
    int _start = -1;
    int _end = -1;
    bool _tweening = false;
    float _tweenFrom = 0;
    float _tweenTo = 0;
    float _tweenTime = 0;
    float _tweenElapsed = 0;
};

} // namespace engine

/*
 * Shows a long vertical list through a few cell views by keeping each row's height and top and
 * asking the data source only for rows in the visible range. ReloadData parks the cells, measures
 * all rows in Layout and then scrolls. SetScrollPosition, the tween in Update and the drag
 * tracking in LateUpdate all end in RefreshVisible, which moves cells between _active and _parked.
 * Changes to the data, the spacing or the top padding reach the row tops only through ReloadData.
 */
#include "engine/ui/RecyclingScrollList.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"
#include "engine/ui/RecyclingScrollListCell.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(RecyclingScrollListCell, "Engine.UI.RecyclingScrollListCell", "Engine", ScriptBehaviour);
ENGINE_REGISTER_TYPE(RecyclingScrollList, "Engine.UI.RecyclingScrollList", "Engine", ScriptBehaviour);

RectTransform* RecyclingScrollList::ContentRect() const { return _scrollRect ? _scrollRect->Content() : nullptr; }

float RecyclingScrollList::ContentHeight() const {
    if (_heights.empty()) return _paddingTop + _paddingBottom;
    // The last top already holds the top padding and all spacing. Paddings of 10, spacing 5 and
    // heights 20 and 30 give tops 10 and 35, and a content height of 35 + 30 + 10 = 75.
    return _tops.back() + _heights.back() + _paddingBottom;
}

float RecyclingScrollList::ViewportHeight() const {
    RectTransform* viewport = _scrollRect ? _scrollRect->Viewport() : nullptr;
    return viewport ? viewport->GetRect().height : 0.0f;
}

float RecyclingScrollList::ScrollSize() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

float RecyclingScrollList::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    // LateUpdate copies the content's position unclamped, so a pull past an edge can leave
    // _position outside the range; hence the clamp.
    return size > 0 ? std::clamp(_position / size, 0.0f, 1.0f) : 0.0f;
}

// Matches parked cells by template identity, so a copy of one template never stands in for
// another. The returned cell is in neither list until RefreshVisible adds it to _active, so the
// data source must hand it back.
RecyclingScrollListCell* RecyclingScrollList::GetCellView(RecyclingScrollListCell* cellTemplate) {
    if (cellTemplate == nullptr) return nullptr;
    const auto parked = std::find_if(_parked.begin(), _parked.end(), [cellTemplate](RecyclingScrollListCell* c) {
        return c->Template() == cellTemplate;
    });
    RecyclingScrollListCell* cell = nullptr;
    if (parked != _parked.end()) {
        cell = *parked;
        _parked.erase(parked);
    } else {
        RectTransform* content = ContentRect();
        SceneObject* copy = Instantiate(cellTemplate->GetSceneObject(), content, false);
        cell = copy->GetComponent<RecyclingScrollListCell>();
        cell->_template = cellTemplate;
    }
    cell->GetSceneObject()->SetActive(true);
    return cell;
}

// The caller has already taken the cell out of _active. Listeners are told first, while the cell
// still has its data index and is not yet deactivated by this call.
void RecyclingScrollList::Recycle(RecyclingScrollListCell* cell) {
    CellViewWillRecycle.Dispatch(cell);
    cell->_dataIndex = -1;
    cell->GetSceneObject()->SetActive(false);
    _parked.push_back(cell);
}

void RecyclingScrollList::ClearAll() {
    // Moved out first: a listener may ask for the active cells while they are parked.
    std::vector<RecyclingScrollListCell*> shown;
    shown.swap(_active);
    for (RecyclingScrollListCell* cell : shown) Recycle(cell);
}

void RecyclingScrollList::Layout() {
    _heights.clear();
    _tops.clear();
    const int count = _dataSource ? std::max(0, _dataSource->GetNumberOfCells(*this)) : 0;
    float top = _paddingTop;
    for (int i = 0; i < count; ++i) {
        const float height = std::max(0.0f, _dataSource->GetCellViewSize(*this, i));
        _tops.push_back(top);
        _heights.push_back(height);
        top += height + _spacing;
    }
    if (RectTransform* content = ContentRect()) {
        // With the anchors and the pivot at the top, the content's anchored y is the distance
        // scrolled down from the top.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({content->SizeDelta().x, ContentHeight()});
    }
}

void RecyclingScrollList::ReloadData(float normalizedPosition) {
    _tweening = false;
    ClearAll();
    Layout();
    _start = _end = -2; // so that the new range is reported even when it did not move
    // No clamped position is negative, so SetScrollPosition sees a move and dispatches Scrolled
    // even when the list stays at 0. Layout must have run by now, because ScrollSize reads the new
    // heights.
    _position = -1;
    SetScrollPosition(std::clamp(normalizedPosition, 0.0f, 1.0f) * ScrollSize());
}

void RecyclingScrollList::RefreshActiveCellViews() {
    for (RecyclingScrollListCell* cell : _active) cell->RefreshCellView();
}

void RecyclingScrollList::SetScrollPosition(float position) {
    position = std::clamp(position, 0.0f, ScrollSize());
    // The content and _position are set together, so that LateUpdate does not take this move for a
    // drag. A running tween is not stopped here and sets its own position at the next Update.
    if (RectTransform* content = ContentRect()) content->SetAnchoredPosition({content->AnchoredPosition().x, position});
    const bool moved = position != _position;
    _position = position;
    // Runs before Scrolled is dispatched, so listeners find the new range and cells in place.
    RefreshVisible();
    if (moved) Scrolled.Dispatch(position);
}

float RecyclingScrollList::GetScrollPositionForDataIndex(int dataIndex, bool useSpacing) const {
    if (_tops.empty()) return 0;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const float top = _tops[static_cast<std::size_t>(dataIndex)];
    return useSpacing && dataIndex > 0 ? top - _spacing : top;
}

void RecyclingScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                          float tweenTime) {
    if (_heights.empty()) return;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    // A row at 400 with height 40, a viewport of 200 and both offsets 0.5 give 400 - 100 + 20 =
    // 320: the row then spans 80 to 120 of the viewport, centred on 100.
    const float target =
        std::clamp(GetScrollPositionForDataIndex(dataIndex, useSpacing) - scrollerOffset * ViewportHeight() +
                       cellOffset * _heights[static_cast<std::size_t>(dataIndex)],
                   0.0f, ScrollSize());
    // Handling zero and negative times here also keeps the division by _tweenTime in Update valid.
    if (tweenTime <= 0) {
        _tweening = false;
        SetScrollPosition(target);
        return;
    }
    _tweening = true;
    _tweenFrom = _position;
    _tweenTo = target;
    _tweenTime = tweenTime;
    _tweenElapsed = 0;
}

void RecyclingScrollList::Update() {
    if (!_tweening) return;
    _tweenElapsed += Time::DeltaTime();
    const float t = std::min(1.0f, _tweenElapsed / _tweenTime);
    // Quadratic ease: t = 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
    const float eased = t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    // Cleared before the move, so that a Scrolled listener may start another jump without having
    // it cancelled here.
    if (t >= 1) _tweening = false;
    SetScrollPosition(_tweenFrom + (_tweenTo - _tweenFrom) * eased);
}

void RecyclingScrollList::LateUpdate() {
    // A drag moves the content itself; follow it.
    RectTransform* content = ContentRect();
    if (content != nullptr && content->AnchoredPosition().y != _position) {
        _position = content->AnchoredPosition().y;
        RefreshVisible();
        Scrolled.Dispatch(_position);
    }
}

void RecyclingScrollList::RefreshVisible() {
    int start = -1;
    int end = -1;
    if (!_heights.empty()) {
        const float viewTop = _position;
        const float viewBottom = _position + ViewportHeight();
        // The first cell whose bottom lies below the viewport's top, the last whose top lies above its bottom.
        start = 0;
        while (start < NumberOfCells() - 1 && _tops[start] + _heights[start] <= viewTop) ++start;
        // The search needs ascending tops, which holds while no height plus spacing is negative.
        // With rows of 50 at 0, 50, 100 and 150, position 60 and a viewport of 80, the bottom is
        // 140: the search finds index 3, so the range is 1 to 2.
        end = static_cast<int>(std::lower_bound(_tops.begin(), _tops.end(), viewBottom) - _tops.begin()) - 1;
        end = std::clamp(end, start, NumberOfCells() - 1);
    }
    // An unchanged range asks the data source for nothing; ReloadData resets _start and _end to
    // get past this.
    if (start == _start && end == _end) return;
    _start = start;
    _end = end;
    // Park the cells that left the range; keep the others.
    for (std::size_t i = 0; i < _active.size();) {
        RecyclingScrollListCell* cell = _active[i];
        if (cell->_dataIndex < start || cell->_dataIndex > end) {
            // Erased before Recycle, so a listener no longer finds the cell among the active ones;
            // i stays put because the next cell slides into its place.
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
            Recycle(cell);
        } else {
            ++i;
        }
    }
    if (start >= 0) {
        for (int index = start; index <= end; ++index) {
            const bool shown = std::any_of(_active.begin(), _active.end(), [index](const RecyclingScrollListCell* c) {
                return c->_dataIndex == index;
            });
            if (shown || _dataSource == nullptr) continue;
            // Asked after the parking above, so cells that just left can be reused. A null view
            // leaves the row blank until the range next changes.
            RecyclingScrollListCell* cell = _dataSource->GetCellView(*this, index);
            if (cell == nullptr) continue;
            cell->_dataIndex = index;
            auto* rect = static_cast<RectTransform*>(cell->GetSceneObject()->GetTransform());
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({0, _heights[static_cast<std::size_t>(index)]});
            // Local y grows upwards, so a row whose top is 35 goes to -35.
            rect->SetAnchoredPosition({0, -_tops[static_cast<std::size_t>(index)]});
            _active.push_back(cell);
        }
    }
    VisibleRangeChanged.Dispatch(_start, _end);
}

} // namespace engine

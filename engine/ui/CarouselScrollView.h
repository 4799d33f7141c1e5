#pragma once
// A carousel over items of type TItem: a row of cells made from one cell template, each showing one
// item. For a continuous position p (in items) the item i sits at cell position
// 0.5 + (i − p) × cellInterval, so the item at p is at the centre (0.5) and positions run 0..1 across
// the view; items outside 0..1 are not shown. The cells are pooled: Initialize makes as many as can
// be seen at once, and a cell is bound to another item only when scrolling needs it.
//
// TCell is a component on the template's root with UpdateContent(const TItem&) and
// UpdatePosition(float). Each shown cell is placed along the container's width by its position.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

template <class TItem, class TCell>
class CarouselScrollView : public ScriptBehaviour {
public:
    // Makes the cell pool under the container (the view's own transform without one). Throws
    // std::invalid_argument without a template, or when its root has no TCell; a second call does nothing.
    void Initialize() {
        if (!_cells.empty()) return;
        if (!cellTemplate) throw std::invalid_argument("[CarouselScrollView] no cell template");
        const float interval = Interval();
        const int count = static_cast<int>(std::floor(1.0f / interval)) + 2;
        for (int i = 0; i < count; ++i) {
            SceneObject* object = Instantiate(cellTemplate, Container());
            TCell* cell = object->GetComponent<TCell>();
            if (!cell) throw std::invalid_argument("[CarouselScrollView] the cell template's root has no cell");
            object->SetActive(false);
            _cells.push_back({cell, -1});
        }
    }

    void UpdateContents(std::vector<TItem> items) {
        _items = std::move(items);
        for (Slot& slot : _cells) slot.boundIndex = -1;
        UpdatePosition(_position);
    }

    void UpdatePosition(float position) {
        _position = position;
        const int itemCount = static_cast<int>(_items.size());
        const int poolCount = static_cast<int>(_cells.size());
        const float interval = Interval();
        RectTransform* container = Container();
        const float width = container ? container->GetRect().width : 0.0f;
        std::vector<bool>& used = _used;
        used.assign(_cells.size(), false);
        for (int index = 0; index < itemCount && poolCount > 0; ++index) {
            const float cellPosition = 0.5f + (static_cast<float>(index) - position) * interval;
            if (cellPosition < 0.0f || cellPosition > 1.0f) continue;
            const int slotIndex = index % poolCount;
            Slot& slot = _cells[static_cast<std::size_t>(slotIndex)];
            if (used[static_cast<std::size_t>(slotIndex)]) continue;
            used[static_cast<std::size_t>(slotIndex)] = true;
            TCell* cell = slot.cell.Get();
            if (!cell) continue;
            cell->GetSceneObject()->SetActive(true);
            if (slot.boundIndex != index) {
                slot.boundIndex = index;
                cell->UpdateContent(_items[static_cast<std::size_t>(index)]);
            }
            if (auto* rect = RectTransform::Of(cell->GetTransform()))
                rect->SetAnchoredPosition({(cellPosition - 0.5f) * width, rect->AnchoredPosition().y});
            cell->UpdatePosition(cellPosition);
        }
        for (std::size_t i = 0; i < _cells.size(); ++i) {
            if (used[i]) continue;
            _cells[i].boundIndex = -1;
            if (TCell* cell = _cells[i].cell.Get()) cell->GetSceneObject()->SetActive(false);
        }
    }

    const std::vector<TItem>& Items() const { return _items; }
    int ItemCount() const { return static_cast<int>(_items.size()); }
    float CurrentPosition() const { return _position; }
    // The cell showing that item, or none while it is out of view.
    TCell* CellOf(int index) const {
        for (const Slot& slot : _cells)
            if (slot.boundIndex == index) return slot.cell.Get();
        return nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("cellTemplate", cellTemplate);
        v("cellContainer", cellContainer);
        v("cellInterval", cellInterval);
    }

    std::shared_ptr<Template> cellTemplate;
    Ref<RectTransform> cellContainer;
    // The change of a cell's position from one item to the next.
    float cellInterval = 0.35f;

protected:
    RectTransform* Container() const {
        if (RectTransform* container = cellContainer.Get()) return container;
        return RectTransform::Of(GetTransform());
    }

private:
    struct Slot {
        Ref<TCell> cell;
        int boundIndex = -1;
    };
    float Interval() const { return cellInterval > 0.01f ? cellInterval : 0.01f; }

    std::vector<TItem> _items;
    std::vector<Slot> _cells;
    std::vector<bool> _used;
    float _position = 0.0f;
};

} // namespace engine

#include "view/layouts/MultilineGroup.h"

#include "core/extensions/ListExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(MultilineGroup, "Quarnis.MultilineGroup", "Quarnis", engine::ScriptBehaviour);

namespace {
void AddItemsOf(const engine::Transform* parent, std::vector<engine::Transform*>& items) {
    if (parent == nullptr) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        const engine::LayoutElement* element = child->GetSceneObject()->GetComponent<engine::LayoutElement>();
        if (element != nullptr && element->IgnoreLayout()) continue;
        items.push_back(child);
    }
}

void SetRowActive(const engine::Ref<engine::Transform>& row, bool active) {
    if (engine::Transform* transform = row.Get()) transform->GetSceneObject()->SetActive(active);
}

// Re-parenting keeps world positions; the row's layout places them. An item already in the row goes
// to its end too, so that the row holds its line in order.
void MoveInto(const engine::Ref<engine::Transform>& row, const std::vector<engine::Transform*>& items) {
    engine::Transform* parent = row.Get();
    if (parent == nullptr) return;
    for (engine::Transform* item : items) {
        item->SetParent(parent, true);
        item->SetAsLastSibling();
    }
}
} // namespace

std::vector<engine::Transform*> MultilineGroup::GetAllChildren() const {
    std::vector<engine::Transform*> items;
    AddItemsOf(Root(), items);
    for (const auto& row : groups) AddItemsOf(row.Get(), items);
    return items;
}

void MultilineGroup::UpdateItemPositions() {
    for (const auto& row : groups) SetRowActive(row, false);
    const std::vector<engine::Transform*> items = GetAllChildren();
    if (items.empty()) {
        if (!groups.empty()) SetRowActive(groups.front(), true);
        return;
    }
    // No line can hold an item, or more lines are needed than there are rows.
    if (maxItemsOnLine < 1 ||
        static_cast<float>(items.size()) / static_cast<float>(maxItemsOnLine) > static_cast<float>(groups.size()))
        return;
    if (static_cast<std::size_t>(maxItemsOnLine) >= items.size()) {
        SetRowActive(groups.front(), true);
        MoveInto(groups.front(), items);
        return;
    }
    auto lines = Utils::ListExtensions::To2DList(items, maxItemsOnLine);
    // Top up the last line from the one before, as long as that one keeps more than the minimum.
    while (lines.size() >= 2) {
        auto& last = lines.back();
        auto& before = lines[lines.size() - 2];
        if (static_cast<int>(last.size()) >= minItemsOnLine || static_cast<int>(before.size()) <= minItemsOnLine) break;
        last.push_back(before.back());
        before.pop_back();
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        SetRowActive(groups[j], true);
        MoveInto(groups[j], lines[j]);
    }
}

} // namespace quarnis

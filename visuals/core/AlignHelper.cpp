/*
 * Collects the children that are not ignored, then numbers them row by row and derives each
 * position from its number. Ignored children take no number, so they leave no gap in the grid.
 */
#include "visuals/core/AlignHelper.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(AlignHelper, "Lumetra.AlignHelper", "Lumetra", engine::ScriptBehaviour);

int AlignHelper::IndexOf(const std::vector<engine::Ref<engine::Transform>>& array, const engine::Transform* item) {
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (array[i] == item) return static_cast<int>(i);
    }
    return -1;
}

void AlignHelper::RefreshPosition() {
    if (!_Enabled) return;
    engine::Transform* own = GetTransform();
    std::vector<engine::Transform*> items;
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        if (IndexOf(_IgnoreListTransforms, child) < 0) items.push_back(child);
    }
    // A grid of no columns would divide by zero.
    const int columns = std::max(_ItemsWidth, 1);
    const int count = static_cast<int>(items.size());
    // Centres the widest row: 2 items in 4 columns with a spacing of 10 start at -5 and sit at -5
    // and 5. A shorter last row starts at the same x as the others.
    const float startX =
        _CenterX ? -_SpaceWidth * static_cast<float>(std::min(count, columns)) * 0.5f + _SpaceWidth * 0.5f : 0.0f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 3 columns, item 5 lands in row 1, column 2.
        const int column = i - row * columns;
        items[static_cast<std::size_t>(i)]->SetLocalPosition(
            {startX + _StartX + _SpaceWidth * static_cast<float>(column),
             _StartY + _SpaceHeight * static_cast<float>(row), 0.0f});
    }
}

} // namespace quarnis

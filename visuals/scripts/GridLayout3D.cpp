/*
 * Places the children row by row in child order, in world space, so the parent's rotation and
 * scale do not turn or stretch the grid.
 */
#include "visuals/scripts/GridLayout3D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GridLayout3D, "Quarnis.GridLayout3D", "Quarnis", engine::ScriptBehaviour);

void GridLayout3D::Layout() {
    engine::Transform* own = GetTransform();
    const engine::Vector3 origin = own->Position();
    int column = 0;
    int row = 0;
    const std::size_t count = own->ChildCount();
    for (std::size_t k = 0; k < count; ++k) {
        own->GetChild(k)->SetPosition({origin.x + spacing.x * static_cast<float>(column),
                                       origin.y + spacing.y * static_cast<float>(row), origin.z});
        // With countInRow 5, child 6 lands in column 1 of row 1, which the default spacing puts at
        // +5, +5.
        if (++column >= countInRow) {
            column = 0;
            ++row;
        }
    }
    ChildrenCount = static_cast<int>(count);
}

} // namespace quarnis

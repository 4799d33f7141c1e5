#pragma once
// A designer's mark on a grid child: its kind and size. Nothing reads them.

#include "base/runtime/EnumReflection.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"

namespace quarnis {

class GridItem : public engine::ScriptBehaviour {
public:
    // Stored by number.
    enum class ItemType : int { Wall = 0, Hole = 1, Special = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(ItemType, Wall, Hole, Special);

    ItemType type = ItemType::Wall;
    engine::Vector2 size;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("size", size);
    }
};

} // namespace quarnis

#pragma once
// A room layout: names the layout template. Its values are authoring data; at run time only the
// asset's name is read.

#include "engine/assets/Asset.h"
#include "engine/math/Vector2Int.h"
#include "platform/runtime/EnumReflection.h"

#include <string>

namespace quarnis {

enum class LvlType { Short = 0, Medium = 1, Long = 2 };
PLATFORM_REFLECT_ENUM(LvlType, Short, Medium, Long);

class LevelTypeSO : public engine::Asset {
public:
    LvlType Type = LvlType::Short;
    engine::Vector2Int Dimensions;
    int MedianOfUnits = 0;

    const std::string& TypeName() const { return Name(); }

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Dimensions", Dimensions);
        v("MedianOfUnits", MedianOfUnits);
    }
};

} // namespace quarnis

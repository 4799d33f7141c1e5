#pragma once
// A room layout: names the layout template. Its values are authoring data; at run time only the
// asset's name is read, to find the template.

#include "base/runtime/EnumReflection.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vector2Int.h"

#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace quarnis {

enum class LvlType { Short = 0, Medium = 1, Long = 2 };
PLATFORM_REFLECT_ENUM(LvlType, Short, Medium, Long);

class LevelTypeSO : public engine::Asset {
public:
    LvlType Type = LvlType::Short;
    engine::Vector2Int Dimensions;
    int MedianOfUnits = 0;

    // Where the layout templates are found, each under its asset's name.
    static constexpr const char* ResourceFolder = "LevelPrefabs/";

    const std::string& TypeName() const { return Name(); }
    // "LevelPrefabs/" and the asset's name.
    std::string TemplatePath() const { return ResourceFolder + Name(); }
    // The layout template; none when the resource is missing or is not an object template. Bad data
    // in the file throws engine::AssetFormatError.
    std::shared_ptr<engine::Template> LevelType() const;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Dimensions", Dimensions);
        v("MedianOfUnits", MedianOfUnits);
    }
};

} // namespace quarnis

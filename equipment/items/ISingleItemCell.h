#pragma once
// A cell that shows one item: its picture over a background, a name and an addition text. Held by the
// item displays as a component of the cell's own kind.

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class ISingleItemCell {
public:
    virtual ~ISingleItemCell() = default;
    virtual void SetData(const std::shared_ptr<engine::Sprite>& itemSprite,
                         const std::shared_ptr<engine::Sprite>& background, const std::string& name,
                         const std::string& addition) = 0;
};

} // namespace quarnis

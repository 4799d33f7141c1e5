#pragma once
// What the UI hub's item fly-in reads of the display handle of a claimed item: the icon it flies. The
// item display handles of the equipment implement it.

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class IItemFlyInDisplay {
public:
    virtual ~IItemFlyInDisplay() = default;
    // The claimed item's icon (its definition's), or none.
    virtual std::shared_ptr<engine::Sprite> ItemIcon() const = 0;
};

} // namespace quarnis

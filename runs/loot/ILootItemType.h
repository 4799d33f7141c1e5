#pragma once
// What a group of random items reads of their item type. The equipment's item types implement it.

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class ILootItemType {
public:
    virtual ~ILootItemType() = default;
    virtual std::shared_ptr<engine::Sprite> BigIcon() const = 0;
};

} // namespace quarnis

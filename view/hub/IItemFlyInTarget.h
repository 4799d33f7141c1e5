#pragma once
// Where the UI hub flies claimed items to: the navigation bar's Equip button. The bar implements it and
// the hub is handed it; tests hand a fake.

namespace engine {
class Transform;
}

namespace quarnis {

class IItemFlyInTarget {
public:
    virtual ~IItemFlyInTarget() = default;
    // The Equip button's transform, or none when the bar has no such button.
    virtual engine::Transform* ItemFlyInTarget() const = 0;
};

} // namespace quarnis

#pragma once
// What a component on a rect transform's object may hear from it: a change of the rectangle's size,
// the moments just before and after the object moves to another parent, and a change of its children
// (one added, removed, activated or deactivated).

namespace engine {

class IRectTransformListener {
public:
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnAfterTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

protected:
    ~IRectTransformListener() = default;
};

} // namespace engine

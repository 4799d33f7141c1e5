#pragma once
// Copies its own UI element's size to other UI elements whenever that size changes: each controlled
// element gets the same width and height, set along both axes with its current anchors.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformListener.h"

#include <vector>

namespace quarnis {

class RectTransformSizeConstraint : public engine::ScriptBehaviour, public engine::IRectTransformListener {
public:
    std::vector<engine::Ref<engine::RectTransform>> controlledRectTransforms;

    void OnRectTransformDimensionsChange() override;

    template <class V>
    void Fields(V& v) {
        v("controlledRectTransforms", controlledRectTransforms);
    }
};

} // namespace quarnis

#pragma once
// The view of a basic or animated bar: one filled UI image.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace quarnis {

class BasicProgressBarView : public engine::ScriptBehaviour {
public:
    // Both do nothing without the image.
    void SetFill(float fill);
    void SetFillColor(engine::Color color);

    engine::Ref<engine::Image> FillImage;

    template <class V>
    void Fields(V& v) {
        v("FillImage", FillImage);
    }
};

} // namespace quarnis

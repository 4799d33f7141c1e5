#pragma once
// A loading display with an image fill and a spark that moves along the loading bar.

#include "persistence/startup/ABaseLoaderDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class SparkedLoaderDisplay : public ABaseLoaderDisplay {
public:
    engine::Ref<engine::Image> _ImageLoading; // optional
    engine::Ref<engine::RectTransform> _RectTransformSpark;
    engine::Ref<engine::RectTransform> _RectTransformLoadingBar;

    template <class V>
    void Fields(V& v) {
        ABaseLoaderDisplay::Fields(v);
        v("_ImageLoading", _ImageLoading);
        v("_RectTransformSpark", _RectTransformSpark);
        v("_RectTransformLoadingBar", _RectTransformLoadingBar);
    }

protected:
    void SetFillAmount(float fill) override;

private:
    // The spark's local x between the bar's left and right edges at t clamped to 0..1.
    void MoveSpark(float t);
};

} // namespace quarnis

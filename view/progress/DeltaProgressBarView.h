/*
 * Implements the delta bar's fill and colour operations by pairing each with one of two images.
 * The direction of a change is left to the base class, which decides what amount each image gets.
 */
#pragma once
// A delta bar view of two filled UI images; an operation on a missing image does nothing (its getter
// gives 0).

#include "view/progress/ABaseDeltaProgressBarView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace quarnis {

class DeltaProgressBarView : public ABaseDeltaProgressBarView {
public:
    void SetMainFill(float fill) override { SetFill(MainFillImage, fill); }
    // Read back from the image itself, as the view keeps no copy of the amount.
    float GetMainFill() const override { return GetFill(MainFillImage); }
    void SetMainFillColor(engine::Color color) override { SetColor(MainFillImage, color); }
    void SetDeltaFill(float fill) override { SetFill(DeltaFillImage, fill); }
    float GetDeltaFill() const override { return GetFill(DeltaFillImage); }
    void SetDeltaFillColor(engine::Color color) override { SetColor(DeltaFillImage, color); }

    engine::Ref<engine::Image> MainFillImage;
    engine::Ref<engine::Image> DeltaFillImage;

    // The base class lists no fields of its own, so there is nothing to pass on to it here.
    template <class V>
    void Fields(V& v) {
        v("MainFillImage", MainFillImage);
        v("DeltaFillImage", DeltaFillImage);
    }

private:
    static void SetFill(const engine::Ref<engine::Image>& image, float fill);
    static float GetFill(const engine::Ref<engine::Image>& image);
    static void SetColor(const engine::Ref<engine::Image>& image, engine::Color color);
};

} // namespace quarnis

#pragma once
// A delta bar view whose fills are anchored fills (their layout rectangles resized, not cut) and whose
// colours are on two UI images; an operation on a missing object does nothing (a getter gives 0).

#include "view/progress/ABaseDeltaProgressBarView.h"
#include "view/progress/AnchoredProgressBarFill.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace quarnis {

class DeltaProgressBarViewSliced : public ABaseDeltaProgressBarView {
public:
    void SetMainFill(float fill) override { SetFill(MainFill, fill); }
    float GetMainFill() const override { return GetFill(MainFill); }
    void SetMainFillColor(engine::Color color) override { SetColor(MainFillImage, color); }
    void SetDeltaFill(float fill) override { SetFill(DeltaFill, fill); }
    float GetDeltaFill() const override { return GetFill(DeltaFill); }
    void SetDeltaFillColor(engine::Color color) override { SetColor(DeltaFillImage, color); }

    engine::Ref<AnchoredProgressBarFill> MainFill;
    engine::Ref<AnchoredProgressBarFill> DeltaFill;
    engine::Ref<engine::Image> MainFillImage;
    engine::Ref<engine::Image> DeltaFillImage;

    template <class V>
    void Fields(V& v) {
        v("MainFill", MainFill);
        v("DeltaFill", DeltaFill);
        v("MainFillImage", MainFillImage);
        v("DeltaFillImage", DeltaFillImage);
    }

private:
    static void SetFill(const engine::Ref<AnchoredProgressBarFill>& fill, float amount);
    static float GetFill(const engine::Ref<AnchoredProgressBarFill>& fill);
    static void SetColor(const engine::Ref<engine::Image>& image, engine::Color color);
};

} // namespace quarnis

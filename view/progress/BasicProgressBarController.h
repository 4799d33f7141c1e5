#pragma once
// A bar whose view shows the progress at once; its displayed progress is its progress.

#include "view/progress/AProgressBarController.h"
#include "view/progress/BasicProgressBarView.h"

#include "engine/core/Ref.h"

namespace quarnis {

class BasicProgressBarController : public AProgressBarController {
public:
    float DisplayedProgress() const override { return Progress(); }
    void SetDisplayedProgressValue(float value) override { SetProgressValue(value); }
    void SetFIllColor(engine::Color color) override;
    // The fill shows Progress, then the change is raised.
    void ProgressChanged() override;

    engine::Ref<BasicProgressBarView> ProgressBarView;

    template <class V>
    void Fields(V& v) {
        AProgressBarController::Fields(v);
        v("ProgressBarView", ProgressBarView);
    }

protected:
    void Awake() override { ProgressChanged(); }
    void SetViewFill(float fill);
};

} // namespace quarnis

#pragma once
// A loading display whose fill is an anchored progress bar (which keeps its fill within 0..1). It
// lives with the progress bars, above the loader it follows.

#include "persistence/startup/ABaseLoaderDisplay.h"
#include "view/progress/AnchoredProgressBarFill.h"

#include "engine/core/Ref.h"

namespace quarnis {

class LoaderDisplaySliced : public ABaseLoaderDisplay {
public:
    engine::Ref<AnchoredProgressBarFill> _ProgressBar;

    template <class V>
    void Fields(V& v) {
        ABaseLoaderDisplay::Fields(v);
        v("_ProgressBar", _ProgressBar);
    }

protected:
    void SetFillAmount(float fill) override {
        if (AnchoredProgressBarFill* bar = _ProgressBar.Get()) bar->SetFillAmount(fill);
    }
};

} // namespace quarnis

#pragma once
// The base of the loading screen's progress displays: follows a loader's progress (the first loader
// in the loaded scenes when none is set), shows it as a whole percentage and hands it to the fill.
// It never goes back: a lower value than the highest shown is ignored. Without a loader it shows 0 %.

#include "persistence/startup/AGameLoader.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class ABaseLoaderDisplay : public engine::ScriptBehaviour {
public:
    // Designer data.
    engine::Ref<AGameLoader> _loader;
    engine::Ref<engine::RichTextLabel> _LoadPercentageText; // optional

    void Start() override;
    void OnDestroy() override;

    // Shows p unless it is below the highest value shown; the label gets the truncated percentage of p
    // clamped to 0..1, the fill gets p itself.
    void ShowProgress(float p);
    float CurrentPercentage() const { return _currentPercentage; }

    template <class V>
    void Fields(V& v) {
        v("_loader", _loader);
        v("_LoadPercentageText", _LoadPercentageText);
    }

protected:
    virtual void SetFillAmount(float fill) = 0;

private:
    float _currentPercentage = 0.0f;
};

} // namespace quarnis

#pragma once
// Corners drawn around the target of a click step that asks for rectangular corners: they grow in and
// fade in when the step is entered and vanish at once when it is left. A corner is as large as the
// standard size, or as the highlight's smaller side when that is smaller.

#include "menus/tutorials/QNTutorialController.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace quarnis {

class TutorialHighlightCornersController : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<QNTutorialController> TutorialController;
    std::vector<engine::Ref<engine::RectTransform>> CornerTransforms;
    float StandardCornerSize = 49.0f;
    float FadeInDuration = 0.3f;

    // The side of every corner for a highlight of that size.
    float CornerSize(float width, float height) const;

    template <class V>
    void Fields(V& v) {
        v("CanvasGroup", CanvasGroup);
        v("TutorialController", TutorialController);
        v("CornerTransforms", CornerTransforms);
        v("StandardCornerSize", StandardCornerSize);
        v("FadeInDuration", FadeInDuration);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStepEntered(QNTutorialStep* step, int index);
    void OnWillExitStep(QNTutorialStep* step, int index);
    void Hide();

    // The controller listened to, kept so that the listeners go even when the field changed.
    engine::Ref<QNTutorialController> _listened;
    platform::tween::Tween _scaleTween;
    platform::tween::Tween _fadeTween;
};

} // namespace quarnis

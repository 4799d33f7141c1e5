#include "runs/ui/LoadingOverlay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/GraphicTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LoadingOverlay, "Quarnis.LoadingOverlay", "Quarnis", ALevelLoadingOverlay);

// Without an image the overlay's own object is shown and hidden, so that an overlay not yet dressed
// still covers the screen while a room loads.
engine::SceneObject* LoadingOverlay::ImageObject() const {
    const engine::Image* image = background.Get();
    return image != nullptr ? image->GetSceneObject() : GetSceneObject();
}

// An image on the overlay's own object starts hidden by being authored inactive: hiding it here would
// undo the first show, which is what wakes it.
void LoadingOverlay::Awake() {
    engine::SceneObject* object = ImageObject();
    if (object != GetSceneObject()) object->SetActive(false);
}

void LoadingOverlay::Show(bool shown, float alpha) {
    ImageObject()->SetActive(shown);
    if (engine::Image* image = background.Get()) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void LoadingOverlay::ShowInstantly() { Show(true, 1.0f); }

void LoadingOverlay::ShowInvisible() { Show(true, 0.0f); }

void LoadingOverlay::HideInstantly() { Show(false, 0.0f); }

void LoadingOverlay::FadeIn() {
    ImageObject()->SetActive(true);
    engine::Image* image = background.Get();
    if (image == nullptr) return;
    _fadeTweener = platform::tween::GraphicTweens::Fade(image, 1.0f, fadeInDuration);
}

void LoadingOverlay::FadeOut() {
    engine::Image* image = background.Get();
    if (image == nullptr) {
        ImageObject()->SetActive(false);
        return;
    }
    const engine::Ref<engine::Image> target(image);
    _fadeTweener = platform::tween::GraphicTweens::Fade(image, 0.0f, fadeOutDuration);
    _fadeTweener.SetDelay(FadeOutDelay).SetUpdate(true).OnComplete([target] {
        if (engine::Image* faded = target.Get()) faded->GetSceneObject()->SetActive(false);
    });
}

} // namespace quarnis

#pragma once
// The one room-loading overlay of the game: a full-screen image faded in before a room is left and out
// once the next room is ready. Only the image's alpha changes; its colour stays as authored.

#include "view/hub/ALevelLoadingOverlay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace quarnis {

class LoadingOverlay : public ALevelLoadingOverlay {
public:
    // How long the image holds opaque before the fade-out begins.
    static constexpr float FadeOutDelay = 0.1f;

    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.4f;
    engine::Ref<engine::Image> background;

    bool IsFading() const override { return _fadeTweener.IsPlaying(); }
    // A fade started while another runs does not stop the other; the newer one is the one watched.
    void FadeIn() override;
    void FadeOut() override;
    // These do not stop a running fade.
    void ShowInstantly() override;
    void ShowInvisible() override;
    void HideInstantly() override;

    template <class V>
    void Fields(V& v) {
        v("fadeInDuration", fadeInDuration);
        v("fadeOutDuration", fadeOutDuration);
        v("background", background);
    }

protected:
    void Awake() override;

private:
    engine::SceneObject* ImageObject() const;
    void Show(bool shown, float alpha);

    platform::tween::Tween _fadeTweener;
};

} // namespace quarnis

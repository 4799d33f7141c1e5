/*
 * A non-null _renderTexture marks a loan from CachedRenderTextures: creating takes one and shows
 * it, releasing ends it, and Update redraws only while it lasts. Releasing again does nothing, so
 * closing and destruction may both do it.
 */
#include "view/windows/backdrop/WindowBlurredBackground.h"

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowBlurredBackground, "Vanto.Windows.WindowBlurredBackground", "Vanto",
                     AWindowBlurredBackground);

void WindowBlurredBackground::OnEnable() { _rawImage = GetComponent<engine::RawImage>(); }

void WindowBlurredBackground::CreateBackground() {
    if (!BlurMaterial) return;
    if (_renderTexture) ReleaseBackground();
    _renderTexture = CachedRenderTextures::CreateBackground(BlurMaterial.get(), Downsample, Iterations, KernelSize,
                                                            Interpolation, GammaCorrection, LayerMask);
    // The image is optional; without it the texture is still held and must still be released.
    if (engine::RawImage* image = _rawImage.Get()) image->SetTexture(_renderTexture);
}

void WindowBlurredBackground::ReleaseBackground() {
    if (!_renderTexture) return;
    // The image lets go first, so it never shows a texture the pool may have lent to someone else.
    if (engine::RawImage* image = _rawImage.Get()) image->SetTexture(nullptr);
    CachedRenderTextures::ReleaseBackground(_renderTexture);
    _renderTexture.reset();
}

// Redraws into the held texture, so the image needs no new assignment.
void WindowBlurredBackground::Update() {
    if (!UpdateEachFrame) return;
    engine::CanvasGroup* group = nullptr;
    if (const WindowDetail::Ptr window = WindowManager::GetParentWindowDetail(GetSceneObject())) {
        if (BaseWindowController* controller = window->WindowController()) {
            group = controller->GetComponent<engine::CanvasGroup>();
        }
    }
    // The window is hidden from its own capture.
    const float alpha = group != nullptr ? group->Alpha() : 0.0f;
    // Nothing may return between here and the restore below, or the window would stay invisible.
    if (group != nullptr) group->SetAlpha(0.0f);
    if (_renderTexture) {
        CachedRenderTextures::CreateBackground(_renderTexture.get(), BlurMaterial.get(), Downsample, Iterations,
                                               KernelSize, Interpolation, GammaCorrection, LayerMask);
    }
    if (group != nullptr) group->SetAlpha(alpha);
}

void WindowBlurredBackground::OnDestroy() {
    ReleaseBackground();
    BlurMaterial.reset();
}

} // namespace quarnis

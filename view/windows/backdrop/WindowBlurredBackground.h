#pragma once
// A window's blurred backdrop: the scene behind the window rendered and blurred into a pooled texture
// that the raw image on this object shows while the window is open. With `UpdateEachFrame` the capture
// is redone every frame, with the window itself hidden from it.

#include "view/windows/AWindowBlurredBackground.h"
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace quarnis {

class WindowBlurredBackground : public AWindowBlurredBackground {
public:
    std::shared_ptr<engine::Material> BlurMaterial;
    // The blur works at the screen size shifted right by this many bits.
    int Downsample = 2;
    int Iterations = 2;
    CachedRenderTextures::BlurKernelSize KernelSize = CachedRenderTextures::BlurKernelSize::Medium;
    float Interpolation = 1.0f;
    bool GammaCorrection = false;
    // The layers whose cameras are captured; the window controller sets it before each opening.
    engine::LayerMask LayerMask{-1};
    bool UpdateEachFrame = false;

    // Nothing without a material. A texture still held is given back first, so none is ever lost.
    void CreateBackground() override;
    void ReleaseBackground() override;

    const std::shared_ptr<engine::RenderTexture>& HeldTexture() const { return _renderTexture; }

    template <class V>
    void Fields(V& v) {
        v("BlurMaterial", BlurMaterial);
        v("Downsample", Downsample);
        v("Iterations", Iterations);
        v("KernelSize", KernelSize);
        v("Interpolation", Interpolation);
        v("GammaCorrection", GammaCorrection);
        v("LayerMask", LayerMask.value);
        v("UpdateEachFrame", UpdateEachFrame);
    }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RawImage> _rawImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

} // namespace quarnis

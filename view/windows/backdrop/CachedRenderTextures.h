#pragma once
// The shared renderer of window backdrops and screen-transition screenshots. A backdrop is the scene
// rendered into a full-screen texture and blurred in place at a smaller size; a screenshot is the scene
// rendered at a smaller size, unblurred. Both textures are lent from the engine's temporary pool and
// listed here until given back with ReleaseBackground / ReleaseScreenshot.
//
// Only cameras that are enabled and whose own object's layer is in the mask render, each with its
// culling mask narrowed to mask AND its own; both the mask and the target are put back right after.
// Backdrop captures are surrounded by the two capture signals (a listener's exception is logged and
// the capture goes on); screenshots are not.
//
// The blur material's passes: a first draw through all of them, then per iteration passes base + 1
// and base + 2 with "_Radius" rising by `interpolation`, base 0, 2 or 4 by kernel size.
//
// Static state; World::Reset forgets the list and the signals.

#include "base/runtime/EnumReflection.h"
#include "base/signals/Signal.h"
#include "engine/math/LayerMask.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class RenderTexture;
} // namespace engine

namespace quarnis {

class CachedRenderTextures {
public:
    enum class BlurKernelSize { Small = 0, Medium = 1, Big = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(BlurKernelSize, Small, Medium, Big);

    static constexpr const char* kGammaKeyword = "GAMMA_CORRECTION";
    static int RadiusID();

    // A pooled texture (default format, one sample, no mip maps), listed as handed out.
    static std::shared_ptr<engine::RenderTexture> GetRenderTexture(int width, int height, int depthBuffer,
                                                                   bool useDynamicScale);

    // A blurred capture of the screen, or none without a material.
    static std::shared_ptr<engine::RenderTexture> CreateBackground(engine::Material* blurMaterial, int downsample,
                                                                   int iterations, BlurKernelSize kernelSize,
                                                                   float interpolation, bool gammaCorrection,
                                                                   engine::LayerMask cameraLayerMask);
    // Captures and blurs into a texture the caller holds; false without a material or texture.
    static bool CreateBackground(engine::RenderTexture* renderTexture, engine::Material* blurMaterial, int downsample,
                                 int iterations, BlurKernelSize kernelSize, float interpolation, bool gammaCorrection,
                                 engine::LayerMask cameraLayerMask);
    static void ReleaseBackground(const std::shared_ptr<engine::RenderTexture>& renderTexture);

    // A capture at the screen size shifted right by `downsample`.
    static std::shared_ptr<engine::RenderTexture> CreateScreenshot(int downsample, bool gammaCorrection,
                                                                   engine::LayerMask cameraLayerMask);
    static void CreateScreenshot(engine::RenderTexture* renderTexture, bool gammaCorrection,
                                 engine::LayerMask cameraLayerMask);
    static void ReleaseScreenshot(const std::shared_ptr<engine::RenderTexture>& renderTexture);

    static base::signals::Signal<>& SignalWillRenderBlurredBackground();
    static base::signals::Signal<>& SignalBlurredBackgroundRenderingFinished();

    // The textures handed out and not given back yet.
    static const std::vector<std::shared_ptr<engine::RenderTexture>>& ActiveRenderTextures();

    // A screen side shifted right by the low five bits of `downsample`, never below one pixel.
    static int DownsampledSide(int side, int downsample);
};

} // namespace quarnis

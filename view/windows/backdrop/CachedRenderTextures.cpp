/*
 * Captures share one static state: a texture is borrowed from the temporary pool and noted in the
 * active list, the matching cameras render into it, and a background is then blurred through two
 * smaller textures and copied back. Release looks a texture up in that list, so each loan is
 * returned to the pool once. The overloads that take a texture redraw it without listing it, which
 * leaves its release to whoever borrowed it. Listeners run before and after the camera render, and
 * the blur comes last.
 */
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <exception>
#include <string>

namespace quarnis {
namespace {

struct State {
    std::vector<std::shared_ptr<engine::RenderTexture>> active;
    // Both signals stay null until first asked for, and a capture skips a null one.
    std::unique_ptr<base::signals::Signal<>> willRender;
    std::unique_ptr<base::signals::Signal<>> renderingFinished;
    // Kept between captures, so that a capture allocates no list.
    std::vector<engine::Camera*> cameras;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& Current() {
    static State state;
    return state;
}

// The variable exists to run the registration at start-up. The reset drops the listed textures
// without returning them to the pool, so releasing one of them afterwards only logs the warning in
// Release.
const bool s_statics = [] {
    engine::Statics::Register("quarnis.CachedRenderTextures", [] {
        State& state = Current();
        state.active.clear();
        state.willRender.reset();
        state.renderingFinished.reset();
        state.cameras.clear();
    });
    return true;
}();

// An exception must not leave here: CreateBackground has already listed its texture by then, and
// its caller would never receive the pointer needed to release it.
void DispatchSwallowing(const std::unique_ptr<base::signals::Signal<>>& signal, const char* name) {
    if (!signal) return;
    try {
        signal->Dispatch();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[CachedRenderTextures] A listener of ") + name + " failed: " + e.what());
    } catch (...) {
        engine::Log::Warning(std::string("[CachedRenderTextures] A listener of ") + name + " failed");
    }
}

// Every enabled camera whose object's layer is in the mask renders once into the texture, seeing only
// the layers in both masks; its own target and mask are put back at once.
void RenderCameras(engine::RenderTexture* texture, engine::LayerMask mask) {
    State& state = Current();
    engine::Camera::GetAllCamerasInDepthOrder(state.cameras);
    for (engine::Camera* camera : state.cameras) {
        // Checked at each camera's turn, so one destroyed or disabled while an earlier one
        // rendered is skipped too.
        if (!engine::IsAlive(camera) || !camera->Enabled()) continue;
        if (!mask.Contains(camera->GetSceneObject()->Layer())) continue;
        // Target and mask are read before they are overwritten, since they are restored from these
        // copies.
        engine::Object* target = camera->TargetTexture();
        const engine::LayerMask cullingMask = camera->CullingMask();
        camera->SetTargetTexture(texture);
        // A mask of binary 0110 and a camera mask of 0011 leave 0010. A mask of -1 leaves the
        // camera's own mask as it is.
        camera->SetCullingMask(engine::LayerMask(mask.value & cullingMask.value));
        camera->Render();
        camera->SetTargetTexture(target);
        camera->SetCullingMask(cullingMask);
    }
    // Clearing keeps the capacity for the next capture but no camera pointers that could dangle
    // until then.
    state.cameras.clear();
}

// The loop in Blur adds 1 and 2 to this, so Small uses passes 1 and 2, Medium 3 and 4, Big 5 and
// 6.
int PassBase(CachedRenderTextures::BlurKernelSize kernelSize) {
    switch (kernelSize) {
    case CachedRenderTextures::BlurKernelSize::Small: return 0;
    case CachedRenderTextures::BlurKernelSize::Medium: return 2;
    case CachedRenderTextures::BlurKernelSize::Big: return 4;
    }
    // A value outside the enumeration blurs like Small.
    return 0;
}

void Blur(engine::RenderTexture& capture, engine::Material& material, int downsample, int iterations,
          CachedRenderTextures::BlurKernelSize kernelSize, float interpolation, bool gammaCorrection) {
    // With a 1920 x 1080 screen and a downsample of 2 the blur works at 480 x 270.
    const int width = CachedRenderTextures::DownsampledSide(engine::Screen::Width(), downsample);
    const int height = CachedRenderTextures::DownsampledSide(engine::Screen::Height(), downsample);
    // The format follows the capture, and the depth is 0 because these textures only take part in
    // blits.
    engine::RenderTextureDescriptor descriptor(width, height, capture.Format(), 0);
    descriptor.useMipMap = false;
    const std::shared_ptr<engine::RenderTexture> a = engine::RenderTexture::GetTemporary(descriptor);
    const std::shared_ptr<engine::RenderTexture> b = engine::RenderTexture::GetTemporary(descriptor);

    engine::Graphics::Blit(&capture, a.get(), &material, -1);
    // The copy at the end rewrites the whole capture, so its sharp contents need not be kept.
    capture.DiscardContents();
    // Set for false as well as true, so that a gamma-corrected capture does not leave the keyword
    // on for the next one.
    engine::Shader::SetKeyword(CachedRenderTextures::kGammaKeyword, gammaCorrection);
    const int base = PassBase(kernelSize);
    for (int i = 0; i < iterations; ++i) {
        // The radius is (i + 1) * interpolation: 0.5 gives 0.5, 1.0 and 1.5 over three iterations.
        material.SetFloat(CachedRenderTextures::RadiusID(), interpolation + static_cast<float>(i) * interpolation);
        // Each iteration goes from a to b and back, so the result is in a whatever the count. With
        // zero iterations, a still holds the first draw.
        engine::Graphics::Blit(a.get(), b.get(), &material, base + 1);
        a->DiscardContents();
        engine::Graphics::Blit(b.get(), a.get(), &material, base + 2);
        b->DiscardContents();
    }
    // Drawn without the material, this only scales the small result up to the capture's size.
    engine::Graphics::Blit(a.get(), &capture);
    a->DiscardContents();
    engine::RenderTexture::ReleaseTemporary(a);
    engine::RenderTexture::ReleaseTemporary(b);
    // No render texture stays active, so later drawing cannot land in one just released.
    engine::RenderTexture::SetActive(nullptr);
}

// Gives back a texture this class lent; one it did not lend (or got back already) is left alone.
void Release(const std::shared_ptr<engine::RenderTexture>& texture) {
    // Null is accepted silently, because CreateBackground returns null when it has no material.
    if (!texture) return;
    auto& active = Current().active;
    const auto found = std::find(active.begin(), active.end(), texture);
    // Returning a texture twice could let the pool lend it to two users at once.
    if (found == active.end()) {
        engine::Log::Warning("[CachedRenderTextures] A texture that was not handed out (or was given back) is "
                             "not released again");
        return;
    }
    active.erase(found);
    engine::RenderTexture::ReleaseTemporary(texture);
}

} // namespace

int CachedRenderTextures::RadiusID() {
    static const int id = engine::Shader::PropertyToID("_Radius");
    return id;
}

// The mask keeps the shift within what a 32-bit int allows: 34 acts as 2. A side of 1080 shifted
// by 2 gives 270, and 3 shifted by 2 gives 0, which is raised to 1.
int CachedRenderTextures::DownsampledSide(int side, int downsample) { return std::max(1, side >> (downsample & 31)); }

std::shared_ptr<engine::RenderTexture> CachedRenderTextures::GetRenderTexture(int width, int height, int depthBuffer,
                                                                              bool useDynamicScale) {
    engine::RenderTextureDescriptor descriptor(width, height, engine::RenderTextureFormat::Default, depthBuffer);
    descriptor.msaaSamples = 1;
    descriptor.useMipMap = false;
    descriptor.useDynamicScale = useDynamicScale;
    std::shared_ptr<engine::RenderTexture> texture = engine::RenderTexture::GetTemporary(descriptor);
    State& state = Current();
    if (state.active.capacity() == 0) state.active.reserve(2);
    // The list holds a reference of its own, so the texture outlives a caller that drops its
    // pointer without releasing it.
    state.active.push_back(texture);
    return texture;
}

std::shared_ptr<engine::RenderTexture> CachedRenderTextures::CreateBackground(engine::Material* blurMaterial,
                                                                              int downsample, int iterations,
                                                                              BlurKernelSize kernelSize,
                                                                              float interpolation, bool gammaCorrection,
                                                                              engine::LayerMask cameraLayerMask) {
    // Tested before the loan, so a missing material leaves nothing in the active list.
    if (!engine::IsAlive(blurMaterial)) return nullptr;
    // The cameras render at full screen size with a depth buffer; the downsample applies only
    // inside Blur.
    std::shared_ptr<engine::RenderTexture> texture =
        GetRenderTexture(engine::Screen::Width(), engine::Screen::Height(), 24, true);
    CreateBackground(texture.get(), blurMaterial, downsample, iterations, kernelSize, interpolation, gammaCorrection,
                     cameraLayerMask);
    return texture;
}

bool CachedRenderTextures::CreateBackground(engine::RenderTexture* renderTexture, engine::Material* blurMaterial,
                                            int downsample, int iterations, BlurKernelSize kernelSize,
                                            float interpolation, bool gammaCorrection,
                                            engine::LayerMask cameraLayerMask) {
    if (!engine::IsAlive(blurMaterial) || !engine::IsAlive(renderTexture)) return false;
    State& state = Current();
    DispatchSwallowing(state.willRender, "SignalWillRenderBlurredBackground");
    RenderCameras(renderTexture, cameraLayerMask);
    // Listeners run before the blur, so things hidden for the capture can be shown again without
    // waiting for it.
    DispatchSwallowing(state.renderingFinished, "SignalBlurredBackgroundRenderingFinished");
    Blur(*renderTexture, *blurMaterial, downsample, iterations, kernelSize, interpolation, gammaCorrection);
    return true;
}

// Backgrounds and screenshots share one list and one way back to the pool.
void CachedRenderTextures::ReleaseBackground(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    Release(renderTexture);
}

std::shared_ptr<engine::RenderTexture> CachedRenderTextures::CreateScreenshot(int downsample, bool gammaCorrection,
                                                                              engine::LayerMask cameraLayerMask) {
    // The cameras render straight at the reduced size: 1920 x 1080 with a downsample of 1 gives
    // 960 x 540.
    std::shared_ptr<engine::RenderTexture> texture =
        GetRenderTexture(DownsampledSide(engine::Screen::Width(), downsample),
                         DownsampledSide(engine::Screen::Height(), downsample), 24, true);
    CreateScreenshot(texture.get(), gammaCorrection, cameraLayerMask);
    return texture;
}

void CachedRenderTextures::CreateScreenshot(engine::RenderTexture* renderTexture, bool gammaCorrection,
                                            engine::LayerMask cameraLayerMask) {
    if (!engine::IsAlive(renderTexture)) return;
    RenderCameras(renderTexture, cameraLayerMask);
    // Set after the cameras are done, so it is in force for later drawing and not for the capture
    // itself.
    engine::Shader::SetKeyword(kGammaKeyword, gammaCorrection);
}

void CachedRenderTextures::ReleaseScreenshot(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    Release(renderTexture);
}

// The reference holds until the static reset destroys the signal; after that it must be asked for
// again, and listeners must be added again.
base::signals::Signal<>& CachedRenderTextures::SignalWillRenderBlurredBackground() {
    State& state = Current();
    if (!state.willRender) state.willRender = std::make_unique<base::signals::Signal<>>();
    return *state.willRender;
}

base::signals::Signal<>& CachedRenderTextures::SignalBlurredBackgroundRenderingFinished() {
    State& state = Current();
    if (!state.renderingFinished) state.renderingFinished = std::make_unique<base::signals::Signal<>>();
    return *state.renderingFinished;
}

// This is the live list, not a copy: a loan or release changes it, so do not release textures
// while iterating over it.
const std::vector<std::shared_ptr<engine::RenderTexture>>& CachedRenderTextures::ActiveRenderTextures() {
    return Current().active;
}

} // namespace quarnis

/*
 * Renders the main camera into a temporary render texture, reads the pixels back into a Texture2D,
 * blurs that copy and wraps the result in a sprite. RenderTarget guards the temporary state, so
 * the active target and the camera's target are reset however the work ends.
 */
#include "visuals/core/ScreenshotHelper.h"

#include "visuals/core/LinearBlur.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <stdexcept>

namespace quarnis::Lumetra {
namespace {

// Leaves no target behind, also when a step fails: the active target and the camera's are cleared and
// the render texture destroyed.
class RenderTarget {
public:
    RenderTarget(std::shared_ptr<engine::RenderTexture> texture, engine::Camera* camera)
        : _texture(std::move(texture)), _camera(camera) {}
    ~RenderTarget() {
        // The active target and the camera are both let go of the texture before it is destroyed,
        // so neither is left pointing at it.
        engine::RenderTexture::SetActive(nullptr);
        if (engine::Camera* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
        engine::Object::DestroyImmediate(_texture.get());
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

private:
    std::shared_ptr<engine::RenderTexture> _texture;
    engine::Ref<engine::Camera> _camera;
};

} // namespace

std::shared_ptr<engine::Sprite> ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius, int blurIterations) {
    if (blurRadius < 0) throw std::invalid_argument("TakeScreenshot: the blur radius must not be negative");
    const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // The fraction is cut off: on a 1080 by 1920 screen, widthSize 100 gives 177.
    const int height = static_cast<int>(ratio * static_cast<float>(widthSize));
    auto renderTexture = engine::RenderTexture::Create(widthSize, height, 24);
    engine::Camera* camera = engine::Camera::Main();
    std::shared_ptr<engine::Texture2D> blurred;
    {
        // Lives only for this block, so the screen is the target again before the sprite is made.
        RenderTarget target(renderTexture, camera);
        if (camera) {
            camera->SetTargetTexture(renderTexture.get());
            camera->Render();
        }
        // ReadPixels copies from the active render target, so this must come before it; without a
        // camera the texture is read without being rendered to.
        engine::RenderTexture::SetActive(renderTexture.get());
        auto picture = engine::Texture2D::Create(widthSize, height, engine::TextureFormat::RGB24, false);
        picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(widthSize), static_cast<float>(height)), 0, 0);
        picture->Apply();
        LinearBlur blur;
        blurred = blur.Blur(picture, blurRadius, blurIterations);
        blur.Dispose();
    }
    return engine::Sprite::Create(
        blurred, engine::Rect(0, 0, static_cast<float>(widthSize), static_cast<float>(height)), {0.5f, 0.5f}, 1.0f);
}

} // namespace quarnis::Lumetra

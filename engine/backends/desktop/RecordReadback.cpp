/*
 * Supplies the engine's screen readback with pixels by painting the last render record into an
 * offscreen target and copying it texel by texel into the caller's buffer. The installed callback
 * owns one Canvas, which keeps its target and painter from one read to the next. Uninstalling puts
 * an empty source in its place.
 */
#include "engine/backends/desktop/RecordReadback.h"

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/ScreenReadback.h"
#include "engine/render/TextureFormat.h"

#include <memory>

namespace engine::desktop {
namespace {

// The picture and its painter, made again when the screen's size changes.
struct Canvas {
    // Declared before the painter so that it is destroyed after it: the painter draws with this
    // target's renderer.
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<RecordPainter> painter;

    bool Paint(PixelBuffer& screen) {
        const int width = Screen::Width();
        const int height = Screen::Height();
        // Without a screen size the read fails before the caller's buffer is touched.
        if (width < 1 || height < 1) return false;
        if (!target || target->Width() != width || target->Height() != height) {
            // The old painter has to go first, as the next line destroys the target whose renderer
            // it uses.
            painter.reset();
            target = std::make_unique<OffscreenTarget>(width, height);
            painter = std::make_unique<RecordPainter>(target->Renderer());
        }
        painter->Draw(RenderRecord::Last(), width, height);
        if (screen.Width() != width || screen.Height() != height || screen.Empty())
            screen.Reset(width, height, PixelFormat::Of(TextureFormat::RGBA32));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color32 c = target->Pixel(x, y);
                screen.Set(x, y, Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
            }
        }
        return true;
    }
};

} // namespace

void RecordReadback::Install() {
    // Held by a shared pointer, so copies of the callback paint with the same canvas, which lives
    // as long as the last of them.
    auto canvas = std::make_shared<Canvas>();
    ScreenReadback::SetSource([canvas](PixelBuffer& screen) { return canvas->Paint(screen); });
}

void RecordReadback::Uninstall() { ScreenReadback::SetSource({}); }

} // namespace engine::desktop

/*
 * Sets up a world with one camera and one canvas, and draws it into a target whose pixels can be
 * read back. A derived test adds its objects, calls Paint() to run a frame and draw the record it
 * leaves, then compares single pixels. Pixel rows count from the bottom, so world and canvas
 * positions both grow upwards as the pixels do.
 */
#pragma once
// The slate of the painter's pixel tests: a 200 × 200 off-screen picture with an orthographic camera
// two world units high over it, on blue, and an overlay canvas whose units are its pixels. Paint()
// steps a frame and paints its record; colours are checked within 2 per channel.

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine::test {

inline std::shared_ptr<Texture2D> Solid(int side, Color color) {
    auto texture = Texture2D::Create(side, side, TextureFormat::RGBA32, false);
    // Point filtering keeps neighbouring texels from blending at their edges, which would move the
    // colours the tests compare.
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) texture->SetPixel(x, y, color);
    }
    texture->Apply();
    return texture;
}

inline std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class PaintTest : public UiTest {
public:
    static constexpr int kSide = 200;

    // Orthographic size 1 is half the height, so 200 pixels span two units: 100 pixels per unit,
    // with world (0.5, 0.5) at pixel (150, 150).
    PaintTest() {
        Screen::SetSize(kSide, kSide);
        SceneObject* eye = SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 1, 1});
        canvas = NewCanvas("Canvas");
    }

    void Paint() {
        driver.Step();
        painter.Draw(RenderRecord::Last(), kSide, kSide);
    }

    void ExpectColour(int x, int y, Color32 expected, const std::string& what) const {
        const Color32 got = target.Pixel(x, y);
        // Alpha takes no part: 253 for an expected 255 passes in any colour channel, 252 fails.
        const bool near =
            std::abs(got.r - expected.r) <= 2 && std::abs(got.g - expected.g) <= 2 && std::abs(got.b - expected.b) <= 2;
        EXPECT_TRUE(near) << what << " at (" << x << ", " << y << "): " << Show(got) << ", expected " << Show(expected);
    }

    struct Point {
        int x, y;
        Color32 colour;
        const char* what;
    };
    template <std::size_t N>
    void ExpectColours(const Point (&points)[N]) const {
        for (const Point& p : points) ExpectColour(p.x, p.y, p.colour, p.what);
    }

    Canvas* canvas = nullptr;
    desktop::OffscreenTarget target{kSide, kSide};
    // Has to stay below target: members are built in the order declared, and the painter needs the
    // target's renderer.
    desktop::RecordPainter painter{target.Renderer()};
};

} // namespace engine::test

// Canvas meshes drawn by the desktop painter: a cube with a colour per face shows its front face, not
// its back, and a gradient image over white darkens downwards, both where the places list puts them.
#include "menus/canvasmesh/CanvasMeshProvider.h"
#include "menus/canvasmesh/CanvasMeshRenderer.h"
#include "menus/canvasmesh/SmoothGradient.h"

#include "tests/engine/ui/UiTest.h"
#include "tests/menus/canvasmesh/TestCube.h"

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Color32;

constexpr int kSize = 400;
// The cube's faces in TestCube.h's order: -z (front), +z (back), -x, +x, -y, +y.
const Color kFaces[6] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};

class CanvasMeshDrawTest : public engine::test::UiTest {
protected:
    CanvasMeshDrawTest() {
        engine::Screen::SetSize(kSize, kSize);
        engine::Canvas* canvas = NewCanvas("Canvas");
        Stretch(NewUiObject("Backdrop", canvas->GetSceneObject()))->AddComponent<engine::Image>();

        // The cube in the upper left quarter, turned a little so that two side faces show too.
        engine::SceneObject* model = Place(NewUiObject("Cube", canvas->GetSceneObject()), {0, 200, 200, 200});
        auto* renderer = model->AddComponent<CanvasMeshRenderer>();
        auto strip = engine::Texture2D::Create(6, 1);
        for (int x = 0; x < 6; ++x) strip->SetPixel(x, 0, kFaces[x]);
        strip->Apply();
        auto material = engine::Material::Create(engine::Graphic::DefaultMaterial()->GetShader());
        material->SetMainTexture(strip);
        auto* provider = model->AddComponent<CanvasMeshProvider>();
        provider->_mesh = Cube();
        provider->_material = material;
        renderer->MeshProviders().emplace_back(provider);
        RectOf(model)->SetPivot({0.5f, 0.5f});
        RectOf(model)->SetAnchoredPosition({100, 300});
        renderer->SetExplicitScale(0.6f);
        renderer->SetEulerRotation({20, 30, 0});

        // The gradient in the lower right quarter.
        Place(NewUiObject("Gradient", canvas->GetSceneObject()), {200, 0, 200, 200})->AddComponent<SmoothGradient>();
    }

    void Paint() {
        driver.Step();
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
        places = engine::desktop::RecordPlaces::Of(engine::RenderRecord::Last(), kSize);
    }
    const engine::desktop::RecordPlace* PlaceOf(const std::string& path) const {
        for (const auto& p : places)
            if (p.path == path) return &p;
        return nullptr;
    }
    static bool Near(Color32 got, Color want) {
        const Color32 w = want;
        return std::abs(got.r - w.r) <= 3 && std::abs(got.g - w.g) <= 3 && std::abs(got.b - w.b) <= 3;
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }

    engine::desktop::OffscreenTarget target{kSize, kSize};
    engine::desktop::RecordPainter painter{target.Renderer()};
    std::vector<engine::desktop::RecordPlace> places;
};

TEST_F(CanvasMeshDrawTest, TheCubeShowsItsFrontFaceAndTheGradientDarkensDownwards) {
    engine::LogCapture log;
    Paint();

    const auto* cube = PlaceOf("Canvas/Cube");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->kind, "raw-image");
    // The cube is placed around its pivot, the quarter's centre (200 - 100 from the top), inside it.
    EXPECT_LT(cube->rect.width, 200.0f);
    EXPECT_NEAR(cube->rect.Center().x, 100.0f, 25.0f);
    EXPECT_NEAR(cube->rect.Center().y, 100.0f, 25.0f);
    // The places count from the top, the pixels from the bottom.
    const Color32 middle =
        target.Pixel(static_cast<int>(cube->rect.Center().x), kSize - 1 - static_cast<int>(cube->rect.Center().y));
    EXPECT_TRUE(Near(middle, kFaces[0])) << "the front face: (" << int(middle.r) << ", " << int(middle.g) << ", "
                                         << int(middle.b) << ")";
    int back = 0;
    for (int y = 200; y < kSize; y += 2)
        for (int x = 0; x < 200; x += 2) back += Near(target.Pixel(x, y), kFaces[1]) ? 1 : 0;
    EXPECT_EQ(back, 0) << "no pixel of the back face";

    const auto* gradient = PlaceOf("Canvas/Gradient");
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->rect, (engine::Rect{200, 200, 200, 200}));
    const int x = 300;
    const Color32 top = target.Pixel(x, 196);
    const Color32 mid = target.Pixel(x, 100);
    const Color32 bottom = target.Pixel(x, 3);
    EXPECT_GT(Brightness(top), Brightness(mid));
    EXPECT_GT(Brightness(mid), Brightness(bottom));
    EXPECT_GT(Brightness(top), 700) << "nearly the white behind it";
    EXPECT_LT(Brightness(bottom), 60) << "nearly black";

    for (const auto& entry : log.Entries())
        if (entry.level != engine::LogLevel::Info) ADD_FAILURE() << "logged: " << entry.message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::test

// Effect components drawn by the desktop painter: an endless scroll moves its texture by its offset, a
// paint at half its parameter shows part of its image, a sprite sheet shows its current sprite, a fire
// sheet rises with the game's time.
#include "visuals/components/FireSpriteSheet.h"
#include "visuals/components/InfiniteMove.h"
#include "visuals/components/PaintAnim.h"
#include "visuals/components/PaintMaterialsManager.h"
#include "visuals/components/SpriteSheet.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::FireSpriteSheet;
using Lumetra::Framework::Visuals::InfiniteMove;
using Lumetra::Framework::Visuals::SpriteSheet;
using Vanto::Render::UI::PaintAnims::PaintAnim;
using Vanto::Render::UI::PaintAnims::PaintMaterialsManager;

constexpr int kSize = 64;

// A texture of 8 × 8 texels, each the colour the function gives for its column.
std::shared_ptr<engine::Texture2D> Columns(const std::function<engine::Color(int)>& colour) {
    auto texture = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
    texture->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, colour(x));
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> Whole(std::shared_ptr<engine::Texture2D> texture) {
    return engine::Sprite::Create(std::move(texture), engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100.0f);
}

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

class EffectComponentsDrawTest : public engine::test::UiTest {
protected:
    EffectComponentsDrawTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Screen::SetSize(kSize, kSize);
        root = NewUiObject("Canvas");
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    }

    // An inactive image over the whole screen.
    engine::Image* FullImage(const char* name) {
        engine::SceneObject* object = Stretch(NewUiObject(name, root));
        object->SetActive(false);
        return object->AddComponent<engine::Image>();
    }

    void Paint() {
        driver.Step();
        painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
    }
    // Pixels at a quarter and three quarters of the width, mid height.
    engine::Color32 Left() const { return target.Pixel(kSize / 4, kSize / 2); }
    engine::Color32 Right() const { return target.Pixel(3 * kSize / 4, kSize / 2); }

    engine::SceneObject* root = nullptr;
    engine::desktop::OffscreenTarget target{kSize, kSize};
    engine::desktop::RecordPainter painter{target.Renderer()};
};

TEST_F(EffectComponentsDrawTest, AnEndlessScrollDrawnAtTwoOffsetsShiftsItsTextureByTheOffset) {
    engine::Image* image = FullImage("Scroll");
    image->SetSprite(Whole(Columns([](int x) { return x < 4 ? kRed : kGreen; })));
    auto* move = image->GetSceneObject()->AddComponent<InfiniteMove>();
    image->GetSceneObject()->SetActive(true);
    Paint();
    EXPECT_GE(Left().r, 250);
    EXPECT_GE(Right().g, 250);
    // Half a texture along: the halves change places.
    move->_OffsetX = 0.5f;
    Paint();
    EXPECT_GE(Left().g, 250);
    EXPECT_LE(Left().r, 5);
    EXPECT_GE(Right().r, 250);
}

TEST_F(EffectComponentsDrawTest, APaintAtHalfItsParameterShowsTheImageOnlyWhereItsBlendMapIsBelow) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* manager = engine::SceneObject::Create("Paint")->AddComponent<PaintMaterialsManager>();
    manager->PaintMaterial = engine::Resources::Load<engine::Material>("Materials/UI/Paint");
    manager->UIColorizedMaterial = engine::Resources::Load<engine::Material>("Materials/UI/Colorized");
    ASSERT_TRUE(manager->PaintMaterial);
    engine::Image* image = FullImage("Painted");
    image->SetSprite(Whole(Columns([](int) { return kRed; })));
    auto* paint = image->GetSceneObject()->AddComponent<PaintAnim>();
    // The map rises from left to right.
    paint->_paintMap = Columns([](int x) { return engine::Color{(x + 0.5f) / 8.0f, 0, 0, 1}; });
    paint->_paintRadius = 0.0f;
    paint->_paintParameter = 0.5f;
    image->GetSceneObject()->SetActive(true);
    Paint();
    EXPECT_GE(Left().r, 250);
    EXPECT_LE(Right().r, 5);
    paint->_paintParameter = 1.0f;
    Paint();
    EXPECT_EQ(image->GetMaterial(), manager->UIColorizedMaterial);
    EXPECT_GE(Right().r, 250);
}

TEST_F(EffectComponentsDrawTest, ASpriteSheetShowsItsCurrentSprite) {
    engine::Image* image = FullImage("Sheet");
    image->SetSprite(Whole(Columns([](int) { return kRed; })));
    auto* sheet = image->GetSceneObject()->AddComponent<SpriteSheet>();
    sheet->m_Sprites = {Whole(Columns([](int) { return kRed; })), Whole(Columns([](int) { return kGreen; }))};
    sheet->_Fps = 10.0f;
    sheet->_Loop = false;
    image->GetSceneObject()->SetActive(true);
    Paint();
    EXPECT_GE(Left().r, 250);
    // A tenth of a second later the second sprite.
    for (int i = 0; i < 5; ++i) Paint();
    EXPECT_GE(Left().g, 250);
    EXPECT_LE(Left().r, 5);
}

TEST_F(EffectComponentsDrawTest, AFireSheetRisesAQuarterOfARepeatInHalfASecondOfGameTime) {
    engine::Image* image = FullImage("Fire");
    image->SetSprite(Whole(Columns([](int) { return engine::Color{1, 1, 1, 1}; })));
    image->GetSceneObject()->AddComponent<FireSpriteSheet>();
    image->GetSceneObject()->SetActive(true);
    Paint();
    // A sheet of four bands of two rows each: red, green, blue, white.
    const engine::Color bands[] = {kRed, kGreen, {0, 0, 1, 1}, {1, 1, 1, 1}};
    auto sheet = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
    sheet->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) sheet->SetPixel(x, y, bands[y / 2]);
    }
    sheet->Apply();
    image->GetMaterial()->SetTexture("_MainTex2", sheet);
    // The middle of each quarter of the screen, from the top.
    const auto quarters = [&] {
        std::vector<engine::Color32> seen;
        for (int k = 0; k < 4; ++k) seen.push_back(target.Pixel(kSize / 2, kSize / 8 + k * kSize / 4));
        return seen;
    };
    Paint();
    const std::vector<engine::Color32> before = quarters();
    // Four different bands.
    for (int k = 1; k < 4; ++k) EXPECT_NE(before[k], before[0]) << k;
    // Repainting the same frame draws the same sheet.
    painter.Draw(engine::RenderRecord::Last(), kSize, kSize);
    EXPECT_EQ(quarters(), before);
    for (int i = 0; i < 24; ++i) driver.Step();
    Paint(); // half a second after
    // Risen by a quarter: each quarter shows what the one below it showed, the bottom one the top's.
    const std::vector<engine::Color32> after = quarters();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(after[k], before[(k + 1) % 4]) << k;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

// The cost of drawing one frame's render record in the desktop window with SDL's software renderer at
// 540 x 960: 1,000 sprites under one camera and 300 UI graphics (250 images, every fifth sliced, and
// 50 texts). Reports the time per drawn frame and the heap allocations of one steady frame.
// BM_DrawMaterials draws 200 mesh quads and 300 images, on four colour-operation materials (1) or on
// plain ones (0), with the allocations of one steady frame's record and of its drawing.
#include "bench/support/AllocationCounter.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPainter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up two scenes for a headless driver, lets it produce a render record, and paints that
// record again and again into an offscreen target. The driver is not stepped once painting starts,
// so the timed loops see one unchanging record and measure drawing alone. The first Draw of a
// painter does the one-time work, the second is counted for allocations, and the rest are timed.
// Both scenes share the checker texture and the UiObject helper, and the counters at the end tell
// how much was really in the record.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 1000;
constexpr int kImages = 250;
constexpr int kTexts = 50;

std::shared_ptr<engine::Texture2D> Checker(int side) {
    auto texture = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Neighbouring pixels differ: (0,0) is blue, (1,0) and (0,1) are white, (1,1) is blue
            // again.
            texture->SetPixel(x, y, (x + y) % 2 ? engine::Color(1, 1, 1, 1) : engine::Color(0.2f, 0.4f, 0.8f, 1));
        }
    }
    // Pixel changes have to be applied before the texture is used for drawing.
    texture->Apply();
    return texture;
}

engine::SceneObject* UiObject(const std::string& name, engine::SceneObject* parent, float x, float y, float w,
                              float h) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    // Both anchors and the pivot sit at the lower left, so x and y give the object's lower left
    // corner measured from that of its parent, and w and h are its plain size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return object;
}

void BuildWorld() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::Screen::SetSize(kWidth, kHeight);
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    // Half the visible height, so the view is 10 units high and 10 * 540 / 960 = 5.625 units wide,
    // which leaves x from about -2.81 to 2.81.
    camera->SetOrthographicSize(5);
    // 32 pixels at 64 pixels per unit make a sprite half a unit wide. The grid below is much
    // tighter than that, so the sprites overlap and pixels are painted several times.
    auto sprite = engine::Sprite::Create(Checker(32), engine::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 64.0f);
    for (int i = 0; i < kSprites; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Unit");
        // 25 columns and 40 rows: x runs from -1.4 to 1.24 and y from -4.4 to 4.18, so the sprite
        // centres all lie inside the camera's view.
        object->GetTransform()->SetPosition(
            {static_cast<float>(i % 25) * 0.11f - 1.4f, static_cast<float>(i / 25) * 0.22f - 4.4f, 0});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        // Every third sprite is half transparent and every second one is mirrored, so the painter
        // has to handle changing states, not one uniform batch.
        renderer->SetColor({1, 1, 1, i % 3 ? 1.0f : 0.5f});
        renderer->SetFlipX(i % 2 == 0);
    }
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    // The border of 4 pixels on each side leaves an 8 x 8 centre, which the sliced images below
    // need for their nine parts.
    auto panel = engine::Sprite::Create(Checker(16), engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100.0f,
                                        engine::Vector4(4, 4, 4, 4));
    for (int i = 0; i < kImages; ++i) {
        // 10 columns of 54 fill the width of 540. The 25th row starts at 24 * 38 = 912 and ends at
        // 946, still inside the height of 960.
        auto* image = UiObject("Icon", root, static_cast<float>(i % 10) * 54, static_cast<float>(i / 10) * 38, 50, 34)
                          ->AddComponent<engine::Image>();
        image->SetSprite(panel);
        if (i % 5 == 0) image->SetType(engine::ImageType::Sliced);
        image->SetColor({1, 1, 1, 0.8f});
    }
    for (int i = 0; i < kTexts; ++i) {
        auto* text =
            UiObject("Label", root, static_cast<float>(i % 5) * 108, 100 + static_cast<float>(i / 5) * 30, 100, 28)
                ->AddComponent<engine::Text>();
        // The labels run from "Gold 0" to "Gold 6125" and are all different, so no rendered text
        // can serve for two of them.
        text->SetText("Gold " + std::to_string(i * 125));
        text->SetFontSize(20);
    }
}

void BM_DrawRecord(benchmark::State& state) {
    BuildWorld();
    engine::HeadlessDriver driver(1.0f / 60.0f);
    driver.Run(3);
    engine::desktop::OffscreenTarget target(kWidth, kHeight);
    engine::desktop::RecordPainter painter(target.Renderer());
    // Taken after the frames have run. It is a reference, so it must not be read after the world
    // is reset below.
    const engine::FrameRecord& record = engine::RenderRecord::Last();
    painter.Draw(record, kWidth, kHeight); // textures uploaded, texts rendered
    bench::ResetAllocations();
    painter.Draw(record, kWidth, kHeight);
    const long long allocations = bench::Allocations();
    for (auto _ : state) painter.Draw(record, kWidth, kHeight);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // Adds up the graphics over all canvases in the record, so the counter shows what was
    // recorded, not what the scene meant to create.
    std::size_t graphics = 0;
    for (const engine::CanvasRecord& canvas : record.Canvases()) graphics += record.GraphicsOf(canvas).size();
    // Reading the first camera is valid because BuildWorld creates one; without a camera in the
    // record this index would be out of range.
    state.counters["drawn_sprites"] = static_cast<double>(record.DrawsOf(record.Cameras()[0]).size());
    state.counters["drawn_graphics"] = static_cast<double>(graphics);
    engine::World::Reset();
}

BENCHMARK(BM_DrawRecord)->Unit(benchmark::kMillisecond);

constexpr int kMeshes = 200;
constexpr int kEffectImages = 300;

// Four materials: colour operations (saturation, hue, contrast, brightness) or plain ones.
std::vector<std::shared_ptr<engine::Material>> Materials(bool operated,
                                                         const std::shared_ptr<engine::Texture2D>& main) {
    auto shader = engine::Shader::Register(operated ? "Bench/ColorOperation" : "Bench/Plain");
    if (operated) shader->SetProgram("ColorOperation", {{"MySrcMode", 5}, {"MyDstMode", 10}});
    // The three arrays belong together by index: material 0 gets SATURATION with _Saturation at
    // -1.5, material 3 gets BASIC with _BrightnessMultiply at 1.3. A new entry has to go into all
    // three, and the loop's bound has to follow.
    const char* keywords[] = {"SATURATION", "HUE", "CONTRAST", "BASIC"};
    const char* properties[] = {"_Saturation", "_Hue", "_Contrast", "_BrightnessMultiply"};
    const float values[] = {-1.5f, 1.2f, 1.5f, 1.3f};
    std::vector<std::shared_ptr<engine::Material>> out;
    for (int i = 0; i < 4; ++i) {
        auto material = engine::Material::Create(shader);
        material->SetMainTexture(main);
        // Plain materials are still four separate objects with the same texture, so the two
        // variants differ in the colour operation and not in the number of materials.
        if (operated) {
            material->EnableKeyword(keywords[i]);
            material->SetFloat(properties[i], values[i]);
        }
        out.push_back(material);
    }
    return out;
}

void BuildMaterialWorld(bool operated) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::Screen::SetSize(kWidth, kHeight);
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    auto texture = Checker(16);
    const auto materials = Materials(operated, texture);
    auto quad = engine::Mesh::Create();
    // A square of 0.2 units whose origin is its lower left corner. The corners go lower left,
    // upper left, upper right, lower right; the UVs follow the same order, and the two triangles
    // share the diagonal from corner 0 to corner 2.
    quad->SetVertices(std::vector<engine::Vector3>{{0, 0, 0}, {0, 0.2f, 0}, {0.2f, 0.2f, 0}, {0.2f, 0, 0}});
    quad->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad->SetColors(std::vector<engine::Color32>(4, engine::Color32{255, 255, 255, 255}));
    // The submesh has to exist before triangles are assigned to index 0.
    quad->SetSubMeshCount(1);
    quad->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
    for (int i = 0; i < kMeshes; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Quad");
        object->GetTransform()->SetPosition(
            {static_cast<float>(i % 20) * 0.14f - 1.4f, static_cast<float>(i / 20) * 0.4f - 4.4f, 0});
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad);
        // The index modulo 4 changes the material from one quad to the next and gives each
        // material 50 quads; the images below get 75 each in the same way.
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(materials[static_cast<std::size_t>(i % 4)]);
    }
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    auto panel = engine::Sprite::Create(texture, engine::Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100.0f);
    for (int i = 0; i < kEffectImages; ++i) {
        auto* image = UiObject("Icon", root, static_cast<float>(i % 10) * 54, static_cast<float>(i / 10) * 30, 50, 28)
                          ->AddComponent<engine::Image>();
        image->SetSprite(panel);
        image->SetMaterial(materials[static_cast<std::size_t>(i % 4)]);
        image->SetColor({1, 1, 1, i % 2 ? 1.0f : 0.8f});
    }
}

void BM_DrawMaterials(benchmark::State& state) {
    BuildMaterialWorld(state.range(0) != 0);
    engine::HeadlessDriver driver(1.0f / 60.0f);
    driver.Run(3);
    // This frame runs before the painter exists, so the count covers making the record and nothing
    // of drawing it.
    bench::ResetAllocations();
    driver.Run(1);
    const long long recordAllocations = bench::Allocations();
    engine::desktop::OffscreenTarget target(kWidth, kHeight);
    engine::desktop::RecordPainter painter(target.Renderer());
    const engine::FrameRecord& record = engine::RenderRecord::Last();
    painter.Draw(record, kWidth, kHeight); // textures uploaded and operated
    bench::ResetAllocations();
    painter.Draw(record, kWidth, kHeight);
    const long long allocations = bench::Allocations();
    for (auto _ : state) painter.Draw(record, kWidth, kHeight);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["record_allocations_per_frame"] = static_cast<double>(recordAllocations);
    state.counters["drawn_meshes"] = static_cast<double>(record.DrawsOf(record.Cameras()[0]).size());
    // Tells the two variants apart in the report, as it gives the number of textures the painter
    // keeps with a colour operation applied.
    state.counters["operated_textures"] = static_cast<double>(painter.OperatedTextures().Size());
    engine::World::Reset();
}

// Argument 0 draws the plain materials and 1 the operated ones in otherwise equal scenes, so the
// difference between the two times is the price of the operations.
BENCHMARK(BM_DrawMaterials)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

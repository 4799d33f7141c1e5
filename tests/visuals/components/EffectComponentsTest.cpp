// The visual effect components on images, sprites and particle systems, with the shipped shaders.
#include "visuals/components/AlphaMaskBasic.h"
#include "visuals/components/InfiniteMove.h"
#include "visuals/components/ParticleSea.h"
#include "visuals/components/ParticleSystemAdvanced.h"
#include "visuals/components/ParticleSystemAutoDestroy.h"
#include "visuals/components/SpriteSheet.h"
#include "visuals/materials/SharedMaterial.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::AlphaMaskBasic;
using Lumetra::Framework::Visuals::InfiniteMove;
using Lumetra::Framework::Visuals::ParticleSea;
using Lumetra::Framework::Visuals::SpriteSheet;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial;
using Lumetra::Framework::Visuals::Particles::ParticleSystemAdvanced;
using Lumetra::Framework::Visuals::Particles::ParticleSystemAutoDestroy;

std::shared_ptr<engine::Texture2D> NewTexture() {
    return engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
}

class EffectComponentsTest : public MaterialsTest {};

// Both cases scroll at 0.5 units a second, so a 0.02 s frame adds 0.01. With a zone of (1, 0) the
// offset runs to about 1 and starts again, once in 150 frames; with two equal values it runs on to
// 1.5.
TEST_F(EffectComponentsTest, AnInfiniteMoveWrapsOnlyWhenItsZoneHasTwoValues) {
    struct Case {
        engine::Vector2 zone;
        bool wraps;
    };
    for (const Case c : {Case{{1, 0}, true}, Case{{0, 0}, false}}) {
        SCOPED_TRACE(c.zone.x);
        engine::SceneObject* object = engine::SceneObject::Create("Scroll");
        // On an inactive object the component does not start yet, so the fields set below are in
        // place when SetActive(true) enables it.
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        auto* move = object->AddComponent<InfiniteMove>();
        move->_OffsetXSpeed = 0.5f;
        move->ZoneX = c.zone;
        object->SetActive(true);
        ASSERT_EQ(image->GetMaterial(), move->GetMaterial());
        float highest = 0.0f;
        int wraps = 0;
        float last = 0.0f;
        // Three seconds at 0.02 s a frame: 1.5 offset units.
        for (int frame = 0; frame < 150; ++frame) {
            driver.Step();
            const float x = image->GetMaterial()->GetTextureOffset("_MainTex").x;
            if (x < last) ++wraps;
            highest = std::max(highest, x);
            last = x;
        }
        if (c.wraps) {
            EXPECT_EQ(wraps, 1);
            // The offset may pass 1 by one step of 0.01 before it wraps; the remaining 0.001 is
            // for rounding.
            EXPECT_LE(highest, 1.0f + 0.011f);
        } else {
            EXPECT_EQ(wraps, 0);
            EXPECT_NEAR(last, 1.5f, 0.02f);
        }
    }
}

// Follows one material through a disable and an enable: the image first shows the mask's own, then
// the shared ALPHA preset, then the same own material again with its scroll value kept.
TEST_F(EffectComponentsTest, AnAlphaMaskHandsTheAlphaPresetOverWhenDisabledAndItsScrolledMaterialBack) {
    engine::SceneObject* object = engine::SceneObject::Create("Mask");
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto* mask = object->AddComponent<AlphaMaskBasic>();
    mask->_Mask = NewTexture();
    mask->_OffsetYSpeed = 1.0f;
    mask->_BlendModeAdd = true;
    object->SetActive(true);
    const auto own = image->GetMaterial();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetTexture("_MainTex2"), mask->_Mask);
    EXPECT_EQ(own->GetInt("MyDstMode"), 1);
    driver.Run(10);
    const float scrolled = own->GetFloat("_OffestY");
    // 10 frames of 0.02 s at speed 1 make 0.2.
    EXPECT_NEAR(scrolled, 0.2f, 1e-4f);
    mask->SetEnabled(false);
    EXPECT_EQ(image->GetMaterial(), SharedMaterial::Instance().ALPHA);
    // If the mask scrolled on while disabled, these five frames would add 0.1 and the last check
    // would fail.
    driver.Run(5);
    mask->SetEnabled(true);
    EXPECT_EQ(image->GetMaterial(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_OffestY"), scrolled);
}

// The helper returns the sheet and hands its renderer out through the reference parameter, so a
// second call points the caller's variable at the new sheet's renderer.
class SpriteSheetTest : public MaterialsTest {
protected:
    // Ten sprites, each of its own texture, at 30 a second, on a sprite renderer.
    SpriteSheet* Sheet(engine::SpriteRenderer*& renderer, bool loop, bool endFrameDisable, int startFrame) {
        engine::SceneObject* object = engine::SceneObject::Create("Sheet");
        object->SetActive(false);
        renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* sheet = object->AddComponent<SpriteSheet>();
        for (int i = 0; i < 10; ++i)
            sheet->m_Sprites.push_back(
                engine::Sprite::Create(NewTexture(), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100));
        sheet->_Loop = loop;
        sheet->_EndFrameDisable = endFrameDisable;
        sheet->_StartFrame = startFrame;
        // Activated last, so the sheet starts with its sprites, flags and start frame set and
        // shows its start sprite before a frame has run.
        object->SetActive(true);
        return sheet;
    }
};

TEST_F(SpriteSheetTest, WithoutLoopItStopsOnTheLastSpriteOrClearsIt) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        engine::SpriteRenderer* renderer = nullptr;
        SpriteSheet* sheet = Sheet(renderer, false, clear, 0);
        EXPECT_EQ(renderer->GetSprite(), sheet->m_Sprites[0]);
        // A third of a second and a frame: ten sprites at 30 a second are through.
        driver.Run(16);
        // 16 frames are 0.32 s, or 9.6 sprites, so the last sprite is still on show; 18 frames are
        // 0.36 s, or 10.8, which is past all ten.
        EXPECT_FALSE(sheet->IsCompleted());
        driver.Run(2);
        EXPECT_TRUE(sheet->IsCompleted());
        driver.Run(5);
        EXPECT_EQ(renderer->GetSprite(), clear ? nullptr : sheet->m_Sprites[9]);
    }
}

TEST_F(SpriteSheetTest, ASheetFasterThanTheFramesStillEndsOnItsLastSprite) {
    engine::SpriteRenderer* renderer = nullptr;
    SpriteSheet* sheet = Sheet(renderer, false, false, 0);
    // Two sprites a frame: 2, 4, 6, 8, then past the end without ever landing on the last one.
    sheet->_Fps = 100.0f;
    driver.Run(4);
    EXPECT_EQ(renderer->GetSprite(), sheet->m_Sprites[8]);
    // The fifth frame would reach index 10, beyond the list, so the sheet has to put index 9 on
    // the renderer itself instead of leaving 8 there.
    driver.Run(2);
    EXPECT_TRUE(sheet->IsCompleted());
    EXPECT_EQ(renderer->GetSprite(), sheet->m_Sprites[9]);
}

TEST_F(SpriteSheetTest, ALoopStartsOverAndANegativeStartFramePicksARandomSpriteAtEachEnable) {
    engine::SpriteRenderer* renderer = nullptr;
    SpriteSheet* looping = Sheet(renderer, true, false, 0);
    // 20 frames are 0.4 s, or 12 sprites, so a loop of ten is at about index 2, while a sheet that
    // stopped would show index 9.
    driver.Run(20);
    EXPECT_FALSE(looping->IsCompleted());
    EXPECT_NE(renderer->GetSprite(), looping->m_Sprites[9]);

    SpriteSheet* random = Sheet(renderer, true, false, -1);
    std::set<engine::Sprite*> starts;
    for (int i = 0; i < 12; ++i) {
        // The start sprite is picked at enable, so turning the component off and on gives a new
        // pick without a frame. If the ten sprites are equally likely, twelve picks show fewer
        // than three different ones about twice in ten million runs.
        random->SetEnabled(false);
        random->SetEnabled(true);
        starts.insert(renderer->GetSprite().get());
    }
    EXPECT_GE(starts.size(), 3u);
}

TEST_F(EffectComponentsTest, ParticleSystemsWithTheSameTextureAndFlagsShareOneMaterial) {
    const auto texture = NewTexture();
    std::vector<ParticleSystemAdvanced*> systems;
    std::vector<engine::ParticleSystemRenderer*> renderers;
    engine::UIParticleSystem* ui = nullptr;
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Particles");
        object->SetActive(false);
        object->AddComponent<engine::ParticleSystem>();
        // The second one also draws inside a canvas.
        if (i == 1) ui = object->AddComponent<engine::UIParticleSystem>();
        auto* advanced = object->AddComponent<ParticleSystemAdvanced>();
        advanced->_Texture = texture;
        object->SetActive(true);
        systems.push_back(advanced);
        renderers.push_back(object->GetComponent<engine::ParticleSystemRenderer>());
    }
    // Checked first because two null materials would also pass the comparison below.
    ASSERT_TRUE(renderers[0]->SharedMaterial());
    EXPECT_EQ(renderers[0]->SharedMaterial(), renderers[1]->SharedMaterial());
    EXPECT_EQ(renderers[0]->SharedMaterial()->MainTexture(), texture);
    EXPECT_EQ(ui->GetMaterial(), renderers[0]->SharedMaterial());
    const auto plain = renderers[0]->SharedMaterial();
    systems[1]->_BlendModeAdd = true;
    systems[1]->_Colorize = true;
    // Refresh applies the flags changed after enabling and moves the second system, with the UI
    // component beside it, to another material.
    systems[1]->Refresh();
    const auto additive = renderers[1]->SharedMaterial();
    ASSERT_TRUE(additive);
    EXPECT_NE(additive, plain);
    EXPECT_EQ(additive->GetInt("MySrcMode"), 5);
    EXPECT_EQ(additive->GetInt("MyDstMode"), 1);
    EXPECT_EQ(ui->GetMaterial(), additive);
    systems[0]->SetEnabled(false);
    EXPECT_EQ(renderers[0]->SharedMaterial(), nullptr);
    // Two materials were in use. The plain one lost the second system at Refresh and the first at
    // SetEnabled(false), so its entry is gone and the additive one is left. The table is static,
    // so entries left by other tests would upset this count.
    EXPECT_EQ(ParticleSystemAdvanced::DICTONARY().size(), 1u);
}

TEST_F(EffectComponentsTest, AParticleSeaEmitsItsGridAndMovesTheHeightsEveryFrame) {
    engine::SceneObject* object = engine::SceneObject::Create("Sea");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // Still particles, as a sea's are: the system would move them by their speed after each placement.
    system->Main().startSpeed = engine::MinMaxCurve{0.0f};
    auto* sea = object->AddComponent<ParticleSea>();
    driver.Step();
    ASSERT_TRUE(sea->Initialised());
    EXPECT_EQ(system->Main().maxParticles, 625);
    EXPECT_EQ(system->ParticleCount(), 625);
    // Held by value, so the next frame cannot change the heights it is compared with.
    const std::vector<engine::Particle> before = system->GetParticles();
    driver.Step();
    const std::vector<engine::Particle> after = system->GetParticles();
    ASSERT_EQ(after.size(), 625u);
    int moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i) moved += before[i].position.y != after[i].position.y ? 1 : 0;
    EXPECT_GT(moved, 600);
    // The grid: particle 1 + 2 × 25 sits at (2 × spacing, …, 1 × spacing).
    EXPECT_FLOAT_EQ(after[51].position.x, 0.5f);
    // With a spacing of 0.25, x is 2 × 0.25 = 0.5 and z is 1 × 0.25: the index runs through z
    // first and steps x after 25 particles.
    EXPECT_FLOAT_EQ(after[51].position.z, 0.25f);
}

TEST_F(EffectComponentsTest, AnAutoDestroyedBurstGoesOnceItsParticlesAreGoneAndNotBefore) {
    engine::SceneObject* burst = engine::SceneObject::Create("Burst");
    auto* system = burst->AddComponent<engine::ParticleSystem>();
    system->Main().looping = false;
    system->Main().duration = 0.1f;
    system->Main().startLifetime = engine::MinMaxCurve(0.1f);
    burst->AddComponent<ParticleSystemAutoDestroy>();
    engine::SceneObject* still = engine::SceneObject::Create("NoSystem");
    still->AddComponent<ParticleSystemAutoDestroy>();
    // A Ref gives null once its object is destroyed, so it can be asked after the burst is gone;
    // the raw pointers must not be used then.
    const engine::Ref<engine::SceneObject> burstRef = burst;
    const engine::Ref<engine::SceneObject> stillRef = still;

    driver.Run(3);
    ASSERT_TRUE(system->IsAlive());
    EXPECT_NE(burstRef.Get(), nullptr) << "kept while its system plays";
    int frames = 3;
    while (burstRef.Get() != nullptr && frames < 50) {
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(burstRef.Get(), nullptr);
    // 5 frames are 0.1 s, the system's duration alone; a particle emitted at its very end would
    // last until about frame 10.
    EXPECT_GE(frames, 5) << "not before the system's 0.1 s and its particles' 0.1 s";
    EXPECT_NE(stillRef.Get(), nullptr) << "an object without a system stays";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

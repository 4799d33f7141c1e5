/*
 * Tests how number displays draw a stat: rounding, redraws per frame, showing and hiding, the
 * skin's name and icon, and the animated count. The fixtures load a stat and display templates
 * from the test assets and step the engine by hand, so expectations are tied to exact frames. A
 * change of the stat draws nothing by itself; the redraw comes with the next stepped frame, so a
 * test has to step before it looks. The animated tests share one stat that rests at 10 and move it
 * with modifiers.
 */
#include "combat/units/AnimatedFloatAttributeDisplay.h"
#include "combat/units/FloatAttributeDisplay.h"
#include "combat/units/IntAttributeDisplay.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactorySkin.h"

#include "tests/combat/units/StatTest.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Type = FloatAttributeModifierType;

// A float display that counts its redraws.
class CountingDisplay : public FloatAttributeDisplay {
public:
    int redraws = 0;
    void RefreshDisplay() override {
        ++redraws;
        FloatAttributeDisplay::RefreshDisplay();
    }
};

// Each call makes a new sprite, so comparing pointers tells which one a stat chose although they
// all look alike.
std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4),
                                  engine::Vector2(0.5f, 0.5f));
}

class AttributeDisplaysTest : public StatTest {
protected:
    AttributeDisplaysTest() {
        // Has to come before the first Load, since the asset paths in these tests are relative to
        // this root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units");
        // The tests count on Load handing out the same object that the templates' displays refer
        // to: a modifier set on shown appears in them.
        shown = engine::Resources::Load<FloatDynamicAttribute>("Stats/Shown");
        shown->Refresh();
    }

    static engine::SceneObject* Load(const std::string& name) {
        return engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/" + name));
    }
    static engine::RichTextLabel* Text(engine::SceneObject* display) {
        // A template used with these helpers needs a child named Value that carries the label. The
        // pulse scales that same child, which is where Scale reads it.
        return display->GetTransform()->Find("Value")->GetSceneObject()->GetComponent<engine::RichTextLabel>();
    }
    static float Scale(engine::SceneObject* display) { return display->GetTransform()->Find("Value")->LocalScale().x; }
    void Frames(int n) { driver.Run(n); }

    std::shared_ptr<FloatDynamicAttribute> shown;
};

TEST_F(AttributeDisplaysTest, NumbersShowRoundedWithAtLeastTwoDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Halves go up, so 2.5 gives 03 where rounding to the even neighbour would give 02. Zero
    // padding fills up to two digits and cuts nothing, so 123.4 keeps its three.
    for (const Case& c : std::vector<Case>{{7, "07"}, {123.4f, "123"}, {0, "00"}, {9.5f, "10"}, {2.5f, "03"}})
        EXPECT_EQ(FloatAttributeDisplay::FormatValue(c.value), c.text) << c.value;

    engine::SceneObject* plain = Load("Plain");
    // Showing draws at once, so the text can be read without stepping a frame.
    plain->GetComponent<FloatAttributeDisplay>()->OnShowView(nullptr);
    EXPECT_EQ(Text(plain)->GetText(), "10");

    auto count = engine::Resources::Load<IntDynamicAttribute>("Stats/Projectiles");
    count->Refresh();
    engine::SceneObject* integer = Load("Count");
    integer->GetComponent<IntAttributeDisplay>()->OnShowView(nullptr);
    EXPECT_EQ(Text(integer)->GetText(), "05");
}

TEST_F(AttributeDisplaysTest, AShownDisplayRedrawsOncePerFrameAndAHiddenOneNot) {
    auto stat = FloatStat(1);
    stat->Refresh();
    engine::SceneObject* object = engine::SceneObject::Create("Display");
    auto* image = engine::SceneObject::Create("Icon")->AddComponent<engine::Image>();
    // A fresh reference that no skin has an entry for, so the stat falls back on its own icon.
    auto iconRef = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    auto icon = NewSprite();
    stat->SetLooks({}, nullptr, icon, iconRef);
    CountingDisplay* display = nullptr;
    {
        // The stat and the image must be in place before the display wakes, because it draws
        // itself once by the time the batch ends.
        engine::ConstructionBatch batch;
        display = object->AddComponent<CountingDisplay>();
        display->attribute = stat;
        display->icon = image;
    }
    EXPECT_EQ(display->redraws, 1);
    EXPECT_EQ(image->GetSprite(), icon);
    driver.Step();

    display->OnShowView(nullptr);
    EXPECT_EQ(display->redraws, 2);
    // Ten changes within one frame cost one redraw: the count stays at 2 until the step and then
    // reads 3. The step after that finds nothing changed and adds none.
    for (int i = 0; i < 10; ++i) stat->SetModifier("owner" + std::to_string(i), 1, Type::Flat);
    EXPECT_EQ(display->redraws, 2);
    driver.Step();
    EXPECT_EQ(display->redraws, 3);
    driver.Step();
    EXPECT_EQ(display->redraws, 3);

    // A hidden display ignores the change even when a frame passes. The next show catches up at
    // once, which is the redraw that makes 4.
    display->OnHideView(nullptr);
    stat->SetModifier("owner0", 5, Type::Flat);
    driver.Step();
    EXPECT_EQ(display->redraws, 3);
    display->OnShowView(nullptr);
    EXPECT_EQ(display->redraws, 4);
    stat->SetModifier("owner0", 6, Type::Flat);
    driver.Step();
    // Shown twice, still subscribed once.
    EXPECT_EQ(display->redraws, 5);
}

TEST_F(AttributeDisplaysTest, ADisplayWithoutAStatSaysSoOnceAndDrawsNothing) {
    // Capturing starts before the display exists, so errors from waking, showing, stepping and
    // hiding all count towards the single one allowed.
    engine::LogCapture captured;
    auto* label = engine::SceneObject::Create("Value")->AddComponent<engine::RichTextLabel>();
    // A text no display would write, so any drawing would be noticed.
    label->SetText("keep");
    AnimatedFloatAttributeDisplay* display = nullptr;
    {
        engine::ConstructionBatch batch;
        display = engine::SceneObject::Create("Empty")->AddComponent<AnimatedFloatAttributeDisplay>();
        display->value = label;
    }
    display->OnShowView(nullptr);
    driver.Step();
    display->OnHideView(nullptr);
    EXPECT_EQ(label->GetText(), "keep");
    // Stops the test on an empty list, since the lines below read the first entry.
    ASSERT_EQ(captured.Entries().size(), 1u);
    EXPECT_EQ(captured.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(captured.Entries()[0].message.find("Empty"), std::string::npos);
}

TEST_F(AttributeDisplaysTest, NameAndIconAreTheSkinsWhenItHasThemElseTheDefaults) {
    auto skinName = engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>();
    auto skinIcon = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    auto skinSprite = NewSprite();
    auto defaultSprite = NewSprite();
    auto skin = engine::Asset::CreateInstance<GameFactorySkin>();
    // The reference object itself is the key: a stat gets this text only if it holds the same
    // reference.
    skin->LocalizedStrings().ValuesDictionary().Set(skinName, platform::localisation::LocalizedString("Skin/Name"));
    skin->Sprites().ValuesDictionary().Set(skinIcon, skinSprite);
    // Stays the current skin for all three stats below, so they differ only in the references they
    // hold.
    GameFactory::SetCurrentSkin(skin);
    ASSERT_EQ(GameFactory::CurrentSkin(), skin);

    auto skinned = FloatStat(1);
    skinned->SetLooks(platform::localisation::LocalizedString("Stats/Default"), skinName, defaultSprite, skinIcon);
    EXPECT_EQ(skinned->NameLocalized().Term(), "Skin/Name");
    EXPECT_EQ(skinned->Icon(), skinSprite);

    // Holds references, but new ones that this skin has no entry for.
    auto unskinned = FloatStat(1);
    unskinned->SetLooks(platform::localisation::LocalizedString("Stats/Default"),
                        engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>(), defaultSprite,
                        engine::Asset::CreateInstance<GameFactorySpriteReference>());
    EXPECT_EQ(unskinned->NameLocalized().Term(), "Stats/Default");
    EXPECT_EQ(unskinned->Icon(), defaultSprite);

    // Null references must lead to the defaults too.
    auto withoutReferences = FloatStat(1);
    withoutReferences->SetLooks(platform::localisation::LocalizedString("Stats/Plain"), nullptr, defaultSprite,
                                nullptr);
    EXPECT_EQ(withoutReferences->NameLocalized().Term(), "Stats/Plain");
    EXPECT_EQ(withoutReferences->Icon(), defaultSprite);
}

class AnimatedDisplayTest : public AttributeDisplaysTest {
protected:
    AnimatedDisplayTest() {
        // Lets the sound group be named before the sound model wakes.
        engine::ConstructionBatch batch;
        auto* sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->AttributeRoller = "Roller";
    }
    static std::size_t RollerPlays() {
        std::size_t plays = 0;
        // Counts by group name, so sounds of another group do not disturb the result.
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) plays += sound.group == "Roller" ? 1 : 0;
        return plays;
    }
};

TEST_F(AnimatedDisplayTest, AChangeWhileShownCountsUpInGreenWhileTheValuePulsesThenRests) {
    engine::SceneObject* object = Load("Animated");
    auto* display = object->GetComponent<AnimatedFloatAttributeDisplay>();
    display->OnShowView(nullptr);
    EXPECT_EQ(Text(object)->GetText(), "10");
    EXPECT_FALSE(display->IsAnimating());

    shown->SetModifier("item", 5, Type::Flat);
    driver.Step(); // the redraw at the end of this frame builds the animation
    ASSERT_TRUE(display->IsAnimating());
    // The animation has been built but has not run a frame yet, so its sound is still to come.
    EXPECT_EQ(RollerPlays(), 0u);

    // Frames of 0.02 s: the growing half is out-quad over 0.1 s.
    Frames(2);
    EXPECT_EQ(RollerPlays(), 1u);
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::Green());
    // Two frames are 0.04 s of 0.1 s, a progress of 0.4. Out-quad makes that 1 - 0.6 * 0.6 = 0.64,
    // so the scale is 1 + 0.3 * 0.64 = 1.192.
    const float grown = 1.0f - (1.0f - 0.4f) * (1.0f - 0.4f);
    EXPECT_NEAR(Scale(object), 1.0f + 0.3f * grown, 1e-4f);
    // Five frames in all reach 0.1 s, the top of the growth.
    Frames(3);
    EXPECT_NEAR(Scale(object), 1.3f, 1e-4f);

    // Out-cubic counting: at 0.76 s of 1.5 s the number stands at 14.4 (linear would give 12.5).
    Frames(33);
    EXPECT_EQ(Text(object)->GetText(), "14");
    // 0.49333 is the part of the time still left, 1 - 0.76 / 1.5. Its cube is about 0.12, so the
    // value is 10 + 5 * 0.88 = 14.4.
    EXPECT_NEAR(display->CurrentDisplayValue(), 10.0f + 5.0f * (1.0f - 0.49333f * 0.49333f * 0.49333f), 1e-2f);
    // The shrinking half is appended after the count: in-quad from 1.5 s to 1.6 s, here at 1.52 s.
    Frames(36);
    // 74 frames are 1.48 s, just before the count ends, so the scale still holds its peak.
    EXPECT_NEAR(Scale(object), 1.3f, 1e-4f);
    // 76 frames are 1.52 s, a fifth of the way into the shrinking, so the scale is 1.3 - 0.3 *
    // 0.04 = 1.288.
    Frames(2);
    EXPECT_EQ(Text(object)->GetText(), "15");
    EXPECT_NEAR(Scale(object), 1.3f - 0.3f * 0.2f * 0.2f, 1e-4f);
    // 81 frames are 1.62 s, past the end at 1.6 s. The scale has to land on 1 exactly, not merely
    // near it.
    Frames(5);
    EXPECT_FALSE(display->IsAnimating());
    EXPECT_EQ(Text(object)->GetText(), "15");
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::White());
    EXPECT_EQ(Scale(object), 1.0f);
    EXPECT_EQ(RollerPlays(), 1u);
}

TEST_F(AnimatedDisplayTest, AFallCountsDownInRed) {
    engine::SceneObject* object = Load("Animated");
    object->GetComponent<AnimatedFloatAttributeDisplay>()->OnShowView(nullptr);
    shown->SetModifier("curse", -50, Type::Percentage);
    // The first frame builds the animation and the other two run it.
    Frames(3);
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::Red());
}

TEST_F(AnimatedDisplayTest, AChangeWhileHiddenIsShownAtOnceOnTheNextShow) {
    engine::SceneObject* object = Load("Animated");
    auto* display = object->GetComponent<AnimatedFloatAttributeDisplay>();
    display->OnShowView(nullptr);
    shown->SetModifier("item", 5, Type::Flat);
    // One frame builds and nine run, so the display is hidden 0.18 s into a count of 1.5 s.
    Frames(10);
    ASSERT_TRUE(display->IsAnimating());
    display->OnHideView(nullptr);
    EXPECT_FALSE(display->IsAnimating());
    // The same owner replaces its earlier modifier, so the stat is 10 + 20 = 30 and not 35.
    shown->SetModifier("item", 20, Type::Flat);
    Frames(3);
    display->OnShowView(nullptr);
    EXPECT_EQ(Text(object)->GetText(), "30");
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::White());
    EXPECT_EQ(Scale(object), 1.0f);
    // A further frame makes sure that the change made while hidden does not start a count late.
    Frames(1);
    EXPECT_FALSE(display->IsAnimating());
}

TEST_F(AnimatedDisplayTest, AShownValueOfExactlyMinusOneJumpsWithoutCounting) {
    // Set before the display is shown, so that it rests at 10 - 11 = -1 when the modifier goes.
    shown->SetModifier("curse", -11, Type::Flat);
    engine::SceneObject* object = Load("Animated");
    auto* display = object->GetComponent<AnimatedFloatAttributeDisplay>();
    display->OnShowView(nullptr);
    ASSERT_EQ(display->CurrentDisplayValue(), -1.0f);
    shown->RemoveModifier("curse");
    // Enough frames for a count to be built and still be running, had one been started.
    Frames(2);
    EXPECT_FALSE(display->IsAnimating());
    EXPECT_EQ(Text(object)->GetText(), "10");
    EXPECT_EQ(display->CurrentDisplayValue(), 10.0f);
    EXPECT_EQ(RollerPlays(), 0u);
}

TEST_F(AnimatedDisplayTest, WithoutAScaleRootItCountsWithoutThePulseAndSaysSoOnce) {
    // Starts before the template is loaded, so an error at waking is counted as well.
    engine::LogCapture captured;
    engine::SceneObject* object = Load("Unscaled");
    auto* display = object->GetComponent<AnimatedFloatAttributeDisplay>();
    display->OnShowView(nullptr);
    shown->SetModifier("item", 5, Type::Flat);
    Frames(3);
    EXPECT_TRUE(display->IsAnimating());
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::Green());
    // Of the 83 frames so far, 82 ran the animation: 1.64 s, past the end of the count.
    Frames(80);
    EXPECT_FALSE(display->IsAnimating());
    EXPECT_EQ(Text(object)->GetText(), "15");
    EXPECT_EQ(Text(object)->GetColor(), engine::Color::White());
    // A second animated change, from 15 to 11, would bring a second error if the message came with
    // each animation.
    shown->SetModifier("item", 1, Type::Flat);
    Frames(80);
    std::size_t errors = 0;
    for (const engine::LogEntry& entry : captured.Entries()) {
        // Only errors that name this display are counted, so other log entries do not matter.
        if (entry.level == engine::LogLevel::Error && entry.message.find("Unscaled") != std::string::npos) ++errors;
    }
    EXPECT_EQ(errors, 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

// The fly-in chunk's number and looks: plain decimal amounts, and colours and sprites from the
// currency's skin where the skin and the maps have them.

#include "economy/ui/CurrencyChunk.h"

#include "economy/records/CurrencySkin.h"

#include "tests/economy/ui/FlyInTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The chunk comes from a member initialiser, which runs after the FlyInTest constructor, so the
// template builder finds that fixture ready. Each test gets a fresh chunk and may change its parts
// freely.
class CurrencyChunkTest : public FlyInTest {
protected:
    CurrencyChunk* chunk = NewChunkTemplate("Chunk")->GetComponent<CurrencyChunk>();
};

// Sign and digits are written without grouping marks, so 1234567 has no separators.
TEST_F(CurrencyChunkTest, TheAmountIsWrittenAsPlainDecimalText) {
    const std::pair<int, std::string> cases[] = {{-30, "-30"}, {0, "0"}, {1234567, "1234567"}};
    for (const auto& [value, text] : cases) {
        chunk->SetAmount(value);
        EXPECT_EQ(chunk->ValueText()->GetText(), text);
    }
    // The label is optional. With none set the call has to return quietly; there is no value to
    // compare, so the test passes by getting to its end.
    chunk->valueText = nullptr;
    chunk->SetAmount(5);
}

TEST_F(CurrencyChunkTest, TheSkinRecoloursAndRespritesOnlyWhatItAndTheMapsHave) {
    auto skin = engine::Asset::CreateInstance<CurrencySkin>();
    auto tint = engine::Asset::CreateInstance<CurrencyColorID>();
    auto unknownTint = engine::Asset::CreateInstance<CurrencyColorID>();
    auto coin = engine::Asset::CreateInstance<CurrencySpriteID>();
    auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    const engine::Color golden{1.0f, 0.8f, 0.1f, 1.0f};
    skin->Colors().Add(tint, golden);
    skin->Sprites().Add(coin, sprite);
    gold->SetCurrencySkin(skin.get());

    engine::Image* icon = chunk->CurrencyImage();
    engine::RichTextLabel* text = chunk->ValueText();
    engine::Image* gone = engine::SceneObject::CreateWith<engine::RectTransform>("Gone")->AddComponent<engine::Image>();
    // Three kinds of entry go into the colour map: one the skin can answer, one whose id the skin
    // lacks, and one whose graphic is destroyed below while its entry stays.
    chunk->updatedGraphicColors.Add(icon, tint);
    chunk->updatedGraphicColors.Add(text, unknownTint);
    chunk->updatedGraphicColors.Add(gone, tint);
    chunk->updatedImageSprites.Add(icon, coin);
    // The map now holds a graphic that no longer exists. Applying the skin must pass over it and
    // still recolour the icon.
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    // Taken before the skin is applied, since an unchanged colour is the result expected for the
    // text.
    const engine::Color before = text->GetColor();

    chunk->SetCurrencyDefinition(gold); // the name the displays call
    EXPECT_EQ(icon->GetColor(), golden);
    EXPECT_EQ(icon->GetSprite(), sprite);
    EXPECT_EQ(text->GetColor(), before) << "the skin lacks that id";
}

TEST_F(CurrencyChunkTest, ASpriteEnablesTheIcon) {
    auto sprite = engine::Asset::CreateInstance<engine::Sprite>();
    // Switched off first, so that finding it enabled proves SetSprite did it.
    chunk->CurrencyImage()->SetEnabled(false);
    chunk->SetSprite(sprite);
    EXPECT_TRUE(chunk->CurrencyImage()->Enabled());
    EXPECT_EQ(chunk->CurrencyImage()->GetSprite(), sprite);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

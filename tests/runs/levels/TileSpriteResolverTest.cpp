/*
 * Checks the two steps that give a tile's quarters their sprites. Neighbours pass through a
 * quarter's rule pack and may replace its sprite id, and a skin then turns that id into the sprite
 * on the quarter's renderer. The fixture builds a tile with one child object per quarter and a
 * skin from pairs of id and sprite. The tests write ids and packs straight into the resolver's
 * links, so each step is checked without the other.
 */
#include "runs/levels/TileSpriteResolver.h"

#include "persistence/worldskins/GameWorldSkin.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

template <class T>
std::shared_ptr<T> New() {
    return engine::Asset::CreateInstance<T>();
}

std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4),
                                  engine::Vector2(0.5f, 0.5f));
}

// Tiles of two quarters; skins map sprite ids to sprites.
class TileSpriteResolverTest : public engine::test::EngineTest {
protected:
    // The constructor runs before the test body, so a DefaultGame component exists before any
    // resolver is added.
    TileSpriteResolverTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    TileSpriteResolver* Tile(int quarters) {
        engine::SceneObject* tile = engine::SceneObject::Create("Tile");
        auto* resolver = tile->AddComponent<TileSpriteResolver>();
        for (int i = 0; i < quarters; ++i) {
            engine::SceneObject* quarter = engine::SceneObject::Create("Quarter");
            quarter->GetTransform()->SetParent(tile->GetTransform(), false);
            // A link starts with its renderer and nothing else. A test sets the id and the rule
            // pack where it needs them, and a link left alone stands for a quarter without either.
            TileQuarterSpriteRendererPair link;
            link.renderer = quarter->AddComponent<engine::SpriteRenderer>();
            resolver->spriteRendererLinks.push_back(link);
        }
        return resolver;
    }
    static std::shared_ptr<engine::Sprite> SpriteOf(const TileSpriteResolver& tile, std::size_t quarter) {
        return tile.spriteRendererLinks[quarter].renderer->GetSprite();
    }
    static std::shared_ptr<GameWorldSkin>
    Skin(const std::vector<std::pair<std::shared_ptr<GameWorldTileSpriteID>, std::shared_ptr<engine::Sprite>>>&
             sprites) {
        auto skin = New<GameWorldSkin>();
        for (const auto& [id, sprite] : sprites) skin->Tables().tileSprites.Set(id, sprite);
        return skin;
    }
};

TEST_F(TileSpriteResolverTest, AQuarterWithoutAMatchKeepsItsIdAndAMatchReplacesIt) {
    const auto wall = New<TileType>();
    const auto kept = New<GameWorldTileSpriteID>();
    const auto edge = New<GameWorldTileSpriteID>();
    auto pack = New<TileSpriteRulePack>();
    TileSpriteRule rule;
    rule.tileSpriteID = edge;
    // The nine requirements run row by row from the top left, so index 1 is the middle of the top
    // row. The other eight keep a null type and accept any tile.
    rule.flatTileRequirements[1].type = wall; // (0, 1): a wall above
    pack->rules = {rule};
    TileSpriteResolver* tile = Tile(2);
    for (TileQuarterSpriteRendererPair& link : tile->spriteRendererLinks) {
        link.rulePack = pack;
        link.currentType = kept;
    }
    // Without a pack this quarter has nothing to match, so it must keep its id even when the
    // neighbours would satisfy the rule.
    tile->spriteRendererLinks[1].rulePack = nullptr;

    // The wall lies below while the rule looks above, so nothing matches. This call has to come
    // before the matching one, which overwrites the id.
    tile->UpdateNeighbors({{{0, -1}, wall}});
    EXPECT_EQ(tile->spriteRendererLinks[0].currentType, kept);
    tile->UpdateNeighbors({{{0, 1}, wall}});
    EXPECT_EQ(tile->spriteRendererLinks[0].currentType, edge);
    EXPECT_EQ(tile->spriteRendererLinks[1].currentType, kept);
}

TEST_F(TileSpriteResolverTest, TheSkinGivesEachQuarterItsSpriteOrNone) {
    const auto floorId = New<GameWorldTileSpriteID>();
    const auto missingId = New<GameWorldTileSpriteID>();
    const auto floor = NewSprite();
    const auto stale = NewSprite();
    TileSpriteResolver* tile = Tile(3);
    tile->spriteRendererLinks[0].currentType = floorId;
    tile->spriteRendererLinks[1].currentType = missingId;
    // An old sprite on every renderer separates a quarter that was cleared (null) from one that
    // was not touched (still stale).
    for (std::size_t i = 0; i < 3; ++i) tile->spriteRendererLinks[i].renderer->SetSprite(stale);

    tile->SwitchByGameModeSkin(Skin({{floorId, floor}}));
    EXPECT_EQ(SpriteOf(*tile, 0), floor);
    EXPECT_EQ(SpriteOf(*tile, 1), nullptr); // the skin has no sprite for it
    EXPECT_EQ(SpriteOf(*tile, 2), stale);   // no id: left as it was
}

TEST_F(TileSpriteResolverTest, ANewWorldSkinResolvesEveryTileAgain) {
    const auto id = New<GameWorldTileSpriteID>();
    const auto cave = NewSprite();
    const auto ice = NewSprite();
    std::vector<TileSpriteResolver*> tiles{Tile(1), Tile(1), Tile(1)};
    for (TileSpriteResolver* tile : tiles) tile->spriteRendererLinks[0].currentType = id;
    const auto caveSkin = Skin({{id, cave}});
    const auto iceSkin = Skin({{id, ice}});
    // Every tile wears the cave skin before the first one gets the ice skin. A tile that resolved
    // its sprite just once would still show the cave here.
    for (TileSpriteResolver* tile : tiles) tile->SwitchByGameModeSkin(caveSkin);
    for (TileSpriteResolver* tile : tiles) tile->SwitchByGameModeSkin(iceSkin);
    for (TileSpriteResolver* tile : tiles) {
        EXPECT_EQ(SpriteOf(*tile, 0), ice);
        EXPECT_EQ(tile->currentSkin, iceSkin);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

/*
 * Holds one set of shared id objects, nine for sprites and three for colours, each with a read
 * accessor and an entry in Fields. Data enters through Fields, where a visitor gets the members by
 * reference, and leaves through the accessors, which hand out the stored pointers without copying
 * them.
 */
#pragma once
// The visual ids under which every currency's skin keeps its pictures and colours; found through the
// definition registry. Displays ask a currency for the sprite or colour of one of these ids.

#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencySpriteID.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class CurrencyVisualIds : public engine::Asset {
public:
    using SpriteID = std::shared_ptr<CurrencySpriteID>;
    using ColorID = std::shared_ptr<CurrencyColorID>;

    const SpriteID& FlyInSprite() const { return flyInSprite; }
    const SpriteID& SmallSprite() const { return smallSprite; }
    const SpriteID& NormalSprite() const { return normalSprite; }
    const SpriteID& LargeSprite() const { return largeSprite; }
    const SpriteID& HugeSprite() const { return hugeSprite; }
    const SpriteID& OutlineSprite() const { return outlineSprite; }
    const SpriteID& RewardSprite() const { return rewardSprite; }
    const SpriteID& RewardBackgroundSprite() const { return rewardBackgroundSprite; }
    const SpriteID& AddIconSprite() const { return addIconSprite; }
    const ColorID& TextColor() const { return textColor; }
    const ColorID& IconColor() const { return iconColor; }
    const ColorID& BackgroundColor() const { return backgroundColor; }

    // The key strings are separate from the member names, so renaming a member leaves its key as
    // it was. A new id needs a member, an accessor and a line here; without the line no visitor
    // sees it.
    template <class V>
    void Fields(V& v) {
        v("flyInSprite", flyInSprite);
        v("smallSprite", smallSprite);
        v("normalSprite", normalSprite);
        v("largeSprite", largeSprite);
        v("hugeSprite", hugeSprite);
        v("outlineSprite", outlineSprite);
        v("rewardSprite", rewardSprite);
        v("rewardBackgroundSprite", rewardBackgroundSprite);
        v("addIconSprite", addIconSprite);
        v("textColor", textColor);
        v("iconColor", iconColor);
        v("backgroundColor", backgroundColor);
    }

    // Null until a visitor or a direct assignment fills them, so an accessor can return an empty
    // pointer.
    SpriteID flyInSprite;
    SpriteID smallSprite;
    SpriteID normalSprite;
    SpriteID largeSprite;
    SpriteID hugeSprite;
    SpriteID outlineSprite;
    SpriteID rewardSprite;
    SpriteID rewardBackgroundSprite;
    SpriteID addIconSprite;
    ColorID textColor;
    ColorID iconColor;
    ColorID backgroundColor;
};

} // namespace quarnis

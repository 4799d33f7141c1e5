#pragma once
// What the chapter pack popup opens on: the pack it offers.

#include "meta/shop/ChapterPackOfferDefinition.h"

#include <memory>

namespace quarnis {

struct ChapterPackWindowContext {
    ChapterPackWindowContext() = default;
    explicit ChapterPackWindowContext(std::shared_ptr<ChapterPackOfferDefinition> offerDefinition)
        : OfferDefinition(std::move(offerDefinition)) {}

    std::shared_ptr<ChapterPackOfferDefinition> OfferDefinition;
};

} // namespace quarnis

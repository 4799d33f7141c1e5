#pragma once
// The translator of the pooled offers' holders: while registered in the global data registry, saves
// write a holder as its offer's id and read the id back as the listed holder (an unknown id gives a
// placeholder holder of that id).

#include "meta/offers/pooled/SpecialOfferPooledHolder.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class SpecialOfferHolderDefinitions : public ADefinitionsTranslator<SpecialOfferPooledHolder> {};

} // namespace quarnis

#pragma once
// Turns a normalized probability into a localisation term ("rare", "common", ...).

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class AProbabilityTranslator : public engine::Asset {
public:
    virtual std::string GetTermForProbability(float normalizedProbability) const = 0;
    // The term's translation, corrected for right-to-left languages (numbers left as they are), with no
    // parameters applied.
    std::string GetTranslationForProbability(float normalizedProbability) const;

    template <class V>
    void Fields(V&) {}

protected:
    AProbabilityTranslator() = default;
};

} // namespace quarnis

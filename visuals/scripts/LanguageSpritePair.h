#pragma once
// A language of the localisation package and the sprite (a flag) that shows it. Pairs are equal when
// their languages are the same text.

#include "engine/render/Sprite.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace quarnis {

class LanguageSpritePair {
public:
    LanguageSpritePair() = default;
    explicit LanguageSpritePair(std::string language) : language(std::move(language)) {}

    std::string language;
    std::shared_ptr<engine::Sprite> flag;

    const std::string& Language() const { return language; }
    const std::shared_ptr<engine::Sprite>& Flag() const { return flag; }

    friend bool operator==(const LanguageSpritePair& a, const LanguageSpritePair& b) {
        return a.language == b.language;
    }
    // 0 without a language.
    std::size_t Hash() const { return language.empty() ? 0 : std::hash<std::string>{}(language); }

    template <class V>
    void Fields(V& v) {
        v("language", language);
        v("flag", flag);
    }
};

} // namespace quarnis

/*
 * Lets a reference stand in for a currency skin by forwarding each query to the skin that
 * Current() resolves to. Every method follows the same path: resolve once, forward if there is a
 * skin, otherwise give a fixed answer. The Try methods then report false and reset their output,
 * while the plain getters return a visible default or null.
 */
#include "persistence/skins/GameFactoryCurrencySkinReference.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

namespace {

// What an empty currency skin answers.
const engine::Color kDefaultColor{1.0f, 0.0f, 1.0f, 1.0f};
// Must not be null, since GetSpriteName builds a std::string from it.
const char* const kDefaultSpriteName = "missing";

} // namespace

std::string GameFactoryCurrencySkinReference::CurrencyTitle() const {
    // The local shared pointer keeps the resolved skin alive for the whole forwarded call, and
    // resolving once means the test and the call see the same skin.
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->CurrencyTitle() : std::string();
}
std::string GameFactoryCurrencySkinReference::CurrencyDescription() const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->CurrencyDescription() : std::string();
}
std::string GameFactoryCurrencySkinReference::IncreasedSound() const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->IncreasedSound() : std::string();
}
std::string GameFactoryCurrencySkinReference::DecreasedSound() const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->DecreasedSound() : std::string();
}

bool GameFactoryCurrencySkinReference::TryGetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID,
                                                    std::shared_ptr<engine::Sprite>& sprite) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    if (skin) return skin->TryGetSprite(spriteID, sprite);
    // The output is overwritten on failure too, so a caller that reuses a variable does not keep
    // the sprite of an earlier query.
    sprite = nullptr;
    return false;
}
bool GameFactoryCurrencySkinReference::TryGetColor(const std::shared_ptr<CurrencyColorID>& colorID,
                                                   engine::Color& color) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    if (skin) return skin->TryGetColor(colorID, color);
    // The failed query writes a default-constructed colour, not the magenta of kDefaultColor; only
    // GetColor gives (1, 0, 1, 1) when unresolved.
    color = engine::Color();
    return false;
}
bool GameFactoryCurrencySkinReference::TryGetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID,
                                                        std::string& spriteName) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    if (skin) return skin->TryGetSpriteName(spriteNameID, spriteName);
    // Cleared rather than set to "missing", so the fallback name comes only from GetSpriteName.
    spriteName.clear();
    return false;
}

std::shared_ptr<engine::Sprite>
GameFactoryCurrencySkinReference::GetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    // Null is the unresolved answer here, so callers have to test the sprite before using it.
    return skin ? skin->GetSprite(spriteID) : nullptr;
}
engine::Color GameFactoryCurrencySkinReference::GetColor(const std::shared_ptr<CurrencyColorID>& colorID) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->GetColor(colorID) : kDefaultColor;
}
std::string
GameFactoryCurrencySkinReference::GetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID) const {
    std::shared_ptr<ABaseCurrencySkin> skin = Current();
    return skin ? skin->GetSpriteName(spriteNameID) : std::string(kDefaultSpriteName);
}

} // namespace quarnis

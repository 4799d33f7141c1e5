/*
 * Answers the skin interface straight from its own fields, which can be filled in two ways: by a
 * visitor through Fields, or in code through the setters and the non-const table getters. Both
 * write the same members that the const getters read, so a change shows at the next read.
 */
#pragma once
// The usual currency skin: a title and a description term, two sound names, the defaults and the
// three tables by visual id.

#include "economy/records/ABaseCurrencySkin.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencySkin : public ABaseCurrencySkin {
public:
    // The terms' translations in the current language.
    std::string CurrencyTitle() const override { return _currencyTitle.ToString(); }
    // The text is built from the term on each call and is not kept here, so a caller that stores
    // the result holds the text of that moment.
    std::string CurrencyDescription() const override { return _currencyDescription.ToString(); }
    std::string IncreasedSound() const override { return _increasedSound; }
    std::string DecreasedSound() const override { return _decreasedSound; }
    engine::Color DefaultColor() const override { return _defaultColor; }
    std::shared_ptr<engine::Sprite> DefaultSprite() const override { return _defaultSprite; }
    std::string DefaultSpriteName() const override { return _defaultSpriteName; }
    const ColorTable& Colors() const override { return colors; }
    const SpriteTable& Sprites() const override { return sprites; }
    const SpriteNameTable& SpriteNames() const override { return _spriteNames; }
    // On a non-const CurrencySkin this overload is picked over the const one and gives the table
    // itself, so entries added through it land in the skin. The reference is valid only as long as
    // the skin lives.
    ColorTable& Colors() { return colors; }
    SpriteTable& Sprites() { return sprites; }
    SpriteNameTable& SpriteNames() { return _spriteNames; }

    void SetDefaultColor(engine::Color color) { _defaultColor = color; }
    void SetDefaultSpriteName(std::string name) { _defaultSpriteName = std::move(name); }
    // Replaces both names together; to change just one, pass the current value of the other again.
    void SetSounds(std::string increased, std::string decreased) {
        _increasedSound = std::move(increased);
        _decreasedSound = std::move(decreased);
    }

    template <class V>
    void Fields(V& v) {
        // The visitor knows each field by the text given here, not by the member's name. Renaming
        // a member is harmless while its text stays, but changing a text changes the key.
        v("_currencyTitle", _currencyTitle);
        v("_currencyDescription", _currencyDescription);
        v("_increasedSound", _increasedSound);
        v("_decreasedSound", _decreasedSound);
        v("_defaultColor", _defaultColor);
        v("_defaultSprite", _defaultSprite);
        v("_defaultSpriteName", _defaultSpriteName);
        v("colors", colors);
        v("sprites", sprites);
        v("_spriteNames", _spriteNames);
    }

protected:
    // The terms themselves, for skins that fill their parameters.
    const platform::localisation::LocalizedString& TitleTerm() const { return _currencyTitle; }
    const platform::localisation::LocalizedString& DescriptionTerm() const { return _currencyDescription; }

private:
    platform::localisation::LocalizedString _currencyTitle;
    platform::localisation::LocalizedString _currencyDescription;
    std::string _increasedSound;
    std::string _decreasedSound;
    engine::Color _defaultColor{1.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<engine::Sprite> _defaultSprite;
    // A skin with no name set answers "missing", while its default sprite pointer starts out null,
    // so readers of DefaultSprite must be ready for null.
    std::string _defaultSpriteName = "missing";
    ColorTable colors;
    SpriteTable sprites;
    SpriteNameTable _spriteNames;
};

} // namespace quarnis

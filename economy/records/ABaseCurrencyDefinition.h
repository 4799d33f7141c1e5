#pragma once
// A currency: a saved definition keyed by its UniqueID (also its save id) that carries the currency's
// skin and answers its looks through it. Saves and amounts refer to currencies by that id only.
//
// Without a skin (a placeholder made for an unknown id) the texts are empty and the looks are the
// usual skin defaults: magenta, no sprite, the sprite name "missing".
//
// The definition is also the factory of its pockets: it tells whether a saved pocket is one of its
// own, rebuilds a pocket from it, and makes new ones.

#include "economy/records/ICurrencySkin.h"

#include "persistence/definitions/ASavedDefinition.h"

#include "core/data/SerializableInterfaceField.h"

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace quarnis {

class ACurrencyPocket;
class ACurrencyPocketSO;
class ICurrencyAmount;
class ISaveObjectDirty;

class ABaseCurrencyDefinition : public ASavedDefinition {
public:
    const std::string& UniqueID() const { return _UniqueID; }
    void SetUniqueID(std::string value) { _UniqueID = std::move(value); }
    std::string SaveID() const override { return _UniqueID; }
    void SetSaveID(const std::string& value) override { _UniqueID = value; }

    virtual std::string CurrencyTitle() const {
        return CurrencySkin() ? CurrencySkin()->CurrencyTitle() : std::string();
    }
    virtual std::string CurrencyDescription() const {
        return CurrencySkin() ? CurrencySkin()->CurrencyDescription() : std::string();
    }
    virtual std::string IncreaseSound() const {
        return CurrencySkin() ? CurrencySkin()->IncreasedSound() : std::string();
    }
    virtual std::string DecreasedSound() const {
        return CurrencySkin() ? CurrencySkin()->DecreasedSound() : std::string();
    }

    bool TryGetSprite(const std::shared_ptr<CurrencySpriteID>& id, std::shared_ptr<engine::Sprite>& sprite) const {
        sprite = nullptr;
        return CurrencySkin() && CurrencySkin()->TryGetSprite(id, sprite);
    }
    bool TryGetColor(const std::shared_ptr<CurrencyColorID>& id, engine::Color& color) const {
        color = engine::Color();
        return CurrencySkin() && CurrencySkin()->TryGetColor(id, color);
    }
    bool TryGetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& id, std::string& name) const {
        name.clear();
        return CurrencySkin() && CurrencySkin()->TryGetSpriteName(id, name);
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<CurrencySpriteID>& id) const {
        return CurrencySkin() ? CurrencySkin()->GetSprite(id) : nullptr;
    }
    engine::Color GetColor(const std::shared_ptr<CurrencyColorID>& id) const {
        return CurrencySkin() ? CurrencySkin()->GetColor(id) : engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    }
    std::string GetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& id) const {
        return CurrencySkin() ? CurrencySkin()->GetSpriteName(id) : std::string("missing");
    }

    // Whether the saved pocket is of the class this currency's pockets are made of (none: false).
    virtual bool CanInitializeFrom(const ACurrencyPocketSO* currencyPocketSO) const = 0;
    // A pocket over that saved pocket, or none when it is not one of this currency's.
    virtual std::shared_ptr<ACurrencyPocket>
    InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyPocketSO, ISaveObjectDirty* saveObject) = 0;
    // A pocket with a new saved pocket holding the initial amount; the caller puts that saved pocket
    // into its wallet's data.
    virtual std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject) = 0;
    // 0 of this currency.
    virtual std::shared_ptr<ICurrencyAmount> GetEmptyCurrencyAmount() = 0;

    // The definition registered with the currency translator under this save id, or its placeholder;
    // none while no currency translator is registered. Defined in the economy library: code below it
    // never calls it.
    static std::shared_ptr<ABaseCurrencyDefinition> FromSaveID(const std::string& saveID);
    // The same when it is a T, else none.
    template <class T>
    static std::shared_ptr<T> FromSaveIDAs(const std::string& saveID) {
        return std::dynamic_pointer_cast<T>(FromSaveID(saveID));
    }

    void SetCurrencySkin(ICurrencySkin* skin) { _currencySkin.SetValue(skin); }

    template <class V>
    void Fields(V& v) {
        v("UniqueID", _UniqueID);
        v("_currencySkin", _currencySkin);
    }

protected:
    ABaseCurrencyDefinition() = default;

    // The skin behind the field; none when it holds nothing of that interface.
    ICurrencySkin* CurrencySkin() const { return _currencySkin.Value(); }

private:
    std::string _UniqueID;
    Vanto::DataStructures::AssetInterfaceField<ICurrencySkin> _currencySkin;
};

} // namespace quarnis

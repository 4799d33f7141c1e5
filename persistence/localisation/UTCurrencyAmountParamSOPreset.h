#pragma once
// The asset form of a currency amount's display (see GetParamValue).

#include "persistence/localisation/IUTCurrencyAmountParamPreset.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class UTCurrencyAmountParamSOPreset : public engine::Asset, public IUTCurrencyAmountParamPreset {
public:
    bool BoldText() const override { return _BoldText; }
    bool ShowNumberSign() const override { return _ShowNumberSign; }
    bool ChangeTextColor() const override { return _ChangeTextColor; }
    const std::shared_ptr<CurrencyColorID>& TextColorID() const override { return _TextColorID; }
    const std::shared_ptr<CurrencySpriteNameID>& SpriteNameID() const override { return _SpriteNameID; }
    bool ChangeIconColor() const override { return _ChangeIconColor; }
    const std::shared_ptr<CurrencyColorID>& IconColorID() const override { return _IconColorID; }

    // Without a currency the bare number. Otherwise, through the shared rich-text builder: "<b>" when
    // bold; the number in plain decimal or, with the sign, "+25", "-3" and a bare "0"; in the currency's
    // colour for the text colour id when that is set and switched on; "</b>"; then, when a sprite-name id
    // is set, the currency's sprite name for it as a sprite tag, coloured with the currency's colour for
    // the icon colour id when that is set and switched on.
    std::string GetParamValue(const CurrencyAmount<int>& amount) const override;

    void SetBoldText(bool value) { _BoldText = value; }
    void SetShowNumberSign(bool value) { _ShowNumberSign = value; }
    void SetChangeTextColor(bool value) { _ChangeTextColor = value; }
    void SetTextColorID(std::shared_ptr<CurrencyColorID> id) { _TextColorID = std::move(id); }
    void SetSpriteNameID(std::shared_ptr<CurrencySpriteNameID> id) { _SpriteNameID = std::move(id); }
    void SetChangeIconColor(bool value) { _ChangeIconColor = value; }
    void SetIconColorID(std::shared_ptr<CurrencyColorID> id) { _IconColorID = std::move(id); }

    template <class V>
    void Fields(V& v) {
        v("_BoldText", _BoldText);
        v("_ShowNumberSign", _ShowNumberSign);
        v("_ChangeTextColor", _ChangeTextColor);
        v("_TextColorID", _TextColorID);
        v("_SpriteNameID", _SpriteNameID);
        v("_ChangeIconColor", _ChangeIconColor);
        v("_IconColorID", _IconColorID);
    }

private:
    bool _BoldText = false;
    bool _ShowNumberSign = false;
    bool _ChangeTextColor = true;
    std::shared_ptr<CurrencyColorID> _TextColorID;
    std::shared_ptr<CurrencySpriteNameID> _SpriteNameID;
    bool _ChangeIconColor = true;
    std::shared_ptr<CurrencyColorID> _IconColorID;
};

} // namespace quarnis

#pragma once
// A game-factory skin: one bundle per kind of value (templates, placements, colours, sprites, textures,
// texts, currency skins, assets, service-manager templates, localized strings, sound groups), each a
// dictionary from reference assets to values.
//
// Each time a skin asset has been loaded, the dictionaries of the older layout (a skin of bare
// dictionaries) are moved into the bundles: a legacy dictionary that holds at least one entry replaces
// its bundle's dictionary and is left empty. Storing a skin runs no extra step.

#include "persistence/skins/GameFactoryAudioGroupReference.h"
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/GameFactoryCurrencySkinReference.h"
#include "persistence/skins/GameFactoryGlobalDataAssetReference.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactoryManagerReference.h"
#include "persistence/skins/GameFactoryRectTransformReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"
#include "persistence/skins/GameFactoryStringReference.h"
#include "persistence/skins/GameFactoryTemplateReference.h"
#include "persistence/skins/GameFactoryTextureReference.h"
#include "persistence/skins/GameFactoryTransformReference.h"

#include "engine/assets/Asset.h"

namespace quarnis {

class GameFactorySkin : public engine::Asset {
public:
    const GameFactoryTemplateSkinUtilityBundle& Templates() const { return _Templates; }
    GameFactoryTemplateSkinUtilityBundle& Templates() { return _Templates; }
    const GameFactoryTransformSkinUtilityBundle& Transforms() const { return _Transforms; }
    GameFactoryTransformSkinUtilityBundle& Transforms() { return _Transforms; }
    const GameFactoryRectTransformSkinUtilityBundle& RectTransforms() const { return _RectTransforms; }
    GameFactoryRectTransformSkinUtilityBundle& RectTransforms() { return _RectTransforms; }
    const GameFactoryColorSkinUtilityBundle& Colors() const { return _Colors; }
    GameFactoryColorSkinUtilityBundle& Colors() { return _Colors; }
    const GameFactorySpriteSkinUtilityBundle& Sprites() const { return _Sprites; }
    GameFactorySpriteSkinUtilityBundle& Sprites() { return _Sprites; }
    const GameFactoryTextureSkinUtilityBundle& Textures() const { return _Textures; }
    GameFactoryTextureSkinUtilityBundle& Textures() { return _Textures; }
    const GameFactoryStringSkinUtilityBundle& Strings() const { return _Strings; }
    GameFactoryStringSkinUtilityBundle& Strings() { return _Strings; }
    const GameFactoryCurrencySkinUtilityBundle& CurrencySkins() const { return _CurrencySkins; }
    GameFactoryCurrencySkinUtilityBundle& CurrencySkins() { return _CurrencySkins; }
    const GameFactoryGlobalDataAssetUtilityBundle& GlobalDataAssets() const { return _GlobalDataAssets; }
    GameFactoryGlobalDataAssetUtilityBundle& GlobalDataAssets() { return _GlobalDataAssets; }
    const GameFactoryManagerUtilityBundle& Managers() const { return _Managers; }
    GameFactoryManagerUtilityBundle& Managers() { return _Managers; }
    const GameFactoryLocalizedStringSkinUtilityBundle& LocalizedStrings() const { return _LocalizedStrings; }
    GameFactoryLocalizedStringSkinUtilityBundle& LocalizedStrings() { return _LocalizedStrings; }
    const GameFactoryAudioGroupSkinUtilityBundle& AudioGroups() const { return _AudioGroups; }
    GameFactoryAudioGroupSkinUtilityBundle& AudioGroups() { return _AudioGroups; }

    template <class V>
    void Fields(V& v) {
        v("_Templates", _Templates);
        v("_Transforms", _Transforms);
        v("_RectTransforms", _RectTransforms);
        v("_Colors", _Colors);
        v("_Sprites", _Sprites);
        v("_Textures", _Textures);
        v("_Strings", _Strings);
        v("_CurrencySkins", _CurrencySkins);
        v("_GlobalDataAssets", _GlobalDataAssets);
        v("_Managers", _Managers);
        v("_LocalizedStrings", _LocalizedStrings);
        v("_AudioGroups", _AudioGroups);
        v("_TemplatesOLD", _TemplatesOLD);
        v("_AudioGroupsOLD", _AudioGroupsOLD);
        v("_TransformsOLD", _TransformsOLD);
        v("_RectTransformsOLD", _RectTransformsOLD);
        v("_ColorsOLD", _ColorsOLD);
        v("_SpritesOLD", _SpritesOLD);
        v("_CurrencySkinsOLD", _CurrencySkinsOLD);
        v("_GlobalDataAssetsOLD", _GlobalDataAssetsOLD);
        v("_LocalizedStringsOLD", _LocalizedStringsOLD);
    }
    void OnAfterDeserialize() { MigrateLegacyDictionaries(); }

protected:
    // Moves a filled legacy dictionary into its bundle, leaving the legacy field empty.
    template <class TBundle>
    static void Migrate(typename TBundle::Dictionary& legacy, TBundle& bundle) {
        if (legacy.Count() == 0) return;
        bundle.SetValuesDictionary(std::move(legacy));
    }
    // Templates, transforms, rect transforms, colours, sprites, currency skins, assets, localized
    // strings, sound groups; a subclass runs this first, then its own.
    virtual void MigrateLegacyDictionaries();

private:
    GameFactoryTemplateSkinUtilityBundle _Templates;
    GameFactoryTransformSkinUtilityBundle _Transforms;
    GameFactoryRectTransformSkinUtilityBundle _RectTransforms;
    GameFactoryColorSkinUtilityBundle _Colors;
    GameFactorySpriteSkinUtilityBundle _Sprites;
    GameFactoryTextureSkinUtilityBundle _Textures;
    GameFactoryStringSkinUtilityBundle _Strings;
    GameFactoryCurrencySkinUtilityBundle _CurrencySkins;
    GameFactoryGlobalDataAssetUtilityBundle _GlobalDataAssets;
    GameFactoryManagerUtilityBundle _Managers;
    GameFactoryLocalizedStringSkinUtilityBundle _LocalizedStrings;
    GameFactoryAudioGroupSkinUtilityBundle _AudioGroups;

    GameFactoryTemplateSkinUtilityBundle::Dictionary _TemplatesOLD;
    GameFactoryAudioGroupSkinUtilityBundle::Dictionary _AudioGroupsOLD;
    GameFactoryTransformSkinUtilityBundle::Dictionary _TransformsOLD;
    GameFactoryRectTransformSkinUtilityBundle::Dictionary _RectTransformsOLD;
    GameFactoryColorSkinUtilityBundle::Dictionary _ColorsOLD;
    GameFactorySpriteSkinUtilityBundle::Dictionary _SpritesOLD;
    GameFactoryCurrencySkinUtilityBundle::Dictionary _CurrencySkinsOLD;
    GameFactoryGlobalDataAssetUtilityBundle::Dictionary _GlobalDataAssetsOLD;
    GameFactoryLocalizedStringSkinUtilityBundle::Dictionary _LocalizedStringsOLD;

public:
    // The legacy fields, for reading what a load left in them.
    const GameFactoryColorSkinUtilityBundle::Dictionary& ColorsOLD() const { return _ColorsOLD; }
    const GameFactoryTemplateSkinUtilityBundle::Dictionary& TemplatesOLD() const { return _TemplatesOLD; }
};

} // namespace quarnis

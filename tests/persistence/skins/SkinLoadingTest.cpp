/*
 * Checks how skins fill and switch content at run time: legacy dictionaries moving into bundles on
 * load, notification presets, strings that follow the current skin, and sound groups swapped under
 * the audio middleware. The string and audio tests depend on the current skin held by GameFactory,
 * so it has to be set before the text is read or the middleware is activated. In the audio tests
 * the order is manager first, then an inactive middleware, then its activation, which sets off the
 * exchange of groups.
 */
#include "persistence/skins/GameFactoryAudioGroupHandler.h"
#include "persistence/skins/GameFactoryAudioManager.h"
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/QuarnisAutoNotificationPreset.h"
#include "persistence/skins/UniversalLocalizedString.h"

#include "tests/persistence/skins/SkinTest.h"

#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using SkinLoading = SkinTest;

TEST_F(SkinLoading, AFilledLegacyDictionaryReplacesItsBundleAndIsLeftEmpty) {
    auto legacy = Load<QuarnisFactorySkin>("Skins/Legacy");
    const auto& colors = legacy->Colors().ValuesDictionary();
    // One entry, Title without Accent, shows that the legacy entries replace the bundle's own and
    // are not merged with them.
    ASSERT_EQ(colors.Count(), 1u);
    EXPECT_TRUE(colors.ContainsKey(Load<GameFactoryColorReference>("Refs/Title")));
    EXPECT_FALSE(colors.ContainsKey(Load<GameFactoryColorReference>("Refs/Accent")));
    EXPECT_EQ(legacy->ColorsOLD().Count(), 0u);
    // The stored list is checked apart from the lookup, as entries left there could still be saved
    // with the asset or moved again.
    EXPECT_TRUE(legacy->ColorsOLD().StoredList().empty());
    // The game's own legacy fields move after the base ones.
    EXPECT_EQ(legacy->Units().ValuesDictionary().Count(), 1u);
    // An empty legacy dictionary leaves its bundle alone.
    EXPECT_EQ(legacy->Templates().ValuesDictionary().Count(), 0u);
    // A copy of the loaded skin keeps the moved entries.
    auto copy = engine::Asset::Instantiate(*legacy);
    // The copy's legacy dictionary is empty as well, and an empty one must not wipe the entries
    // already moved.
    EXPECT_EQ(copy->Colors().ValuesDictionary().Count(), 1u);
}

TEST_F(SkinLoading, AFreshAutoNotificationPresetAsksOnceForSixtySecondsWithoutOptions) {
    auto preset = New<QuarnisAutoNotificationPreset>();
    // Stale options are passed in so that the check below can tell a preset that clears them from
    // one that leaves them untouched.
    std::optional<ALocalNotificationPreset::Options> options = ALocalNotificationPreset::Options{{"stale", "yes"}};
    std::optional<ScheduleSetup> schedule = preset->OnRescheduleRequest(options);
    ASSERT_TRUE(schedule.has_value());
    EXPECT_EQ(schedule->Type, ScheduleTypes::SingleAfterSeconds);
    EXPECT_EQ(schedule->FirstTriggerInSeconds, 60);
    // The schedule is given as a delay of 60 seconds, so the trigger date keeps its default value.
    EXPECT_EQ(static_cast<base::runtime::DateTime>(schedule->FirstTrigger), base::runtime::DateTime());
    EXPECT_FALSE(options.has_value());
    EXPECT_EQ(preset->ScheduleMode, ScheduleModes::OnSwitchToBackground);
    EXPECT_EQ(preset->NotificationProfile, "");
    // The plain game preset asks for no schedule.
    auto plain = New<QuarnisLocalNotificationPreset>();
    EXPECT_FALSE(plain->OnRescheduleRequest(options).has_value());
}

TEST_F(SkinLoading, SettingATermSwitchesAUniversalStringBackFromItsReference) {
    auto reference = New<GameFactoryLocalizedStringReference>();
    auto skin = New<GameFactorySkin>();
    // The skin maps the reference object itself to a string, so a lookup needs this same reference
    // and not an equal-looking new one.
    skin->LocalizedStrings().ValuesDictionary().Set(reference, platform::localisation::LocalizedString("Skin/Title"));
    GameFactory::SetCurrentSkin(skin);

    UniversalLocalizedString text;
    text.localizedString = platform::localisation::LocalizedString("Own/Title");
    text.switchByGameFactorySkin = true;
    text.localizedStringReference = reference;
    // While the switch is on, the skin's string wins over the text's own "Own/Title".
    EXPECT_EQ(text.Term(), "Skin/Title");
    // Setting a term also turns the switch off; otherwise the new term would be stored but the
    // skin's string would still be shown.
    text.SetTerm("New/Title");
    EXPECT_FALSE(text.switchByGameFactorySkin);
    EXPECT_EQ(text.Term(), "New/Title");
    EXPECT_EQ(static_cast<platform::localisation::LocalizedString>(text),
              platform::localisation::LocalizedString("New/Title"));
    // Switched to a reference the skin does not hold: the empty localized string.
    text.switchByGameFactorySkin = true;
    text.localizedStringReference = New<GameFactoryLocalizedStringReference>();
    // The text's own "New/Title" is not used as a fallback when the reference is unknown to the
    // skin.
    EXPECT_EQ(text.LocalizedString(), platform::localisation::LocalizedString());
}

// Builds a small middleware tree for the audio tests. A group with a GameFactoryAudioGroupHandler
// belongs to a skin and may be exchanged, while one without it, here "Ui", has to survive.
class AudioGroups : public SkinTest {
protected:
    // The middleware with two children: a group of the previous skin and a group of its own.
    engine::SceneObject* Middleware() {
        engine::SceneObject* root = engine::SceneObject::Create("Sounds");
        // The root stays inactive while it is being built, so the middleware does not start until
        // a test activates it with its children in place.
        root->SetActive(false);
        engine::SceneObject* old = engine::SceneObject::Create("OldSkinGroup");
        old->GetTransform()->SetParent(root->GetTransform(), false);
        old->AddComponent<engine::SoundGroup>();
        old->AddComponent<GameFactoryAudioGroupHandler>()->audioGroupName = "Old";
        oldGroup = old;
        engine::SceneObject* own = engine::SceneObject::Create("Ui");
        own->GetTransform()->SetParent(root->GetTransform(), false);
        own->AddComponent<engine::SoundGroup>();
        root->AddComponent<engine::SoundMiddleware>();
        return root;
    }
    // Names are listed in child order, so the comparisons also check where new groups are
    // inserted.
    static std::vector<std::string> ChildNames(const engine::SceneObject* root) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root->GetTransform()->ChildCount(); ++i)
            names.push_back(root->GetTransform()->GetChild(i)->GetSceneObject()->Name());
        return names;
    }
    // A Ref can be asked whether its object is still alive, which a plain pointer to a destroyed
    // group could not tell.
    engine::Ref<engine::SceneObject> oldGroup;
};

TEST_F(AudioGroups, TheSkinsGroupsReplaceTheHandlersChildrenInBundleOrderNamedAfterTheirGroups) {
    // The manager has to exist before the middleware is activated, or nothing would exchange the
    // groups at that moment.
    engine::SceneObject::Create("Audio")->AddComponent<GameFactoryAudioManager>();
    engine::SceneObject* root = Middleware();
    root->SetActive(true);
    // Destroyed at once, before the frame ends.
    EXPECT_FALSE(oldGroup.IsAlive());
    // "Ui" has no handler and keeps its place; the skin's two groups are added behind it.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Ui", "Steps", "Music"}));
    auto* middleware = root->GetComponent<engine::SoundMiddleware>();
    ASSERT_NE(middleware->FindGroup("Music"), nullptr);
    EXPECT_EQ(middleware->FindGroup("Music")->GetSceneObject()->GetTransform()->Parent(), root->GetTransform());
    // The middleware's own list must agree with the tree: "Ui", "Steps" and "Music" make three,
    // and the old group is gone from it.
    EXPECT_EQ(middleware->Groups().size(), 3u);
    EXPECT_EQ(middleware->FindGroup("Old"), nullptr);
}

TEST_F(AudioGroups, WithoutASkinTheHandlersChildrenGoAndNothingIsAdded) {
    // Removing the old groups does not depend on having new ones: the handler's child goes even
    // when no skin is set.
    GameFactory::SetCurrentSkin(nullptr);
    engine::SceneObject::Create("Audio")->AddComponent<GameFactoryAudioManager>();
    engine::SceneObject* root = Middleware();
    root->SetActive(true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Ui"}));
}

TEST_F(AudioGroups, ADestroyedManagerNoLongerTouchesTheMiddleware) {
    engine::SceneObject* audio = engine::SceneObject::Create("Audio");
    audio->AddComponent<GameFactoryAudioManager>();
    // Destroyed at once and not at the frame's end, so the manager is gone before the middleware
    // is activated. The old group then stays, which shows that the manager no longer reacts.
    engine::Object::DestroyImmediate(audio);
    engine::SceneObject* root = Middleware();
    root->SetActive(true);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"OldSkinGroup", "Ui"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

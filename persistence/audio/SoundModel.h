/*
 * Holds the group names that other components look up by role, so that callers name a role and the
 * scene data decides which group plays. Awake makes an instance the current one, and callers then
 * read its strings through Instance(), which they must check for null. The mute setters use none
 * of these strings; they act on engine-wide state.
 */
#pragma once
// The scene's table of sound-group names, one per sound role of the game, reached through the last
// one created.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

// When several are alive, the one whose Awake ran last wins. If that one is destroyed, Instance()
// does not fall back to an earlier model that still lives.
class SoundModel : public engine::ScriptBehaviour {
public:
    // The last SoundModel created, while it lives.
    static SoundModel* Instance();

    // Mute (when off) or unmute the sound effects, respectively the music, globally.
    void SetIsSoundEnabled(bool on);
    void SetIsMusicEnabled(bool on);

    // Each string starts empty and is filled through Fields. VolumeManager picks its music by
    // pointer to member, such as &SoundModel::MenuMusic, so those members must stay plain
    // std::string fields of this class.
    std::string MenuMusic, BossMusic, ButtonClick, ButtonPlayClick, InsufficientFunds, OpenChest, ChestItemPopup,
        ChestRewardSummary, SummaryPop, ChestFlyin, Enhance, ItemEquip, ItemUnEquip, ExchangeComplete, RarityUp,
        TalentReceived, TalentRolling, TalentFlyin, WinRun, LoseRun, AttributeRoller, Notification, CollectCoins,
        ObstacleHit, ShootWhoosh, CollectCoinsInGame, ItemDrop, TimeTick, EnemyDropCoins, LevelEndOpen, LevelUpChoose,
        SpinLvlUp, LuckyWheelSpin, LuckyWheelSpinReward, BlessingBook, WindowPopup, QuarnisBorn, PlayerLevelUp,
        PlayerHurt, PlayerDeath, PlayerShoot, PlayerStep;

    // Each key repeats its member's name. A new role needs both a member above and a line here, or
    // the visitor never sees it; changing a key alone breaks the match with data stored under the
    // old one.
    template <class V>
    void Fields(V& v) {
        v("MenuMusic", MenuMusic);
        v("BossMusic", BossMusic);
        v("ButtonClick", ButtonClick);
        v("ButtonPlayClick", ButtonPlayClick);
        v("InsufficientFunds", InsufficientFunds);
        v("OpenChest", OpenChest);
        v("ChestItemPopup", ChestItemPopup);
        v("ChestRewardSummary", ChestRewardSummary);
        v("SummaryPop", SummaryPop);
        v("ChestFlyin", ChestFlyin);
        v("Enhance", Enhance);
        v("ItemEquip", ItemEquip);
        v("ItemUnEquip", ItemUnEquip);
        v("ExchangeComplete", ExchangeComplete);
        v("RarityUp", RarityUp);
        v("TalentReceived", TalentReceived);
        v("TalentRolling", TalentRolling);
        v("TalentFlyin", TalentFlyin);
        v("WinRun", WinRun);
        v("LoseRun", LoseRun);
        v("AttributeRoller", AttributeRoller);
        v("Notification", Notification);
        v("CollectCoins", CollectCoins);
        v("ObstacleHit", ObstacleHit);
        v("ShootWhoosh", ShootWhoosh);
        v("CollectCoinsInGame", CollectCoinsInGame);
        v("ItemDrop", ItemDrop);
        v("TimeTick", TimeTick);
        v("EnemyDropCoins", EnemyDropCoins);
        v("LevelEndOpen", LevelEndOpen);
        v("LevelUpChoose", LevelUpChoose);
        v("SpinLvlUp", SpinLvlUp);
        v("LuckyWheelSpin", LuckyWheelSpin);
        v("LuckyWheelSpinReward", LuckyWheelSpinReward);
        v("BlessingBook", BlessingBook);
        v("WindowPopup", WindowPopup);
        v("QuarnisBorn", QuarnisBorn);
        v("PlayerLevelUp", PlayerLevelUp);
        v("PlayerHurt", PlayerHurt);
        v("PlayerDeath", PlayerDeath);
        v("PlayerShoot", PlayerShoot);
        v("PlayerStep", PlayerStep);
    }

protected:
    // Replaces the current instance without a check for an existing one.
    void Awake() override;
};

} // namespace quarnis

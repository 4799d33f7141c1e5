/*
 * Holds one shared definition per window and hands each out through a read-only getter. The
 * members start empty and have no setters; Fields is the one way in, letting a visitor reach each
 * member under a fixed name. A definition then goes from the getter to the code that opens the
 * window.
 */
#pragma once
// The game's catalogue of window definitions: one asset in the global data; game code opens its
// windows with a definition taken from it.

#include "view/windows/WindowDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

// A new window needs three matching additions: a member, a getter and a line in Fields. Without
// the Fields line the member stays null, as nothing else assigns it.
class WindowProvider : public engine::Asset {
public:
    using Definition = std::shared_ptr<WindowDefinition>;

    // The getters return a reference to the member itself, so it is valid only as long as this
    // asset; copy the shared_ptr to keep the definition longer. The result is null for an entry
    // that was not filled in. The definition behind it is not const, so a change made through it
    // is seen by everyone who shares it.
    const Definition& Blessing() const { return _blessing; }
    const Definition& Reinforcement() const { return _reinforcement; }
    const Definition& LevelUp() const { return _levelUp; }
    const Definition& AfterLevel() const { return _afterLevel; }
    const Definition& AfterEvent() const { return _afterEvent; }
    // WindowExtensions::ShowShop opens the shopWindowDefinition it holds itself and does not read
    // this entry.
    const Definition& Shop() const { return _shop; }
    const Definition& Revive() const { return _revive; }
    const Definition& NewChapter() const { return _newChapter; }
    const Definition& BossSelect() const { return _bossSelect; }
    const Definition& DailyRewards() const { return _dailyRewards; }
    const Definition& Rating() const { return _rating; }
    const Definition& Sacrifice() const { return _sacrifice; }
    const Definition& NoticeMessage() const { return _noticeMessage; }
    const Definition& Energy() const { return _energy; }
    const Definition& ResumeProgress() const { return _resumeProgress; }
    const Definition& ClaimWindow() const { return _claimWindow; }
    const Definition& StageRewards() const { return _stageRewards; }
    const Definition& OfflineEarnings() const { return _offlineEarnings; }
    const Definition& ChangeName() const { return _changeName; }
    const Definition& BossIntro() const { return _bossIntro; }
    const Definition& FloatingSpirit() const { return _floatingSpirit; }
    const Definition& BattlePassUnlockPopup() const { return _battlePassUnlockPopup; }
    const Definition& SkillSelectTest() const { return _skillSelectTest; }
    const Definition& LuckyWheel() const { return _luckyWheel; }
    const Definition& EquipRarityUpSummary() const { return _equipRarityUpSummary; }
    const Definition& ChapterPackPopup() const { return _chapterPackPopup; }
    const Definition& RegisterWindow() const { return _registerWindow; }

    // Each key is the getter's name, not the member's: _levelUp is visited as "LevelUp". Data
    // stored under a key is tied to that spelling, so renaming a member is free while renaming a
    // key is not.
    template <class V>
    void Fields(V& v) {
        v("Blessing", _blessing);
        v("Reinforcement", _reinforcement);
        v("LevelUp", _levelUp);
        v("AfterLevel", _afterLevel);
        v("AfterEvent", _afterEvent);
        v("Shop", _shop);
        v("Revive", _revive);
        v("NewChapter", _newChapter);
        v("BossSelect", _bossSelect);
        v("DailyRewards", _dailyRewards);
        v("Rating", _rating);
        v("Sacrifice", _sacrifice);
        v("NoticeMessage", _noticeMessage);
        v("Energy", _energy);
        v("ResumeProgress", _resumeProgress);
        v("ClaimWindow", _claimWindow);
        v("StageRewards", _stageRewards);
        v("OfflineEarnings", _offlineEarnings);
        v("ChangeName", _changeName);
        v("BossIntro", _bossIntro);
        v("FloatingSpirit", _floatingSpirit);
        v("BattlePassUnlockPopup", _battlePassUnlockPopup);
        v("SkillSelectTest", _skillSelectTest);
        v("LuckyWheel", _luckyWheel);
        v("EquipRarityUpSummary", _equipRarityUpSummary);
        v("ChapterPackPopup", _chapterPackPopup);
        v("RegisterWindow", _registerWindow);
    }

private:
    // Null until Fields fills it, like the members below.
    Definition _blessing;
    Definition _reinforcement;
    Definition _levelUp;
    Definition _afterLevel;
    Definition _afterEvent;
    Definition _shop;
    Definition _revive;
    Definition _newChapter;
    Definition _bossSelect;
    Definition _dailyRewards;
    Definition _rating;
    Definition _sacrifice;
    Definition _noticeMessage;
    Definition _energy;
    Definition _resumeProgress;
    Definition _claimWindow;
    Definition _stageRewards;
    Definition _offlineEarnings;
    Definition _changeName;
    Definition _bossIntro;
    Definition _floatingSpirit;
    Definition _battlePassUnlockPopup;
    Definition _skillSelectTest;
    Definition _luckyWheel;
    Definition _equipRarityUpSummary;
    Definition _chapterPackPopup;
    Definition _registerWindow;
};

} // namespace quarnis

#pragma once
// The run screen's bar of the bosses' total health: shown from the preparation of a boss room until
// the room is cleared, refreshed once at the end of every frame in which a boss started or was hit.
// It stays on the screen from room to room, so a later boss room animates from the last fill shown.

#include "combat/units/HealthBar.h"

#include "combat/attack/DamageInfo.h"

#include "base/signals/Signal.h"

namespace quarnis {

class Enemy;
class IGameLevelManager;
struct RoomInfo;

class BossHealthBar : public HealthBar {
public:
    // Over the current enemies that are bosses: their maximum health, and their health with a
    // negative one counted as 0.
    float MaxTotalBossHealth() const;
    float CurrentTotalBossHealth() const;
    bool IsShown() const { return _isActive; }

    template <class V>
    void Fields(V& v) {
        HealthBar::Fields(v);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelPrepared(const RoomInfo* room);
    void OnEnemyStarted(Enemy* enemy);
    void OnEnemyTookDamage(Enemy* enemy, DamageInfo damage);
    void OnLevelCleared();
    void Show();
    void Hide();
    void Refresh();

    bool _isActive = false;
    IGameLevelManager* _gameLevelManager = nullptr;
    // Dispatched at the end of a frame however many hits asked for it.
    base::signals::Signal<> _refreshAtEndOfFrame;
};

} // namespace quarnis

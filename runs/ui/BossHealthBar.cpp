/*
 * Sums the health of the current bosses into one bar, driven by the level manager's signals. A
 * prepared boss room shows the bar and fills it at once; enemy starts and hits only request a
 * refresh, which runs at the end of the frame. Clearing the room hides the bar. The _isActive flag
 * decides whether a refresh has any effect, so requests made in other rooms change nothing.
 */
#include "runs/ui/BossHealthBar.h"

#include "runs/levels/RoomInfo.h"

#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"
#include "core/services/SignalExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(BossHealthBar, "Quarnis.BossHealthBar", "Quarnis", HealthBar);

namespace {

using Bar = BossHealthBar;

} // namespace

void BossHealthBar::Awake() {
    HealthBar::Awake();
    // Hidden before the manager is looked up, so the bar stays off the screen even when there is
    // none.
    Hide();
    _refreshAtEndOfFrame.AddListener(base::signals::Signal<>::Callback::Bind(this, &Bar::Refresh));
    _gameLevelManager = Service<IGameLevelManager>();
    if (_gameLevelManager == nullptr) return;
    _gameLevelManager->LevelPrepared().AddListener(
        base::signals::Signal<const RoomInfo*>::Callback::Bind(this, &Bar::OnLevelPrepared));
    _gameLevelManager->EnemyStarted().AddListener(
        IGameLevelManager::EnemySignal::Callback::Bind(this, &Bar::OnEnemyStarted));
    _gameLevelManager->LevelCleared().AddListener(base::signals::Signal<>::Callback::Bind(this, &Bar::OnLevelCleared));
    _gameLevelManager->EnemyTookDamage().AddListener(
        base::signals::Signal<Enemy*, DamageInfo>::Callback::Bind(this, &Bar::OnEnemyTookDamage));
}

void BossHealthBar::OnDestroy() {
    // A refresh still pending would otherwise reach the bar after its destruction.
    SignalExtensions::CancelDispatchOnEOF(_refreshAtEndOfFrame);
    // The stored pointer is used only while the service is still that same manager. One that was
    // replaced or removed may no longer exist, so its signals are not touched.
    if (_gameLevelManager != nullptr && Service<IGameLevelManager>() == _gameLevelManager) {
        _gameLevelManager->LevelPrepared().RemoveListener(
            base::signals::Signal<const RoomInfo*>::Callback::Bind(this, &Bar::OnLevelPrepared));
        _gameLevelManager->EnemyStarted().RemoveListener(
            IGameLevelManager::EnemySignal::Callback::Bind(this, &Bar::OnEnemyStarted));
        _gameLevelManager->LevelCleared().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &Bar::OnLevelCleared));
        _gameLevelManager->EnemyTookDamage().RemoveListener(
            base::signals::Signal<Enemy*, DamageInfo>::Callback::Bind(this, &Bar::OnEnemyTookDamage));
    }
    _gameLevelManager = nullptr;
    HealthBar::OnDestroy();
}

// Another kind of room changes nothing here; hiding is left to OnLevelCleared.
void BossHealthBar::OnLevelPrepared(const RoomInfo* room) {
    if (room == nullptr || room->RoomType != RoomType::BossRoom) return;
    // Must come before Refresh, which does nothing while the bar is inactive.
    Show();
    Refresh();
}

// Starts of ordinary enemies ask for a refresh too; the sums leave them out.
void BossHealthBar::OnEnemyStarted(Enemy*) { SignalExtensions::DispatchOnEOF(_refreshAtEndOfFrame); }

void BossHealthBar::OnEnemyTookDamage(Enemy*, DamageInfo) { SignalExtensions::DispatchOnEOF(_refreshAtEndOfFrame); }

void BossHealthBar::OnLevelCleared() { Hide(); }

void BossHealthBar::Show() {
    _isActive = true;
    HealthBarGO()->SetActive(true);
}

void BossHealthBar::Hide() {
    _isActive = false;
    HealthBarGO()->SetActive(false);
}

void BossHealthBar::Refresh() {
    // Covers a refresh requested earlier in the frame in which the room was cleared.
    if (!_isActive) return;
    UpdateBar(MaxTotalBossHealth(), CurrentTotalBossHealth());
}

// A boss counts with its full maximum for as long as it is among the current enemies, even at zero
// health, so the bar's scale does not shrink when it dies before the others.
float BossHealthBar::MaxTotalBossHealth() const {
    if (_gameLevelManager == nullptr) return 0.0f;
    float total = 0.0f;
    for (const Enemy* enemy : _gameLevelManager->CurrentEnemies())
        if (enemy != nullptr && enemy->IsBoss()) total += enemy->MaxHealth();
    return total;
}

float BossHealthBar::CurrentTotalBossHealth() const {
    if (_gameLevelManager == nullptr) return 0.0f;
    float total = 0.0f;
    // Each boss is clamped by itself, so overkill on one does not eat into another. Bosses at 120
    // and -15 with maximums of 300 and 200 show 120 of 500, not 105.
    for (const Enemy* enemy : _gameLevelManager->CurrentEnemies())
        if (enemy != nullptr && enemy->IsBoss()) total += std::max(enemy->CurrentHealth(), 0.0f);
    return total;
}

} // namespace quarnis

/*
 * Runs the whole dig as one coroutine, which OnStart begins and OnEnd stops. As it goes, the
 * coroutine notes in _changes how far it has altered the bars, the scale and the avatar's height,
 * so that an end in mid-dig puts back just what was reached. The handle Ctr tells the two endings
 * apart: a finished dig has cleared it, while one still running in OnEnd was cut short. The tweens
 * run beside the coroutine, which times its own waits and does not ask them whether they are done.
 */
#include "combat/enemies/DigAttack.h"

#include "combat/units/APlayer.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "combat/attack/AreaDamageDealer.h"

#include "core/services/Services.h"

#include "engine/render/AnimationClip.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <utility>

namespace quarnis {

namespace {
// An ability without a clip counts as 0 s long.
float LengthOf(const Unit::Clip& clip) { return clip ? clip->Length() : 0.0f; }
// Effects are read again at each use: one may be gone while the unit is under.
void Play(const SharedParticleSystem& effect) {
    if (engine::ParticleSystem* system = effect.Value().Get()) system->Play();
}
void Stop(const SharedParticleSystem& effect) {
    if (engine::ParticleSystem* system = effect.Value().Get()) system->Stop();
}
} // namespace

void DigAttack::OnStart() {
    BaseUnitAction::OnStart();
    SetNavigationEnabled(false);
    StopRoutine(Ctr);
    Ctr = StartRoutine(Dig());
}

void DigAttack::OnEnd() {
    // Read before the routine is stopped below, after which a dig cut short would look like a
    // finished one.
    const bool interrupted = engine::RoutineScheduler::IsRunning(Ctr);
    BaseUnitAction::OnEnd();
    // The tweens are killed before the restore, or they would go on overwriting the scale and
    // height it sets.
    _buryTweener.Kill();
    _digOutTweener.Kill();
    _shrinkTweener.Kill();
    _growTweener.Kill();
    StopRoutine(Ctr);
    Ctr = {};
    if (interrupted) RestoreInterrupted();
}

void DigAttack::RestoreInterrupted() {
    // Taken and cleared in one step, so that the same changes are not put back twice.
    const Changes changes = std::exchange(_changes, {});
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    Stop(DigEffect);
    auto* damagable = dynamic_cast<DamagableUnit*>(unit);
    // A dead unit stays untargetable and harmless.
    if (damagable && damagable->IsDead()) return;
    unit->SetCanBeTargeted(true);
    SetTouchAreaEnabled(true);
    if (damagable && changes.hidden) damagable->SetBarsActive(true);
    if (changes.shrunk) unit->GetTransform()->SetLocalScale(changes.scale);
    if (engine::Transform* avatar = unit->AvatarTr(); avatar && changes.sunk) {
        engine::Vector3 at = avatar->LocalPosition();
        at.z = changes.avatarZ;
        avatar->SetLocalPosition(at);
    }
}

void DigAttack::SetTouchAreaEnabled(bool enabled) const {
    Enemy* enemy = dynamic_cast<Enemy*>(_controlledUnit.Get());
    if (AreaDamageDealer* area = enemy ? enemy->TouchDamageComponent() : nullptr) area->SetAreaEnabled(enabled);
}

engine::Routine DigAttack::Dig() {
    Unit* unit = _controlledUnit.Get();
    if (!unit) co_return;
    engine::Transform* body = unit->GetTransform();
    engine::Transform* avatar = unit->AvatarTr();
    auto* damagable = dynamic_cast<DamagableUnit*>(unit);

    _changes = {};
    _isPerforming = true;
    Play(DigEffect);
    unit->SetCanBeTargeted(false);
    SetTouchAreaEnabled(false);
    const float buryLength = LengthOf(unit->UnitRunAbility(BuryAbility.Value()));
    co_await engine::EndOfFrame{};

    const float buryTween = BuryTweenTime.Value();
    // With a 1.2 s clip and a 0.5 s tween the sinking starts after 0.7 s and ends with the clip.
    // With a 0.3 s clip it starts at once and the tween is cut to 0.3 s.
    const engine::Seconds beforeSinking{std::max(buryLength - buryTween, 0.0f)};
    co_await beforeSinking;
    // Read before the tween moves the avatar: both the digging out and the restore return to this
    // height.
    const float avatarZ = avatar ? avatar->LocalPosition().z : 0.0f;
    _changes.avatarZ = avatarZ;
    _changes.sunk = avatar != nullptr;
    if (avatar)
        _buryTweener = platform::tween::TransformTweens::LocalMoveZ(avatar, kBuriedAvatarZ,
                                                                    std::max(std::min(buryLength, buryTween), 0.0f));
    const engine::Seconds sinking{buryTween};
    co_await sinking;

    if (damagable) damagable->SetBarsActive(false);
    _changes.hidden = true;
    const engine::Vector3 scale = body->LocalScale();
    _changes.scale = scale;
    // Stays set while the body grows back too, so that a cut during either scale tween restores
    // the full size.
    _changes.shrunk = true;
    _shrinkTweener = platform::tween::TransformTweens::Scale(body, engine::Vector3(), _appearTime);
    _shrinkTweener.SetEase(platform::tween::Ease::OutCubic);
    Stop(DigEffect);
    const engine::ParticleSystem* danger = DangerEffect.Value().Get();
    const float warning = danger ? danger->Main().duration : 0.0f;
    // With 2 s underground and a 0.5 s danger effect, 1.5 s pass here and 0.5 s at the new place.
    // An effect longer than UndergroundTime makes this wait 0 and still plays in full.
    const engine::Seconds under{std::max(UndergroundTime.Value() - warning, 0.0f)};
    co_await under;

    IGameLevelManager* level = Service<IGameLevelManager>();
    // The place is fixed as the warning begins, so a player who moves on during it is not
    // followed. Without a player the unit comes up where it went down.
    if (APlayer* player = level ? level->Player() : nullptr) body->SetPosition(player->GetTransform()->Position());
    Play(DangerEffect);
    const engine::Seconds warned{warning};
    co_await warned;

    if (damagable) damagable->SetBarsActive(true);
    _changes.hidden = false;
    _growTweener = platform::tween::TransformTweens::Scale(body, scale, _appearTime);
    _growTweener.SetEase(platform::tween::Ease::InCubic);
    Play(DigEffect);
    const float digOutLength = LengthOf(unit->UnitRunAbility(DigOutAbility.Value()));
    co_await engine::EndOfFrame{};

    const float digOutTween = DigOutTweenTime.Value();
    if (avatar)
        _digOutTweener = platform::tween::TransformTweens::LocalMoveZ(
            avatar, avatarZ, std::max(std::min(digOutLength, digOutTween), 0.0f));
    const engine::Seconds rising{std::max(digOutLength - digOutTween, 0.0f)};
    co_await rising;

    unit->SetCanBeTargeted(true);
    SetTouchAreaEnabled(true);
    Stop(DigEffect);
    // Both are cleared before the call that asks the action to stop: this coroutine is still
    // running, and with its handle kept OnEnd would take the dig as cut short.
    _changes = {};
    Ctr = {};
    PrepareStopPerforming();
}

} // namespace quarnis

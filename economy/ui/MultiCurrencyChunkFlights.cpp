/*
 * Flies gained chunks onto a target and drops spent ones for a MultiCurrencyChunksManager, then
 * settles a promise or calls a callback. An Animate call takes a reusable Flight from the
 * manager's State and hands it to Fly or Drop, whose tween sequence ends in Land; Land reports the
 * amount and puts the flight back. A positioned gain goes through the SpawnChunks routine, which
 * launches its chunks one after another. With no target or no pooled object, Land runs at once and
 * the amount is reported unseen. Show sets up the pools, and Destroy cuts off what is still in the
 * air.
 */
#include "economy/ui/MultiCurrencyChunkFlights.h"

#include "economy/ui/ChunkPools.h"
#include "economy/ui/CurrencyChunk.h"

#include "core/extensions/MotionExtensions.h"
#include "core/pools/PooledObjects.h"
#include "core/pools/SceneObjectPools.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

namespace {

MultiCurrencyChunkFlights s_flights;
// The value itself is not read; its initialiser registers the flights during static
// initialisation.
const bool s_installed = (MultiCurrencyChunksManager::InstallFlights(&s_flights), true);

} // namespace

// One chunk in the air (or one that could not be shown, landing at once). Flights are kept per
// manager and reused, so a steady fly-in takes no new ones.
struct MultiCurrencyChunkFlights::Flight {
    // Decides how Land reports: Currency to its group and UpdateCurrency, Item to its promise and
    // UpdateItems, Custom to onLanded, Spent to its promise alone. Spent chunks go through Drop,
    // the others through Fly.
    enum class Kind { Currency, Item, Custom, Spent };

    Kind kind = Kind::Currency;
    Manager* manager = nullptr;
    State* state = nullptr;
    // True from Take to Release. Destroy skips flights without it: they are already idle, and a
    // second Release would list them twice.
    bool busy = false;
    int size = 0;
    engine::Ref<engine::SceneObject> object;
    // Kept with the flight so that the object goes back to the pool it came from.
    std::shared_ptr<PooledObjects> pool;
    engine::Ref<CurrencyChunk> chunk;
    std::shared_ptr<AnimationGroup> group;
    std::shared_ptr<ABaseCurrencyDefinition> currency;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<Manager::ItemsPromise> itemPromise;
    std::shared_ptr<Manager::CurrencyPromise> spentPromise;
    Manager::ChunkLanded onLanded;
    platform::tween::Tween sequence;
    platform::tween::Tween fade;
};

struct MultiCurrencyChunkFlights::State {
    // Held by pointer so that a Flight keeps its address when the vector grows; idle and the
    // OnComplete callbacks hold raw pointers to it.
    std::vector<std::unique_ptr<Flight>> flights;
    std::vector<Flight*> idle;
    // Gains whose chunks are still to land, so that none is left pending when the manager goes.
    std::vector<std::shared_ptr<AnimationGroup>> groups;

    Flight& Take(Manager& manager, Flight::Kind kind, int size) {
        if (idle.empty()) {
            flights.push_back(std::make_unique<Flight>());
            idle.push_back(flights.back().get());
        }
        Flight& flight = *idle.back();
        idle.pop_back();
        flight.kind = kind;
        flight.manager = &manager;
        flight.state = this;
        flight.busy = true;
        flight.size = size;
        return flight;
    }
    // Back to the pool and to the idle flights.
    void Release(Flight& flight) {
        if (engine::SceneObject* object = flight.object.Get(); object != nullptr && flight.pool)
            flight.pool->Recycle(object);
        // The fade is not part of the sequence, so it has to be stopped here before the pooled
        // icon serves another chunk.
        flight.fade.Kill();
        flight = Flight{};
        idle.push_back(&flight);
    }
};

// A diff of 3 with 10 chunks desired gives 3, a diff of 50 gives 10, and a diff of zero or less
// gives 0. A desired count below 1 counts as 1.
int MultiCurrencyChunkFlights::ChunkCount(int diff, int desiredChunkCount) {
    return std::max(0, std::min(diff, std::max(1, desiredChunkCount)));
}

// Spreads the remainder over the first chunks so that the sizes add up to diff: 10 over 4 gives 3,
// 3, 2, 2. For 3 over 10 the quotient is 0 and indexes 0 to 2 get 1 each, which matches the 3
// chunks of ChunkCount.
int MultiCurrencyChunkFlights::ChunkSize(int diff, int desiredChunkCount, int index) {
    const int desired = std::max(1, desiredChunkCount);
    return diff / desired + (index < diff % desired ? 1 : 0);
}

MultiCurrencyChunkFlights::State& MultiCurrencyChunkFlights::StateOf(Manager& manager) {
    if (!manager._flightState) manager._flightState = std::make_shared<State>();
    return *static_cast<State*>(manager._flightState.get());
}

void MultiCurrencyChunkFlights::Show(Manager& manager) {
    SceneObjectPools* pools = ChunkPools::FindService(manager.CreateGlobalPoolIfMissing);
    if (pools == nullptr) return;
    // The cast gives null when the manager's own transform is not a RectTransform; Fly then uses
    // the start position unconverted.
    if (!manager.ParentTransform)
        manager.ParentTransform = dynamic_cast<engine::RectTransform*>(manager.GetTransform());
    engine::Transform* parent = manager.ParentTransform.Get();
    manager._additionPool = ChunkPools::GetOrCreate(
        *pools, manager.AdditionPoolUniqueID, manager.AdditionChunkTemplate.Get(), manager.AdditionPoolSize, parent);
    manager._subtractionPool =
        ChunkPools::GetOrCreate(*pools, manager.SubtractionPoolUniqueID, manager.SubtractionChunkTemplate.Get(),
                                manager.SubtractionPoolSize, parent);
}

// Stops each busy flight first and settles the collected promises afterwards, so that no caller is
// left waiting. Currency promises settle with a null currency, which listeners must expect. A
// custom flight's onLanded is dropped uncalled, and amounts still in the air are not passed to
// UpdateCurrency.
void MultiCurrencyChunkFlights::Destroy(Manager& manager) {
    if (manager._flightState) {
        State& state = StateOf(manager);
        std::vector<std::shared_ptr<Manager::CurrencyPromise>> currencyPromises;
        std::vector<std::shared_ptr<Manager::ItemsPromise>> itemPromises;
        for (const std::unique_ptr<Flight>& flight : state.flights) {
            if (!flight->busy) continue;
            // Killed before the release, because a later OnComplete would Land a flight that is
            // idle or already reused.
            flight->sequence.Kill();
            if (flight->spentPromise) currencyPromises.push_back(flight->spentPromise);
            if (flight->itemPromise) itemPromises.push_back(flight->itemPromise);
            state.Release(*flight);
        }
        for (const std::shared_ptr<AnimationGroup>& group : state.groups) {
            if (!group->CompletionPromise->IsResolved()) currencyPromises.push_back(group->CompletionPromise);
        }
        state.groups.clear();
        // Settled last: a listener may start new fly-ins.
        for (const auto& promise : currencyPromises) promise->Dispatch(nullptr);
        for (const auto& promise : itemPromises) promise->Dispatch();
    }
    if (manager._additionPool) ChunkPools::Destroy(manager.AdditionPoolUniqueID, manager.SubtractionPoolUniqueID);
    manager._additionPool.reset();
    manager._subtractionPool.reset();
}

std::shared_ptr<MultiCurrencyChunksManager::CurrencyPromise>
MultiCurrencyChunkFlights::AnimateCurrency(Manager& manager, int diff, const engine::Transform* target,
                                           std::shared_ptr<ABaseCurrencyDefinition> currency,
                                           std::optional<engine::Vector3> position, float delay) {
    // Zero and negative amounts take the drop, where position and delay play no part.
    if (diff < 1) return AnimateCurrencySpend(manager, diff, target, std::move(currency));
    if (!position) {
        manager.UpdateCurrency(diff, currency);
        return Manager::Settled(std::move(currency));
    }
    auto group = std::make_shared<AnimationGroup>(currency);
    std::shared_ptr<Manager::CurrencyPromise> promise = group->CompletionPromise;
    const engine::SceneObject* object = manager.GetSceneObject();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        // No routine runs on an inactive object: the gain lands whole.
        manager.UpdateCurrency(diff, currency);
        promise->Dispatch(std::move(currency));
        return promise;
    }
    State& state = StateOf(manager);
    // Finished groups are cleared out at the next gain, not on landing; without this the list
    // would grow with each gain until Destroy.
    std::erase_if(state.groups, [](const auto& g) { return g->CompletionPromise->IsResolved(); });
    state.groups.push_back(group);
    // Only read: the chunks fly onto it.
    auto* flyTo = const_cast<engine::Transform*>(target);
    manager.StartRoutine(SpawnChunks(&manager, std::move(group), diff, flyTo, *position, delay));
    return promise;
}

std::shared_ptr<MultiCurrencyChunksManager::CurrencyPromise>
MultiCurrencyChunkFlights::AnimateCurrencySpend(Manager& manager, int diff, const engine::Transform* target,
                                                std::shared_ptr<ABaseCurrencyDefinition> currency) {
    auto promise = std::make_shared<Manager::CurrencyPromise>();
    Flight& flight = StateOf(manager).Take(manager, Flight::Kind::Spent, diff);
    flight.currency = std::move(currency);
    flight.spentPromise = promise;
    Drop(flight, const_cast<engine::Transform*>(target));
    // Drop may already have landed and released the flight, so the promise comes from the local
    // and can be settled by now.
    return promise;
}

std::shared_ptr<MultiCurrencyChunksManager::ItemsPromise>
MultiCurrencyChunkFlights::AnimateItems(Manager& manager, const engine::Transform* target,
                                        std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position) {
    auto promise = std::make_shared<Manager::ItemsPromise>();
    Flight& flight = StateOf(manager).Take(manager, Flight::Kind::Item, 1);
    flight.sprite = std::move(sprite);
    flight.itemPromise = promise;
    Fly(flight, const_cast<engine::Transform*>(target), position);
    return promise;
}

void MultiCurrencyChunkFlights::AnimateCustomChunk(Manager& manager, const engine::Transform* target,
                                                   std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position,
                                                   int chunkSize, Manager::ChunkLanded onLanded) {
    Flight& flight = StateOf(manager).Take(manager, Flight::Kind::Custom, chunkSize);
    flight.sprite = std::move(sprite);
    flight.onLanded = std::move(onLanded);
    Fly(flight, const_cast<engine::Transform*>(target), position);
}

engine::Routine MultiCurrencyChunkFlights::SpawnChunks(Manager* manager, std::shared_ptr<AnimationGroup> group,
                                                       int diff, engine::Transform* target, engine::Vector3 position,
                                                       float delay) {
    const engine::Ref<engine::Transform> flyTo(target);
    // Read once, so that the count and the chunk sizes use the same number even if the field
    // changes during the waits; otherwise the sizes might not add up to diff.
    const int desired = manager->DesiredChunkCount;
    const int count = ChunkCount(diff, desired);
    // Set before the first launch, since Fly can land a chunk within the same call and report it
    // to the group.
    group->RemainingChunks = count;
    if (delay > 0.0f) {
        if (manager->UseUnscaledTime) {
            const engine::RealSeconds wait{delay};
            co_await wait;
        } else {
            const engine::Seconds wait{delay};
            co_await wait;
        }
    }
    for (int index = 0; index < count; ++index) {
        Flight& flight = StateOf(*manager).Take(*manager, Flight::Kind::Currency, ChunkSize(diff, desired, index));
        flight.group = group;
        flight.currency = group->CurrencyDefinition;
        Fly(flight, flyTo.Get(), position);
        // The pause follows each launch: with an interval of 0.1, three chunks start about 0, 0.1
        // and 0.2 seconds after the delay, and overlap in the air when TweenDuration is longer
        // than that.
        if (manager->UseUnscaledTime) {
            const engine::RealSeconds wait{manager->TimeIntervalBetweenChunks};
            co_await wait;
        } else {
            const engine::Seconds wait{manager->TimeIntervalBetweenChunks};
            co_await wait;
        }
    }
}

void MultiCurrencyChunkFlights::Fly(Flight& flight, engine::Transform* target, engine::Vector3 position) {
    Manager& manager = *flight.manager;
    const bool currencyChunk = flight.kind == Flight::Kind::Currency;
    // Item and custom chunks bow half as far and are three times as large. With an amplitude of
    // 100 and a FromScale of 0.5, a currency chunk bows within -100 to 100 and starts at scale
    // 0.5, an item within -50 to 50 and at 1.5.
    const float amplitude = manager.MaxParabolaAmplitude * (currencyChunk ? 1.0f : 0.5f);
    const float scale = currencyChunk ? 1.0f : 3.0f;
    const engine::RectTransform* parent = manager.ParentTransform.Get();
    const engine::Vector3 start = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    const float bow = engine::Random::Range(-amplitude, amplitude);

    engine::RectTransform* rect = target != nullptr ? ChunkPools::TakeOut(manager._additionPool.get()) : nullptr;
    // Landing at once keeps the amount and the promise from getting lost when nothing can be
    // shown. The flight is released by then, so callers must not touch it after Fly.
    if (rect == nullptr) {
        Land(flight);
        return;
    }
    engine::SceneObject* object = rect->GetSceneObject();
    flight.object = object;
    flight.pool = manager._additionPool;
    rect->SetLocalPosition(start);
    rect->SetLocalRotation(manager.RandomStartRotation
                               ? engine::Quaternion::Euler(0.0f, 0.0f, manager.StartRotation.RandomValue())
                               : engine::Quaternion::Identity());
    rect->SetLocalScale(engine::Vector3::One() * (manager.FromScale * scale));

    if (CurrencyChunk* chunk = object->GetComponent<CurrencyChunk>()) {
        flight.chunk = chunk;
        chunk->SetAmount(flight.kind == Flight::Kind::Item ? 1 : flight.size);
        if (currencyChunk) {
            chunk->SetCurrency(flight.currency);
        } else {
            chunk->SetSprite(flight.sprite);
        }
        if (engine::Image* icon = chunk->CurrencyImage()) {
            ChunkPools::SetAlpha(icon, 0.0f);
            flight.fade = platform::tween::GraphicTweens::Fade(icon, 1.0f, manager.AlphaAnimDuration);
        }
    }

    using platform::tween::TransformTweens;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.Append(MotionExtensions::MoveParabola(rect, target, engine::Vector3::Zero(), {0.0f, 0.0f, 1.0f}, bow,
                                                   manager.TweenDuration, false)
                        .SetEase(manager.AdditionEase));
    if (manager.AnimateScale)
        sequence.Join(
            TransformTweens::Scale(rect, manager.ToScale * scale, manager.TweenDuration).SetEase(manager.AdditionEase));
    if (manager.AnimateRotation)
        sequence.Join(
            TransformTweens::LocalRotate(rect, {0.0f, 0.0f, manager.EndRotation.RandomValue()}, manager.TweenDuration));
    // Items ignore the time scale whatever the manager is set to; the other kinds follow
    // UseUnscaledTime.
    if (flight.kind == Flight::Kind::Item || manager.UseUnscaledTime) sequence.SetUpdate(true);
    Flight* landing = &flight;
    sequence.OnComplete([landing] { Land(*landing); });
    flight.sequence = sequence;
}

void MultiCurrencyChunkFlights::Drop(Flight& flight, engine::Transform* target) {
    Manager& manager = *flight.manager;
    engine::RectTransform* rect = target != nullptr ? ChunkPools::TakeOut(manager._subtractionPool.get()) : nullptr;
    if (rect == nullptr) {
        Land(flight);
        return;
    }
    engine::SceneObject* object = rect->GetSceneObject();
    flight.object = object;
    flight.pool = manager._subtractionPool;
    const engine::Vector3 at = target->Position();
    rect->SetPosition(at);

    engine::Graphic* text = nullptr;
    engine::Graphic* icon = nullptr;
    if (CurrencyChunk* chunk = object->GetComponent<CurrencyChunk>()) {
        flight.chunk = chunk;
        chunk->SetAmount(flight.size);
        if (flight.currency) chunk->SetCurrency(flight.currency);
        text = chunk->ValueText();
        icon = chunk->CurrencyImage();
    }
    // A fall ends at zero alpha, so a chunk that comes out of the pool again has to be made
    // opaque.
    ChunkPools::SetAlpha(icon, 1.0f);
    ChunkPools::SetAlpha(text, 1.0f);

    using platform::tween::Ease;
    using platform::tween::GraphicTweens;
    using platform::tween::TransformTweens;
    const float appear = manager.SubtractionAppearTime;
    // FallDistance counts from the stop height, not from the start: from y 100, a stop distance of
    // 20 and a fall distance of -50 lead to 120 and then to 70.
    const float stop = at.y + manager.SubtractionStopDistance;
    // With an appear time of 0.2, a stop time of 0.5 and a fall of 0.4, the chunk reaches its stop
    // at 0.2, hangs until 0.7, has faded out at 1.1 and lands at 1.3, after the closing interval.
    const float fallAt = appear + manager.SubtractionStopTime;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.Insert(0.0f, TransformTweens::MoveY(rect, stop, appear).SetEase(Ease::OutQuad));
    if (text != nullptr) sequence.Insert(0.0f, GraphicTweens::Fade(text, 1.0f, appear));
    if (icon != nullptr) sequence.Insert(0.0f, GraphicTweens::Fade(icon, 1.0f, appear));
    sequence.Insert(
        fallAt, TransformTweens::MoveY(rect, stop + manager.FallDistance, manager.FallDuration).SetEase(Ease::InQuad));
    if (text != nullptr) sequence.Insert(fallAt, GraphicTweens::Fade(text, 0.0f, manager.FallDuration));
    if (icon != nullptr) sequence.Insert(fallAt, GraphicTweens::Fade(icon, 0.0f, manager.FallDuration));
    sequence.AppendInterval(0.2f);
    if (manager.UseUnscaledTime) sequence.SetUpdate(true);
    Flight* landing = &flight;
    sequence.OnComplete([landing] { Land(*landing); });
    flight.sequence = sequence;
}

void MultiCurrencyChunkFlights::Land(Flight& flight) {
    Manager& manager = *flight.manager;
    State& state = *flight.state;
    const Flight::Kind kind = flight.kind;
    const int size = flight.size;
    // Taken out first: the flight is reused as soon as it is released.
    std::shared_ptr<AnimationGroup> group = std::move(flight.group);
    std::shared_ptr<ABaseCurrencyDefinition> currency = std::move(flight.currency);
    std::shared_ptr<engine::Sprite> sprite = std::move(flight.sprite);
    std::shared_ptr<Manager::ItemsPromise> itemPromise = std::move(flight.itemPromise);
    std::shared_ptr<Manager::CurrencyPromise> spentPromise = std::move(flight.spentPromise);
    Manager::ChunkLanded onLanded = std::move(flight.onLanded);

    // A spend reports to its promise alone. The flight is released before the dispatch, so a
    // listener that starts another animation can already reuse it.
    if (kind == Flight::Kind::Spent) {
        state.Release(flight);
        spentPromise->Dispatch(std::move(currency));
        return;
    }
    if (CurrencyChunk* chunk = flight.chunk.Get()) ChunkPools::SetAlpha(chunk->CurrencyImage(), 0.0f);
    // UpdateCurrency or a listener may throw, as GlobalMultiCurrencyChunksManager does for a
    // non-int currency; without the catch the object would stay out of its pool and the flight
    // would stay busy.
    try {
        if (kind == Flight::Kind::Currency) {
            if (group) group->OnChunkCompleted(size);
            manager.UpdateCurrency(size, currency);
        } else if (kind == Flight::Kind::Item) {
            itemPromise->Dispatch();
            manager.UpdateItems(1, sprite);
        } else if (onLanded) {
            onLanded(size);
        }
    } catch (...) {
        state.Release(flight);
        throw;
    }
    // Released last for these kinds, so a fly-in started by a listener takes another flight and
    // another object than this one.
    state.Release(flight);
}

} // namespace quarnis

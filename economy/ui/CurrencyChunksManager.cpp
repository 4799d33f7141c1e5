/*
 * Turns a change of currency into moving chunks and passes the amount to UpdateCurrency in
 * matching steps. The OnCurrencyChanged forms sort a change into a spend, a gain with a start
 * position or a gain without one; SpawnChunks then paces a gain as a routine while SpawnChunk
 * flies each part. OnShow has to run first, since both spawn methods take their objects from the
 * two pools it fetches. When no object can be taken, the amount goes straight to UpdateCurrency,
 * so the displayed value does not depend on the animation.
 */
#include "economy/ui/CurrencyChunksManager.h"

#include "economy/ui/ChunkPools.h"
#include "economy/ui/CurrencyChunk.h"

#include "core/extensions/MotionExtensions.h"
#include "core/pools/SceneObjectPools.h"

#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Image.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnis {

// A gain of 25 with a desired count of 10 gives ceil(2.5) = 3, which NextChunkSize turns into
// seven chunks of 3 and a last one of 4. The desired count is therefore a target: here eight
// chunks fly, not ten.
int CurrencyChunksManager::MinChunkSize(int changeDelta, int desiredChunkCount) {
    // The cast to double keeps the fraction for ceil; integer division would already have made 25
    // / 10 into 2. A count of 0 or less is taken as 1, which sends the whole gain as one chunk.
    return static_cast<int>(std::ceil(static_cast<double>(changeDelta) / std::max(1, desiredChunkCount)));
}

void CurrencyChunksManager::OnCurrencyChanged(int, int changeDelta, std::optional<engine::Vector3> position,
                                              const std::shared_ptr<ACurrencyDefinition<int>>& currency) {
    Animate(changeDelta, position, nullptr, currency);
}

void CurrencyChunksManager::OnCurrencyChanged(double, double changeDelta, std::optional<engine::Vector3> position,
                                              const std::shared_ptr<ACurrencyDefinition<double>>& currency) {
    // The cast cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
    const int delta = static_cast<int>(changeDelta);
    if (changeDelta <= 0.0) {
        SpawnSpentChunk(delta, nullptr);
    } else if (!position) {
        UpdateCurrency(delta);
    } else {
        StartRoutine(SpawnChunks(delta, *position, currency));
    }
}

void CurrencyChunksManager::OnCurrencyChanged(int, int changeDelta,
                                              const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                              std::optional<engine::Vector3> position) {
    Animate(changeDelta, position, currency, currency);
}

// Takes one currency per direction so that a caller can pass null for a spend, leaving that chunk
// as its template looks, and still have gains coloured.
void CurrencyChunksManager::Animate(int changeDelta, std::optional<engine::Vector3> position,
                                    std::shared_ptr<ABaseCurrencyDefinition> spentCurrency,
                                    std::shared_ptr<ABaseCurrencyDefinition> gainCurrency) {
    if (changeDelta < 1) {
        SpawnSpentChunk(changeDelta, spentCurrency);
    } else if (!position) {
        UpdateCurrency(changeDelta);
    } else {
        StartRoutine(SpawnChunks(changeDelta, *position, std::move(gainCurrency)));
    }
}

void CurrencyChunksManager::OnShow() {
    AViewBehaviour::OnShow();
    SceneObjectPools* pools = ChunkPools::FindService(CreateGlobalPoolIfMissing);
    if (pools == nullptr) return;
    // Has to be settled before the pools are fetched, because both are given this parent. The cast
    // yields null if the transform is not a rect transform.
    if (!ParentTransform) ParentTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    _additionPool = ChunkPools::GetOrCreate(*pools, AdditionPoolUniqueID, AdditionChunkTemplate.Get(), PoolSize,
                                            ParentTransform.Get());
    _subtractionPool = ChunkPools::GetOrCreate(*pools, SubtractionPoolUniqueID, SubtractionChunkTemplate.Get(),
                                               PoolSize, ParentTransform.Get());
}

void CurrencyChunksManager::OnDestroy() {
    if (_additionPool) ChunkPools::Destroy(AdditionPoolUniqueID, SubtractionPoolUniqueID);
    // Running flights hold their own shared pointer to their pool, so these resets do not free the
    // pool object under them.
    _additionPool.reset();
    _subtractionPool.reset();
    AViewBehaviour::OnDestroy();
}

// Parameters are taken by value because the routine lives on after the caller returns; references
// could dangle after the first wait.
engine::Routine CurrencyChunksManager::SpawnChunks(int changeDelta, engine::Vector3 position,
                                                   std::shared_ptr<ABaseCurrencyDefinition> currency) {
    const int minChunkSize = MinChunkSize(changeDelta, DesiredChunkCount);
    int remaining = changeDelta;
    // Ends at exactly 0: a size never exceeds what remains, and a gain of at least 1 makes
    // minChunkSize at least 1, so each pass makes progress.
    while (remaining >= 1) {
        const int size = NextChunkSize(remaining, minChunkSize);
        SpawnChunk(size, position, currency);
        remaining -= size;
        const engine::Seconds wait{TimeIntervalBetweenChunks};
        co_await wait;
    }
}

void CurrencyChunksManager::SpawnChunk(int chunkSize, engine::Vector3 position,
                                       const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    const engine::RectTransform* parent = ParentTransform.Get();
    // The start position arrives in world space, while SetLocalPosition below needs it in the
    // parent's space.
    const engine::Vector3 start = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    // The sign is random as well as the size, so chunks of one gain curve to either side of the
    // straight path.
    const float bow = engine::Random::Range(-MaxParabolaAmplitude, MaxParabolaAmplitude);
    engine::Transform* target = TweenTarget.Get();
    // The target is checked before taking an object, so the early return never leaves one outside
    // the pool.
    engine::RectTransform* rect = target != nullptr ? ChunkPools::TakeOut(_additionPool.get()) : nullptr;
    if (rect == nullptr) {
        UpdateCurrency(chunkSize);
        return;
    }
    rect->SetLocalPosition(start);
    // A reused chunk may still have the scale its last flight ended with.
    rect->SetLocalScale(engine::Vector3::One() * FromScale);
    engine::SceneObject* object = rect->GetSceneObject();
    if (CurrencyChunk* chunk = object->GetComponent<CurrencyChunk>()) {
        chunk->SetAmount(chunkSize);
        if (currency) chunk->SetCurrency(currency);
    }
    const engine::Ref<engine::Image> image(object->GetComponentInChildren<engine::Image>(true));
    if (image) {
        ChunkPools::SetAlpha(image.Get(), 0.0f);
        platform::tween::GraphicTweens::Fade(image.Get(), 1.0f, AlphaAnimDuration);
    }

    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    sequence.Append(MotionExtensions::MoveParabola(rect, target, engine::Vector3::Zero(), {0.0f, 0.0f, 1.0f}, bow,
                                                   TweenDuration, false)
                        .SetEase(AdditionEase));
    if (AnimateScale)
        sequence.Insert(0.0f,
                        platform::tween::TransformTweens::Scale(rect, ToScale, TweenDuration).SetEase(AdditionEase));
    // The callback fires later, when the manager may be gone, so it holds a Ref and checks it
    // instead of capturing a raw this.
    const engine::Ref<CurrencyChunksManager> self(this);
    sequence.AppendCallback([self, image, chunkSize] {
        ChunkPools::SetAlpha(image.Get(), 0.0f);
        if (CurrencyChunksManager* manager = self.Get()) manager->UpdateCurrency(chunkSize);
    });
    std::shared_ptr<PooledObjects> pool = _additionPool;
    const engine::Ref<engine::SceneObject> chunkObject(object);
    // Recycling waits for the whole sequence, after the arrival callback has hidden the image and
    // added the share. The chunk may have been destroyed by then, hence the Ref.
    sequence.OnComplete([pool, chunkObject] {
        if (engine::SceneObject* done = chunkObject.Get()) pool->Recycle(done);
    });
}

void CurrencyChunksManager::SpawnSpentChunk(int chunkSize, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    engine::Transform* target = TweenTarget.Get();
    engine::RectTransform* rect = target != nullptr ? ChunkPools::TakeOut(_subtractionPool.get()) : nullptr;
    if (rect == nullptr) {
        UpdateCurrency(chunkSize);
        return;
    }
    rect->SetPosition(target->Position());
    engine::SceneObject* object = rect->GetSceneObject();
    engine::Graphic* icon = nullptr;
    engine::Graphic* text = nullptr;
    if (CurrencyChunk* chunk = object->GetComponent<CurrencyChunk>()) {
        chunk->SetAmount(chunkSize);
        if (currency) chunk->SetCurrency(currency);
        icon = chunk->CurrencyImage();
        text = chunk->ValueText();
    }
    UpdateCurrency(chunkSize);
    // The previous use of a pooled chunk faded both parts to 0, so they are made opaque again
    // before the fall.
    ChunkPools::SetAlpha(icon, 1.0f);
    ChunkPools::SetAlpha(text, 1.0f);

    using platform::tween::GraphicTweens;
    // With a FallDuration of 1 the fade starts at 0.5 and lasts 0.5, ending together with the
    // fall.
    const float fadeAt = FallDuration * 0.5f;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    // FallDistance is added to y, so its default of -100 moves the chunk down.
    sequence.Append(platform::tween::TransformTweens::MoveY(rect, rect->Position().y + FallDistance, FallDuration)
                        .SetEase(AdditionEase));
    if (icon != nullptr) sequence.Insert(fadeAt, GraphicTweens::Fade(icon, 0.0f, fadeAt));
    if (text != nullptr) sequence.Insert(fadeAt, GraphicTweens::Fade(text, 0.0f, fadeAt));
    sequence.AppendInterval(0.25f);
    std::shared_ptr<PooledObjects> pool = _subtractionPool;
    const engine::Ref<engine::SceneObject> chunkObject(object);
    sequence.OnComplete([pool, chunkObject] {
        if (engine::SceneObject* done = chunkObject.Get()) pool->Recycle(done);
    });
}

} // namespace quarnis

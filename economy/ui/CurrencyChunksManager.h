#pragma once
// The single-currency fly-in: chunks of one currency fly to one fixed target. A gain becomes a stream
// of chunks (waiting in game time) that each add their share as they arrive; a spend lowers the
// displayed value at once and drops one chunk that falls away. What a share adds to is the subclass's
// UpdateCurrency.
//
// A chunk that cannot be shown (no pool, or a template whose transform is not a UI rect transform)
// still adds its share, and a spend still lowers the displayed value.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyDefinition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "core/pools/PooledObjects.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class CurrencyChunksManager : public AViewBehaviour {
public:
    engine::Ref<engine::Transform> TweenTarget;
    bool CreateGlobalPoolIfMissing = true;
    std::string AdditionPoolUniqueID;
    engine::Ref<engine::SceneObject> AdditionChunkTemplate;
    std::string SubtractionPoolUniqueID;
    engine::Ref<engine::SceneObject> SubtractionChunkTemplate;
    int PoolSize = 5;
    // When empty at show time, the component's own rect transform.
    engine::Ref<engine::RectTransform> ParentTransform;
    int DesiredChunkCount = 10;
    float TimeIntervalBetweenChunks = 0.08f;
    float TweenDuration = 0.75f;
    float MaxParabolaAmplitude = 0.5f;
    float AlphaAnimDuration = 0.5f;
    bool AnimateScale = false;
    float FromScale = 1.0f;
    float ToScale = 1.0f;
    platform::tween::Ease AdditionEase = platform::tween::Ease::InCubic;
    float FallDistance = -100.0f;
    float FallDuration = 1.0f;

    // A change below 1 is a spend (of no currency); a gain without a start position is added at once.
    virtual void OnCurrencyChanged(int newValue, int changeDelta, std::optional<engine::Vector3> position,
                                   const std::shared_ptr<ACurrencyDefinition<int>>& currency);
    // The delta is cut to an int; a delta of 0 or less is a spend.
    virtual void OnCurrencyChanged(double newValue, double changeDelta, std::optional<engine::Vector3> position,
                                   const std::shared_ptr<ACurrencyDefinition<double>>& currency);
    // As the int form, with the currency on the spent chunk too.
    virtual void OnCurrencyChanged(int newValue, int changeDelta,
                                   const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                   std::optional<engine::Vector3> position);
    virtual void UpdateCurrency(int chunkSize) { (void)chunkSize; }

    // The sizes a gain is split into, in the order they fly: chunks of diff / count rounded up, the
    // last one carrying whatever is left below twice that.
    static int NextChunkSize(int remaining, int minChunkSize) {
        return remaining < 2 * minChunkSize ? remaining : minChunkSize;
    }
    static int MinChunkSize(int changeDelta, int desiredChunkCount);

    const std::shared_ptr<PooledObjects>& AdditionPool() const { return _additionPool; }
    const std::shared_ptr<PooledObjects>& SubtractionPool() const { return _subtractionPool; }

    template <class V>
    void Fields(V& v) {
        v("TweenTarget", TweenTarget);
        v("CreateGlobalPoolIfMissing", CreateGlobalPoolIfMissing);
        v("AdditionPoolUniqueID", AdditionPoolUniqueID);
        v("AdditionChunkTemplate", AdditionChunkTemplate);
        v("SubtractionPoolUniqueID", SubtractionPoolUniqueID);
        v("SubtractionChunkTemplate", SubtractionChunkTemplate);
        v("PoolSize", PoolSize);
        v("ParentTransform", ParentTransform);
        v("DesiredChunkCount", DesiredChunkCount);
        v("TimeIntervalBetweenChunks", TimeIntervalBetweenChunks);
        v("TweenDuration", TweenDuration);
        v("MaxParabolaAmplitude", MaxParabolaAmplitude);
        v("AlphaAnimDuration", AlphaAnimDuration);
        v("AnimateScale", AnimateScale);
        v("FromScale", FromScale);
        v("ToScale", ToScale);
        v("AdditionEase", AdditionEase);
        v("FallDistance", FallDistance);
        v("FallDuration", FallDuration);
    }

protected:
    void OnShow() override;
    void OnDestroy() override;

private:
    void Animate(int changeDelta, std::optional<engine::Vector3> position,
                 std::shared_ptr<ABaseCurrencyDefinition> spentCurrency,
                 std::shared_ptr<ABaseCurrencyDefinition> gainCurrency);
    engine::Routine SpawnChunks(int changeDelta, engine::Vector3 position,
                                std::shared_ptr<ABaseCurrencyDefinition> currency);
    void SpawnChunk(int chunkSize, engine::Vector3 position, const std::shared_ptr<ABaseCurrencyDefinition>& currency);
    void SpawnSpentChunk(int chunkSize, const std::shared_ptr<ABaseCurrencyDefinition>& currency);

    std::shared_ptr<PooledObjects> _additionPool;
    std::shared_ptr<PooledObjects> _subtractionPool;
};

} // namespace quarnis

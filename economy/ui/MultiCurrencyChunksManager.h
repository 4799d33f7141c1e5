#pragma once
// The fly-in of currency chunks and item icons to the HUD bar: a gain flies as at most
// DesiredChunkCount pooled chunks, each adding its share to the displayed value as it lands; a spend
// drops one chunk away below its slot. Each animation gives a promise that is fulfilled when it ends.
//
// The chunks are drawn by the economy's UI library, which installs its flights when it is linked. A
// program without it (the earlier subsystems' own) draws nothing: every request settles at once and a
// gain reaches the displayed value whole.

#include "economy/records/ABaseCurrencyDefinition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "core/data/MinMaxPair.h"
#include "core/pools/PooledObjects.h"

#include "base/signals/Promise.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Transform;
}

namespace quarnis {

class MultiCurrencyChunksManager : public AViewBehaviour {
public:
    using ItemsPromise = base::signals::Promise<>;
    using CurrencyPromise = base::signals::Promise<std::shared_ptr<ABaseCurrencyDefinition>>;
    using MinMaxPair = Vanto::DataStructures::MinMax::MinMaxPair;
    // Called with the chunk size when a custom chunk lands.
    using ChunkLanded = std::function<void(int chunkSize)>;

    // One animated gain: its promise is fulfilled when its last chunk has landed.
    class AnimationGroup {
    public:
        explicit AnimationGroup(std::shared_ptr<ABaseCurrencyDefinition> currency, int remainingChunks = 0)
            : CurrencyDefinition(std::move(currency)), RemainingChunks(remainingChunks) {}

        // The size is not used: the group counts chunks, not amounts.
        void OnChunkCompleted(int chunkSize) {
            (void)chunkSize;
            if (--RemainingChunks == 0) CompletionPromise->Dispatch(CurrencyDefinition);
        }

        std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition;
        int RemainingChunks = 0;
        std::shared_ptr<CurrencyPromise> CompletionPromise = std::make_shared<CurrencyPromise>();
    };

    // What draws the chunks of every manager.
    class IFlights {
    public:
        virtual ~IFlights() = default;
        virtual void Show(MultiCurrencyChunksManager& manager) = 0;
        virtual void Destroy(MultiCurrencyChunksManager& manager) = 0;
        virtual std::shared_ptr<CurrencyPromise> AnimateCurrency(MultiCurrencyChunksManager& manager, int diff,
                                                                 const engine::Transform* target,
                                                                 std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                                 std::optional<engine::Vector3> position,
                                                                 float delay) = 0;
        virtual std::shared_ptr<CurrencyPromise>
        AnimateCurrencySpend(MultiCurrencyChunksManager& manager, int diff, const engine::Transform* target,
                             std::shared_ptr<ABaseCurrencyDefinition> currency) = 0;
        virtual std::shared_ptr<ItemsPromise> AnimateItems(MultiCurrencyChunksManager& manager,
                                                           const engine::Transform* target,
                                                           std::shared_ptr<engine::Sprite> sprite,
                                                           engine::Vector3 position) = 0;
        virtual void AnimateCustomChunk(MultiCurrencyChunksManager& manager, const engine::Transform* target,
                                        std::shared_ptr<engine::Sprite> sprite, engine::Vector3 position, int chunkSize,
                                        ChunkLanded onLanded) = 0;
    };
    // Once, by the library that draws the chunks; it outlives every manager.
    static void InstallFlights(IFlights* flights) { FlightsSlot() = flights; }
    static IFlights* Flights() { return FlightsSlot(); }

    // Designer fields.
    engine::Ref<engine::RectTransform> ParentTransform;
    bool UseUnscaledTime = true;
    bool CreateGlobalPoolIfMissing = true;
    std::string AdditionPoolUniqueID;
    engine::Ref<engine::SceneObject> AdditionChunkTemplate;
    std::string SubtractionPoolUniqueID;
    engine::Ref<engine::SceneObject> SubtractionChunkTemplate;
    int AdditionPoolSize = 15;
    int SubtractionPoolSize = 5;
    int DesiredChunkCount = 10;
    float TimeIntervalBetweenChunks = 0.08f;
    float TweenDuration = 0.75f;
    float MaxParabolaAmplitude = 0.5f;
    float AlphaAnimDuration = 0.5f;
    bool AnimateScale = false;
    float FromScale = 1.0f;
    float ToScale = 1.0f;
    platform::tween::Ease AdditionEase = platform::tween::Ease::InCubic;
    bool RandomStartRotation = false;
    MinMaxPair StartRotation{-180.0f, 180.0f};
    bool AnimateRotation = false;
    MinMaxPair EndRotation{0.0f, 0.0f};
    float FallDistance = -5.0f;
    float FallDuration = 0.3f;
    float SubtractionAppearTime = 0.3f;
    float SubtractionStopDistance = -2.0f;
    float SubtractionStopTime = 0.5f;

    // `position` is the start on the top UI canvas; a change below 1 drops a spent chunk, and a gain
    // without a start position reaches the displayed value at once.
    virtual std::shared_ptr<CurrencyPromise> AnimateCurrency(int diff, const engine::Transform* target,
                                                             std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                             std::optional<engine::Vector3> position, float delay) {
        if (IFlights* flights = Flights())
            return flights->AnimateCurrency(*this, diff, target, currency, position, delay);
        if (diff >= 1) UpdateCurrency(diff, currency);
        return Settled(std::move(currency));
    }
    // None for a gain (diff above 0).
    virtual std::shared_ptr<CurrencyPromise> AnimateCurrencySpend(int diff, const engine::Transform* target,
                                                                  std::shared_ptr<ABaseCurrencyDefinition> currency) {
        if (diff > 0) return nullptr;
        if (IFlights* flights = Flights()) return flights->AnimateCurrencySpend(*this, diff, target, currency);
        return Settled(std::move(currency));
    }
    // The delay is not used: the item starts at once.
    virtual std::shared_ptr<ItemsPromise> AnimateItems(const engine::Transform* target,
                                                       std::shared_ptr<engine::Sprite> itemSprite,
                                                       engine::Vector3 position, float delay) {
        (void)delay;
        if (IFlights* flights = Flights()) return flights->AnimateItems(*this, target, itemSprite, position);
        UpdateItems(1, itemSprite);
        auto promise = std::make_shared<ItemsPromise>();
        promise->Dispatch();
        return promise;
    }
    virtual void AnimateCustomChunk(const engine::Transform* target, std::shared_ptr<engine::Sprite> itemSprite,
                                    engine::Vector3 position, int chunkSize) {
        StartCustomChunk(target, std::move(itemSprite), position, chunkSize, {});
    }
    // Calls back with the parameter and the chunk size when the chunk lands; a null callback is skipped.
    template <class T>
    void AnimateCustomChunk(const engine::Transform* target, std::shared_ptr<engine::Sprite> itemSprite,
                            engine::Vector3 position, std::function<void(T param, int chunkSize)> callback, T param,
                            int chunkSize) {
        ChunkLanded landed;
        if (callback) {
            landed = [callback = std::move(callback), param = std::move(param)](int size) { callback(param, size); };
        }
        StartCustomChunk(target, std::move(itemSprite), position, chunkSize, std::move(landed));
    }
    // Called as each currency chunk lands.
    virtual void UpdateCurrency(int chunkSize, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        (void)chunkSize, (void)currency;
    }
    // Called as each item chunk lands.
    virtual void UpdateItems(int chunkSize, const std::shared_ptr<engine::Sprite>& itemSprite) {
        (void)chunkSize, (void)itemSprite;
    }

    // The pools found or made at the first show; none before, or without a pool service.
    const std::shared_ptr<PooledObjects>& AdditionPool() const { return _additionPool; }
    const std::shared_ptr<PooledObjects>& SubtractionPool() const { return _subtractionPool; }

    template <class V>
    void Fields(V& v) {
        v("ParentTransform", ParentTransform);
        v("UseUnscaledTime", UseUnscaledTime);
        v("CreateGlobalPoolIfMissing", CreateGlobalPoolIfMissing);
        v("AdditionPoolUniqueID", AdditionPoolUniqueID);
        v("AdditionChunkTemplate", AdditionChunkTemplate);
        v("SubtractionPoolUniqueID", SubtractionPoolUniqueID);
        v("SubtractionChunkTemplate", SubtractionChunkTemplate);
        v("AdditionPoolSize", AdditionPoolSize);
        v("SubtractionPoolSize", SubtractionPoolSize);
        v("DesiredChunkCount", DesiredChunkCount);
        v("TimeIntervalBetweenChunks", TimeIntervalBetweenChunks);
        v("TweenDuration", TweenDuration);
        v("MaxParabolaAmplitude", MaxParabolaAmplitude);
        v("AlphaAnimDuration", AlphaAnimDuration);
        v("AnimateScale", AnimateScale);
        v("FromScale", FromScale);
        v("ToScale", ToScale);
        v("AdditionEase", AdditionEase);
        v("RandomStartRotation", RandomStartRotation);
        v("StartRotation", StartRotation);
        v("AnimateRotation", AnimateRotation);
        v("EndRotation", EndRotation);
        v("FallDistance", FallDistance);
        v("FallDuration", FallDuration);
        v("SubtractionAppearTime", SubtractionAppearTime);
        v("SubtractionStopDistance", SubtractionStopDistance);
        v("SubtractionStopTime", SubtractionStopTime);
    }

protected:
    void OnShow() override {
        AViewBehaviour::OnShow();
        if (IFlights* flights = Flights()) flights->Show(*this);
    }
    void OnDestroy() override {
        if (IFlights* flights = Flights()) flights->Destroy(*this);
        AViewBehaviour::OnDestroy();
    }

private:
    friend class MultiCurrencyChunkFlights;

    static IFlights*& FlightsSlot() {
        static IFlights* flights = nullptr;
        return flights;
    }
    static std::shared_ptr<CurrencyPromise> Settled(std::shared_ptr<ABaseCurrencyDefinition> currency) {
        auto promise = std::make_shared<CurrencyPromise>();
        promise->Dispatch(std::move(currency));
        return promise;
    }
    void StartCustomChunk(const engine::Transform* target, std::shared_ptr<engine::Sprite> itemSprite,
                          engine::Vector3 position, int chunkSize, ChunkLanded onLanded) {
        if (IFlights* flights = Flights()) {
            flights->AnimateCustomChunk(*this, target, std::move(itemSprite), position, chunkSize, std::move(onLanded));
        } else if (onLanded) {
            onLanded(chunkSize);
        }
    }

    std::shared_ptr<PooledObjects> _additionPool;
    std::shared_ptr<PooledObjects> _subtractionPool;
    // The flights' own bookkeeping of this manager's chunks in the air.
    std::shared_ptr<void> _flightState;
};

} // namespace quarnis

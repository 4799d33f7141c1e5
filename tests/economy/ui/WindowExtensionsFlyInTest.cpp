// The UI hub's fly-ins: currency displays from the claim shine or an anchor, items one after another
// to the Equip button, the shine played while flights are pending, and the skill-chosen effect.

#include "tests/persistence/globaldata/RegistryOptionalScope.h"
#include "view/hub/IPlayableAnimation.h"
#include "view/hub/WindowExtensions.h"

#include "tests/economy/ui/AnimatingCurrencyOverlay.h"
#include "tests/engine/EngineTest.h"
#include "tests/view/hub/FakeNavigationBar.h"

#include "core/services/DefaultGame.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/ui/MultiCurrencyChunksManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;

// Records each item flight and keeps its promise pending until the test settles it.
class RecordingChunks : public MultiCurrencyChunksManager {
public:
    // One call to AnimateItems: its arguments, the time it was made and the promise that was
    // returned. The hub holds the same promise object, so dispatching it from a test is what ends
    // the flight for the hub.
    struct Flight {
        const engine::Transform* target;
        std::shared_ptr<engine::Sprite> sprite;
        Vector3 from;
        float delay;
        float startedAt;
        std::shared_ptr<ItemsPromise> promise;
    };
    std::shared_ptr<ItemsPromise> AnimateItems(const engine::Transform* target, std::shared_ptr<engine::Sprite> sprite,
                                               Vector3 fromPosition, float delay) override {
        auto promise = std::make_shared<ItemsPromise>();
        // The promise is copied into the record before it is returned and nothing here dispatches
        // it, so a flight stays in the air for as long as the test wants.
        flights.push_back({target, std::move(sprite), fromPosition, delay, engine::Time::TimeSinceStart(), promise});
        return promise;
    }
    std::vector<Flight> flights;

    struct CurrencyFlight {
        int amount;
        const engine::Transform* target;
        std::shared_ptr<ABaseCurrencyDefinition> currency;
        std::optional<Vector3> from;
        float delay;
    };
    // Unlike item flights, currency flights are recorded and then handed on to the base class,
    // whose promise is returned.
    std::shared_ptr<CurrencyPromise> AnimateCurrency(int amount, const engine::Transform* target,
                                                     std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                     std::optional<Vector3> fromPosition, float delay) override {
        // The currency is copied here and moved in the next statement. Recording after the move
        // would store a null currency.
        currencyFlights.push_back({amount, target, currency, fromPosition, delay});
        return MultiCurrencyChunksManager::AnimateCurrency(amount, target, std::move(currency), fromPosition, delay);
    }
    std::vector<CurrencyFlight> currencyFlights;
};

// Each display creates its own sprite, so comparing icons tells which item a flight belongs to.
class ItemDisplay : public IItemFlyInDisplay {
public:
    std::shared_ptr<engine::Sprite> ItemIcon() const override { return icon; }
    std::shared_ptr<engine::Sprite> icon = engine::Asset::CreateInstance<engine::Sprite>();
};

class CurrencyDisplay : public IUpdateCurrencyDisplayValue {
public:
    void Animate(const engine::Transform* transform, float delay) override { animations.push_back({transform, delay}); }
    // The fly-in only animates from a transform; every other form would be a mistake here.
    ACurrencyPocket* CurrencyPocket() const override { return nullptr; }
    bool IsValid() const override { return true; }
    // ADD_FAILURE marks the test as failed but lets it run on, so a call to the wrong form is
    // reported along with the checks that follow.
    void ApplyToDisplayValue() override { ADD_FAILURE() << "the fly-in applied a display value"; }
    void Animate(std::optional<Vector3>, float) override { ADD_FAILURE() << "the fly-in animated from a position"; }
    void Animate(const engine::Component*, float) override { ADD_FAILURE() << "the fly-in animated from a component"; }
    void Animate(const engine::SceneObject*, float) override { ADD_FAILURE() << "the fly-in animated from an object"; }
    struct Animation {
        const engine::Transform* from;
        float delay;
    };
    std::vector<Animation> animations;
};

// Stores where it stood at the moment of Play. A hub that played first and moved afterwards would
// leave the old position in the list.
class SkillFlash : public engine::ScriptBehaviour, public IPlayableAnimation {
public:
    void Play() override { playedAt.push_back(GetTransform()->Position()); }
    std::vector<Vector3> playedAt;
};

class WindowExtensionsFlyInTest : public engine::test::EngineTest {
protected:
    // As a member it is set up before the constructor body runs, so it is already in force when
    // DefaultGame is added.
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    WindowExtensionsFlyInTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        overlay = SceneObject::Create("Overlay")->AddComponent<AnimatingCurrencyOverlay>();
        // The recorder sits on the overlay's object and is also handed over explicitly, because
        // some tests swap the manager or take it away.
        chunks = overlay->GetSceneObject()->AddComponent<RecordingChunks>();
        overlay->SetChunksManager(chunks);
        hub->currencyOverlay = overlay;
        SceneObject* shineObject = SceneObject::Create("Shine");
        // The shine and the button get different positions, so a flight that starts at the wrong
        // end cannot pass the position check.
        shineObject->GetTransform()->SetPosition({1.0f, 2.0f, 0.0f});
        shine = shineObject->AddComponent<engine::ParticleSystem>();
        // With the shine stopped here, a later IsPlaying means that the hub started it.
        shine->Stop(); // it played on waking
        hub->claimCurrencyShine = shine;
        bar = SceneObject::Create("Navigation")->AddComponent<FakeNavigationBar>();
        button = bar->AddButton(ScreenID::EquipScreen);
        button->GetTransform()->SetPosition({0.0f, -5.0f, 0.0f});
        hub->navigation = bar;
        // Started last, so the overlay, shine and navigation bar are set before the routine can
        // look at them.
        hub->StartRoutine(hub->LoadingRoutine());
    }

    static std::vector<std::shared_ptr<IItemFlyInDisplay>> Items(int count) {
        std::vector<std::shared_ptr<IItemFlyInDisplay>> items;
        for (int i = 0; i < count; ++i) items.push_back(std::make_shared<ItemDisplay>());
        return items;
    }
    // A frame lasts 0.02 s, so five steps make 0.1 s.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }

    WindowExtensions* hub = nullptr;
    AnimatingCurrencyOverlay* overlay = nullptr;
    RecordingChunks* chunks = nullptr;
    engine::ParticleSystem* shine = nullptr;
    FakeNavigationBar* bar = nullptr;
    RecordingNavigationButton* button = nullptr;
};

TEST_F(WindowExtensionsFlyInTest, ItemsFlyATenthOfASecondApartFromTheShineToTheEquipButton) {
    const auto items = Items(3);
    hub->PerformRewardFlyIn({}, items, false, nullptr);
    ASSERT_EQ(chunks->flights.size(), 1u) << "the first item flies at once";
    // Four frames come to 0.08 s, just short of the 0.1 s wait.
    Steps(4);
    EXPECT_EQ(chunks->flights.size(), 1u) << "the next waits 0.1 s";
    // Now 24 frames, or 0.48 s, have passed. The third item is due about 0.2 s after the first, or
    // 0.24 s if each wait runs a frame long, so there is time to spare.
    Steps(20);
    ASSERT_EQ(chunks->flights.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RecordingChunks::Flight& flight = chunks->flights[i];
        EXPECT_EQ(flight.target, button->GetTransform());
        EXPECT_EQ(flight.sprite, items[i]->ItemIcon());
        EXPECT_EQ(flight.from, (Vector3{1.0f, 2.0f, 0.0f}));
        // The spacing comes from the moment of each call and not from the delay argument, which
        // stays at zero. That is why the gap is measured on startedAt.
        EXPECT_EQ(flight.delay, 0.0f);
        if (i > 0) {
            const float gap = flight.startedAt - chunks->flights[i - 1].startedAt;
            // A wait can end only on a frame, so it may last up to one frame of 0.02 s too long
            // but must not be short. The 1e-4 allows for float rounding, which accepts gaps from
            // 0.0999 to 0.1201 s.
            EXPECT_GE(gap, 0.1f - 1e-4f);
            EXPECT_LE(gap, 0.1f + 0.02f + 1e-4f) << "within a frame of 0.1 s";
        }
    }
}

TEST_F(WindowExtensionsFlyInTest, NoItemFliesInARunOrWithoutADisplayShineButtonOrOverlay) {
    enum class Missing { InRunReward, Display, Shine, Button, Overlay, ChunkManager };
    // Each turn takes away one thing and sets the others again, so a turn does not inherit what
    // the one before it removed.
    for (Missing missing : {Missing::InRunReward, Missing::Display, Missing::Shine, Missing::Button, Missing::Overlay,
                            Missing::ChunkManager}) {
        SCOPED_TRACE(static_cast<int>(missing));
        chunks->flights.clear();
        hub->claimCurrencyShine = missing == Missing::Shine ? nullptr : engine::Ref<engine::ParticleSystem>(shine);
        if (missing == Missing::Button) {
            bar->buttons.erase(ScreenID::EquipScreen);
        } else {
            bar->buttons[ScreenID::EquipScreen] = button;
        }
        hub->currencyOverlay = missing == Missing::Overlay ? nullptr : engine::Ref<ACurrencyOverlay>(overlay);
        overlay->SetChunksManager(missing == Missing::ChunkManager ? nullptr : chunks);
        auto items = Items(2);
        // The list keeps its two entries, but both are null, so the entries themselves have to be
        // checked and not just the length.
        if (missing == Missing::Display) items = {nullptr, nullptr};
        hub->PerformRewardFlyIn({}, items, missing == Missing::InRunReward, nullptr);
        // Fifteen frames are 0.3 s, long enough for a second item to start after its 0.1 s wait. A
        // flight that was merely late would still be caught.
        Steps(15);
        EXPECT_TRUE(chunks->flights.empty());
        // The shine must stay off as well, since without a flight nothing would come to stop it.
        // The test's own pointer is asked here, which works even when the hub's reference is null.
        EXPECT_FALSE(shine->IsPlaying());
    }
}

TEST_F(WindowExtensionsFlyInTest, TheShinePlaysWhileAnyItemFlightIsPendingAndStopsWhenTheLastSettles) {
    hub->PerformRewardFlyIn({}, Items(2), false, nullptr);
    EXPECT_TRUE(shine->IsPlaying());
    // Ten frames are 0.2 s; the second item is due after 0.1 s, so both flights are pending by
    // now.
    Steps(10);
    ASSERT_EQ(chunks->flights.size(), 2u);
    // The later flight is settled first, so the shine cannot simply follow the last flight that
    // was started.
    chunks->flights[1].promise->Dispatch();
    EXPECT_TRUE(shine->IsPlaying()) << "one flight is still pending";
    // Two flights are pending at first and one after the first dispatch. If this repeated dispatch
    // counted again, none would be left and the shine would stop while the first item is still
    // flying.
    chunks->flights[1].promise->Dispatch();
    EXPECT_TRUE(shine->IsPlaying()) << "a promise settles once";
    chunks->flights[0].promise->Dispatch();
    EXPECT_FALSE(shine->IsPlaying());

    // A flight that has landed by the time it is returned plays and stops the shine at once.
    overlay->SetChunksManager(overlay->GetSceneObject()->AddComponent<MultiCurrencyChunksManager>());
    hub->PerformRewardFlyIn({}, Items(1), false, nullptr);
    // No frame is stepped after the call, so the shine has to be stopped within it.
    EXPECT_FALSE(shine->IsPlaying());
}

TEST_F(WindowExtensionsFlyInTest, TheShineFollowsTheOverlaysAddedChunksUntilTheHubIsDestroyed) {
    // Gives the hub's loading routine a frame before the overlay reports anything.
    Steps(1);
    overlay->AnimateAdded(true);
    EXPECT_TRUE(shine->IsPlaying());
    overlay->AnimateAdded(false);
    EXPECT_FALSE(shine->IsPlaying());

    // The shine and the overlay are on objects of their own, so they outlive the hub and can still
    // be used. The shine was stopped just before, so playing now could only come from a hub that
    // is still listening.
    engine::Object::DestroyImmediate(hub->GetSceneObject());
    overlay->AnimateAdded(true);
    EXPECT_FALSE(shine->IsPlaying()) << "a destroyed hub stops listening";
}

TEST_F(WindowExtensionsFlyInTest, CurrencyDisplaysAnimateFromTheAnchorOrElseTheShineAndNothingWithoutTheShine) {
    SceneObject* anchor = SceneObject::Create("Anchor");
    struct Case {
        bool withAnchor;
        bool withShine;
    };
    // Without an anchor the shine is the start; with both, the anchor wins. In the last case the
    // anchor is there but the shine is not, and nothing may animate, so the anchor does not
    // replace a missing shine.
    for (const Case& c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << c.withAnchor << c.withShine);
        hub->claimCurrencyShine = c.withShine ? engine::Ref<engine::ParticleSystem>(shine) : nullptr;
        // New displays are made for each case, so the expected count of one animation does not
        // include earlier cases.
        auto first = std::make_shared<CurrencyDisplay>();
        auto second = std::make_shared<CurrencyDisplay>();
        // The null between the two displays must be passed over without keeping the second one
        // from animating.
        hub->PerformCurrencyFlyIn({first, nullptr, second}, c.withAnchor ? anchor : nullptr);
        for (const auto& display : {first, second}) {
            if (!c.withShine) {
                EXPECT_TRUE(display->animations.empty());
                continue;
            }
            ASSERT_EQ(display->animations.size(), 1u);
            EXPECT_EQ(display->animations[0].from,
                      c.withAnchor ? anchor->GetTransform() : shine->GetSceneObject()->GetTransform());
            EXPECT_EQ(display->animations[0].delay, 0.0f);
        }
    }
}

TEST_F(WindowExtensionsFlyInTest, TheSkillChosenEffectMovesToThePositionAndPlays) {
    hub->SkillChosenEffect({3.0f, 4.0f, 0.0f}); // without an effect: nothing
    auto* flash = SceneObject::Create("Flash")->AddComponent<SkillFlash>();
    hub->SkillEffect = flash;
    hub->SkillChosenEffect({3.0f, 4.0f, 0.0f});
    // The list has exactly one entry, so the effect also played just once.
    EXPECT_EQ(flash->playedAt, std::vector<Vector3>{(Vector3{3.0f, 4.0f, 0.0f})}) << "moved before it plays";
}

TEST_F(WindowExtensionsFlyInTest, TheTestFlyInSendsOneUnitFromTheShineToTheBarAndNothingWithoutOne) {
    const std::shared_ptr<ABaseCurrencyDefinition> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    // The configured amount is 5 while the flight is expected to carry 1, so only the currency is
    // taken from this field.
    hub->testEquipCurrency = CurrencyAmountInt(gems, 5);
    hub->TestItemFlyin();
    ASSERT_EQ(chunks->currencyFlights.size(), 1u);
    const RecordingChunks::CurrencyFlight& flight = chunks->currencyFlights[0];
    EXPECT_EQ(flight.amount, 1);
    // The target is the navigation bar itself, unlike item flights, which go to the Equip button.
    EXPECT_EQ(flight.target, bar->GetTransform());
    EXPECT_EQ(flight.currency, gems);
    EXPECT_EQ(flight.from, (std::optional<Vector3>{Vector3{1.0f, 2.0f, 0.0f}}));
    EXPECT_EQ(flight.delay, 0.0f);

    // First the bar is missing, then the bar is back and the shine is missing. The count must
    // still be 1 after both calls, so neither added a flight.
    hub->navigation = nullptr;
    hub->TestItemFlyin();
    hub->navigation = bar;
    hub->claimCurrencyShine = nullptr;
    hub->TestItemFlyin();
    EXPECT_EQ(chunks->currencyFlights.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

// The HUD currency bar: slots that come up while a window asks for their currency or while their
// chunks fly, hide themselves on the usual delays, keep configuration order and are reused, and the
// fly-ins the watched pockets start.

#include "economy/ui/AnimatedLayout.h"
#include "economy/ui/CurrencyChangeParticles.h"
#include "economy/ui/CurrencyOverlaySlots.h"
#include "economy/ui/DynamicCurrencyOverlayItem.h"
#include "economy/ui/GlobalCurrencyController.h"
#include "economy/ui/GlobalMultiCurrencyChunksManager.h"

#include "economy/records/CurrencySkin.h"
#include "economy/ui/DynamicCurrencyOverlay.h"

#include "economy/timers/LocalTimerManager.h"

#include "tests/economy/ui/FlyInTest.h"

#include "view/states/ToggleBehaviour.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/TempPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;
using State = DynamicCurrencyOverlayItem::State;
using Currencies = ACurrencyOverlay::Currencies;

// Records every fly-in the overlay starts and keeps its promise pending until the test settles it.
class RecordingChunks : public GlobalMultiCurrencyChunksManager {
public:
    // One recorded fly-in request. A spend has no start position or delay to record, so its entry
    // holds nullopt and 0. The promise is the same object the overlay received, which lets a test
    // end the flight later by dispatching it.
    struct Call {
        int diff;
        const engine::Transform* target;
        std::shared_ptr<ABaseCurrencyDefinition> currency;
        std::optional<Vector3> from;
        float delay;
        std::shared_ptr<CurrencyPromise> promise;
    };
    // Nothing flies: the arguments are stored and a fresh promise is returned undispatched, so the
    // overlay counts the chunks as in the air until a test calls Dispatch. A later gain may move
    // the vector's storage, so a reference into gains holds only until the next one.
    std::shared_ptr<CurrencyPromise> AnimateCurrency(int diff, const engine::Transform* target,
                                                     std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                     std::optional<Vector3> from, float delay) override {
        gains.push_back({diff, target, currency, from, delay, std::make_shared<CurrencyPromise>()});
        return gains.back().promise;
    }
    std::shared_ptr<CurrencyPromise> AnimateCurrencySpend(int diff, const engine::Transform* target,
                                                          std::shared_ptr<ABaseCurrencyDefinition> currency) override {
        spends.push_back({diff, target, currency, std::nullopt, 0.0f, std::make_shared<CurrencyPromise>()});
        return spends.back().promise;
    }
    std::vector<Call> gains;
    std::vector<Call> spends;
};

class DynamicCurrencyOverlayTest : public FlyInTest {
protected:
    // Runs after the member initialisers, so the overlay already sits under the root when the root
    // view is shown.
    DynamicCurrencyOverlayTest() { Show(); }

    // Builds Slot with a Content child that holds Target, Image and Text. The slot object carries
    // the layout element and the canvas group, while the content is the part that slides inside
    // it. It is made inactive so that no component wakes before its references are set. It is
    // static because it runs as a member initialiser and needs no fixture state.
    static SceneObject* NewSlotTemplate() {
        SceneObject* slot = SceneObject::CreateWith<engine::RectTransform>("Slot");
        slot->SetActive(false);
        slot->AddComponent<engine::LayoutElement>();
        auto* group = slot->AddComponent<engine::CanvasGroup>();
        SceneObject* content = SceneObject::CreateWith<engine::RectTransform>("Content");
        content->GetTransform()->SetParent(slot->GetTransform());
        SceneObject* target = SceneObject::CreateWith<engine::RectTransform>("Target");
        target->GetTransform()->SetParent(content->GetTransform());
        SceneObject* image = SceneObject::CreateWith<engine::RectTransform>("Image");
        image->GetTransform()->SetParent(content->GetTransform());
        SceneObject* text = SceneObject::CreateWith<engine::RectTransform>("Text");
        text->GetTransform()->SetParent(content->GetTransform());
        auto* controller = slot->AddComponent<GlobalCurrencyController>();
        auto* layout = slot->AddComponent<AnimatedLayout>();
        layout->_canvasGroup = group;
        layout->AnimatedTransform = dynamic_cast<engine::RectTransform*>(content->GetTransform());
        // The height of 40 is what the animation test expects a fully grown slot to reach.
        layout->PreferredSize = {100.0f, 40.0f};
        auto* item = slot->AddComponent<DynamicCurrencyOverlayItem>();
        item->CurrencyController = controller;
        item->_animationTarget = target->GetTransform();
        item->_animatedLayout = layout;
        item->currencyImage = image->AddComponent<engine::Image>();
        item->currencyText = text->AddComponent<engine::RichTextLabel>();
        return slot;
    }

    // Configured while inactive, so that it wakes with its rows and currencies.
    DynamicCurrencyOverlay* NewOverlay(bool withParticles = false) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Overlay");
        object->SetActive(false);
        object->GetTransform()->SetParent(root->GetTransform());
        auto* overlay = object->AddComponent<DynamicCurrencyOverlay>();
        if (withParticles) {
            // The particle component goes on before the overlay object is activated, so it is
            // already there when the overlay wakes.
            particles = object->AddComponent<CurrencyChangeParticles>();
            particles->Particles = SceneObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
            particles->particleColorID = burstColor;
        }
        for (const char* name : {"Up", "Down"}) {
            SceneObject* row = SceneObject::CreateWith<engine::RectTransform>(name);
            row->GetTransform()->SetParent(object->GetTransform());
            (std::string(name) == "Up" ? overlay->UpParentTransform : overlay->DownParentTransform) =
                row->GetTransform();
        }
        overlay->OverlayItemTemplate = slotTemplate;
        // The order inside each row matters: gold stands before diamond whatever order a window
        // asks in. A currency in neither row never gets a slot.
        overlay->UpCurrencies = {gold, diamond};
        overlay->DownCurrencies = {essence};
        SceneObject* flyIn = SceneObject::CreateWith<engine::RectTransform>("Chunks");
        flyIn->SetActive(false);
        flyIn->GetTransform()->SetParent(root->GetTransform());
        // Each call makes a new manager and points chunks at it, so after a second NewOverlay the
        // field shows the fly-ins of the newest overlay only. The manager is a sibling of the
        // overlay under the root, so it outlives an overlay that a test destroys.
        chunks = flyIn->AddComponent<RecordingChunks>();
        chunks->CreateGlobalPoolIfMissing = false;
        overlay->SetChunksManager(chunks);
        // The manager is handed over and activated first, so the overlay finds it ready when it
        // wakes on the next line.
        flyIn->SetActive(true);
        object->SetActive(true);
        return overlay;
    }
    // Searches the active slots only and compares currencies by pointer. A slot that is still
    // hiding is found, while one that was released to the idle list gives null, which is how the
    // tests detect a release.
    DynamicCurrencyOverlayItem* SlotOf(const std::shared_ptr<ABaseCurrencyDefinition>& currency) const {
        for (DynamicCurrencyOverlayItem* item : CurrencyOverlaySlots::ActiveItems(*overlay))
            if (item->CurrencyDefinition() == currency) return item;
        return nullptr;
    }
    // An empty list and a null pointer are different inputs to the overlay: Ask({}) passes an
    // empty list, and tests that want null call SetWindowCurrencies themselves. The pointed-to
    // list is a temporary that lives until the end of the calling statement.
    void Ask(const Currencies& currencies) { overlay->SetWindowCurrencies(&currencies); }
    // Runs until the slot's state changes, at most the given seconds; the seconds it took.
    float RunUntilChange(const DynamicCurrencyOverlayItem* item, float seconds) {
        const State before = item->CurrentState();
        float waited = 0.0f;
        while (item->CurrentState() == before && waited < seconds) {
            driver.Step(kFrame);
            waited += kFrame;
        }
        return waited;
    }
    // Logs every state the slot raises from now on.
    static void LogStates(DynamicCurrencyOverlayItem* item, std::vector<State>& log) {
        item->OnStateUpdatedEvent.AddListener(DynamicCurrencyOverlayItem::ItemSignal::Callback::FromLambda(
            base::runtime::DelegateIdentity(nullptr, &log),
            [&log](DynamicCurrencyOverlayItem* slot) { log.push_back(slot->CurrentState()); }));
    }

    // The order of these members is part of the setup. NewOverlay reads slotTemplate and assigns
    // chunks while the last member is being initialised; if chunks were declared after overlay,
    // its own null initialiser would wipe the manager just stored.
    SceneObject* slotTemplate = NewSlotTemplate();
    std::shared_ptr<CurrencyColorID> burstColor = engine::Asset::CreateInstance<CurrencyColorID>();
    CurrencyChangeParticles* particles = nullptr;
    RecordingChunks* chunks = nullptr;
    DynamicCurrencyOverlay* overlay = NewOverlay();
};

TEST_F(DynamicCurrencyOverlayTest, ASlotNoLongerAskedForStartsHidingAfterTheRequiredDelay) {
    Ask({gold, diamond});
    Run(1.0f);
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    DynamicCurrencyOverlayItem* gemsSlot = SlotOf(diamond);
    ASSERT_NE(goldSlot, nullptr);
    ASSERT_NE(gemsSlot, nullptr);
    EXPECT_EQ(goldSlot->CurrentState(), State::Visible);
    // Dropping gold from the request moves its slot to HideTimeOut within the call, with no frame
    // needed. Diamond is in both lists and must stay untouched throughout.
    Ask({diamond});
    EXPECT_EQ(goldSlot->CurrentState(), State::HideTimeOut);
    EXPECT_NEAR(RunUntilChange(goldSlot, 1.0f), 0.1f, kFrame * 1.5f);
    EXPECT_EQ(goldSlot->CurrentState(), State::Hiding);
    // The leaving animation is over by about 0.52 s, so 0.6 s is enough for the slot to finish
    // hiding and be released.
    Run(0.6f);
    EXPECT_EQ(SlotOf(gold), nullptr) << "released once hidden";
    EXPECT_EQ(gemsSlot->CurrentState(), State::Visible);
}

TEST_F(DynamicCurrencyOverlayTest, AGainNoWindowAskedForBringsTheSlotUpUntilTwoSecondsAfterItLanded) {
    // The silent add by itself brings up no slot here; it is the entry's Animate that reaches the
    // overlay through the watched pocket, which adds the slot and starts the chunks in the same
    // call.
    auto entry = wallet.AddCurrencySilent<int>(gold, 10, DirtyFlag::NoChange);
    entry.Animate(std::optional<Vector3>(Vector3{1.0f, 2.0f, 0.0f}), 0.25f);
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    ASSERT_NE(goldSlot, nullptr);
    ASSERT_EQ(chunks->gains.size(), 1u);
    const RecordingChunks::Call& gain = chunks->gains[0];
    EXPECT_EQ(gain.diff, 10);
    EXPECT_EQ(gain.target, goldSlot->AnimationTarget());
    EXPECT_EQ(gain.currency, gold);
    EXPECT_EQ(gain.from, std::optional<Vector3>(Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(gain.delay, 0.25f);
    EXPECT_TRUE(overlay->IsAnimatingAddedChunks());
    // Long enough for the slot to finish showing. No window asks for gold, so the pending promise
    // alone keeps it Visible.
    Run(1.5f);
    EXPECT_EQ(goldSlot->CurrentState(), State::Visible);
    gain.promise->Dispatch(gold);
    EXPECT_FALSE(overlay->IsAnimatingAddedChunks());
    EXPECT_EQ(goldSlot->CurrentState(), State::HideTimeOut);
    // The delay after a landed gain is 2 s, against 0.1 s after a window stops asking, so the
    // player can see the new amount.
    EXPECT_NEAR(RunUntilChange(goldSlot, 3.0f), 2.0f, kFrame * 1.5f);
    EXPECT_EQ(goldSlot->CurrentState(), State::Hiding);
}

TEST_F(DynamicCurrencyOverlayTest, ASlotGoesThroughTheStateTable) {
    std::vector<State> log;
    Ask({gold});
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    ASSERT_NE(goldSlot, nullptr);
    // The listener is added after Ask, so whatever the slot raised while being added is not logged
    // and the list begins with Visible.
    LogStates(goldSlot, log);
    Run(1.0f);
    Ask({});
    // Half of the 0.1 s hide delay, so the second request arrives while the slot is still waiting
    // and returns it straight to Visible without a new showing animation.
    Run(0.05f);
    Ask({gold});
    EXPECT_EQ(goldSlot->CurrentState(), State::Visible) << "needed again during its hide delay";
    Ask({});
    Run(1.0f);
    // Each entry into HideTimeOut raises the event twice, so the doubled values are expected. The
    // first pair ends in Visible because the slot was needed again; the second runs on to Hiding
    // and Hidden.
    EXPECT_EQ(log, (std::vector<State>{State::Visible, State::HideTimeOut, State::HideTimeOut, State::Visible,
                                       State::HideTimeOut, State::HideTimeOut, State::Hiding, State::Hidden}));
}

TEST_F(DynamicCurrencyOverlayTest, ASlotAskedForWhileHidingComesBackWithoutBeingReleased) {
    Ask({gold});
    Run(1.0f);
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    Ask({});
    // Falls between the end of the 0.1 s delay and the end of the leaving animation, about 0.62 s
    // after the request was dropped. A longer run would release the slot and the test would no
    // longer see Hiding.
    Run(0.2f);
    ASSERT_EQ(goldSlot->CurrentState(), State::Hiding);
    Ask({gold});
    EXPECT_EQ(goldSlot->CurrentState(), State::Showing);
    Run(1.0f);
    EXPECT_EQ(goldSlot->CurrentState(), State::Visible);
    EXPECT_EQ(SlotOf(gold), goldSlot);
    EXPECT_TRUE(CurrencyOverlaySlots::IdleItems(*overlay).empty());
}

TEST_F(DynamicCurrencyOverlayTest, DisablingASlotStopsItsHideDelay) {
    Ask({gold});
    Run(1.0f);
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    Ask({});
    ASSERT_TRUE(goldSlot->IsHideDelayRunning());
    // Only the component is disabled, not its scene object. The delay stops but the state is kept,
    // so the slot waits in HideTimeOut however much time passes.
    goldSlot->SetEnabled(false);
    EXPECT_FALSE(goldSlot->IsHideDelayRunning());
    Run(1.0f);
    EXPECT_EQ(goldSlot->CurrentState(), State::HideTimeOut) << "until it is needed again";
}

TEST_F(DynamicCurrencyOverlayTest, ClearingTheRequestsLetsEverySlotWithoutChunksHide) {
    Ask({gold, diamond, essence});
    auto entry = wallet.AddCurrencySilent<int>(diamond, 5, DirtyFlag::NoChange);
    // The start is an optional that holds the zero vector, which is a real position and not the
    // same as having none. The promise is never dispatched in this test, so diamond's chunks fly
    // to the end.
    entry.Animate(std::optional<Vector3>(Vector3{}), 0.0f);
    Run(1.0f);
    overlay->SetWindowCurrencies(nullptr);
    // Gold and essence need about 0.1 s of delay plus 0.52 s of leaving, so both are gone within
    // the second.
    Run(1.0f);
    EXPECT_EQ(SlotOf(gold), nullptr);
    EXPECT_EQ(SlotOf(essence), nullptr);
    ASSERT_NE(SlotOf(diamond), nullptr) << "its chunks still fly";
    EXPECT_EQ(SlotOf(diamond)->CurrentState(), State::Visible);
}

TEST_F(DynamicCurrencyOverlayTest, WillRequireClearsRequestsAndAddsNoSlot) {
    Ask({gold});
    Run(1.0f);
    const Currencies next{diamond};
    overlay->WillRequireCurrencies(&next);
    EXPECT_EQ(SlotOf(diamond), nullptr);
    EXPECT_FALSE(SlotOf(gold)->IsRequested());
    const Currencies unknown{NewCurrency<CurrencyDefinitionInt>("Tickets")};
    overlay->SetWindowCurrencies(&unknown);
    // The one active slot is gold's. Its request is cleared, but no frame has run since, so it has
    // not yet left.
    EXPECT_EQ(CurrencyOverlaySlots::ActiveItems(*overlay).size(), 1u) << "a currency in neither row gets no slot";
}

TEST_F(DynamicCurrencyOverlayTest, WillRequireKeepsTheRequestsOfTheComingWindowsCurrencies) {
    Ask({gold, diamond, essence});
    const Currencies next{diamond, essence};
    // Only requests outside the coming list are dropped: of gold, diamond and essence, gold loses
    // its request and the other two keep theirs, so their slots do not leave and return between
    // windows.
    overlay->WillRequireCurrencies(&next);
    EXPECT_FALSE(SlotOf(gold)->IsRequested());
    EXPECT_TRUE(SlotOf(diamond)->IsRequested());
    EXPECT_TRUE(SlotOf(essence)->IsRequested());
    overlay->WillRequireCurrencies(nullptr);
    EXPECT_FALSE(SlotOf(diamond)->IsRequested()) << "no coming window: every request goes";
    EXPECT_FALSE(SlotOf(essence)->IsRequested());
}

TEST_F(DynamicCurrencyOverlayTest, SlotsStandInConfigurationOrderAndAreReused) {
    // Asked for in the reverse of the configured order, so the child positions below can only come
    // from the configuration.
    Ask({diamond, gold});
    const engine::Transform* up = overlay->UpParentTransform.Get();
    ASSERT_EQ(up->ChildCount(), 2u);
    EXPECT_EQ(up->GetChild(0), SlotOf(gold)->GetTransform());
    EXPECT_EQ(up->GetChild(1), SlotOf(diamond)->GetTransform());
    EXPECT_EQ(SlotOf(essence), nullptr);
    Ask({essence});
    DynamicCurrencyOverlayItem* essenceSlot = SlotOf(essence);
    ASSERT_NE(essenceSlot, nullptr);
    EXPECT_EQ(essenceSlot->GetTransform()->Parent(), overlay->DownParentTransform.Get());
    // Gold and diamond are no longer asked for and both get released, which leaves two idle slots
    // while essence stays up.
    Run(1.5f);
    ASSERT_EQ(CurrencyOverlaySlots::IdleItems(*overlay).size(), 2u);
    DynamicCurrencyOverlayItem* released = CurrencyOverlaySlots::IdleItems(*overlay).front();
    Ask({essence, gold});
    // The front of the idle list is taken, whichever of the two slots it was, so the slot may have
    // shown another currency before. It has to be rebound to gold, put under the right row and
    // activated again.
    EXPECT_EQ(SlotOf(gold), released) << "the last released slot is reused";
    EXPECT_EQ(released->GetTransform()->Parent(), up);
    EXPECT_TRUE(released->GetSceneObject()->ActiveSelf());
    EXPECT_THROW(CurrencyOverlaySlots::AddSlot(*overlay, gold, static_cast<DynamicCurrencyOverlay::Location>(2)),
                 std::out_of_range);
}

TEST_F(DynamicCurrencyOverlayTest, ASlotSlidesGrowsAndFadesInThenLeavesTheSameWay) {
    Ask({gold});
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    const AnimatedLayout* layout = goldSlot->_animatedLayout.Get();
    const engine::RectTransform* content = layout->AnimatedTransform.Get();
    engine::CanvasGroup* group = layout->_canvasGroup.Get();
    const engine::LayoutElement* element = layout->GetLayoutElement();
    // Gives the fade a known starting value, so the check at 0.15 s measures the animation and not
    // the alpha the slot was created with.
    group->SetAlpha(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 30.0f);
    Run(0.15f);
    EXPECT_NEAR(group->Alpha(), 0.0f, 0.05f) << "the fade starts at 0.15 s";
    Run(0.15f);
    EXPECT_NEAR(element->PreferredHeight(), 40.0f, 0.2f) << "grown by 0.3 s";
    // Brings the total to 0.15 + 0.15 + 0.22 = 0.52 s, just past the end of the slide and the
    // fade.
    Run(0.22f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    EXPECT_EQ(goldSlot->CurrentState(), State::Visible);
    Ask({});
    RunUntilChange(goldSlot, 1.0f);
    ASSERT_EQ(goldSlot->CurrentState(), State::Hiding);
    // The leaving animation starts within the frame that ends the delay.
    Run(0.19f);
    EXPECT_NEAR(element->PreferredHeight(), 40.0f, 0.2f) << "shrinking starts at 0.2 s";
    Run(0.16f);
    // The exit mirrors the entrance over half a second: growth that ended at 0.3 s becomes
    // shrinking from 0.2 s, and a fade that began at 0.15 s becomes one that ends at 0.35 s.
    EXPECT_NEAR(group->Alpha(), 0.0f, 0.05f) << "faded out by 0.35 s";
    Run(0.17f);
    EXPECT_NEAR(content->AnchoredPosition().y, 30.0f, 1e-3f);
    // The slot may already be released here, but released slots are kept for reuse and not
    // destroyed, so these pointers still hold.
    EXPECT_NEAR(element->PreferredHeight(), 0.0f, 1e-3f);
}

TEST_F(DynamicCurrencyOverlayTest, DropsOfTheDisplayedValueStartSpentChunksAndRisesOnlyASlot) {
    GoldPocket()->AddDisplayValue(5);
    EXPECT_NE(SlotOf(gold), nullptr);
    EXPECT_TRUE(chunks->spends.empty());
    GoldPocket()->AddDisplayValue(0);
    EXPECT_TRUE(chunks->spends.empty()) << "a drop of 0 is none";
    GoldPocket()->AddDisplayValue(-3);
    ASSERT_EQ(chunks->spends.size(), 1u);
    // The amount keeps its sign: a drop from 5 to 2 is reported as -3, not 3.
    EXPECT_EQ(chunks->spends[0].diff, -3);
    EXPECT_EQ(chunks->spends[0].target, SlotOf(gold)->AnimationTarget());
    EXPECT_TRUE(overlay->IsAnimatingSpentChunks());
    EXPECT_FALSE(overlay->IsAnimatingAddedChunks());
}

TEST_F(DynamicCurrencyOverlayTest, EveryDisplayedChangeBurstsParticlesInTheCurrencysColour) {
    auto skin = engine::Asset::CreateInstance<CurrencySkin>();
    const engine::Color golden{1.0f, 0.8f, 0.1f, 1.0f};
    skin->Colors().Add(burstColor, golden);
    gold->SetCurrencySkin(skin.get());
    // The fixture's overlay has no particle component, so it is replaced by one that has.
    // Destroying it at once keeps two overlays from reacting to the same gold pocket.
    engine::Object::DestroyImmediate(overlay->GetSceneObject());
    overlay = NewOverlay(true);
    GoldPocket()->AddDisplayValue(5);
    ASSERT_NE(SlotOf(gold), nullptr);
    particles->Particles->Shape().enabled = true;
    particles->Particles->Shape().scale = {2.0f, 2.0f, 0.0f};
    // Taken after the first change has brought the slot up, so the particles counted below belong
    // to the second change alone. A burst is 3 particles here, not one per unit of the 5 added.
    const int before = particles->Particles->ParticleCount();
    GoldPocket()->AddDisplayValue(5);
    const auto& burst = particles->Particles->GetParticles();
    ASSERT_EQ(particles->Particles->ParticleCount() - before, 3);
    const Vector3 at = SlotOf(gold)->AnimationTarget()->Position();
    for (std::size_t i = static_cast<std::size_t>(before); i < burst.size(); ++i) {
        EXPECT_EQ(burst[i].startColor, golden);
        // The shape is 2 by 2 around the slot's target, so it reaches 1 each way and its farthest
        // corner lies sqrt(1 + 1), about 1.41, away.
        EXPECT_LE((burst[i].position - at).Magnitude(), std::sqrt(2.0f)) << "within the shape around the slot";
    }
    EXPECT_NE(burst[static_cast<std::size_t>(before)].position, burst.back().position) << "spread by the shape";
}

TEST_F(DynamicCurrencyOverlayTest, ADisplayedRiseSetsTheFlashTriggerAndADropTheSpentTrigger) {
    auto controller = engine::AnimatorController::Create("Slot");
    for (const char* trigger : {"Flash", "Spent"})
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    // A lone Idle state without transitions leaves nothing to consume a trigger, so a trigger that
    // was set stays readable through GetBool.
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    base.AddState("Idle");
    // Added to the template before the first Ask, because slots are copied from it. Each copy must
    // refer to its own animator; one shared animator would flash every slot together.
    auto* played = slotTemplate->AddComponent<engine::Animator>();
    played->SetController(controller);
    slotTemplate->GetComponent<DynamicCurrencyOverlayItem>()->animator = played;
    Ask({gold, essence});
    Run(1.0f);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::shared_ptr<ABaseCurrencyDefinition> currency;
        bool flash;
        bool spent;
    };
    // The double cases use changes smaller than 1, which would vanish if the difference were cut
    // to an int before its sign was tested.
    const Case cases[] = {
        {"int rise", [this] { GoldPocket()->AddDisplayValue(5); }, gold, true, false},
        {"int drop", [this] { GoldPocket()->AddDisplayValue(-3); }, gold, false, true},
        {"int none", [this] { GoldPocket()->AddDisplayValue(0); }, gold, false, false},
        {"double rise", [this] { EssencePocket()->AddDisplayValue(0.5); }, essence, true, false},
        {"double drop", [this] { EssencePocket()->AddDisplayValue(-0.25); }, essence, false, true},
    };
    for (const Case& c : cases) {
        DynamicCurrencyOverlayItem* slot = SlotOf(c.currency);
        ASSERT_NE(slot, nullptr) << c.name;
        engine::Animator* animator = slot->animator.Get();
        ASSERT_NE(animator, nullptr) << c.name;
        ASSERT_NE(animator, played) << "each slot plays its own copy";
        // Triggers stay set between cases: without the reset, the Flash from the int rise would
        // still be read in the int drop.
        animator->ResetTrigger("Flash");
        animator->ResetTrigger("Spent");
        c.change();
        EXPECT_EQ(animator->GetBool("Flash"), c.flash) << c.name;
        EXPECT_EQ(animator->GetBool("Spent"), c.spent) << c.name;
    }
}

TEST_F(DynamicCurrencyOverlayTest, TheAnimationEventIsRaisedOnlyWhenAFlagChanges) {
    int raised = 0;
    overlay->OnChunksAnimationStateEvent.AddListener(
        base::signals::Signal<>::Callback::FromLambda([&raised] { ++raised; }));
    // Two gains overlap. The first switches the flag on and raises the event, the second finds it
    // on already. The first landing leaves one in flight and raises nothing; the second switches
    // the flag off, giving 2 in total.
    for (int i = 0; i < 2; ++i) {
        auto entry = wallet.AddCurrencySilent<int>(gold, 5, DirtyFlag::NoChange);
        entry.Animate(std::optional<Vector3>(Vector3{}), 0.0f);
    }
    EXPECT_EQ(raised, 1);
    chunks->gains[0].promise->Dispatch(gold);
    EXPECT_EQ(raised, 1) << "the second gain still flies";
    chunks->gains[1].promise->Dispatch(gold);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(overlay->IsAnimatingAddedChunks());
}

TEST_F(DynamicCurrencyOverlayTest, TheNotEnoughFlashTurnsRedAndBackFromTheTrueColours) {
    Ask({gold});
    Run(1.0f);
    DynamicCurrencyOverlayItem* goldSlot = SlotOf(gold);
    engine::Image* image = goldSlot->currencyImage.Get();
    engine::RichTextLabel* text = goldSlot->currencyText.Get();
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    image->SetColor(white);
    text->SetColor(white);
    overlay->IndicateNotEnoughCurrency(gold);
    // Starting from white, green falls from 1 to 0 on the way to red while the red channel stays
    // at 1, so green is the channel to measure.
    Run(0.3f);
    EXPECT_NEAR(image->GetColor().g, 0.0f, 0.05f) << "red by 0.3 s";
    EXPECT_NEAR(text->GetColor().g, 0.0f, 0.05f);
    // Asked for again while fully red. The running flash must first jump to its end and restore
    // white; otherwise the new flash would take red as the colour to return to and the slot would
    // stay red.
    overlay->IndicateNotEnoughCurrency(gold);
    EXPECT_NEAR(image->GetColor().g, 1.0f, 1e-3f) << "the running flash completes first";
    Run(2.32f);
    EXPECT_NEAR(image->GetColor().g, 1.0f, 0.02f) << "the image is back by 2.3 s";
    EXPECT_NEAR(text->GetColor().g, 0.0f, 0.05f) << "the text starts back at 2.3 s";
    Run(2.0f);
    EXPECT_NEAR(text->GetColor().g, 1.0f, 1e-3f);
    overlay->IndicateNotEnoughCurrency(essence);
    EXPECT_EQ(SlotOf(essence), nullptr) << "no slot, no flash";
}

TEST_F(DynamicCurrencyOverlayTest, TimerBadgesFollowTheirTimerAndAFourthIdleListenerIsDisposed) {
    auto* item = slotTemplate->GetComponent<DynamicCurrencyOverlayItem>();
    item->_notificationToggle = slotTemplate->AddComponent<ToggleBehaviour>();
    auto keys = NewCurrency<CurrencyDefinitionInt>("Keys");
    // The extra currency and the timer ids are set before the first Ask, so the slots are given
    // their timers when they are added. Four slots are needed to go one past the pool of idle
    // listeners.
    overlay->DownCurrencies.push_back(keys);
    overlay->CurrencyFreeTimerIds = {
        {gold, "GoldTimer"}, {diamond, "GemTimer"}, {essence, "EssenceTimer"}, {keys, "KeyTimer"}};
    Ask({gold, diamond, essence, keys});
    const std::pair<std::shared_ptr<ABaseCurrencyDefinition>, std::string> expected[] = {
        {gold, "GoldTimer"}, {diamond, "GemTimer"}, {essence, "EssenceTimer"}, {keys, "KeyTimer"}};
    std::vector<DynamicCurrencyOverlayItem*> slots;
    for (const auto& [currency, timer] : expected) {
        DynamicCurrencyOverlayItem* slot = SlotOf(currency);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->GetTimerListener(), nullptr) << timer;
        EXPECT_EQ(slot->GetTimerListener()->TimerID(), timer);
        // No timer is started in this test, so by default each badge is on.
        EXPECT_TRUE(slot->_notificationToggle->State()) << "on while the timer is not running";
        slots.push_back(slot);
    }
    Ask({});
    Run(1.0f);
    EXPECT_TRUE(CurrencyOverlaySlots::ActiveItems(*overlay).empty());
    EXPECT_EQ(CurrencyOverlaySlots::IdleTimerListeners(), CurrencyOverlaySlots::kMaxPoolSize)
        << "the fourth is disposed";
    for (DynamicCurrencyOverlayItem* slot : slots) {
        // A released slot gives up its listener and switches its badge off, so a reused slot does
        // not carry over the last currency's timer.
        EXPECT_EQ(slot->GetTimerListener(), nullptr);
        EXPECT_FALSE(slot->_notificationToggle->State());
    }
}

// A timer service over a data folder of its own; the parameter is the slots' NotifyWhenTimerActive.
class TimerBadgeTest : public DynamicCurrencyOverlayTest, public ::testing::WithParamInterface<bool> {
protected:
    TimerBadgeTest() {
        // The path is set before the timer service is created, so the service never works on
        // another folder.
        engine::Application::SetPersistentDataPath(folder.string());
        timers = SceneObject::Create("Timers")->AddComponent<LocalTimerManager>();
    }
    // The service may save as it goes, so the world goes before its folder.
    ~TimerBadgeTest() override {
        engine::World::Reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        // The overload with an error code does not throw, which matters in a destructor: a folder
        // that can't be deleted is left behind instead of ending the test run.
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder = engine::testing::MakeUniqueTempFolder("quarnis-badges");
    LocalTimerManager* timers = nullptr;
};

TEST_P(TimerBadgeTest, TheBadgeFollowsWhetherTheTimerRunsOrIsPaused) {
    const bool notifyWhenActive = GetParam();
    auto* item = slotTemplate->GetComponent<DynamicCurrencyOverlayItem>();
    item->_notificationToggle = slotTemplate->AddComponent<ToggleBehaviour>();
    item->NotifyWhenTimerActive = notifyWhenActive;
    overlay->CurrencyFreeTimerIds = {{gold, "GoldTimer"}};
    Ask({gold});
    DynamicCurrencyOverlayItem* slot = SlotOf(gold);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->GetTimerListener(), nullptr);
    const AToggleableBehaviour* badge = slot->_notificationToggle.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->State(), !notifyWhenActive) << "no timer yet";
    struct Step {
        const char* name;
        std::function<void()> act;
        bool active;
    };
    // The steps build on one another and must run in this order, since pausing needs a running
    // timer and resuming a paused one. A paused timer still counts as active; only expiry ends it.
    const Step steps[] = {
        {"running", [this] { timers->CreateTimer("GoldTimer", 60.0f); }, true},
        {"paused", [this] { timers->PauseRunningTimer("GoldTimer"); }, true},
        {"resumed", [this] { timers->UnpauseTimer("GoldTimer"); }, true},
        {"expired", [this] { timers->ExpireActiveTimer("GoldTimer", true, true); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        Run(kFrame);
        EXPECT_EQ(slot->GetTimerListener()->IsActive(), step.active) << step.name;
        // The badge is on when both values agree. With the parameter true, a running timer gives
        // true == true and the badge is on; with false it gives false == true and the badge is
        // off. After expiry the two results swap.
        EXPECT_EQ(badge->State(), notifyWhenActive == step.active) << step.name;
    }
}

INSTANTIATE_TEST_SUITE_P(NotifyWhenTimerActive, TimerBadgeTest, ::testing::Bool());

TEST_F(DynamicCurrencyOverlayTest, AnOverlayMadeBeforeTheCurrencyServiceWatchesOnceItRegisters) {
    // The fixture's service has to go first, or the new overlay would find it on waking and the
    // late path would not be tested.
    UnregisterService<ICurrencyManager>();
    DynamicCurrencyOverlay* early = NewOverlay();
    EXPECT_TRUE(CurrencyOverlaySlots::WatchedPockets(*early).empty());
    RegisterCurrencies();
    // Registering the service is enough: without a frame in between, the overlay watches gold and
    // diamond from the upper row and essence from the lower.
    EXPECT_EQ(CurrencyOverlaySlots::WatchedPockets(*early).size(), 3u);
    auto entry = wallet.AddCurrencySilent<int>(gold, 5, DirtyFlag::NoChange);
    entry.Animate(std::optional<Vector3>(Vector3{}), 0.0f);
    EXPECT_NE(CurrencyOverlaySlots::FindOrAddSlot(*early, gold), nullptr);
    // FindOrAddSlot can add a slot itself, so this line is what shows that the early overlay heard
    // the gain: chunks is the manager made together with it.
    EXPECT_FALSE(chunks->gains.empty());
}

TEST_F(DynamicCurrencyOverlayTest, ADestroyedOverlayStopsWatchingItsPockets) {
    auto* pocket = wallet.GetCurrencyPocket<int>(gold);
    ASSERT_NE(pocket, nullptr);
    // Counted while the overlay is alive. It holds one listener on each of the two signals, so
    // each count must fall by exactly one.
    const std::size_t animated = pocket->SignalOnCurrencyAnimateChange()->ListenerCount();
    const std::size_t displayed = pocket->SignalOnCurrencyDisplayValueChange()->ListenerCount();
    engine::Object::DestroyImmediate(overlay->GetSceneObject());
    // Cleared at once so that no helper can reach the destroyed overlay.
    overlay = nullptr;
    // Its listeners go with it, not at the pocket's next change.
    EXPECT_EQ(pocket->SignalOnCurrencyAnimateChange()->ListenerCount(), animated - 1);
    EXPECT_EQ(pocket->SignalOnCurrencyDisplayValueChange()->ListenerCount(), displayed - 1);
    auto entry = wallet.AddCurrencySilent<int>(gold, 5, DirtyFlag::NoChange);
    entry.Animate(std::optional<Vector3>(Vector3{}), 0.0f);
    // The manager is not a child of the overlay and is still alive, so its list can be read to
    // show that the gain started nothing.
    EXPECT_TRUE(chunks->gains.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

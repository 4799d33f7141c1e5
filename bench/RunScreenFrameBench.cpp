// The run screen in a busy fight: 50 units' health bars, hits on 20 of them every frame (falls and
// heals, so the fill tweens run), 30 damage numbers a second from the message pool, and a skill
// pop-up every 2 s stacking in the pop-up column. Reported: the time per frame, the heap allocations
// per frame (all frames, and the steady ones, in which no pop-up comes or goes), and the cost of one
// damage number.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"
#include "bench/support/SteadyFrames.h"

#include "runs/ui/MessageController.h"
#include "runs/ui/MessagesManager.h"
#include "runs/ui/RunPopupNotificationManager.h"
#include "runs/ui/SimpleInGameNotification.h"
#include "runs/ui/SimplePopupController.h"

#include "view/sequencer/GlobalSequencer.h"

#include "combat/records/Pools.h"
#include "combat/units/HealthBar.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/spawnpool/SpawnPools.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quarnis::Entities::InGameNotifications;

constexpr int kBars = 50;
constexpr int kHitsPerFrame = 20;
constexpr float kFrame = 0.02f;
constexpr float kNumbersPerSecond = 30.0f;
constexpr int kFramesPerPopup = 100;

engine::Image* Child(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<engine::Image>();
}

struct RunScreenWorld {
    engine::HeadlessDriver driver{kFrame};
    std::vector<quarnis::HealthBar*> bars;
    std::vector<float> health;
    quarnis::MessagesManager* messages = nullptr;
    RunPopupNotificationManager* popups = nullptr;
    float numberBudget = 0.0f;
    int frame = 0;
    int nextBar = 0;

    RunScreenWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        quarnis::RegisterService<quarnis::IGlobalSequencer>(std::make_shared<quarnis::GlobalSequencer>());

        for (int i = 0; i < kBars; ++i) {
            engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Bar");
            auto* bar = object->AddComponent<quarnis::HealthBar>();
            bar->MainFill = Child(object, "Main");
            bar->DamageFill = Child(object, "Damage");
            bar->HealFill = Child(object, "Heal");
            bar->UpdateBar(100.0f, 100.0f);
            bars.push_back(bar);
            health.push_back(100.0f);
        }

        platform::spawnpool::SpawnPools::Create(quarnis::Pools::InGameMessagesPoolID,
                                                *engine::SceneObject::Create("InGamePool"));
        platform::spawnpool::SpawnPools::Create(quarnis::Pools::HintMessagesPoolID,
                                                *engine::SceneObject::Create("HintPool"));
        engine::SceneObject* message = engine::SceneObject::Create("Message");
        engine::SceneObject* text = engine::SceneObject::CreateWith<engine::RectTransform>("Text");
        text->GetTransform()->SetParent(message->GetTransform(), false);
        auto* controller = message->AddComponent<quarnis::MessageController>();
        controller->RectTransform = static_cast<engine::RectTransform*>(text->GetTransform());
        controller->MessageText = text->AddComponent<engine::RichTextLabel>();
        controller->MessageLocalize = text->AddComponent<platform::localisation::LabelLocalizer>();
        message->SetActive(false);
        messages = engine::SceneObject::Create("Messages")->AddComponent<quarnis::MessagesManager>();
        messages->_messageTemplate = message;

        engine::SceneObject* popup = engine::SceneObject::CreateWith<engine::RectTransform>("Popup");
        static_cast<engine::RectTransform*>(popup->GetTransform())->SetSizeDelta({300.0f, 40.0f});
        auto* simple = popup->AddComponent<SimplePopupController>();
        simple->RootCanvasGroup = popup->AddComponent<engine::CanvasGroup>();
        simple->Text = Child(popup, "Text")->GetSceneObject()->AddComponent<engine::RichTextLabel>();
        popup->SetActive(false);
        engine::SceneObject* column = engine::SceneObject::CreateWith<engine::RectTransform>("Column");
        engine::ConstructionBatch batch;
        popups = engine::SceneObject::Create("Popups")->AddComponent<RunPopupNotificationManager>();
        popups->NotificationTemplate = popup;
        popups->ParentTransform = static_cast<engine::RectTransform*>(column->GetTransform());
    }
    ~RunScreenWorld() { engine::World::Reset(); }

    // One frame of the fight; true when a pop-up came or went in it.
    bool Frame() {
        const std::size_t popupsBefore = popups->ParentTransform->ChildCount();
        const bool popup = frame % kFramesPerPopup == 0;
        if (popup) popups->ShowNotification(SimpleInGameNotification("Skill"));
        for (int i = 0; i < kHitsPerFrame; ++i) {
            const int index = nextBar;
            nextBar = (nextBar + 1) % kBars;
            // Falls to 10, then a heal back to full.
            health[index] = health[index] <= 10.0f ? 100.0f : health[index] - 7.0f;
            bars[index]->UpdateBar(100.0f, health[index]);
        }
        numberBudget += kNumbersPerSecond * kFrame;
        while (numberBudget >= 1.0f) {
            numberBudget -= 1.0f;
            messages->SpawnDamageNumber(-7, engine::Color(0.9f, 0.43f, 0.32f),
                                        engine::Vector3(static_cast<float>(frame % 7), 1.0f, 0.0f));
        }
        driver.Step();
        ++frame;
        return popup || popups->ParentTransform->ChildCount() != popupsBefore;
    }
};

void BM_RunScreenFrame(benchmark::State& state) {
    RunScreenWorld world;
    // Ten seconds: every pool, list and tween slot has met its high-water mark.
    for (int i = 0; i < 500; ++i) world.Frame();
    bench::MeasureSteadyFrames(state, world);
}
BENCHMARK(BM_RunScreenFrame);

// One damage number: the pool hands out a waiting message, its text and colour are set and its
// sequence starts. Every 30 numbers a second passes (untimed) so that they all go back to the pool.
void BM_DamageNumber(benchmark::State& state) {
    RunScreenWorld world;
    for (int i = 0; i < 100; ++i) world.Frame();
    long long allocations = 0;
    int spawned = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        world.messages->SpawnDamageNumber(-1234, engine::Color(0.9f, 0.43f, 0.32f), engine::Vector3(1.0f, 2.0f, 0.0f));
        allocations += bench::Allocations();
        if (++spawned % 30 == 0) {
            state.PauseTiming();
            world.driver.Run(60);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_number"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DamageNumber);

} // namespace

BENCHMARK_MAIN();

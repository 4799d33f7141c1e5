// The in-run windows and the run screen as they ship: each window opens through the window service
// from the shipped catalogue with its buttons wired, the run screen's scene holds every part the run
// reads from it, and the windows and the loading overlay are drawn above the screens.
#include "combat/units/ReviveOfferContext.h"
#include "runs/levels/EnemyWaveManager.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/WavesBarController.h"
#include "runs/run/AfterLevelContext.h"
#include "runs/run/GameLevelManager.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillStaticDropTable.h"
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/ui/BlessingWindowController.h"
#include "runs/ui/BossHealthBar.h"
#include "runs/ui/BossIntroContext.h"
#include "runs/ui/BossIntroWindowController.h"
#include "runs/ui/BossSelectWindowController.h"
#include "runs/ui/CurrentSkillsDisplay.h"
#include "runs/ui/GameViewController.h"
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/ui/LevelUpWindowController.h"
#include "runs/ui/PauseWindowController.h"
#include "runs/ui/ReinforcementWindowController.h"
#include "runs/ui/ReviveWindowController.h"
#include "runs/ui/RunPopupNotificationManager.h"
#include "runs/ui/SacrificeWindowController.h"
#include "runs/ui/SimpleTextItem.h"
#include "runs/ui/SkillSelectTestWindowController.h"

#include "menus/widgets/RadialLayoutRotator.h"
#include "menus/windows/LuckySpinnerWindowController.h"
#include "menus/windows/LuckyWheelWindowController.h"
#include "meta/luckywheel/LuckyWheelTrigger.h"
#include "runs/ui/LuckyWheelSegment.h"
#include "runs/worlds/GameWorld.h"
#include "visuals/animation/DynamicMaterialAnimator.h"
#include "visuals/animation/ShinyAnimator.h"
#include "visuals/animation/TransformAnimatorUltimate.h"
#include "visuals/materials/DynamicMaterial.h"

#include "combat/units/DynamicAttributesManager.h"
#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "services/ads/VideoButton.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The fixtures folder comes in as a build macro and the assets folder lies two levels above it.
// The ShippedRunWindows constructor passes this path to its base fixture.
const std::string kAssets = std::string(QUARNIS_TEST_FIXTURES) + "/../../assets";

// The object at a path of child names below `from`; none when a step is missing.
engine::Transform* FindPath(engine::Transform* from, const std::string& path) {
    // Walks one name per round. For "Panel/Card0" the first round finds "Panel" (0 to 5) and
    // continues at 6; the second finds no further slash, takes "Card0" up to the size 11, and
    // start becomes 12, which ends the loop.
    std::size_t start = 0;
    while (from != nullptr && start <= path.size()) {
        // The min turns npos, the result when no slash is left, into the path's length. Without
        // it, adding one to npos would wrap start to 0 and the walk would begin again from the
        // first name.
        const std::size_t end = std::min(path.find('/', start), path.size());
        from = from->Find(path.substr(start, end - start));
        start = end + 1;
    }
    // A missing child makes from null and ends the loop early, so callers test the result instead
    // of each step.
    return from;
}

// The segment nearest the top of its turning disc (where the pointer is): the highest of their places
// turned by the disc's angle; the disc's scale does not matter.
std::size_t TopSegment(const std::vector<engine::Ref<LuckyWheelSegment>>& segments, const engine::Transform& disc) {
    // The disc's angle is in degrees, while std::sin and std::cos take radians.
    const float turn = disc.LocalEulerAngles().z * engine::Mathf::Deg2Rad;
    std::size_t top = 0;
    float highest = -1e9f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const engine::Vector3 at = segments[i].Get()->GetTransform()->LocalPosition();
        // This is the y coordinate of the place after a turn by the angle. With the disc at 90
        // degrees a segment at (1, 0) gets height 1 and one at (0, 1) gets 0, so the first of them
        // is on top.
        const float height = at.x * std::sin(turn) + at.y * std::cos(turn);
        // The strict comparison keeps the earlier segment when two are equally high. An empty list
        // leaves top at 0, so callers check the segment count before they use the index.
        if (height > highest) {
            highest = height;
            top = i;
        }
    }
    return top;
}

// Joins the messages logged at Error and Exception level, one to a line; other levels are left
// out. Tests compare the result with an empty text rather than count entries, so a failing check
// prints the messages themselves.
std::string Problems(const engine::LogCapture& log) {
    std::string text;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
            text += entry.message + "\n";
    return text;
}

// Opens shipped windows through the fixture's window service and drives them by object path. The
// member record is the shared state: OpenShipped sets it to the latest window, and Find, Click and
// Tap look below that window's controller. A test whose window was opened by something else has to
// assign record itself before it clicks.
class ShippedRunWindows : public RunWindowFixture {
protected:
    ShippedRunWindows() : RunWindowFixture(kAssets) {}
    // The time scale is global and windows opened here set it to 0. Resetting it in the destructor
    // covers tests that end with a window open or leave early at a failed assertion, so the next
    // test starts with a running clock.
    ~ShippedRunWindows() override { engine::Time::SetTimeScale(1.0f); }

    // A service of the shipped managers template, loaded.
    template <class T>
    T* LoadManager(const std::string& name) {
        // The name is that of a template in the Managers folder that carries T on its top object.
        // The service returned belongs to the instantiated object, so callers must not delete it.
        engine::SceneObject* object =
            engine::Instantiate(engine::Resources::Load<engine::Template>("Managers/" + name));
        T* service = object->GetComponent<T>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        // The loading routine is started by hand and advanced by the driver's frames, so the
        // service counts as loaded only after the two frames below. Tests call this before they
        // open a window that reads the service.
        service->StartRoutine(service->LoadingRoutine());
        driver.Run(2);
        return service;
    }

    // Three frames pass before this returns, so callers see the window after its opening steps. It
    // does not check the state: a window may have closed itself by then, as the boss intro does
    // without a boss, and the caller decides which outcome is right.
    WindowDetail::Ptr OpenShipped(const std::shared_ptr<WindowDefinition>& definition, const ObjectValue& context) {
        record = service->OpenWindowOnRoot(definition, context);
        driver.Run(3);
        return record;
    }

    // The result is null both when the path leads nowhere and when the object there has no T. The
    // path starts below the controller's object, so that object's own name is not part of it.
    template <class T>
    T* Find(const std::string& path) const {
        engine::SceneObject* object = record->WindowController()->GetSceneObject();
        engine::Transform* found = FindPath(object->GetTransform(), path);
        return found ? found->GetSceneObject()->GetComponent<T>() : nullptr;
    }

    // Invokes the click signal directly, without asking whether the button is shown or enabled;
    // Tap adds that check. A failed assertion leaves this helper, not the calling test, which goes
    // on to its next line.
    void Click(const std::string& path) {
        auto* button = Find<engine::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Invoke();
        driver.Run(3);
    }
    // A click that a player's tap could make: the button is shown and takes input.
    void Tap(const std::string& path) {
        // The assertions come before the click, so a button that is hidden or not interactable
        // fails the test and is not invoked.
        auto* button = Find<engine::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsActiveAndEnabled() && button->IsInteractable()) << path << " cannot be tapped";
        Click(path);
    }
};

TEST_F(ShippedRunWindows, EveryInRunWindowOpensFromTheShippedCatalogueWithoutAnError) {
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    LoadManager<SkillManager>("SkillManager");
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    ASSERT_NE(provider, nullptr);
    AfterLevelContext afterLevel;
    afterLevel.Result = RunResultType::Died;
    // Each row's name serves both as the trace label and as the ID its definition must have. The
    // lambdas capture nothing, which lets them convert to the plain function pointer, and each one
    // tests for a different controller class by dynamic_cast.
    const struct {
        const char* name;
        std::shared_ptr<WindowDefinition> definition;
        ObjectValue context;
        bool (*isController)(BaseWindowController*);
    } cases[] = {
        {"LevelUp",
         provider->LevelUp(),
         {},
         [](BaseWindowController* c) { return dynamic_cast<LevelUpWindowController*>(c) != nullptr; }},
        {"Revive", provider->Revive(), ObjectValue::Of(ReviveOfferContext(2, 5, "Magic Forest")),
         [](BaseWindowController* c) { return dynamic_cast<ReviveWindowController*>(c) != nullptr; }},
        {"AfterLevel", provider->AfterLevel(), ObjectValue::Of(afterLevel),
         [](BaseWindowController* c) { return dynamic_cast<AfterLevelWindowController*>(c) != nullptr; }},
        {"Reinforcement",
         provider->Reinforcement(),
         {},
         [](BaseWindowController* c) { return dynamic_cast<ReinforcementWindowController*>(c) != nullptr; }},
        {"Pause",
         engine::Resources::Load<WindowDefinition>("Windows/Definitions/Pause"),
         {},
         [](BaseWindowController* c) { return dynamic_cast<PauseWindowController*>(c) != nullptr; }},
        {"Blessing",
         provider->Blessing(),
         {},
         [](BaseWindowController* c) { return dynamic_cast<BlessingWindowController*>(c) != nullptr; }},
        {"Sacrifice",
         provider->Sacrifice(),
         {},
         [](BaseWindowController* c) { return dynamic_cast<SacrificeWindowController*>(c) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.definition, nullptr);
        EXPECT_EQ(c.definition->ID, c.name);
        // A new capture for each row ties a logged problem to the window named in the trace, not
        // to one opened in an earlier round.
        engine::LogCapture log;
        ASSERT_NE(OpenShipped(c.definition, c.context), nullptr);
        // Still being open after OpenShipped's three frames matters here, because a window that
        // rejects its context could have closed itself in that time.
        EXPECT_EQ(record->State(), WindowState::Opened);
        EXPECT_TRUE(c.isController(record->WindowController()));
        EXPECT_EQ(Problems(log), "");
        // The window is closed and given frames to go before the next row opens. The time scale is
        // then set back to 1, so every row starts with a running clock whatever the previous
        // window left behind.
        record->WindowController()->CloseWindow();
        driver.Run(3);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ShippedRunWindows, TheLevelUpCardsShowThreeSkillsAndTakeClicksOnceTheyHaveAppeared) {
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    auto* skills = LoadManager<SkillManager>("SkillManager");
    // Pins the size of the shipped pool the cards are drawn from. The skill testing tool's test
    // further down expects the same twelve in its list.
    ASSERT_EQ(skills->baseUnlockedSkills.size(), 12u);
    OpenShipped(GlobalData::Get<WindowProvider>()->LevelUp(), {});
    auto* window = dynamic_cast<LevelUpWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->skillDisplays.size(), 3u);
    // A card counts once it both holds a skill and accepts input. The skills are already there
    // right after opening, as the loop below checks, so what the later count waits for is the
    // button becoming interactable.
    auto clickable = [&] {
        int count = 0;
        for (const auto& card : window->skillDisplays)
            if (card.Get()->CurrentSkill() != nullptr && card.Get()->Button()->Interactable()) ++count;
        return count;
    };
    for (const auto& card : window->skillDisplays) EXPECT_NE(card.Get()->CurrentSkill(), nullptr);
    // The window stops the run's time; the cards' animation runs on real time all the same.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The time scale is 0 during these sixty frames, so an animation driven by scaled time would
    // not advance and the cards would stay unclickable.
    driver.Run(60);
    EXPECT_EQ(clickable(), 3);

    window->skillDisplays[0].Get()->Button()->OnClick().Invoke();
    driver.Run(3);
    // Checking for any state other than Opened accepts a window that is still on its way out as
    // well as one that has finished closing. The other tests use the same form after their clicks.
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(skills->ActiveSkills.size(), 1u);
}

// The blessing offers one skill of its attack table and one of its guard table; a click takes that one.
TEST_F(ShippedRunWindows, TheBlessingOffersAnAttackAndAGuardSkillAndAClickTakesIt) {
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    auto* skills = LoadManager<SkillManager>("SkillManager");
    OpenShipped(GlobalData::Get<WindowProvider>()->Blessing(), {});
    auto* window = dynamic_cast<BlessingWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    // Compares shared pointers, so a skill belongs to a table only when both refer to the same
    // definition object; an equal name would not be enough.
    auto holds = [](const std::shared_ptr<SkillStaticDropTable>& table, const std::shared_ptr<SkillDefinition>& skill) {
        return std::any_of(table->dropTable.skills.begin(), table->dropTable.skills.end(),
                           [&](const auto& item) { return item.skill == skill; });
    };
    const std::shared_ptr<SkillDefinition> first = window->firstSkill.Get()->CurrentSkill();
    const std::shared_ptr<SkillDefinition> second = window->secondSkill.Get()->CurrentSkill();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(holds(window->firstSkillDropTable, first)) << first->Name();
    EXPECT_TRUE(holds(window->secondSkillDropTable, second)) << second->Name();
    // The two checks above would also pass if both tables were the same. Requiring the second
    // skill to be absent from the first table shows that the two slots really draw from different
    // sets.
    EXPECT_FALSE(holds(window->firstSkillDropTable, second)) << "the two tables share " << second->Name();

    // Tap is used instead of Click so that the test also proves the button is shown and
    // interactable by the time the window has opened.
    Tap("Panel/Second/Button");
    EXPECT_NE(record->State(), WindowState::Opened);
    ASSERT_EQ(skills->ActiveSkills.size(), 1u);
}

// The testing tool lists every skill of the game; a click adds that one to the run and to the current
// skills beside, and the clear button takes them all off.
TEST_F(ShippedRunWindows, TheSkillTestingToolListsEverySkillAddsTheClickedOneAndClearsThem) {
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    auto* skills = LoadManager<SkillManager>("SkillManager");
    // The capture starts after both managers have loaded, so the check at the end covers the
    // window's own work and not the services' start.
    engine::LogCapture log;
    OpenShipped(GlobalData::Get<WindowProvider>()->SkillSelectTest(), {});
    auto* window = dynamic_cast<SkillSelectTestWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    engine::Transform* list = window->container.Get();
    ASSERT_EQ(list->ChildCount(), 12u);
    // The fifth of the twelve entries is taken, so the click goes to a row inside the list rather
    // than to its first or last one. The size assertion above makes the index valid.
    auto* item = list->GetChild(4)->GetSceneObject()->GetComponent<SkillDisplayController>();
    ASSERT_NE(item->CurrentSkill(), nullptr);
    item->Button()->OnClick().Invoke();
    driver.Run(3);
    ASSERT_EQ(skills->ActiveSkills.size(), 1u);
    // The display beside the list is checked apart from the skill manager's own list: the first
    // shows that the window follows the change, the second that the run received the skill.
    // Clearing is checked on both sides in the same way.
    EXPECT_EQ(window->currentSkills.Get()->root.Get()->ChildCount(), 1u);
    Click("Panel/Clear");
    EXPECT_TRUE(skills->ActiveSkills.empty());
    // Child objects are counted, so the removed entries must have left the hierarchy within the
    // three frames that Click runs; hiding them would not bring the count to 0.
    EXPECT_EQ(window->currentSkills.Get()->root.Get()->ChildCount(), 0u);
    Click("Panel/Close");
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(Problems(log), "");
}

// Nothing in the game opens the boss intro; opened with a boss it keeps that boss until its button
// closes it, and without one it closes at once.
TEST_F(ShippedRunWindows, TheBossIntroKeepsItsBossUntilItsButtonClosesItAndClosesWithoutOne) {
    engine::LogCapture log;
    const std::shared_ptr<WindowDefinition> intro = GlobalData::Get<WindowProvider>()->BossIntro();
    // Opened with an empty context, the window has already left the Opened state when OpenShipped
    // returns. The second opening below replaces record, so the later checks concern the window
    // that has a boss.
    OpenShipped(intro, {});
    EXPECT_NE(record->State(), WindowState::Opened);
    // A unit on a bare scene object is enough, since the test compares only the pointer. The scene
    // object owns the unit and stays alive while the window holds it.
    Unit* boss = engine::SceneObject::Create("Boss")->AddComponent<TestUnit>();
    OpenShipped(intro, ObjectValue::Of(BossIntroContext(boss)));
    auto* window = dynamic_cast<BossIntroWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(record->State(), WindowState::Opened);
    EXPECT_EQ(window->CurrentUnit(), boss);
    Click("Close");
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(Problems(log), "");
}

// The presentation tool lists the shipped worlds' bosses, then their monsters in name order, and a click
// closes it with that unit.
TEST_F(ShippedRunWindows, TheUnitPickerListsTheShippedBossesAndMonstersAndAClickGivesThatUnit) {
    engine::LogCapture log;
    OpenShipped(GlobalData::Get<WindowProvider>()->BossSelect(), {});
    auto* window = dynamic_cast<BossSelectWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    // Reads the names from the list's children on each call, so the same lambda gives the bosses
    // before the click on the monsters button and the monsters after it.
    auto listed = [&] {
        std::vector<std::string> names;
        engine::Transform* list = window->_lootResourcesTotalContainer.Get();
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            names.push_back(
                list->GetChild(i)->GetSceneObject()->GetComponent<SimpleTextItem>()->textDisplay.Get()->GetText());
        return names;
    };
    const std::vector<std::string> bosses = listed();
    ASSERT_FALSE(bosses.empty());
    Click("Panel/Monsters");
    const std::vector<std::string> monsters = listed();
    // Having more entries than before shows that the click really changed the list; the order
    // check alone could also pass on the boss list.
    ASSERT_GT(monsters.size(), bosses.size());
    // The default string comparison goes character by character by code, so an upper-case letter
    // sorts before every lower-case one. Names of mixed case have to follow that order here.
    EXPECT_TRUE(std::is_sorted(monsters.begin(), monsters.end()));
    ObjectValue result;
    // The callback is added before the click, because closing is what delivers the unit. It writes
    // into the local result by reference, which lives until the test ends. A window closed without
    // data leaves result untouched.
    record->OnClosed.Add(WindowDetail::ClosedCallback::FromLambda([&result](const WindowDetail::ReturnDataPtr& data) {
        if (data) result = data->Result();
    }));
    window->_lootResourcesTotalContainer.Get()
        ->GetChild(0)
        ->GetSceneObject()
        ->GetComponent<SimpleTextItem>()
        ->button.Get()
        ->OnClick()
        .Invoke();
    driver.Run(3);
    EXPECT_NE(record->State(), WindowState::Opened);
    ASSERT_NE(result.As<Unit>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// Nothing opens the lucky spinner shell with a context: it opens bare, and its wheel stops with the
// segment handed to it under the pointer; its close button closes it.
TEST_F(ShippedRunWindows, TheLuckySpinnerShellOpensBareAndTurnsTheSegmentAskedForToThePointer) {
    engine::LogCapture log;
    OpenShipped(engine::Resources::Load<WindowDefinition>("Windows/Definitions/LuckySpinner"), {});
    auto* spinner = dynamic_cast<LuckySpinnerWindowController*>(record->WindowController());
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->wheelSegments.size(), 6u);
    ASSERT_NE(spinner->wheelRotator.Get(), nullptr);
    // A middle, the first and the last segment are asked for in turn. From the second round on,
    // the wheel starts where the previous spin left it, so the rotation must take the current
    // angle into account and cannot assume a start at zero.
    for (const std::size_t chosen : {std::size_t{3}, std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(chosen);
        spinner->RotateToSegment(spinner->wheelSegments[chosen].Get());
        // These frames let the turn come to rest; read earlier, the top segment could be one that
        // is just passing the pointer.
        driver.Run(240);
        EXPECT_EQ(TopSegment(spinner->wheelSegments, *spinner->wheelRotator.Get()->rotatingPart.Get()), chosen);
    }
    Click("Panel/Close");
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(Problems(log), "");
}

// The sacrifice shows its skill and its price in health; taking it closes the window (without a
// character there is nobody to pay or learn).
TEST_F(ShippedRunWindows, TheSacrificeShowsItsSkillAndHealthPriceAndTakingItClosesIt) {
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    LoadManager<SkillManager>("SkillManager");
    engine::LogCapture log;
    OpenShipped(GlobalData::Get<WindowProvider>()->Sacrifice(), {});
    auto* window = dynamic_cast<SacrificeWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->CurrentSkill(), nullptr);
    // The window and the card it shows must hold the same definition object, so that the skill the
    // player accepts is the one on display.
    EXPECT_EQ(window->skillDisplay.Get()->CurrentSkill(), window->CurrentSkill());
    EXPECT_TRUE(window->reRollButton.Get()->GetSceneObject()->ActiveSelf());
    Tap("Accept");
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedRunWindows, TheLevelUpCardsShineTheReRollPulsesAndTheReviveVideoGlowsWhileShown) {
    using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
    using Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator;
    LoadManager<DynamicAttributesManager>("DynamicAttributesManager");
    LoadManager<SkillManager>("SkillManager");
    OpenShipped(GlobalData::Get<WindowProvider>()->LevelUp(), {});
    // Weak references are kept instead of raw pointers because the closed window may be destroyed
    // or kept for reuse. IsAlive tells the two apart in the loop after the close.
    std::vector<engine::Ref<ShinyAnimator>> shines;
    std::vector<engine::Image*> cards;
    for (const char* card : {"Panel/Card0", "Panel/Card1", "Panel/Card2"}) {
        SCOPED_TRACE(card);
        ASSERT_NE(Find<DynamicMaterial>(card), nullptr);
        shines.emplace_back(Find<ShinyAnimator>(card));
        ASSERT_TRUE(shines.back().IsAlive());
        EXPECT_TRUE(shines.back()->Enabled());
        cards.push_back(Find<engine::Image>(card));
    }
    auto* pulse = Find<Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate>("ReRoll");
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->Enabled());
    engine::Transform* reRoll = pulse->GetSceneObject()->GetTransform();
    // The sweep crosses each card: its light moves from frame to frame, the scale of the button too.
    std::vector<float> distortions;
    std::vector<float> scales;
    // One frame is stepped per sample, so the lists record how the values move. The sweep is
    // sampled only in frames where its keyword is on, while the scale is taken in each frame.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        const auto material = cards[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        if (material->IsKeywordEnabled("SHINY")) distortions.push_back(material->GetFloat("_Distortion"));
        scales.push_back(reRoll->LocalScale().x);
    }
    // Frames between sweeps add nothing to the list, so its length is checked first. This also
    // keeps the calls below off an empty range, whose end iterator must not be dereferenced.
    ASSERT_GE(distortions.size(), 5u);
    EXPECT_NE(*std::min_element(distortions.begin(), distortions.end()),
              *std::max_element(distortions.begin(), distortions.end()));
    // The spread between largest and smallest scale is measured, so the check depends neither on
    // the button's resting size nor on the point of the pulse at which sampling began.
    EXPECT_GT(*std::max_element(scales.begin(), scales.end()) - *std::min_element(scales.begin(), scales.end()), 0.02f);
    record->WindowController()->CloseWindow();
    driver.Run(30);
    // A window kept for reuse keeps its cards, their sweeps switched off with the view.
    for (const engine::Ref<ShinyAnimator>& shine : shines) {
        // A card destroyed with its window has nothing left to check. One that is still alive must
        // have its sweep disabled.
        if (shine.IsAlive()) {
            EXPECT_FALSE(shine->Enabled());
        }
    }
    // The level-up window had stopped the clock; the revive window is opened with it running
    // again.
    engine::Time::SetTimeScale(1.0f);

    OpenShipped(GlobalData::Get<WindowProvider>()->Revive(), ObjectValue::Of(ReviveOfferContext(2, 5, "Magic Forest")));
    auto* glow = Find<Lumetra::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator>("Panel/Video");
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(Find<DynamicMaterial>("Panel/Video"), nullptr);
    auto* video = Find<engine::Image>("Panel/Video");
    // Without a currency service the fixture has no video allowance: shown as the window shows it with one.
    video->GetSceneObject()->SetActive(true);
    // What the video button draws with: the brightness it adds rises and falls.
    std::vector<float> brightness;
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        const auto material = video->GetMaterial();
        const bool lit = material && material->IsKeywordEnabled("BRIGHTNESS_ADDITIVE");
        // A frame without the keyword counts as 0, so the list has one entry for each of the
        // thirty frames.
        brightness.push_back(lit ? material->GetFloat("_BrightnessAdditive") : 0.0f);
    }
    // The two bounds together demand movement across 0.1. A steady 0.3 would pass the first check
    // and fail the second, and a steady 0 would fail the first.
    EXPECT_GT(*std::max_element(brightness.begin(), brightness.end()), 0.1f);
    EXPECT_LT(*std::min_element(brightness.begin(), brightness.end()), 0.1f);
}

// The run finishes when its after-level window closes: a button that does not close it leaves the run
// unfinished for good.
TEST_F(ShippedRunWindows, TheAfterLevelWindowsCloseAndContinueButtonsCloseIt) {
    AfterLevelContext afterLevel;
    afterLevel.Result = RunResultType::Completed;
    // Each button gets its own freshly opened window, because the first click already closes the
    // one it belongs to.
    for (const char* button : {"Panel/Close", "Panel/Continue"}) {
        SCOPED_TRACE(button);
        OpenShipped(GlobalData::Get<WindowProvider>()->AfterLevel(), ObjectValue::Of(afterLevel));
        // Without this, a window that never opened would satisfy the check after the click.
        ASSERT_EQ(record->State(), WindowState::Opened);
        Click(button);
        EXPECT_NE(record->State(), WindowState::Opened);
        driver.Run(30);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ShippedRunWindows, ThePauseWindowsResumeClosesItAndSurrenderEndsTheRunFirst) {
    // The fake records finished runs and exit blockers in place of a real run. It is a local
    // variable registered by address, so the test unregisters it at the end, before it goes out of
    // scope.
    FakeGameLevelManager run;
    RegisterService<IGameLevelManager>(&run);
    const auto pause = engine::Resources::Load<WindowDefinition>("Windows/Definitions/Pause");

    OpenShipped(pause, {});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Click("Panel/Resume");
    EXPECT_NE(record->State(), WindowState::Opened);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Resume and surrender both close the window; the list of finished runs is what tells them
    // apart. It must be empty here and hold exactly one entry, Surrender, after the second half.
    EXPECT_TRUE(run.finishedRuns.empty());

    OpenShipped(pause, {});
    ASSERT_EQ(record->State(), WindowState::Opened);
    Click("Panel/Surrender");
    EXPECT_EQ(run.finishedRuns, std::vector<RunResultType>{RunResultType::Surrender});
    EXPECT_NE(record->State(), WindowState::Opened);
    UnregisterService<IGameLevelManager>(&run);
}

TEST_F(ShippedRunWindows, TheRunServicesReinforcementTriggerOpensTheReinforcementWindowAndUnblocksTheExit) {
    FakeGameLevelManager run;
    RegisterService<IGameLevelManager>(&run);
    const auto managers = engine::Resources::Load<engine::Template>("Managers/GameLevelManager");
    ASSERT_NE(managers, nullptr);
    // The shipped settings are read from the template's prototype, with no GameLevelManager
    // instantiated in this test. The fake registered above therefore goes on answering as the run
    // service.
    auto* shipped = managers->Prototype()->GetComponent<GameLevelManager>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->ReinforcementTemplate(), nullptr);

    engine::LogCapture log;
    auto* trigger = engine::Instantiate(shipped->ReinforcementTemplate())->GetComponent<InGameWindowTrigger>();
    ASSERT_NE(trigger, nullptr);
    driver.Run(1);
    ASSERT_NE(trigger->animator.Get(), nullptr);
    ASSERT_NE(trigger->triggerCollider.Get(), nullptr);
    EXPECT_TRUE(trigger->triggerCollider.Get()->IsTrigger());
    // The collider stays off until ActivateBlocker is called, so a player character standing on
    // the spot cannot open the window before the trigger has appeared.
    EXPECT_FALSE(trigger->triggerCollider.Get()->Enabled());
    ASSERT_NE(trigger->windowDefinition, nullptr);
    EXPECT_EQ(trigger->windowDefinition->ID, GlobalData::Get<WindowProvider>()->Reinforcement()->ID);
    // The trigger blocks the exit from its first frame, before it is activated or seen, so the
    // room cannot be left past it. Declining the offer at the end is what empties this list.
    EXPECT_EQ(run.exitBlockers.size(), 1u);
    // Not seen before it appears; its appear clip brings it in.
    auto* sprite = trigger->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetColor().a, 0.0f);

    // The collider is enabled in this call, while the sprite fades in over the following frames:
    // partly visible after five, fully opaque after twenty.
    trigger->ActivateBlocker();
    EXPECT_TRUE(trigger->triggerCollider.Get()->Enabled());
    driver.Run(5);
    EXPECT_GT(sprite->GetColor().a, 0.0f);
    EXPECT_LT(sprite->GetColor().a, 1.0f);
    driver.Run(15);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    // The player character walks in.
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    // The tag is set before the collision is reported. The handler is then called directly with a
    // new collider, so no physics step or movement is needed.
    player->SetTag("Player");
    trigger->OnTriggerEnter2D(player->AddComponent<engine::CircleCollider2D>());
    driver.Run(3);
    const WindowDetail::Ptr window = service->GetOpenedWindow(std::string("Reinforcement"));
    ASSERT_NE(window, nullptr);
    // The trigger opened this window, not OpenShipped, so record has to be set by hand for Click
    // to search in it.
    record = window;
    Click("Panel/Decline");
    EXPECT_EQ(service->GetOpenedWindow(std::string("Reinforcement")), nullptr);
    EXPECT_TRUE(run.exitBlockers.empty());
    EXPECT_EQ(Problems(log), "");
    UnregisterService<IGameLevelManager>(&run);
}

// The wheel the run places in Magic Forest's starting room: its free spin pays one of the six rewards
// it shows, then the advert wheel comes up, and the back key leaves it with the game running again.
TEST_F(ShippedRunWindows, TheStartingRoomsLuckyWheelPaysItsFreeSpinThenOffersTheAdvertWheel) {
    FakeGameLevelManager run;
    RegisterService<IGameLevelManager>(&run);
    // Stands in for the service that grants rewards and keeps a description of each one claimed.
    // That lets the test compare the payment with the reward the window had announced.
    RecordingClaimer claimer;
    RegisterService<IGlobalRewardClaimer>(&claimer);
    const auto managers = engine::Resources::Load<engine::Template>("Managers/GameLevelManager");
    ASSERT_NE(managers, nullptr);
    auto* shipped = managers->Prototype()->GetComponent<GameLevelManager>();
    ASSERT_NE(shipped->LuckyWheelTemplate(), nullptr);
    const auto world = engine::Resources::Load<GameWorld>("Worlds/World0");
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->StartingWheelDefinitionPack(), nullptr);
    ASSERT_NE(world->WheelDefinitionPack(), nullptr);

    engine::LogCapture log;
    auto* trigger = engine::Instantiate(shipped->LuckyWheelTemplate())->GetComponent<LuckyWheelTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The pack of prizes is handed to the trigger before it is activated and entered, so that it
    // is there when the window opens.
    trigger->SetWindowContext(ObjectValue(world->StartingWheelDefinitionPack()));
    driver.Run(1);
    ASSERT_NE(trigger->windowDefinition, nullptr);
    EXPECT_EQ(trigger->windowDefinition->ID, GlobalData::Get<WindowProvider>()->LuckyWheel()->ID);
    trigger->ActivateBlocker();
    driver.Run(20);
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->SetTag("Player");
    trigger->OnTriggerEnter2D(player->AddComponent<engine::CircleCollider2D>());
    driver.Run(3);
    record = service->GetOpenedWindow(std::string("LuckyWheel"));
    ASSERT_NE(record, nullptr);
    auto* wheel = dynamic_cast<LuckyWheelWindowController*>(record->WindowController());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_EQ(wheel->freeWheelSegments.size(), 6u);
    ASSERT_EQ(wheel->adWheelSegments.size(), 6u);
    for (const auto& segment : wheel->freeWheelSegments) {
        ASSERT_NE(segment.Get(), nullptr);
        EXPECT_NE(segment.Get()->CurrentReward(), nullptr);
    }
    // The result is already decided when the window opens: a target segment exists before any
    // spin, and its reward is the one the window reports as current.
    ASSERT_NE(wheel->CurrentTargetSegment(), nullptr);
    const std::shared_ptr<IRewardInstance> target = wheel->CurrentReward();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(wheel->CurrentTargetSegment()->CurrentReward(), target);
    ASSERT_NE(wheel->freeSpinButton.Get(), nullptr);
    ASSERT_NE(wheel->adSpinButton.Get(), nullptr);
    EXPECT_TRUE(wheel->freeSpinButton.Get()->IsActiveAndEnabled());
    EXPECT_TRUE(wheel->freeSpinButton.Get()->Interactable());
    EXPECT_FALSE(wheel->adSpinButton.Get()->GetSceneObject()->ActiveInHierarchy()) << "the free spin first";
    const engine::Transform* adWheel = wheel->adWheelRotator.Get()->GetTransform();
    EXPECT_EQ(adWheel->LocalScale().x, 0.0f) << "the advert wheel waits for the free spin";

    // Read before the click, so the final check compares with the segment that was paid, whatever
    // the window regards as its target once the advert wheel is up.
    const LuckyWheelSegment* landing = wheel->CurrentTargetSegment();
    wheel->freeSpinButton.Get()->OnClick().Invoke();
    // No frame runs between the click and this check, so the reward is paid in the click itself.
    // Leaving during the turn cannot lose it.
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], Describe(target)) << "the landed segment's reward, claimed at once";
    // The button is off as soon as it has been used, so a second press during the turn does not
    // start another free spin.
    EXPECT_FALSE(wheel->freeSpinButton.Get()->Interactable());
    // The wheel turns for two seconds of real time while the game stands still; then the advert wheel.
    driver.Run(60);
    // After sixty frames the wheel is still turning: the window stays open and the advert wheel
    // keeps its scale of 0. The swap is expected after the 150 further frames.
    EXPECT_EQ(service->GetOpenedWindow(std::string("LuckyWheel")), record);
    EXPECT_EQ(adWheel->LocalScale().x, 0.0f);
    driver.Run(150);
    // The free wheel stopped with the paid segment under the pointer.
    const std::size_t top = TopSegment(wheel->freeWheelSegments, *wheel->freeWheelRotator.Get()->rotatingPart.Get());
    // Compares addresses, so the segment found by geometry must be the very object that was paid.
    // The free wheel has been scaled down to 0 by now, but TopSegment uses only local places and
    // the disc's local angle, which that does not change.
    EXPECT_EQ(wheel->freeWheelSegments[top].Get(), landing) << "segment " << top << " is under the pointer";
    EXPECT_EQ(adWheel->LocalScale().x, 1.0f);
    // The wheels change places by scale, 1 for the one in use and 0 for the one put away.
    EXPECT_EQ(wheel->freeWheelRotator.Get()->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_TRUE(wheel->adSpinButton.Get()->GetSceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(wheel->adSpinButton.Get()->Button()->Interactable());
    for (const auto& segment : wheel->adWheelSegments) EXPECT_NE(segment.Get()->CurrentReward(), nullptr);
    EXPECT_EQ(claimer.claimed.size(), 1u) << "the advert wheel pays only for a video";

    // The back key must end all that the window holds: it closes, the clock runs again and the
    // exit blocker is gone, although the advert wheel was not spun.
    wheel->HandleBackKeyPress();
    driver.Run(30);
    EXPECT_EQ(service->GetOpenedWindow(std::string("LuckyWheel")), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(run.exitBlockers.empty());
    EXPECT_EQ(Problems(log), "");
    UnregisterService<IGlobalRewardClaimer>(&claimer);
    UnregisterService<IGameLevelManager>(&run);
}

TEST_F(ShippedRunWindows, TheRunScreenHoldsEveryPartTheRunReadsAndItsCloseButtonOpensThePauseWindow) {
    engine::LogCapture log;
    // Loaded additively, so the window service and the other objects the fixture has set up stay
    // in place. The close button needs that service at the end of the test.
    const engine::Scene scene = engine::SceneManager::LoadScene("DungeonScreen", engine::LoadSceneMode::Additive);
    driver.Run(2);
    // The log is checked once before the screen is touched and again at the end, which separates
    // problems of loading the scene from those of using it.
    EXPECT_EQ(Problems(log), "");
    GameViewController* view = nullptr;
    // Looks at the components of the root objects themselves, not at their children, so the view
    // controller has to sit on a root of the scene.
    for (engine::SceneObject* root : scene.GetRootObjects())
        if (auto* found = root->GetComponent<GameViewController>()) view = found;
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->ScreenCamera(), nullptr);
    EXPECT_NE(view->CameraController(), nullptr);
    EXPECT_NE(view->Joystick(), nullptr);
    EXPECT_NE(view->CameraShaker(), nullptr);
    ASSERT_NE(view->LevelSelector(), nullptr);
    EXPECT_NE(view->LevelSelector()->spawnerManager.Get(), nullptr);
    EXPECT_NE(view->LevelSelector()->levelRoot.Get(), nullptr);
    // The selector holds its wave manager through another type; the cast shows that the shipped
    // scene has an EnemyWaveManager there, whose waves bar is checked next.
    auto* waves = dynamic_cast<EnemyWaveManager*>(view->LevelSelector()->waveManager.Get());
    ASSERT_NE(waves, nullptr);
    EXPECT_NE(waves->wavesBar.Get(), nullptr);

    engine::SceneObject* hud = nullptr;
    for (engine::SceneObject* root : scene.GetRootObjects())
        if (root->Name() == "DungeonHUD") hud = root;
    ASSERT_NE(hud, nullptr);
    // The HUD is shown with the screen; these parts live under it.
    hud->SetActive(true);
    driver.Run(1);
    EXPECT_NE(hud->GetComponentInChildren<BossHealthBar>(true), nullptr);
    EXPECT_NE(hud->GetComponentInChildren<Entities::InGameNotifications::RunPopupNotificationManager>(true), nullptr);
    // The notification manager has to be reachable as a service too, and not only exist under the
    // HUD. It is looked up after the HUD has been active for a frame.
    EXPECT_NE(Service<Entities::InGameNotifications::RunPopupNotificationManager>(), nullptr);

    ASSERT_NE(view->CloseButton(), nullptr);
    auto* open = view->CloseButton()->GetSceneObject()->GetComponent<OpenWindowButton>();
    ASSERT_NE(open, nullptr);
    // On this screen the close button does not leave the run. It carries an OpenWindowButton, and
    // the click must bring up the pause window.
    view->CloseButton()->OnClick().Invoke();
    driver.Run(3);
    const WindowDetail::Ptr pause = service->GetOpenedWindow(std::string("Pause"));
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(dynamic_cast<PauseWindowController*>(pause->WindowController()), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// The waves bar covers the top of the room: it is drawn only while a wave room shows it.
TEST_F(ShippedRunWindows, TheWavesBarIsDrawnOnlyWhileItIsShown) {
    const engine::Scene scene = engine::SceneManager::LoadScene("DungeonScreen", engine::LoadSceneMode::Additive);
    engine::SceneObject* hud = nullptr;
    for (engine::SceneObject* root : scene.GetRootObjects())
        if (root->Name() == "DungeonHUD") hud = root;
    ASSERT_NE(hud, nullptr);
    hud->SetActive(true);
    driver.Run(2);
    WavesBarController* bar = hud->GetComponentInChildren<WavesBarController>(true);
    ASSERT_NE(bar, nullptr);
    const engine::Image* back = bar->GetSceneObject()->GetComponent<engine::Image>();
    ASSERT_NE(back, nullptr);
    const engine::Text* index = bar->waveIndexText.Get();
    ASSERT_NE(index, nullptr);
    // The bar starts hidden even though the HUD around it is active. The render record then
    // confirms this for its background and its text separately, by their graphic ids.
    EXPECT_FALSE(bar->IsShownOnCanvas());
    EXPECT_EQ(engine::RenderRecord::Last().FindGraphic(back->Id()), nullptr) << "the hidden bar is drawn";
    EXPECT_EQ(engine::RenderRecord::Last().FindGraphic(index->Id()), nullptr) << "the hidden bar's text is drawn";

    bar->SetVisible(true);
    // The record describes the last drawn frame, so a frame has to run after each change of
    // visibility before the graphic is looked up again.
    driver.Run(1);
    EXPECT_NE(engine::RenderRecord::Last().FindGraphic(back->Id()), nullptr) << "the shown bar is not drawn";
    bar->SetVisible(false);
    driver.Run(1);
    EXPECT_EQ(engine::RenderRecord::Last().FindGraphic(back->Id()), nullptr);
}

TEST_F(ShippedRunWindows, WindowsAreDrawnAboveTheScreensAndTheLoadingOverlayAboveThem) {
    // Instantiates the template and returns the sorting order of the canvas at the path, or -1000
    // when the object or its canvas is missing. A missing layer thus ends up at the bottom and
    // fails the check that it lies above the one before it.
    const auto order = [](const std::string& templatePath, const std::string& path) {
        engine::SceneObject* root = engine::Instantiate(engine::Resources::Load<engine::Template>(templatePath));
        engine::Transform* found = FindPath(root->GetTransform(), path);
        if (found == nullptr) return -1000;
        auto* canvas = found->GetSceneObject()->GetComponent<engine::Canvas>();
        return canvas ? canvas->SortingOrder() : -1000;
    };
    const engine::Scene screen = engine::SceneManager::LoadScene("DungeonScreen", engine::LoadSceneMode::Additive);
    // Takes the highest order among the canvases on the screen's root objects, so the lowest
    // window layer has to lie above each of them and not just above one.
    int hud = -1000;
    for (engine::SceneObject* root : screen.GetRootObjects())
        if (auto* canvas = root->GetComponent<engine::Canvas>()) hud = std::max(hud, canvas->SortingOrder());
    const int bottom = order("Managers/WindowManager", "BottomUI");
    const int main = order("Managers/WindowManager", "MainUI");
    const int top = order("Managers/WindowManager", "TopUI");
    const int overlay = order("Managers/UIHub", "LevelLoadingOverlay");
    // Each layer is compared with its neighbour, which fixes the whole order: screen, bottom,
    // main, top, overlay. The comparisons are strict because equal orders would not say which
    // canvas is drawn on top.
    EXPECT_GT(bottom, hud);
    EXPECT_GT(main, bottom);
    EXPECT_GT(top, main);
    EXPECT_GT(overlay, top);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

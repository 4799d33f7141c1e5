/*
 * Drives the message service through a MessageWorld and checks the floating messages frame by
 * frame: fade, pop-in, lifetime, text and return to the pool. A test spawns through the manager,
 * finds the message among the children of the pool's group, and steps the driver to chosen
 * moments. The fixture's clock counts from the last spawn only if Restart is called before a later
 * one. The last test takes the pool, the template and the service away in turn, so its steps
 * depend on their order.
 */
#include "runs/ui/MessagesManager.h"

#include "tests/runs/ui/MessageWorld.h"

#include "runs/ui/MessageController.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "combat/units/IMessagesManager.h"

#include "base/runtime/CultureInfo.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LanguageTerms;
using platform::localisation::Localisation;

struct Sample {
    // Seconds on the fixture's clock, which for a first spawn is the age of the message.
    float at;
    // Alpha bounds, inclusive, and whether the pop-in is done.
    float alphaMin, alphaMax;
    // While this is false the scale must differ from 1, so a sample can't sit on the very moment
    // the pop-in ends.
    bool scaledIn;
};

class MessagesManagerTest : public engine::test::EngineTest {
protected:
    // Names the sound group that Plays looks for, so a refusal can be told from other sounds.
    MessagesManagerTest() {
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->InsufficientFunds = "NoMoney";
    }

    // Steps frames of at most 0.05 s until `seconds` have passed since the last spawn.
    void AdvanceTo(float seconds) {
        // The small tolerance absorbs the rounding of summed float steps; without it a tiny
        // remainder could cost one more frame. AdvanceTo(0.08) from zero makes two steps, 0.05 and
        // 0.03, and so lands on the sample time itself. A time already passed steps nothing.
        while (_elapsed + 1e-6f < seconds) {
            const float step = std::min(0.05f, seconds - _elapsed);
            driver.Step(step);
            _elapsed += step;
        }
    }
    // Call this before timing a second message. Otherwise, with the clock at 2.0, AdvanceTo(1.0)
    // would return at once and the new message would not have aged at all.
    void Restart() { _elapsed = 0.0f; }

    // Walks one message through its samples.
    void ExpectTimeline(MessageController* message, const std::vector<Sample>& samples) {
        // Samples must be in rising order of time, since the clock can't go back.
        for (const Sample& s : samples) {
            AdvanceTo(s.at);
            const float alpha = MessageWorld::Label(message)->GetColor().a;
            EXPECT_GE(alpha, s.alphaMin) << "at " << s.at;
            EXPECT_LE(alpha, s.alphaMax) << "at " << s.at;
            const float scale = message->GetTransform()->LocalScale().x;
            if (s.scaledIn) {
                EXPECT_FLOAT_EQ(scale, 1.0f) << "at " << s.at;
            } else {
                EXPECT_NE(scale, 1.0f) << "at " << s.at;
            }
        }
    }

    // Counts the plays of one group in the middleware's list of played sounds, whatever else was
    // played.
    static int Plays(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&group](const auto& sound) { return sound.group == group; }));
    }

    MessageWorld world;
    SoundModel* sounds = nullptr;

private:
    float _elapsed = 0.0f;
};

TEST_F(MessagesManagerTest, AMessageFadesInHoldsFadesOutAndFloatsUpInOneSecond) {
    // Nothing is stepped between the spawn and the first checks, so they see the starting state:
    // in place, with its text and tint set, but with zero alpha and zero scale.
    world.manager->SpawnInGameMessage("Dodge", engine::Color(0.71f, 0.71f, 0.71f), {1.0f, 2.0f, 3.0f});
    const std::vector<MessageController*> made = MessageWorld::MessagesOf(*world.inGame);
    ASSERT_EQ(made.size(), 1u);
    MessageController* message = made[0];
    EXPECT_EQ(message->GetTransform()->Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(MessageWorld::Label(message)->GetText(), "Dodge");
    EXPECT_EQ(MessageWorld::Label(message)->FaceColor(), engine::Color32(engine::Color(0.71f, 0.71f, 0.71f)));
    EXPECT_FLOAT_EQ(MessageWorld::Label(message)->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(message->GetTransform()->LocalScale().x, 0.0f);

    // The samples bracket each change. Alpha is full by 0.17, the pop-in ends between 0.40 and
    // 0.42, and the fade-out starts between 0.58 and 0.60, which fits 1 - 5/12 = 0.583 s.
    ExpectTimeline(message, {{0.08f, 0.01f, 0.99f, false},
                             {0.17f, 1.0f, 1.0f, false},
                             {0.40f, 1.0f, 1.0f, false},
                             {0.42f, 1.0f, 1.0f, true},
                             {0.58f, 1.0f, 1.0f, true},
                             {0.60f, 0.01f, 0.9999f, true},
                             {0.95f, 0.0001f, 0.5f, true}});
    EXPECT_TRUE(world.inGame->IsSpawned(message->GetTransform()));
    AdvanceTo(1.0f);
    EXPECT_FALSE(world.inGame->IsSpawned(message->GetTransform()));
    EXPECT_FALSE(message->GetSceneObject()->ActiveSelf());
    // The message keeps its final height after it has gone back to the pool, so the full rise can
    // still be read here.
    EXPECT_FLOAT_EQ(message->RectTransform->AnchoredPosition().y, 0.66f);
    EXPECT_EQ(Plays("NoMoney"), 0);
}

TEST_F(MessagesManagerTest, AHintOfTwoSecondsHoldsToNineteenTwelfthsAndPlaysTheRefusalSound) {
    // Only the hold grows with the duration. The fade-out still takes the last 5/12 s, so it
    // starts at 2 - 5/12 = 19/12 = 1.583 s, between the samples at 1.58 and 1.60.
    world.manager->SpawnHintMessage("No gold", world.manager->ColorNegative(), {}, 2.0f);
    EXPECT_EQ(Plays("NoMoney"), 1);
    ASSERT_EQ(MessageWorld::MessagesOf(*world.inGame).size(), 0u);
    MessageController* hint = MessageWorld::MessagesOf(*world.hints).at(0);
    ExpectTimeline(hint, {{0.17f, 1.0f, 1.0f, false}, {1.58f, 1.0f, 1.0f, true}, {1.60f, 0.01f, 0.9999f, true}});
    AdvanceTo(1.98f);
    EXPECT_TRUE(world.hints->IsSpawned(hint->GetTransform()));
    AdvanceTo(2.0f);
    EXPECT_FALSE(world.hints->IsSpawned(hint->GetTransform()));
}

TEST_F(MessagesManagerTest, AHintWithoutADurationLastsAsLongAsTheTemplatesMessage) {
    // The first hint leaves a duration of 2 s on the pooled message. The second gives none, and
    // must get the template's 1 s back and not inherit the 2 s of the hint before it.
    world.manager->SpawnHintMessage("Long", {}, {}, 2.0f);
    AdvanceTo(2.0f);
    Restart();
    world.manager->SpawnHintMessage("Short", {}, {});
    const std::vector<MessageController*> made = MessageWorld::MessagesOf(*world.hints);
    ASSERT_EQ(made.size(), 1u); // the same pooled message
    EXPECT_FLOAT_EQ(made[0]->DurationSeconds, 1.0f);
    AdvanceTo(1.0f);
    EXPECT_FALSE(world.hints->IsSpawned(made[0]->GetTransform()));
}

TEST_F(MessagesManagerTest, AHintShorterThanItsFadesSkipsTheHoldAndStillGoesBack) {
    // The fades need 7/12 s, about 0.583, so a duration of 0.3 would leave a hold of about -0.283
    // s. The hold is left out and the message outlives the duration asked for: at 0.3 s it is
    // still part-way through its fade-out.
    EXPECT_NO_THROW(world.manager->SpawnHintMessage("Quick", {}, {}, 0.3f));
    MessageController* hint = MessageWorld::MessagesOf(*world.hints).at(0);
    // The fade-out follows the fade-in at once.
    AdvanceTo(0.3f);
    EXPECT_GT(MessageWorld::Label(hint)->GetColor().a, 0.01f);
    EXPECT_LT(MessageWorld::Label(hint)->GetColor().a, 0.99f);
    AdvanceTo(0.6f); // both fades: 7/12 s
    EXPECT_FALSE(world.hints->IsSpawned(hint->GetTransform()));
}

TEST_F(MessagesManagerTest, NumbersAreDigitsWithALeadingMinusInAnyCulture) {
    struct Case {
        const char* culture;
        int value;
        const char* text;
    };
    // No frame runs between the cases, so no message returns to the pool and each spawn makes a
    // new one. That is why back() is the message of the current case.
    for (const Case& c :
         {Case{"de-DE", 1234, "1234"}, Case{"en-US", 1234567, "1234567"}, Case{"fr-FR", -5, "-5"}, Case{"", 0, "0"}}) {
        base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::GetCultureInfo(c.culture));
        world.manager->SpawnDamageNumber(c.value, engine::Color(0.9f, 0.43f, 0.32f), {});
        EXPECT_EQ(MessageWorld::Label(MessageWorld::MessagesOf(*world.inGame).back())->GetText(), c.text) << c.culture;
    }
    // The current culture is shared by the whole process, so it is put back for the tests that run
    // after this one.
    base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::Invariant());
}

TEST_F(MessagesManagerTest, TwoNumbersInOneFrameAtOneSpotOverlapExactlyAndAreRememberedAQuarterSecond) {
    // Both spawns fall in the same frame at the same point. Neither message is moved aside, and
    // the list of recent numbers keeps an entry for each.
    world.manager->SpawnDamageNumber(10, {}, {2.0f, 0.0f, 1.0f});
    world.manager->SpawnDamageNumber(12, {}, {2.0f, 0.0f, 1.0f});
    const std::vector<MessageController*> made = MessageWorld::MessagesOf(*world.inGame);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetTransform()->Position(), made[1]->GetTransform()->Position());
    ASSERT_EQ(MessagesManager::RecentDamageNumbers().size(), 2u);
    EXPECT_EQ(MessagesManager::RecentDamageNumbers()[0].Position, engine::Vector3(2.0f, 0.0f, 1.0f));
    AdvanceTo(0.3f);
    // At 0.3 s the first two entries are older than a quarter second, so after this spawn only the
    // new one is left. Its time is the unscaled time of the current frame, as nothing is stepped
    // before the check.
    world.manager->SpawnDamageNumber(3, {}, {});
    ASSERT_EQ(MessagesManager::RecentDamageNumbers().size(), 1u);
    EXPECT_FLOAT_EQ(MessagesManager::RecentDamageNumbers()[0].Time, engine::Time::UnscaledTime());
}

TEST_F(MessagesManagerTest, APooledMessageThatShowedATermShowsALaterPlainText) {
    auto english = engine::Asset::CreateInstance<LanguageTerms>();
    english->SetLanguage("English", "en", false);
    english->SetTerm("Hints/NoEnergy", "Not enough energy");
    english->SetTerm("Hints/Max", "MAX");
    Localisation::AddLanguage(english);
    ASSERT_TRUE(Localisation::SetCurrentLanguage("English"));

    world.manager->SpawnHintMessageTerm("Hints/NoEnergy", {}, {});
    MessageController* hint = MessageWorld::MessagesOf(*world.hints).at(0);
    EXPECT_EQ(MessageWorld::Label(hint)->GetText(), "Not enough energy");
    // Lets the hint finish and go back, so the next spawn reuses the same message, whose localiser
    // has already shown a term.
    AdvanceTo(1.0f);
    world.manager->SpawnHintMessage("Full", {}, {});
    ASSERT_EQ(MessageWorld::MessagesOf(*world.hints).size(), 1u);
    EXPECT_EQ(MessageWorld::Label(hint)->GetText(), "Full");
    // A change of language localises every label again; this one stays plain.
    ASSERT_TRUE(Localisation::SetCurrentLanguage("English"));
    // Forces the localiser to run once more. If it still held the old term, "Not enough energy"
    // would replace the plain text.
    hint->MessageLocalize->OnLocalize(true);
    EXPECT_EQ(MessageWorld::Label(hint)->GetText(), "Full");

    world.manager->_maxTerm.Term = "Hints/Max";
    EXPECT_EQ(world.manager->MaxMessage(), "MAX");
}

TEST_F(MessagesManagerTest, EveryMessageGoesBackToThePoolItCameFromAndIsReused) {
    // Damage numbers and in-game texts share one pool and hints use the other, hence two messages
    // in the first and one in the second.
    world.manager->SpawnDamageNumber(-7, {}, {});
    world.manager->SpawnHintMessage("Hint", {}, {});
    world.manager->SpawnInGameMessage("Text", {}, {});
    AdvanceTo(1.0f);
    for (const auto* pool : {world.inGame, world.hints}) {
        for (const MessageController* message : MessageWorld::MessagesOf(*pool)) {
            EXPECT_FALSE(pool->IsSpawned(message->GetTransform()));
            EXPECT_FALSE(message->GetSceneObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(MessageWorld::MessagesOf(*world.inGame).size(), 2u);
    EXPECT_EQ(MessageWorld::MessagesOf(*world.hints).size(), 1u);
    Restart();
    // Both idle messages are taken again, the one that was a number included, so the pool still
    // holds two.
    world.manager->SpawnInGameMessage("Again", {}, {});
    world.manager->SpawnInGameMessage("Again", {}, {});
    EXPECT_EQ(MessageWorld::MessagesOf(*world.inGame).size(), 2u);
}

TEST_F(MessagesManagerTest, CombatFindsTheServiceAndAMissingPoolOrTemplateDropsTheMessageWithOneError) {
    EXPECT_EQ(Service<IMessagesManager>(), world.manager);
    EXPECT_EQ(Service<MessagesManager>(), world.manager);

    // Captures the log from here on, so the counts below cover just the two failed spawns, one
    // entry each.
    engine::LogCapture log;
    // From here on world.inGame must not be used, since its pool is gone; the rest of the test
    // reads only world.hints.
    platform::spawnpool::SpawnPools::Destroy(Pools::InGameMessagesPoolID);
    world.manager->SpawnDamageNumber(5, {}, {});
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("InGameMessages"));

    world.manager->_messageTemplate = engine::SceneObject::Create("Bare");
    world.manager->SpawnHintMessage("Hint", {}, {});
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("has no MessageController"));
    // The pool did make a copy of the bare template, but the copy has no controller, so the lookup
    // gives null. The copy must not stay marked as spawned, which the next line checks on the
    // group's first child.
    for (const MessageController* message : MessageWorld::MessagesOf(*world.hints)) EXPECT_EQ(message, nullptr);
    EXPECT_FALSE(world.hints->IsSpawned(world.hints->Group()->GetChild(0)));

    // Destroying the object has to take the service out of the registry too, or combat would find
    // a dead manager.
    engine::Object::DestroyImmediate(world.manager->GetSceneObject());
    EXPECT_EQ(Service<IMessagesManager>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

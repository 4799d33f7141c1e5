// The notifications service over the Android layer and the package stand-in: the start and background
// batches, the priority and spacing rules, the channels, the click and push callbacks, the schedule text.
#include "services/notifications/NotificationsManager.h"
#include "services/notifications/DailyRewardNotificationPreset.h"
#include "services/notifications/DailyRewardNotificationToggle.h"
#include "services/notifications/IDailyRewardTimer.h"
#include "services/notifications/MobileNotificationsImplementation.h"
#include "services/notifications/MobileNotificationsImplementationAndroid.h"

#include "tests/core/random/ScriptedRandom.h"
#include "tests/engine/EngineTest.h"

#include "view/states/ToggleImage.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "platform/sdk/notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;
using platform::sdk::notifications::NotificationCenter;
using platform::sdk::notifications::NotificationScript;

// A preset with a fixed title and the schedule a test gives it (none: no schedule).
class FixedPreset : public ALocalNotificationPreset {
public:
    std::optional<ScheduleSetup> schedule;
    std::string title = "Title";
    // Counts the requests for a schedule, which tells an entry that was passed over unasked from
    // one that was asked and had none.
    int asked = 0;

    std::optional<ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) override {
        ++asked;
        // Clears whatever options the caller handed in, so these presets are scheduled without
        // any.
        options.reset();
        return schedule;
    }
    std::string GetLocalizedTitleString() const override { return title; }
    std::string GetLocalizedTextString() const override { return "Text"; }
};

// Without seconds the schedule stays empty. The title is built from the id, so preset 2 shows up
// as 'P2' in the recorded calls; an empty channel ends up as "default" there.
std::shared_ptr<FixedPreset> Preset(int id, ScheduleModes mode, std::optional<int> seconds, std::string channel = "") {
    auto preset = engine::Asset::CreateInstance<FixedPreset>();
    preset->UniqueID = id;
    preset->ScheduleMode = mode;
    preset->NotificationProfile = std::move(channel);
    if (seconds) preset->schedule = ScheduleSetup(*seconds);
    preset->title = "P" + std::to_string(id);
    return preset;
}

// Spacing is in seconds and skip is a chance from 0 to 1. The defaults mean no spacing rule and no
// skipping.
NotificationProbability Entry(std::shared_ptr<ALocalNotificationPreset> preset, int spacing = 0, float skip = 0.0f) {
    return NotificationProbability{std::move(preset), spacing, skip};
}

class NotificationsManagerTest : public engine::test::EngineTest {
protected:
    NotificationsManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        driver.Step();
        // The clock stands still at 10:00:00, so a time worked out in an expectation equals the
        // one the manager worked out earlier, to the tick.
        clock = std::make_shared<base::runtime::ManualClock>(DateTime(2026, 3, 5, 10, 0, 0));
        DateTime::SetClock(clock);
        settings = engine::Asset::CreateInstance<MobileNotificationSettings>();
    }
    // The clock is shared by all of DateTime, so it has to be put back or later tests would run at
    // the fixed time.
    ~NotificationsManagerTest() override { DateTime::ResetClock(); }

    // The manager over the Android layer; it initialises the layer when created.
    NotificationsManager* Make(std::vector<NotificationProbability> presets) {
        const engine::ConstructionBatch batch;
        auto* object = engine::SceneObject::Create("Notifications");
        auto* layer = object->AddComponent<MobileNotificationsImplementation>();
        layer->_androidImplementation._settings = settings;
        manager = object->AddComponent<NotificationsManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->Implementation = layer;
        manager->NotificationPresetsByPriority = std::move(presets);
        // A plain pointer to the fixture's member. A test that puts in its own source must keep
        // that object alive while the manager draws from it.
        manager->Random = &random;
        return manager;
    }
    // The ids scheduled with the stand-in, in order.
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const auto& n : NotificationCenter::Scheduled()) ids.push_back(n.id);
        return ids;
    }
    // Goes through the engine driver, so the manager hears the pause as a component does and not
    // by a direct call.
    void Pause(bool paused) {
        if (paused)
            driver.Pause();
        else
            driver.Resume();
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<MobileNotificationSettings> settings;
    // Null until Make is called, then the manager of the latest call.
    NotificationsManager* manager = nullptr;
    // Draws that never skip an entry with a chance below 1.
    struct NeverSkips : Vanto::Utils::Helpers::Random::IRandom {
        float Next() override { return 0.999f; }
        bool NextBool() override { return false; }
        std::int32_t NextInt() override { return 0; }
        std::int32_t NextInt(std::int32_t) override { return 0; }
        std::int32_t NextInt(std::int32_t min, std::int32_t) override { return min; }
        float NextFloat() override { return 0.999f; }
        float NextFloat(float max) override { return max; }
        float NextFloat(float min, float) override { return min; }
    } random;
};

TEST_F(NotificationsManagerTest, InitialisationCancelsEverythingThenSchedulesTheStartBatchAtTheLocalClock) {
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 90)), Entry(Preset(2, ScheduleModes::OnSwitchToBackground, 60)),
          Entry(Preset(3, ScheduleModes::DoNotSchedule, 60))});
    // Of the three presets only the first belongs to the start batch. The background one waits for
    // a pause and the third is not scheduled at all, so a single schedule call follows the two
    // set-up calls.
    const std::vector<std::string> calls = NotificationCenter::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "initialize");
    EXPECT_EQ(calls[1], "cancel all");
    EXPECT_EQ(calls[2], "schedule 1 on default 'P1' at " + DateTime::Now().AddSeconds(90).ToRoundTripString());
    // 90 s after 10:00:00 is 10:01:30, so the minute is 1.
    EXPECT_EQ(DateTime::Now().AddSeconds(90).Minute(), 1) << "the stand-in's clock";
    EXPECT_EQ(ScheduledIds(), std::vector<int>{1});
}

TEST_F(NotificationsManagerTest, APauseSchedulesTheBackgroundBatchAndAResumeCancelsOnlyThoseById) {
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 90)), Entry(Preset(2, ScheduleModes::OnSwitchToBackground, 60)),
          Entry(Preset(3, ScheduleModes::OnSwitchToBackground, 7200))});
    Pause(true);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 2, 3}));
    // Empties only the call log, not the scheduled list, so that what remains to be read are the
    // calls made by the resume.
    NotificationCenter::ClearCalls();
    Pause(false);
    EXPECT_EQ(ScheduledIds(), std::vector<int>{1});
    const std::vector<std::string> calls = NotificationCenter::Calls();
    ASSERT_EQ(calls.size(), 2u);
    // Finding the text at position 0 is a prefix test: id, channel and title are compared, the
    // time after "at" is not.
    EXPECT_EQ(calls[0].rfind("cancel 2 on default 'P2' at ", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("cancel 3 on default 'P3' at ", 0), 0u) << calls[1];
    // The next pause schedules a fresh batch under the same ids.
    Pause(true);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(NotificationsManagerTest, AnEntryTooCloseToAnEarlierScheduledOneIsDropped) {
    struct Case {
        int firstSpacing;
        int secondSpacing;
        std::vector<int> scheduled;
    };
    // The second case is the boundary: entries 100 s apart satisfy a spacing of 100, so only a
    // smaller gap drops an entry. The third entry shares its second with the first and still goes
    // through, because its own spacing is 0.
    const std::vector<Case> cases{
        {0, 300, {1, 3}}, // 3,600 and 3,700: 100 apart, less than 300; the third has no rule
        {0, 100, {1, 2, 3}},
        {500, 0, {1, 2, 3}}, // the earlier entry's own rule does not hold the later ones back
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        NotificationCenter::CancelAllNotifications();
        Make({Entry(Preset(1, ScheduleModes::OnGameStart, 3600), cases[i].firstSpacing),
              Entry(Preset(2, ScheduleModes::OnGameStart, 3700), cases[i].secondSpacing),
              Entry(Preset(3, ScheduleModes::OnGameStart, 3600))});
        EXPECT_EQ(ScheduledIds(), cases[i].scheduled);
        // The old manager is destroyed before the next round makes one, so two of them are not
        // alive at once.
        engine::SceneObject::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(NotificationsManagerTest, ASpacingOfOneSecondHoldsBackAnEntryAtTheSameSecondOnly) {
    // Against the first entry the second has a gap of 0, which is less than 1, and is dropped. The
    // third has a gap of 1, which is not less than 1, and stays.
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 3600)), Entry(Preset(2, ScheduleModes::OnGameStart, 3600), 1),
          Entry(Preset(3, ScheduleModes::OnGameStart, 3601), 1)});
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 3}));
}

TEST_F(NotificationsManagerTest, TheAndroidLayerRepeatsANotificationFromSecondsOrFromADate) {
    // With no presets the start batch adds nothing, so the list read below holds just the two
    // notifications scheduled by hand.
    Make({});
    MobileNotificationsImplementationAndroid& android =
        manager->GetSceneObject()->GetComponent<MobileNotificationsImplementation>()->_androidImplementation;
    // The type of the first argument picks the overload: a number is a delay from now, a DateTime
    // is the first firing itself. The second argument is the repeat interval in seconds in both.
    android.ScheduleNotificationRepeating(90, 3600, "Seconds", "text", 7, {}, "");
    android.ScheduleNotificationRepeating(DateTime(2026, 3, 6, 9, 0, 0), 86400, "Date", "text", 8, {}, "");
    const auto scheduled = NotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, 7);
    EXPECT_EQ(scheduled[0].notification.fireTime, DateTime::Now().AddSeconds(90));
    EXPECT_EQ(scheduled[0].notification.repeatInterval, TimeSpan::FromSeconds(3600));
    EXPECT_EQ(scheduled[1].id, 8);
    EXPECT_EQ(scheduled[1].notification.title, "Date");
    EXPECT_EQ(scheduled[1].notification.fireTime, DateTime(2026, 3, 6, 9, 0, 0));
    EXPECT_EQ(scheduled[1].notification.repeatInterval, TimeSpan::FromSeconds(86400));
}

TEST_F(NotificationsManagerTest, APresetWithoutScheduleTakesNoSlotAndDateSchedulesAreSpacedBySecondsFromNow) {
    const auto none = Preset(1, ScheduleModes::OnGameStart, std::nullopt);
    const auto dated = Preset(2, ScheduleModes::OnGameStart, std::nullopt);
    // The date is 11:00 against a clock at 10:00, so it counts as 3,600 s for the spacing rule.
    // The third entry is 50 s from it and needs 100; the fourth is 3,600 s away.
    dated->schedule = ScheduleSetup(Vanto::DataStructures::UDateTime(DateTime(2026, 3, 5, 11, 0, 0)));
    Make({Entry(none), Entry(dated), Entry(Preset(3, ScheduleModes::OnGameStart, 3650), 100),
          Entry(Preset(4, ScheduleModes::OnGameStart, 0), 100)});
    // The date is 3,600 s away: the 3,650 s entry is too close to it; the entry at 0 has no neighbour.
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{2, 4}));
    // The empty preset was asked once and gave nothing, so it is neither scheduled nor a neighbour
    // for the entries after it.
    EXPECT_EQ(none->asked, 1);
    // The dated preset comes first in the list, and its fire time is the date as given.
    EXPECT_EQ(NotificationCenter::Scheduled()[0].notification.fireTime, DateTime(2026, 3, 5, 11, 0, 0));
}

TEST_F(NotificationsManagerTest, AChanceToSkipOfZeroNeverSkipsAndADrawBelowTheChanceSkips) {
    tests::ScriptedRandom draws;
    // One number is drawn per entry, in list order, and an entry is skipped when its draw is below
    // its chance. 0.0 is not below 0, so the first stays; 0.49 is below 0.5, so the second is
    // skipped; 0.5 is not below 0.5, so the third stays.
    draws.floats = {0.0f, 0.49f, 0.5f};
    const auto skipped = Preset(2, ScheduleModes::OnGameStart, 60);
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 60), 0, 0.0f), Entry(skipped, 0, 0.5f),
          Entry(Preset(3, ScheduleModes::OnGameStart, 60), 0, 0.5f)});
    // The draws are swapped in after Make, so the start batch has used none of them and has
    // scheduled all three entries.
    manager->Random = &draws;
    // Removes the ids of the start batch, so the list shows the outcome of the second round alone.
    NotificationCenter::CancelAllNotifications();
    manager->RescheduleNotifications(ScheduleModes::OnGameStart);
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{1, 3}));
    // A skipped entry is not even asked for its schedule.
    EXPECT_EQ(skipped->asked, 1) << "asked once, at the start batch";
}

TEST_F(NotificationsManagerTest, ChannelsGetTheDefaultsAndNotificationsTheirChannelsIcons) {
    // This preset gets no ID, which makes it the default channel with the default name and
    // description.
    MobileNotificationChannelPreset unnamed;
    unnamed.AndroidSmallIcon = "small_default";
    MobileNotificationChannelPreset events;
    events.ID = "Events";
    events.AndroidSmallIcon = "small_events";
    events.AndroidLargeIcon = "large_events";
    events.Color = {engine::Color(1.0f, 0.5f, 0.0f), true};
    // The channels are registered during initialisation, so the settings must be filled before
    // Make.
    settings->MutablePresets() = {unnamed, events};
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 60)), Entry(Preset(2, ScheduleModes::OnGameStart, 60, "events")),
          Entry(Preset(3, ScheduleModes::OnGameStart, 60, "rare"))});
    const auto channels = NotificationCenter::Channels();
    // Two channels for three notifications: using "rare" in a preset does not register a channel
    // of that name.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].id, "default");
    EXPECT_EQ(channels[0].name, "Default");
    EXPECT_EQ(channels[0].description, "General gameplay notifications");
    EXPECT_EQ(channels[1].id, "Events");
    EXPECT_EQ(channels[1].name, "") << "only the default channel gets the default texts";
    const auto scheduled = NotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].channel, "default");
    EXPECT_EQ(scheduled[0].notification.smallIcon, "small_default");
    // The notification keeps the spelling of its own preset, "events", although the channel it
    // takes its icons from is "Events".
    EXPECT_EQ(scheduled[1].channel, "events");
    EXPECT_EQ(scheduled[1].notification.largeIcon, "large_events") << "channels match without case";
    ASSERT_TRUE(scheduled[1].notification.color.has_value());
    EXPECT_FLOAT_EQ(scheduled[1].notification.color->g, 0.5f);
    // A channel no preset describes: sent without icons.
    EXPECT_EQ(scheduled[2].channel, "rare");
    EXPECT_EQ(scheduled[2].notification.smallIcon, "");
    EXPECT_FALSE(scheduled[2].notification.color.has_value());
}

TEST_F(NotificationsManagerTest, AFailedInitialisationSchedulesNoStartBatchButPausesStillSchedule) {
    NotificationScript script;
    script.initializeSucceeds = false;
    // The script has to be set before Make, since initialisation runs while the manager wakes.
    NotificationCenter::SetScript(script);
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 60)), Entry(Preset(2, ScheduleModes::OnSwitchToBackground, 60))});
    EXPECT_TRUE(ScheduledIds().empty());
    // No channels are registered either, as that step depends on a successful initialisation.
    EXPECT_TRUE(NotificationCenter::Channels().empty());
    // Pauses still ask the platform layer.
    Pause(true);
    // Only the background entry is there. The start entry missed its batch, and a pause does not
    // make up for it.
    EXPECT_EQ(ScheduledIds(), std::vector<int>{2});
}

TEST_F(NotificationsManagerTest, TheClickCallbackFiresOnceAlsoWhenRegisteredAfterTheClick) {
    NotificationScript script;
    // The id 2 is what links the click to a preset: the callback below receives the preset whose
    // UniqueID is 2. The received id 7 matches no preset and is listed all the same.
    script.clicked = platform::sdk::notifications::ReceivedNotification{2, "default", "P2", "Text"};
    script.received = {{7, "default", "Other", "Text"}};
    NotificationCenter::SetScript(script);
    const auto clickedPreset = Preset(2, ScheduleModes::OnGameStart, 60);
    Make({Entry(Preset(1, ScheduleModes::OnGameStart, 60)), Entry(clickedPreset)});
    ASSERT_NE(manager->ClickedNotification, nullptr);
    EXPECT_EQ(manager->ClickedNotification->UniqueID(), 2);
    ASSERT_EQ(manager->ReceivedNotifications.size(), 1u);
    EXPECT_EQ(manager->ReceivedNotifications[0]->Title(), "Other");
    std::vector<NotificationsManager::PresetPtr> heard;
    // The click was stored while the manager was created, so the callback runs inside this call.
    NotificationsManager::RegisterOnClickedNotificationWhenReady(
        [&](const NotificationsManager::PresetPtr& preset) { heard.push_back(preset); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], clickedPreset);
    // The callback was used up by its first run, so a second click does not reach it and the count
    // stays at 1.
    manager->OnNotificationClicked(manager->ClickedNotification);
    EXPECT_EQ(heard.size(), 1u);
    // Registered before a click: it fires at the click, once.
    NotificationsManager::RegisterOnClickedNotificationWhenReady(
        [&](const NotificationsManager::PresetPtr& preset) { heard.push_back(preset); });
    EXPECT_EQ(heard.size(), 2u) << "the stored click is there already";
    // After this the click below finds no one to call, although a click is still stored.
    NotificationsManager::UnRegisterOnClickedNotificationWhenReady();
    manager->OnNotificationClicked(manager->ClickedNotification);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NotificationsManagerTest, ThePushTokenReachesCallbacksRegisteredBeforeAndAfterIt) {
    Make({});
    std::vector<std::string> tokens;
    // No token has arrived yet, so the callback is kept and not run.
    NotificationsManager::RegisterPushNotificationsWhenReady([&](const std::string& t) { tokens.push_back(t); });
    EXPECT_TRUE(tokens.empty());
    manager->OnRegistrationIdReceived("provider", "T1");
    // Unlike a click callback, a token callback stays registered after it has run, so the first
    // one hears both T1 and T2.
    manager->OnRegistrationIdReceived("provider", "T2");
    // Registered after both tokens, this one is called at once with the latest and does not hear
    // of T1.
    NotificationsManager::RegisterPushNotificationsWhenReady(
        [&](const std::string& t) { tokens.push_back("late " + t); });
    EXPECT_EQ(tokens, (std::vector<std::string>{"T1", "T2", "late T2"}));
}

TEST_F(NotificationsManagerTest, TheScheduleTextSplitsDaysHoursMinutesAndSeconds) {
    // 90,061 is 86,400 + 3,600 + 60 + 1: one of each unit.
    EXPECT_EQ(ScheduleSetup(90'061).PrintSchedule(), "trigger in 1d, 1h, 1m, 1s");
    EXPECT_EQ(ScheduleSetup(59.9).PrintSchedule(), "trigger in 0d, 0h, 0m, 59s");
    // Rounding down would give -2 here.
    EXPECT_EQ(ScheduleSetup(-1.9f).FirstTriggerInSeconds, -1) << "truncated toward zero";
    // From the fixed 10:00:00 on 5 March to 11:01:01 the next day is again 90,061 s, so a date
    // prints the same text as a delay.
    const ScheduleSetup dated(Vanto::DataStructures::UDateTime(DateTime(2026, 3, 6, 11, 1, 1)));
    EXPECT_EQ(dated.PrintSchedule(), "trigger in 1d, 1h, 1m, 1s");
    ScheduleSetup bad(1);
    // A value that is none of the schedule types: printing and scheduling both throw on it and do
    // not fall back to a default kind.
    bad.Type = static_cast<ScheduleTypes>(7);
    EXPECT_THROW((void)bad.PrintSchedule(), std::out_of_range);
    Make({});
    EXPECT_THROW(manager->ScheduleNotification(*Preset(1, ScheduleModes::OnGameStart, 1), bad, std::nullopt),
                 std::out_of_range);
}

TEST_F(NotificationsManagerTest, TheIdReportNamesEmptyEntriesAndRepeatedIdsOnce) {
    // Three presets share id 1 and one has id 2. The report speaks of assets by name, so each gets
    // its own.
    auto a = Preset(1, ScheduleModes::OnGameStart, 1);
    a->SetName("A");
    auto b = Preset(1, ScheduleModes::OnGameStart, 1);
    b->SetName("B");
    auto c = Preset(1, ScheduleModes::OnGameStart, 1);
    c->SetName("C");
    auto d = Preset(2, ScheduleModes::OnGameStart, 1);
    d->SetName("D");
    struct Case {
        std::vector<NotificationProbability> presets;
        std::optional<std::string> report;
    };
    // In the last case the three holders of id 1 share one line, in list order even though other
    // entries stand between them, and D is left out as its id is unique. Empty elements come after
    // the duplicates; without duplicates the heading is missing too.
    const std::vector<Case> cases{
        {{}, std::string(NotificationsManager::kNoPresetsReport)},
        {{Entry(a), Entry(d)}, std::nullopt},
        {{Entry(a), Entry(nullptr)}, std::string("Empty array element")},
        {{Entry(a), Entry(nullptr), Entry(b), Entry(d), Entry(c)},
         std::string("ID duplication found! This will cause notification override.\nduplicate ID 1: A, B, C"
                     "\nEmpty array element")},
    };
    Make({});
    for (const Case& c : cases) {
        // The list is replaced on a living manager, as the check reads the current entries and
        // keeps nothing from the creation.
        manager->NotificationPresetsByPriority = c.presets;
        EXPECT_EQ(manager->CheckIdDuplicity(), c.report);
    }
    // An empty element stands before the match, so the search has to step over it. An id that is
    // not in the list gives null.
    manager->NotificationPresetsByPriority = {Entry(nullptr), Entry(d)};
    EXPECT_EQ(manager->GetNotificationPresetByID(2), d);
    EXPECT_EQ(manager->GetNotificationPresetByID(5), nullptr);
}

// The daily timer as the daily rewards will give it.
class FakeDailyTimer : public IDailyRewardTimer {
public:
    bool running = true;
    // The fraction is there to show that the reminder cuts 3600.7 down to whole seconds, 3600, and
    // does not round up to 3601.
    TimeSpan remaining = TimeSpan::FromSeconds(3600.7);
    bool IsDailyTimerRunning() override { return running; }
    TimeSpan DailyTimerRemaining() override { return remaining; }
};

TEST_F(NotificationsManagerTest, TheDailyReminderFollowsTheSwitchAndTheDailyTimer) {
    const auto preset = engine::Asset::CreateInstance<DailyRewardNotificationPreset>();
    std::optional<ALocalNotificationPreset::Options> options;
    AppDataSO* app = SaveData::AppData();
    ASSERT_NE(app, nullptr);
    // The switch is on first, so the missing timer alone explains why there is no schedule.
    app->SetDailyRewNotifEnabled(true);
    EXPECT_FALSE(preset->OnRescheduleRequest(options)) << "no daily timer yet";
    FakeDailyTimer daily;
    // The registry is given a pointer to a local object, so it must be unregistered before the
    // test returns.
    RegisterService<IDailyRewardTimer>(&daily);
    const std::optional<ScheduleSetup> setup = preset->OnRescheduleRequest(options);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->FirstTriggerInSeconds, 3600);
    daily.running = false;
    EXPECT_FALSE(preset->OnRescheduleRequest(options));
    // The timer runs again before the switch goes off, so each refusal has exactly one cause.
    daily.running = true;
    app->SetDailyRewNotifEnabled(false);
    EXPECT_FALSE(preset->OnRescheduleRequest(options));
    UnregisterService<IDailyRewardTimer>(&daily);
}

TEST_F(NotificationsManagerTest, TheReminderSwitchShowsAndFlipsTheSavedFlagOnlyWhileEnabled) {
    AppDataSO* app = SaveData::AppData();
    ASSERT_NE(app, nullptr);
    // The saved flag is set before the switch is built, so that the image's state shows what the
    // switch read on waking.
    app->SetDailyRewNotifEnabled(true);
    engine::Button* button = nullptr;
    DailyRewardNotificationToggle* toggle = nullptr;
    ToggleImage* image = nullptr;
    {
        const engine::ConstructionBatch batch;
        auto* object = engine::SceneObject::Create("Switch");
        button = object->AddComponent<engine::Button>();
        image = object->AddComponent<ToggleImage>();
        toggle = object->AddComponent<DailyRewardNotificationToggle>();
        toggle->ToglImage = image;
    }
    EXPECT_TRUE(image->State());
    // One click does two things: it flips the saved flag and brings the image in line with it.
    button->OnClick().Invoke();
    EXPECT_FALSE(app->DailyRewNotifEnabled());
    EXPECT_FALSE(image->State());
    toggle->SetEnabled(false);
    button->OnClick().Invoke();
    EXPECT_FALSE(app->DailyRewNotifEnabled()) << "a disabled switch does not listen";
    toggle->SetEnabled(true);
    // The flag must flip exactly once. If enabling again had left two listeners on the button, two
    // flips would cancel out and the flag would still be false.
    button->OnClick().Invoke();
    EXPECT_TRUE(app->DailyRewNotifEnabled());
    EXPECT_TRUE(image->State());
}

// A copy of the switch (its template copied into a screen) keeps its image: the base's field is the
// switch's too.
TEST_F(NotificationsManagerTest, ACopiedReminderSwitchKeepsItsImage) {
    DailyRewardNotificationToggle* toggle = nullptr;
    {
        const engine::ConstructionBatch batch;
        auto* object = engine::SceneObject::Create("Switch");
        object->AddComponent<engine::Button>();
        auto* image = object->AddComponent<ToggleImage>();
        toggle = object->AddComponent<DailyRewardNotificationToggle>();
        toggle->ToglImage = image;
    }
    // Copying the component copies its whole object with the button and the image, and returns the
    // switch on the copy.
    const DailyRewardNotificationToggle* copy = engine::Instantiate(toggle);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->ToglImage.Get(), nullptr);
    // The reference must point to the image on the copy's own object. One still pointing to the
    // original would pass the null check above but change the wrong image.
    EXPECT_EQ(copy->ToglImage.Get(), copy->GetSceneObject()->GetComponent<ToggleImage>());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

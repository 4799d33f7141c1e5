/*
 * Opens the settings, account and name windows through MenuWindowFixture, works their named parts
 * and checks the effects in the saved app data, the mixer, the mute flags and the opened
 * addresses. The settings tests add a mixer and volume service through their own fixture, while
 * the other two windows need only the base one. Windows are pooled and opened repeatedly, so
 * several tests check that a later showing neither doubles a handler nor keeps an old one. The
 * last test calls the name length function directly, without a window.
 */
#include "menus/windows/ChangeNameWindowController.h"
#include "menus/windows/RecoveryWindowController.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/ToggleButton.h"

#include "tests/menus/windows/MenuWindowFixture.h"

#include "persistence/audio/VolumeManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMute.h"
#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Urls = std::vector<std::string>;

// The settings window over a volume service whose mixer starts every bus at 5 dB, so each write shows.
class SettingsWindowTest : public MenuWindowFixture {
protected:
    SettingsWindowTest() {
        mixer = engine::SceneObject::Create("Mixer")->AddComponent<engine::AudioMixer>();
        for (const char* name : {"MusicVolumedB", "SoundEffectVolumedB"}) mixer->ExposeParameter(name, 5.0f);
        // Lives until the constructor ends, so the volume service gets its mixer while the batch
        // is still open.
        engine::ConstructionBatch batch;
        volume = engine::SceneObject::Create("Volume")->AddComponent<VolumeManager>();
        volume->_masterMixer = mixer;
    }
    ~SettingsWindowTest() override {
        // The mute flags are static and outlive the fixture; left set, they would carry over into
        // the next test.
        engine::AudioMute::SetMusicMuted(false);
        engine::AudioMute::SetSoundMuted(false);
    }
    float Parameter(const char* name) const {
        float value = 0.0f;
        mixer->GetFloat(name, value);
        return value;
    }
    ToggleButton* Toggle(const SettingsWindowController* window, const char* name) const {
        return Part<ToggleButton>(window, name);
    }

    engine::AudioMixer* mixer = nullptr;
    VolumeManager* volume = nullptr;
};

TEST_F(SettingsWindowTest, ShowingSetsTheTogglesFromTheSaveAndChangesNothing) {
    // The two switches get opposite values, so a toggle wired to the wrong setting would show.
    SaveData::AppData()->SetMusicOn(false);
    SaveData::AppData()->SetSoundOn(true);
    // Lets whatever the two setters cause in this step happen first. Only then are the buses put
    // back to 5 and the write count cleared, so that the checks below measure the opening alone.
    driver.Step();
    mixer->SetFloat("MusicVolumedB", 5.0f);
    mixer->SetFloat("SoundEffectVolumedB", 5.0f);
    ClearWrites();

    auto* window = OpenWindow<SettingsWindowController>("Settings");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Toggle(window, "Music")->CurrentStatus());
    EXPECT_TRUE(Toggle(window, "Sound")->CurrentStatus());
    EXPECT_EQ(Parameter("MusicVolumedB"), 5.0f);
    EXPECT_EQ(Parameter("SoundEffectVolumedB"), 5.0f);
    // The save says music is off, yet the channel is not muted: showing the window only reads the
    // setting.
    EXPECT_FALSE(engine::AudioMute::MusicMuted());
    EXPECT_EQ(Writes("appdata.dat"), 0);
}

TEST_F(SettingsWindowTest, EachSwitchIsSavedOnceMutesItsChannelAndSetsItsBus) {
    struct Case {
        const char* toggle;
        const char* parameter;
        // A pointer to a getter of the save and a pointer to a static mute query let one body
        // check both channels.
        bool (AppDataSO::*saved)() const;
        bool (*muted)();
    };
    for (const Case& c : {Case{"Music", "MusicVolumedB", &AppDataSO::MusicOn, &engine::AudioMute::MusicMuted},
                          Case{"Sound", "SoundEffectVolumedB", &AppDataSO::SoundOn, &engine::AudioMute::SoundMuted}}) {
        SCOPED_TRACE(c.toggle);
        // Opened and closed a few times first: the pooled window must still handle one click once.
        for (int i = 0; i < 3; ++i) {
            OpenWindow<SettingsWindowController>("Settings");
            Close();
        }
        auto* window = OpenWindow<SettingsWindowController>("Settings");
        ASSERT_NE(window, nullptr);
        // Each case needs its switch on at the start, because the first click is expected to turn
        // it off. The second click turns it on again.
        ASSERT_TRUE((SaveData::AppData()->*c.saved)());
        ClearWrites();

        Click(window, c.toggle);
        EXPECT_FALSE((SaveData::AppData()->*c.saved)());
        EXPECT_TRUE(c.muted());
        // Off is -80 dB and on is 0 dB. Neither equals the 5 dB starting value, so both clicks
        // must really write the bus.
        EXPECT_EQ(Parameter(c.parameter), -80.0f);
        driver.Step();
        EXPECT_EQ(Writes("appdata.dat"), 1);

        Click(window, c.toggle);
        EXPECT_TRUE((SaveData::AppData()->*c.saved)());
        EXPECT_FALSE(c.muted());
        EXPECT_EQ(Parameter(c.parameter), 0.0f);
        driver.Step();
        // The count is not cleared between the clicks, so 2 means one write for each.
        EXPECT_EQ(Writes("appdata.dat"), 2);
        Close();
    }
}

TEST_F(SettingsWindowTest, AClosedWindowNoLongerHandlesItsToggles) {
    auto* window = OpenWindow<SettingsWindowController>("Settings");
    ASSERT_NE(window, nullptr);
    Close();
    // Switched directly on the part, since the window is closed. The window object still exists
    // after closing because it goes back to the pool; the save and the mute flag must not follow
    // the toggle any more.
    Toggle(window, "Music")->SwitchStatus();
    EXPECT_TRUE(SaveData::AppData()->MusicOn());
    EXPECT_FALSE(engine::AudioMute::MusicMuted());
}

TEST_F(SettingsWindowTest, TheSocialButtonOpensTheAppLinkThenTheWebAddressAndTheCompanyButtonTheSite) {
    // Two earlier showings come first: a click handler left over from either of them would add
    // extra addresses to the exact list checked below.
    for (int i = 0; i < 2; ++i) {
        OpenWindow<SettingsWindowController>("Settings");
        Close();
    }
    auto* window = OpenWindow<SettingsWindowController>("Settings");
    ASSERT_NE(window, nullptr);
    Click(window, "Social");
    EXPECT_EQ(engine::Application::OpenedUrls(), (Urls{window->SocialAppLink, window->SocialWebAddress}));
    Click(window, "Company");
    // The list keeps growing: two entries from the social button and one from this click.
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 3u);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), window->CompanyWebAddress);
    // Uses the window's own button rather than the fixture's Close(), and so checks that the
    // button sends the window back to the pool.
    Click(window, "Close");
    driver.Run(3);
    EXPECT_EQ(record->State(), WindowState::Pooled);
}

TEST_F(MenuWindowFixture, TheAccountWindowAsksToRegisterWithoutAClientIdAndOffersLogoutWithOne) {
    auto* window = OpenWindow<RecoveryWindowController>("Recovery");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LoginState->CurrentState(), "Register");
    Close();
    SaveData::AppData()->SetBackendClientID("client-7");
    // The returned pointer is not needed: the check below reads through the first one, which
    // relies on the pool handing out the same window again.
    OpenWindow<RecoveryWindowController>("Recovery");
    EXPECT_EQ(window->LoginState->CurrentState(), "Logout");
}

TEST_F(MenuWindowFixture, ANameNeedsThreeUtf16UnitsAndAnAcceptedOneIsSavedAndReturned) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // "é" is two bytes and one unit; the emoji is four bytes and two units.
    for (const Case& c : {Case{"", false}, Case{"ab", false},
                          Case{"\xC3\xA9"
                               "a",
                               false},
                          Case{"abc", true}, Case{"   ", true},
                          Case{"\xF0\x9F\x98\x80"
                               "a",
                               true}}) {
        SCOPED_TRACE(c.name);
        // Set again on each pass, so that a refused name is told apart from one accepted in an
        // earlier pass.
        SaveData::AppData()->SetPlayerName("Before");
        auto* window = OpenWindow<ChangeNameWindowController>("ChangeName");
        ASSERT_NE(window, nullptr);
        // Drops results of earlier passes; otherwise LastResult could report an old name for a
        // refused one.
        results.clear();
        window->Input->SetText(c.name);
        Click(window, "Submit");
        driver.Run(3);
        EXPECT_EQ(window->ErrorNameTooShort->ActiveSelf(), !c.accepted);
        EXPECT_FALSE(window->ErrorNameTaken->ActiveSelf());
        EXPECT_EQ(SaveData::AppData()->PlayerName(), c.accepted ? c.name : "Before");
        std::string returned;
        EXPECT_EQ(LastResult(returned), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(returned, c.name);
        } else {
            // A refused name leaves the window open for another try, so this pass has to close it
            // before the next one opens it.
            EXPECT_EQ(record->State(), WindowState::Opened);
            Close();
        }
    }
}

TEST(ChangeNameLength, CountsUtf16UnitsAndAMalformedByteAsOne) {
    EXPECT_EQ(ChangeNameWindowController::Utf16Length(""), 0u);
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("abc"), 3u);
    // One three-byte character is a single unit, while the four-byte one below needs a surrogate
    // pair and counts 2.
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("\xE2\x82\xAC"), 1u);
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("\xF0\x9F\x98\x80"), 2u);
    // The same four-byte character cut short: with no complete sequence to decode, each remaining
    // byte counts as one, giving 2 here and 3 in the next line.
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("\xF0\x9F"), 2u);
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("\xF0\x9F\x98"), 3u);
    // 0xFF cannot start a UTF-8 sequence and counts 1, plus 1 for the letter. The literal is split
    // because a hex escape takes in all hex digits that follow, and "a" is one.
    EXPECT_EQ(ChangeNameWindowController::Utf16Length("\xFF"
                                                      "a"),
              2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

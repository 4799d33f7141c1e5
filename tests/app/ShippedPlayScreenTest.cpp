// The shipped play screen as a player who finished the tutorial sees it: the chapter carousel lists
// both normal worlds and the placeholder, the centred world is previewed with the play button, the
// locked second world and the placeholder hide it, the hard switch waits for hard mode, the normal
// background shows and the profile keeps its placeholder name. The new chapter window lists the second
// world's skills. A player one run short gets the energy window, which refills for gems.
#include "tests/app/ShippedGameTest.h"

#include "menus/play/ChapterItemDisplay.h"
#include "menus/play/ChapterScrollView.h"
#include "menus/play/ChapterViewController.h"
#include "menus/play/HardModeBackgroundFader.h"
#include "menus/play/HardModeSwitch.h"
#include "menus/play/LoadMainCurrencyDisplay.h"
#include "menus/play/NewChapterContext.h"
#include "menus/play/NewChapterWindowController.h"
#include "menus/play/ProfileDisplay.h"
#include "menus/play/StartRunButton.h"
#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"
#include "menus/windows/DailyRewardsController.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/ToggleButton.h"

#include "services/ads/VideoButton.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/ui/CurrencyOverlaySlots.h"
#include "economy/ui/DynamicCurrencyOverlay.h"

#include "runs/skills/SkillDisplayController.h"
#include "runs/ui/PlayerLevelDisplayController.h"
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/hub/ACurrencyOverlay.h"
#include "view/hub/WindowExtensions.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMute.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CarouselScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#if defined(QUARNIS_DESKTOP)
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/backends/desktop/WindowDriver.h"

#include <SDL.h>
#endif

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

template <class T>
T* Shown() {
    for (T* found : engine::SceneObject::FindObjectsOfType<T>(false))
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

class ShippedPlayScreen : public ShippedGameTest {
protected:
    void ReachThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        ASSERT_NE(Service<GameModeManager>(), nullptr);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(30);
    }

    // A finger drag of that many pixels across the carousel, then its snap.
    void Drag(engine::CarouselScroller& scroller, float pixels) {
        engine::PointerEventData data(nullptr);
        scroller.OnBeginDrag(data);
        data.SetDelta({pixels, 0.0f});
        scroller.OnDrag(data);
        scroller.OnEndDrag(data);
        driver.Run(30);
    }

    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception ||
                entry.level == engine::LogLevel::Warning)
                text += entry.message + "\n";
        return text;
    }
};

TEST_F(ShippedPlayScreen, TheCarouselPreviewsMagicForestAndHidesThePlayButtonOnTheLockedWorldAndThePlaceholder) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* chapters = Shown<ChapterViewController>();
    ASSERT_NE(chapters, nullptr);
    ChapterScrollView* view = chapters->scrollView.Get();
    ASSERT_NE(view, nullptr);
    StartRunButton* start = chapters->startRunButton.Get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(chapters->chapterNameText.Get(), nullptr);
    ASSERT_NE(chapters->currentStageText.Get(), nullptr);
    ASSERT_NE(chapters->stageProgressBar.Get(), nullptr);
    ASSERT_NE(chapters->titleContentTransform.Get(), nullptr);

    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->normalWorlds.size(), 2u);
    ASSERT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(view->Items()[0].World, worlds->normalWorlds[0]);
    EXPECT_EQ(view->Items()[1].World, worlds->normalWorlds[1]);
    EXPECT_FALSE(view->Items()[2].HasWorld());
    ASSERT_NE(view->scroller.Get(), nullptr);
    EXPECT_EQ(view->scroller.Get()->TotalCount(), 3);

    // Centred: Magic Forest, unlocked and not yet played.
    EXPECT_EQ(view->CurrentCell(), 0);
    EXPECT_EQ(chapters->chapterNameText.Get()->GetText(), "0. Magic Forest");
    EXPECT_EQ(chapters->currentStageText.Get()->GetText(), "0/7");
    EXPECT_TRUE(start->CurrentState());
    EXPECT_EQ(chapters->titleContentTransform.Get()->LocalScale().x, 1.0f);
    ChapterItemDisplay* forestCard = view->CellOf(0);
    ASSERT_NE(forestCard, nullptr);
    ASSERT_NE(forestCard->unlockedWorldToggle.Get(), nullptr);
    EXPECT_TRUE(forestCard->unlockedWorldToggle.Get()->State());
    ChapterItemDisplay* hollowCard = view->CellOf(1);
    ASSERT_NE(hollowCard, nullptr) << "the neighbour card is out of view";
    EXPECT_FALSE(hollowCard->unlockedWorldToggle.Get()->State());
    ASSERT_NE(forestCard->unknownWorldToggle.Get(), nullptr);
    EXPECT_FALSE(forestCard->unknownWorldToggle.Get()->State());
    // Each world's card takes its skin's colour.
    const auto* forestPanel = forestCard->GetSceneObject()->GetComponent<engine::Image>();
    const auto* hollowPanel = hollowCard->GetSceneObject()->GetComponent<engine::Image>();
    ASSERT_NE(forestPanel, nullptr);
    ASSERT_NE(hollowPanel, nullptr);
    EXPECT_EQ(forestPanel->GetColor(), (engine::Color{0.55f, 0.85f, 0.6f, 1.0f}));
    EXPECT_EQ(hollowPanel->GetColor(), (engine::Color{0.95f, 0.7f, 0.35f, 1.0f}));

    // The locked second world: its name and progress, no play button, Magic Forest stays the next run's.
    // One card to the left is a drag of one cell's width to the left.
    const float cell = view->scroller.Get()->cellSize;
    Drag(*view->scroller.Get(), -cell * 1.2f);
    EXPECT_EQ(view->CurrentCell(), 1);
    EXPECT_EQ(chapters->chapterNameText.Get()->GetText(), "1. Amber Hollow");
    EXPECT_EQ(chapters->currentStageText.Get()->GetText(), "0/7");
    EXPECT_FALSE(start->CurrentState());
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), worlds->normalWorlds[0]);

    // The placeholder hides the title and keeps the world.
    Drag(*view->scroller.Get(), -cell * 0.8f);
    EXPECT_EQ(view->CurrentCell(), 2);
    EXPECT_EQ(chapters->titleContentTransform.Get()->LocalScale().x, 0.0f);
    EXPECT_FALSE(start->CurrentState());
    ASSERT_NE(view->CellOf(2), nullptr);
    EXPECT_TRUE(view->CellOf(2)->unknownWorldToggle.Get()->State());
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), worlds->normalWorlds[0]);

    // Back on Magic Forest the button returns.
    Drag(*view->scroller.Get(), cell * 2.0f);
    EXPECT_EQ(view->CurrentCell(), 0);
    EXPECT_TRUE(start->CurrentState());
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedPlayScreen, TheHardSwitchWaitsForHardModeTheNormalBackgroundShowsAndTheProfileKeepsItsPlaceholder) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* toggle = Shown<HardModeSwitch>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->contentRoot.Get(), nullptr);
    ASSERT_NE(toggle->switchButton.Get(), nullptr);
    EXPECT_FALSE(Service<GameModeManager>()->HardModeUnlocked());
    EXPECT_FALSE(toggle->contentRoot.Get()->ActiveSelf());

    auto* fader = Shown<HardModeBackgroundFader>();
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(fader->normalModeBackground.Get(), nullptr);
    ASSERT_NE(fader->hardModeBackground.Get(), nullptr);
    EXPECT_TRUE(fader->normalModeBackground.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(fader->normalModeBackground.Get()->Alpha(), 1.0f);
    EXPECT_FALSE(fader->hardModeBackground.Get()->GetSceneObject()->ActiveSelf());

    auto* profile = Shown<ProfileDisplay>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->UserName.Get(), nullptr);
    ASSERT_NE(profile->ProgressFill.Get(), nullptr);
    ASSERT_NE(profile->ClickOnButton.Get(), nullptr);
    ASSERT_NE(profile->playerLevel.Get(), nullptr);
    ASSERT_NE(profile->playerLevel.Get()->levelText.Get(), nullptr);
    // A new player is named by the localisation's default name.
    ASSERT_FALSE(SaveData::AppData()->PlayerName().empty());
    EXPECT_EQ(profile->UserName.Get()->GetText(), SaveData::AppData()->PlayerName());
    EXPECT_EQ(profile->playerLevel.Get()->levelText.Get()->GetText(), "1");

    // Unlocking hard mode shows the switch without reopening the screen.
    Service<GameModeManager>()->UnlockAllWorldsPermanently();
    Service<GameModeManager>()->WorldDataChanged().Dispatch();
    driver.Run(2);
    EXPECT_TRUE(toggle->contentRoot.Get()->ActiveSelf());
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedPlayScreen, TheNewChapterWindowNamesTheSecondWorldAndShowsOneCardPerUnlockedSkill) {
    ReachThePlayScreen();
    engine::LogCapture log;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->normalWorlds.size(), 2u);
    const std::shared_ptr<GameWorld> hollow = worlds->normalWorlds[1];
    ASSERT_EQ(hollow->UnlockedSkills().size(), 2u);
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    ASSERT_NE(provider, nullptr);
    windows->OpenWindowOnRoot(provider->NewChapter(), ObjectValue::Of(NewChapterContext(hollow)));
    driver.Run(30);
    auto* window = Shown<NewChapterWindowController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->chapterName.Get(), nullptr);
    EXPECT_EQ(window->chapterName.Get()->GetText(), "1. Amber Hollow");
    engine::Transform* skills = window->newSkillsRoot.Get();
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* card = skills->GetChild(i)->GetSceneObject()->GetComponent<SkillDisplayController>();
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card->CurrentSkill(), hollow->UnlockedSkills()[i]) << i;
    }
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), hollow);

    ASSERT_NE(window->close.Get(), nullptr);
    window->close.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(Shown<NewChapterWindowController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

ACurrencyPocketOf<int>* Pocket(const char* path) {
    const auto currency = engine::Resources::Load<ABaseCurrencyDefinition>(path);
    return currency ? Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(currency) : nullptr;
}

// One energy short of a normal run: the press spends nothing and opens the energy window with the
// shipped prices; the gem refill spends 20 gems for 20 energy and closes it. No adverts are left to a
// new player, so the video refill is not offered.
TEST_F(ShippedPlayScreen, APlayerOneEnergyShortGetsTheEnergyWindowAndRefillsForGems) {
    ReachThePlayScreen();
    engine::LogCapture log;
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ACurrencyPocketOf<int>* gems = Pocket("Currencies/Diamond");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(gems, nullptr);
    energy->Set(4);
    gems->Set(25);
    auto* start = Shown<StartRunButton>();
    ASSERT_NE(start, nullptr);
    start->Button()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(energy->Value(), 4);
    EXPECT_TRUE(ScreenShown("PlayScreen"));
    auto* window = Shown<EnergyWindowController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->gemsRewardAmountText.Get(), nullptr);
    ASSERT_NE(window->adRewardAmountText.Get(), nullptr);
    ASSERT_NE(window->adsLeftText.Get(), nullptr);
    ASSERT_NE(window->adPurchaseAvailableToggle.Get(), nullptr);
    ASSERT_NE(window->adButton.Get(), nullptr);
    EXPECT_EQ(window->gemsRewardAmountText.Get()->GetText(), "20");
    EXPECT_EQ(window->adRewardAmountText.Get()->GetText(), "10");
    EXPECT_EQ(window->adsLeftText.Get()->GetText(), "0");
    EXPECT_FALSE(window->adPurchaseAvailableToggle.Get()->State());

    PurchaseWithIngameCurrencyButton* refill = window->diamondBuyButton.Get();
    ASSERT_NE(refill, nullptr);
    ASSERT_NE(refill->_purchaseButton.Get(), nullptr);
    refill->_purchaseButton.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(gems->Value(), 5);
    EXPECT_EQ(energy->Value(), 24);
    EXPECT_EQ(Shown<EnergyWindowController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// The HUD bar as the play screen places it: one bar under the window service's top layer, the UI hub's
// overlay, with the screen's energy, gold and
// gems slots up. The energy slot is the game's: empty at the maximum, a countdown once a run's price is
// spent, and a tap on it opens the energy window; gold and gems show no countdown.
TEST_F(ShippedPlayScreen, TheCurrencyBarShowsEnergyGoldAndGemsAndItsEnergySlotCountsDownAndOpensTheEnergyWindow) {
    ReachThePlayScreen();
    engine::LogCapture log;
    std::vector<DynamicCurrencyOverlay*> bars;
    for (DynamicCurrencyOverlay* found : engine::SceneObject::FindObjectsOfType<DynamicCurrencyOverlay>(true))
        if (!found->GetSceneObject()->IsDestroyed()) bars.push_back(found);
    ASSERT_EQ(bars.size(), 1u);
    DynamicCurrencyOverlay* bar = bars[0];
    ASSERT_NE(Service<WindowExtensions>(), nullptr);
    EXPECT_EQ(Service<WindowExtensions>()->currencyOverlay.Get(), bar);
    ASSERT_NE(Service<WindowManager>(), nullptr);
    EXPECT_EQ(bar->GetTransform()->Parent(), Service<WindowManager>()->TopUI.Get());
    EXPECT_TRUE(bar->GetSceneObject()->ActiveInHierarchy());

    const std::vector<DynamicCurrencyOverlayItem*> slots = CurrencyOverlaySlots::ActiveItems(*bar);
    ASSERT_EQ(slots.size(), 3u);
    const char* const paths[] = {"Currencies/Energy", "Currencies/Gold", "Currencies/Diamond"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(slots[i]->CurrencyDefinition(), engine::Resources::Load<ABaseCurrencyDefinition>(paths[i]));
        EXPECT_EQ(slots[i]->CurrentState(), DynamicCurrencyOverlayItem::State::Visible);
        ASSERT_NE(slots[i]->_timeToNextRegenTick.Get(), nullptr);
    }
    auto* energySlot = dynamic_cast<QNDynamicCurrencyOverlayItem*>(slots[0]);
    ASSERT_NE(energySlot, nullptr);
    ASSERT_NE(energySlot->currencyText.Get(), nullptr);
    EXPECT_EQ(energySlot->currencyText.Get()->GetText(), "20");
    EXPECT_EQ(energySlot->_timeToNextRegenTick.Get()->GetText(), "");

    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ASSERT_NE(energy, nullptr);
    energy->Set(15).ApplyToDisplayValue();
    driver.Run(90);
    EXPECT_EQ(energySlot->currencyText.Get()->GetText(), "15");
    EXPECT_TRUE(
        std::regex_match(energySlot->_timeToNextRegenTick.Get()->GetText(), std::regex("[0-5][0-9]:[0-5][0-9]")))
        << energySlot->_timeToNextRegenTick.Get()->GetText();
    EXPECT_EQ(slots[1]->_timeToNextRegenTick.Get()->GetText(), "");
    EXPECT_EQ(slots[2]->_timeToNextRegenTick.Get()->GetText(), "");

    ASSERT_NE(energySlot->Button.Get(), nullptr);
    energySlot->Button.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_NE(Shown<EnergyWindowController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// The loader destroyed takes its bar and the hub's hold on it along; a bar placed again while the play
// screen keeps its focus gets the currencies the screen asked for, with no new focus.
TEST_F(ShippedPlayScreen, TheBarGoesWithItsLoaderAndABarPlacedAgainGetsTheScreensCurrencies) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* loader = Shown<LoadMainCurrencyDisplay>();
    ASSERT_NE(loader, nullptr);
    const std::shared_ptr<engine::Template> barTemplate = loader->currencyDisplayTemplate;
    const engine::Ref<engine::SceneObject> first = loader->Instance();
    ASSERT_NE(first.Get(), nullptr);
    WindowExtensions* hub = Service<WindowExtensions>();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->currencyOverlay.Get(), first.Get()->GetComponent<ACurrencyOverlay>());

    engine::Object::Destroy(loader);
    driver.Run(2);
    EXPECT_EQ(first.Get(), nullptr) << "the bar outlived its loader";
    EXPECT_EQ(hub->currencyOverlay.Get(), nullptr);

    auto* again = engine::SceneObject::Create("Loader")->AddComponent<LoadMainCurrencyDisplay>();
    again->currencyDisplayTemplate = barTemplate;
    driver.Run(60);
    ASSERT_NE(again->Instance(), nullptr);
    auto* bar = dynamic_cast<DynamicCurrencyOverlay*>(hub->currencyOverlay.Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetSceneObject(), again->Instance());
    const std::vector<DynamicCurrencyOverlayItem*> slots = CurrencyOverlaySlots::ActiveItems(*bar);
    ASSERT_EQ(slots.size(), 3u) << "the new bar did not get the screen's currencies";
    for (const DynamicCurrencyOverlayItem* slot : slots)
        EXPECT_EQ(slot->CurrentState(), DynamicCurrencyOverlayItem::State::Visible);
    EXPECT_EQ(Problems(log), "");
}

// The video-doubling daily rewards window from its shipped template: both buttons a moment after
// opening (a new player's videos are on), the back key leaves it open, its close button closes it.
TEST_F(ShippedPlayScreen, TheDailyRewardsVideoWindowShowsItsButtonsAfterAMomentAndClosesFromItsCloseButton) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    const auto definition = engine::Resources::Load<WindowDefinition>("Windows/Definitions/DailyRewardsVideo");
    ASSERT_NE(definition, nullptr);
    windows->OpenWindowOnRoot(definition, ObjectValue());
    driver.Run(2);
    auto* window = Shown<DailyRewardsController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ClaimButton.Get(), nullptr);
    ASSERT_NE(window->VideoButton.Get(), nullptr);
    ASSERT_NE(window->CloseButton.Get(), nullptr);
    ASSERT_NE(window->LoadingPopUp.Get(), nullptr);
    EXPECT_FALSE(window->ClaimButton.Get()->GetSceneObject()->ActiveSelf());
    driver.Run(60);
    EXPECT_TRUE(window->ClaimButton.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(window->VideoButton.Get()->GetSceneObject()->ActiveSelf());
    window->HandleBackKeyPress();
    driver.Run(30);
    EXPECT_NE(Shown<DailyRewardsController>(), nullptr);
    window->CloseButton.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(Shown<DailyRewardsController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

#if defined(QUARNIS_DESKTOP)
using engine::desktop::RecordPlace;
using engine::desktop::RecordPlaces;
using engine::desktop::WindowDriver;

// The names of the object and its parents, root first, as the places list writes them.
std::string ObjectPath(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* up = object.GetTransform()->Parent(); up != nullptr; up = up->Parent())
        path = up->GetSceneObject()->Name() + "/" + path;
    return path;
}

// A rect's bounds on the screen in the places' pixels (origin top left).
engine::Rect PlacesRectOf(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = engine::Canvas::NearestOf(rect.GetSceneObject());
    const engine::Camera* camera = canvas != nullptr && canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera
                                       ? canvas->WorldCamera()
                                       : nullptr;
    const engine::Rect bottomUp =
        engine::RectTransformUtility::Bounds(engine::RectTransformUtility::ScreenCorners(rect, rect.GetRect(), camera));
    return {bottomUp.x, static_cast<float>(engine::Screen::Height()) - bottomUp.y - bottomUp.height, bottomUp.width,
            bottomUp.height};
}

std::string Text(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f &&
           inner.x + inner.width <= outer.x + outer.width + 1.0f &&
           inner.y + inner.height <= outer.y + outer.height + 1.0f;
}

class ShippedPlayScreenInAWindow : public ShippedPlayScreen {
protected:
    void SetUp() override {
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(options);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) window->Step();
    }
    // As ReachThePlayScreen, with the frames drawn in the window.
    void ReachThePlayScreenInTheWindow() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        Frames(120);
        ASSERT_NE(Service<GameModeManager>(), nullptr);
        Service<GameModeManager>()->SetTutorialCompleted();
        Frames(60);
        Game::RebootGame();
        Frames(2);
        for (int frame = 0; frame < 600 && !ScreenShown("PlayScreen"); ++frame) window->Step();
        ASSERT_TRUE(ScreenShown("PlayScreen"));
        Frames(30);
    }
    // A left-button mouse event at a point in the places' pixels (origin top left), as the window gets it.
    void Mouse(Uint32 type, engine::Vector2 at) const {
        SDL_Event e{};
        e.type = type;
        const int x =
            static_cast<int>(at.x * static_cast<float>(options.width) / static_cast<float>(engine::Screen::Width()));
        const int y =
            static_cast<int>(at.y * static_cast<float>(options.height) / static_cast<float>(engine::Screen::Height()));
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // Pressed at `from`, moved across by `across` pixels over six frames, released, and the snap run.
    void MouseDrag(engine::Vector2 from, float across) {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        window->Step();
        for (int step = 1; step <= 6; ++step) {
            Mouse(SDL_MOUSEMOTION, from + engine::Vector2(across * static_cast<float>(step) / 6.0f, 0.0f));
            window->Step();
        }
        Mouse(SDL_MOUSEBUTTONUP, from + engine::Vector2(across, 0.0f));
        Frames(40);
    }
    void MouseClick(engine::Vector2 at) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        window->Step();
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(30);
    }
    // The place of that kind drawn for the object: its path, inside its own rect on the screen (pooled
    // copies share a path); none when nothing of it is drawn there.
    static const RecordPlace* PlaceOf(const std::vector<RecordPlace>& places, const char* kind,
                                      const engine::SceneObject& object) {
        const auto* own = dynamic_cast<const engine::RectTransform*>(object.GetTransform());
        if (own == nullptr) return nullptr;
        const std::string path = ObjectPath(object);
        for (const RecordPlace& place : places)
            if (place.kind == kind && place.path == path && Inside(place.rect, PlacesRectOf(*own))) return &place;
        return nullptr;
    }
    static engine::Vector2 Centre(const engine::Rect& rect) {
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }

    WindowDriver::Options options{.hidden = true, .paced = false};
    std::unique_ptr<WindowDriver> window;
};

// A player past the tutorial with 15 of 20 energy, in a window: the centred card, the price under Play
// and the HUD energy with its countdown are drawn inside their own rects on the screen; the mouse drags
// the carousel on to the second world and back, and a click on the drawn energy slot opens the energy
// window.
TEST_F(ShippedPlayScreenInAWindow, TheCardThePriceAndTheHudEnergyAreDrawnInPlaceAndTheMouseDragsAndTapsThem) {
    ReachThePlayScreenInTheWindow();
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ASSERT_NE(energy, nullptr);
    energy->Set(15).ApplyToDisplayValue();
    Frames(90);
    const std::vector<RecordPlace> places = RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height());
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};

    auto* chapters = Shown<ChapterViewController>();
    ASSERT_NE(chapters, nullptr);
    ChapterScrollView* view = chapters->scrollView.Get();
    ASSERT_NE(view, nullptr);
    ChapterItemDisplay* card = view->CellOf(0);
    ASSERT_NE(card, nullptr);
    const RecordPlace* cardPlace = PlaceOf(places, "image", *card->GetSceneObject());
    ASSERT_NE(cardPlace, nullptr) << "the centred card is not drawn in its place";
    EXPECT_TRUE(Inside(cardPlace->rect, screen)) << Text(cardPlace->rect) << " outside " << Text(screen);

    StartRunButton* start = chapters->startRunButton.Get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->energyCostDisplay.Get(), nullptr);
    const engine::SceneObject* price = start->energyCostDisplay.Get()->GetSceneObject();
    const RecordPlace* pricePlace = PlaceOf(places, "text", *price);
    ASSERT_NE(pricePlace, nullptr) << "the price is not drawn in its place";
    const auto* startRect = dynamic_cast<const engine::RectTransform*>(start->GetTransform());
    ASSERT_NE(startRect, nullptr);
    EXPECT_TRUE(Inside(pricePlace->rect, PlacesRectOf(*startRect))) << "the price leaves the Play button";

    auto* bar = dynamic_cast<DynamicCurrencyOverlay*>(Service<WindowExtensions>()->currencyOverlay.Get());
    ASSERT_NE(bar, nullptr);
    const std::vector<DynamicCurrencyOverlayItem*> slots = CurrencyOverlaySlots::ActiveItems(*bar);
    ASSERT_FALSE(slots.empty());
    auto* energySlot = dynamic_cast<QNDynamicCurrencyOverlayItem*>(slots[0]);
    ASSERT_NE(energySlot, nullptr);
    ASSERT_EQ(energySlot->CurrencyDefinition(), engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Energy"));
    const RecordPlace* slotPlace = PlaceOf(places, "image", *energySlot->GetSceneObject());
    ASSERT_NE(slotPlace, nullptr) << "the HUD energy is not drawn in its place";
    EXPECT_TRUE(Inside(slotPlace->rect, screen)) << Text(slotPlace->rect) << " outside " << Text(screen);
    for (const engine::RichTextLabel* text : {energySlot->currencyText.Get(), energySlot->_timeToNextRegenTick.Get()}) {
        ASSERT_NE(text, nullptr);
        const RecordPlace* textPlace = PlaceOf(places, "text", *text->GetSceneObject());
        ASSERT_NE(textPlace, nullptr) << "not drawn: " << ObjectPath(*text->GetSceneObject());
        EXPECT_TRUE(Inside(textPlace->rect, slotPlace->rect)) << ObjectPath(*text->GetSceneObject());
    }
    EXPECT_FALSE(energySlot->_timeToNextRegenTick.Get()->GetText().empty()) << "no countdown below the maximum";

    // One cell's drag to the left, from the drawn card, moves on to the second world, and back.
    ASSERT_NE(view->scroller.Get(), nullptr);
    const float cell = view->scroller.Get()->cellSize;
    MouseDrag(Centre(cardPlace->rect), -cell * 1.2f);
    EXPECT_EQ(view->CurrentCell(), 1);
    EXPECT_EQ(chapters->chapterNameText.Get()->GetText(), "1. Amber Hollow");
    MouseDrag(Centre(cardPlace->rect), cell * 1.2f);
    EXPECT_EQ(view->CurrentCell(), 0);

    EXPECT_EQ(Shown<EnergyWindowController>(), nullptr);
    MouseClick(Centre(slotPlace->rect));
    EXPECT_NE(Shown<EnergyWindowController>(), nullptr)
        << "a click on the HUD energy at " << Text(slotPlace->rect) << " opened no energy window";
}
// A new player past the tutorial, in a window: a click on the drawn Options entry opens the settings
// window, whose music switch shows the saved choice; each click on the drawn switch turns the music
// the other way, saved and applied to the mute at once.
TEST_F(ShippedPlayScreenInAWindow, AClickOnOptionsOpensTheSettingsAndEachClickOnTheMusicSwitchTurnsItTheOtherWay) {
    ReachThePlayScreenInTheWindow();
    std::vector<RecordPlace> places = RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height());
    const engine::SceneObject* options = nullptr;
    for (const OpenWindowButton* found : engine::SceneObject::FindObjectsOfType<OpenWindowButton>())
        if (ObjectPath(*found->GetSceneObject()) == "PlayView/Options") options = found->GetSceneObject();
    ASSERT_NE(options, nullptr);
    const RecordPlace* optionsPlace = PlaceOf(places, "image", *options);
    ASSERT_NE(optionsPlace, nullptr) << "the Options entry is not drawn in its place";
    AppDataSO& app = *SaveData::AppData();
    const bool musicAtStart = app.MusicOn();

    MouseClick(Centre(optionsPlace->rect));
    auto* settings = Shown<SettingsWindowController>();
    ASSERT_NE(settings, nullptr) << "a click on Options opened no settings window";
    ToggleButton* music = settings->_musicToggle.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->CurrentStatus(), musicAtStart);
    Frames(30);
    places = RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height());
    const RecordPlace* musicPlace = PlaceOf(places, "image", *music->GetSceneObject());
    ASSERT_NE(musicPlace, nullptr) << "the music switch is not drawn in its place";

    for (const bool on : {!musicAtStart, musicAtStart}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        MouseClick(Centre(musicPlace->rect));
        EXPECT_EQ(music->CurrentStatus(), on);
        EXPECT_EQ(app.MusicOn(), on);
        EXPECT_EQ(engine::AudioMute::MusicMuted(), !on);
    }
}
#endif

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

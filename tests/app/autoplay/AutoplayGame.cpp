/*
 * Drives the whole game inside a test process, frame by frame, and keeps a log of what happens.
 * The constructor sets process-wide state (world, assets root, random seed, clock, playing flag)
 * and loads the first scene. Each Step then hooks any service that has newly appeared, lets the
 * scripted player act, runs one engine frame and moves the clock on. The callbacks set up in
 * Listen fill the lists of signals, rooms, results and windows during those frames, and the lists
 * keep growing across reboots and runs. Hash combines them with values read from the live
 * services, so it has to be called while those still hold the run in question.
 */
#include "tests/app/autoplay/AutoplayGame.h"

#include "app/autoplay/EquipmentVisit.h"

#include "tests/engine/core/Fnv1aHash.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "menus/play/NewChapterWindowController.h"
#include "menus/play/StartRunButton.h"
#include "menus/windows/AfterEventWindowController.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/ResumeProgressWindowController.h"
#include "meta/offers/timed/TimedPacksWindowController.h"

#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomInfo.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/ui/BlessingWindowController.h"
#include "runs/ui/LevelUpWindowController.h"
#include "runs/ui/ReinforcementWindowController.h"
#include "runs/ui/ReviveWindowController.h"
#include "runs/ui/SacrificeWindowController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/backend/BackendRegisterAndLinkWindowController.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/rewards/ACurrencyRewardInstance.h"

#include "meta/chests/ClaimWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/records/TimedChestsSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/BackgroundWriter.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis::autoplay::test {

namespace {

// A null controller gives false, since dynamic_cast of null is null. A class derived from Window
// matches too.
template <class Window>
bool Is(const BaseWindowController* controller) {
    return dynamic_cast<const Window*>(controller) != nullptr;
}

// The first match wins, so a controller type derived from another one in this list would have to
// be tested before its base to get its own name.
std::string KindOf(const BaseWindowController* controller) {
    if (Is<LevelUpWindowController>(controller)) return "LevelUpWindowController";
    if (Is<ReinforcementWindowController>(controller)) return "ReinforcementWindowController";
    if (Is<ReviveWindowController>(controller)) return "ReviveWindowController";
    if (Is<BlessingWindowController>(controller)) return "BlessingWindowController";
    if (Is<SacrificeWindowController>(controller)) return "SacrificeWindowController";
    if (Is<AfterLevelWindowController>(controller)) return "AfterLevelWindowController";
    if (Is<AfterEventWindowController>(controller)) return "AfterEventWindowController";
    if (Is<ResumeProgressWindowController>(controller)) return "ResumeProgressWindowController";
    if (Is<NewChapterWindowController>(controller)) return "NewChapterWindowController";
    if (Is<EnergyWindowController>(controller)) return "EnergyWindowController";
    if (Is<TimedPacksWindowController>(controller)) return "TimedPacksWindowController";
    if (Is<ClaimWindowController>(controller)) return "ClaimWindowController";
    if (Is<ConfirmClaimExchangeWindowController>(controller)) return "ConfirmClaimExchangeWindowController";
    if (Is<BackendRegisterAndLinkWindowController>(controller)) return "BackendRegisterAndLinkWindowController";
    // Also the answer for a null controller. Such openings are still logged, under this name.
    return "other";
}

} // namespace

// _player is built from the member _options, not from the parameter, which has been moved from by
// then. This relies on _options being declared before _player in the class.
AutoplayGame::AutoplayGame(Options options) : _options(std::move(options)), _player(_options.player) {
    // As a fresh process has it: a second game in one process plays the same as the first.
    engine::World::Reset();
    engine::Scenes::CreateScene("Autoplay");
    _data = std::make_unique<engine::testing::TempDataFolder>("autoplay");
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    // The final random state goes into Hash, so two runs can only agree when they start from the
    // same seed.
    engine::Random::InitState(_options.seed);
    // The device clock follows the frames, so that timers and dates play the same in every run.
    _clock = std::make_shared<base::runtime::ManualClock>(
        base::runtime::DateTime(2026, 1, 1, 12, 0, 0, base::runtime::DateTimeKind::Utc));
    // The clock is shared: the game reads the same object that Step advances. It is set for the
    // whole process, which is why the destructor resets it.
    base::runtime::DateTime::SetClock(_clock);
    engine::Application::SetIsPlaying(true);
    // As the game's executable writes its saves.
    BackgroundWriter::SetEnabled(true);
    // Without the scripted player nobody taps the consent questions of a first start.
    if (!_options.scripted) {
        quarnis::test::AnswerConsentQuestions();
        quarnis::test::DeclineRegistrationOffers();
    }
    // The name is checked before loading, so that a missing scene stops the test here with its
    // name and not later as a wait that runs out.
    const std::string first = LoaderSettings::MasterScene();
    if (first.empty() || !engine::SceneManager::CanLoad(first))
        throw std::runtime_error("The shipped game has no first scene to load (\"" + first + "\")");
    engine::SceneManager::LoadScene(first, engine::LoadSceneMode::Single);
}

// The temporary data folder is a member and is destroyed after this body, so it still exists while
// the driver quits, the last writes finish and the world is reset.
AutoplayGame::~AutoplayGame() {
    _driver.Quit();
    engine::Application::SetIsPlaying(false);
    // Every write is done before the data folder goes.
    BackgroundWriter::SetEnabled(false);
    engine::World::Reset();
    base::runtime::DateTime::ResetClock();
}

// Listening comes first, so a service created during one frame is hooked before the next frame
// runs. The clock and the frame number move last, so callbacks in the first Step see frame 0 and
// the starting time.
void AutoplayGame::Step() {
    Listen();
    if (_options.scripted) _player.Update();
    _driver.Step();
    _clock->Advance(base::runtime::TimeSpan::FromSeconds(FrameTime));
    ++_frame;
}

// With frames = 60 and a condition that never holds, this runs 60 steps and asks 61 times. With
// frames = 0 it asks once and steps nothing. A condition may carry state of its own, as it is
// asked once before each step.
bool AutoplayGame::RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    // Covers the last frame stepped, which the check inside the loop has not seen.
    return done();
}

// Before the screen service exists there is no screen, and Shows is then false for every name.
std::optional<std::string> AutoplayGame::Screen() const {
    const ScreenManager* screens = Service<ScreenManager>();
    return screens != nullptr ? screens->CurrentScreenID() : std::nullopt;
}

void AutoplayGame::ReachPlayScreenAfterTutorial() {
    // Frames per second of game time: a limit of 10 * second is 600 steps, however long they
    // really take.
    constexpr int second = 60;
    // A condition that never holds turns RunUntil into a plain wait of the given number of frames.
    const auto never = [] { return false; };
    // The service appears some frames into the boot, so it is waited for before the tutorial can
    // be marked on it.
    if (!RunUntil([] { return Service<GameModeManager>() != nullptr; }, 10 * second))
        throw std::runtime_error("the first boot brought no worlds service");
    RunUntil(never, 2 * second);
    Service<GameModeManager>()->SetTutorialCompleted();
    // The completion is saved by then.
    RunUntil(never, 2 * second);
    Game::RebootGame();
    if (!RunUntil([this] { return Shows("PlayScreen"); }, 15 * second))
        throw std::runtime_error("the reboot did not reach the play screen");
    RunUntil(never, second);
    // The scripted player sees to the equipment first (the new player's weapon) and comes back.
    if (_options.scripted && !RunUntil(
                                 [this] {
                                     // The order matters: Shows is true only when the screen
                                     // service exists, so the call to IsChanging after it never
                                     // goes through a null pointer. A screen that is still
                                     // changing does not count as arrived.
                                     return !EquipmentVisit::Wanted() && Shows("PlayScreen") &&
                                            !Service<ScreenManager>()->IsChanging();
                                 },
                                 30 * second))
        throw std::runtime_error("the scripted player did not come back from the equipment screen");
}

// Needs no game object, as it looks the button up among the live scene objects. Nothing is stepped
// here, so the caller has to run frames for the run to come about.
void AutoplayGame::PressStartRun() {
    const std::vector<StartRunButton*> buttons = engine::SceneObject::FindObjectsOfType<StartRunButton>();
    // The count is tested first, so that the index is valid. A start button without its Button
    // component fails in the same way.
    if (buttons.size() != 1 || buttons[0]->Button() == nullptr)
        throw std::runtime_error("the play screen has no single start button");
    // Raises the click event directly and sends no pointer input, unlike a tap.
    buttons[0]->Button()->OnClick().Invoke();
}

// Compares the whole text. Signals with an argument are logged with it, so "RunFinished" counts 0
// where "RunFinished(Completed)" counts 1.
int AutoplayGame::Count(const std::string& signal) const {
    return static_cast<int>(std::count(_signals.begin(), _signals.end(), signal));
}

// Takes the bare controller name. The "open " prefix is found only in the timeline.
int AutoplayGame::Opened(const std::string& window) const {
    return static_cast<int>(std::count(_windows.begin(), _windows.end(), window));
}

// Hash reads _signals but not _timeline, so window openings, which go to the timeline and
// _windows, do not change the hash by themselves.
void AutoplayGame::Record(const std::string& signal) {
    _signals.push_back(signal);
    _timeline.push_back(signal);
}

// The run service and the window service come with the managers' scene: each is listened to once it
// is there.
void AutoplayGame::Listen() {
    // A reboot brings a new window service: each is listened to once.
    if (WindowManager* windows = Service<WindowManager>(); windows != nullptr && windows != _windowService.Get()) {
        // Remembered so that the next frames skip this block. Without it every Step would add
        // another listener, and each opening would be logged many times.
        _windowService = windows;
        windows->WindowEventSignal().AddListener(
            base::signals::Signal<WindowEventType, WindowManager::RecordPtr>::Callback::FromLambda(
                [this](WindowEventType type, const WindowManager::RecordPtr& record) {
                    // A window reports other events as well; only Opening is taken, so that one
                    // showing gives one entry.
                    if (type != WindowEventType::Opening || !record) return;
                    _windows.push_back(KindOf(record->WindowController()));
                    _timeline.push_back("open " + _windows.back());
                }));
    }
    GameLevelManager* run = Service<GameLevelManager>();
    // The same guard for the run service. When a new one replaces the old, the lists are not
    // cleared, so tests compare Rooms().size() with a value taken earlier.
    if (run == nullptr || run == _run.Get()) return;
    _run = run;
    using Plain = base::signals::Signal<>::Callback;
    // The callback keeps only the pointer to the name, which is fine for string literals, as they
    // live as long as the program. A temporary string's characters must not be passed here. The
    // callbacks also hold this, which stays put because the class cannot be copied or moved.
    const auto plain = [this](base::signals::Signal<>& signal, const char* name) {
        signal.AddListener(Plain::FromLambda([this, name] { Record(name); }));
    };
    plain(run->RunStarted(), "RunStarted");
    plain(run->LevelLoadStarted(), "LevelLoadStarted");
    plain(run->UnitsSpawned(), "UnitsSpawned");
    run->LevelPrepared().AddListener(
        base::signals::Signal<const RoomInfo*>::Callback::FromLambda([this](const RoomInfo* room) {
            Record("LevelPrepared");
            Room entry;
            entry.type = room->RoomType;
            entry.variant = room->LevelVariantSO ? room->LevelVariantSO->Path() : std::string();
            // The number of the step in progress, as _frame is raised only after the engine frame.
            // completedFrame stays -1 until the room is completed.
            entry.preparedFrame = _frame;
            _rooms.push_back(entry);
        }));
    // Counted, not recorded: the signal list and its hash stay those of the rooms.
    run->EnemyPreparedToDie().AddListener(IGameLevelManager::EnemySignal::Callback::FromLambda([this](Enemy*) {
        // A death reported before any room was prepared has no room to belong to and is dropped.
        if (!_rooms.empty()) ++_rooms.back().deaths;
    }));
    plain(run->LevelLoadCompleted(), "LevelLoadCompleted");
    plain(run->StartGamePlay(), "StartGamePlay");
    plain(run->LevelCleared(), "LevelCleared");
    run->LevelCompleted().AddListener(Plain::FromLambda([this] {
        Record("LevelCompleted");
        // The first completion counts: a room completed in frame 900 and announced again in frame
        // 905 keeps 900, though both signals are logged.
        if (!_rooms.empty() && _rooms.back().completedFrame < 0) _rooms.back().completedFrame = _frame;
    }));
    run->LevelExitReached().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
        [this](bool next) { Record(next ? "LevelExitReached(next)" : "LevelExitReached(last)"); }));
    plain(run->LevelUnloaded(), "LevelUnloaded");
    plain(run->PlayerLevelUp(), "PlayerLevelUp");
    plain(run->PlayerDied(), "PlayerDied");
    run->RunFinished().AddListener(
        base::signals::Signal<RunResultType>::Callback::FromLambda([this](RunResultType result) {
            Record("RunFinished(" + std::string(base::runtime::EnumName(result)) + ")");
            _results.push_back(result);
            const RunDataManager* data = Service<RunDataManager>();
            // Reduced to amounts at this moment, so later changes to the run data do not reach
            // them. Each finished run replaces the previous one's rewards, while _results keeps
            // every result.
            _runRewards = Currencies(data != nullptr ? data->RunRewards.get() : nullptr);
        }));
}

// Pockets of the same currency are added up, and those without a definition are left out. Without
// a currency service or wallet the map is empty.
AutoplayGame::Amounts AutoplayGame::WalletAmounts() {
    Amounts amounts;
    if (ICurrencyManager* currencies = Service<ICurrencyManager>())
        if (const Wallet* wallet = currencies->GetGlobalWallet())
            for (const auto& pocket : wallet->CurrencyPockets())
                if (pocket->Definition()) amounts[pocket->Definition()->UniqueID()] += pocket->CurrentAmount();
    return amounts;
}

// Walks the tree depth first. A bundle holding 10 of one currency and an inner bundle with 5 more
// of it and 2 of another gives 15 and 2. Rewards that are neither bundles nor currencies add
// nothing, and null gives an empty map.
AutoplayGame::Amounts AutoplayGame::Currencies(const IRewardInstance* reward) {
    Amounts amounts;
    // Held in a named std::function so that the lambda can call itself through the reference it
    // captures.
    const std::function<void(const IRewardInstance*)> add = [&](const IRewardInstance* node) {
        if (node == nullptr) return;
        if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(node)) {
            if (multi->Rewards())
                for (const auto& child : *multi->Rewards()) add(child.get());
        } else if (const auto* currency = dynamic_cast<const ACurrencyRewardInstance*>(node)) {
            if (const auto amount = currency->CurrencyAmount(); amount && amount->CurrencyDefinition())
                amounts[amount->CurrencyDefinition()->UniqueID()] += amount->GetValue<double>();
        }
    };
    add(reward);
    return amounts;
}

// The order of the Add calls is part of the result: moving, adding or removing one changes every
// hash noted before. A service that is absent leaves its values out.
std::uint64_t AutoplayGame::Hash() const {
    engine::testing::Fnv1aHash h;
    // The last run's result only, or -1 when no run has ended.
    h.Add(static_cast<std::int64_t>(_results.empty() ? -1 : static_cast<int>(_results.back())));
    h.Add(static_cast<std::int64_t>(_rooms.size()));
    for (const Room& room : _rooms) {
        h.Add(static_cast<std::int64_t>(room.type));
        h.Add(room.variant);
        // A room left before completion adds -1. The frame it was prepared in is not hashed.
        h.Add(static_cast<std::int64_t>(room.completedFrame));
    }
    if (const RunDataManager* data = Service<RunDataManager>()) {
        h.Add(data->PlayerHealth());
        h.Add(static_cast<std::int64_t>(data->PlayerLevel()));
        h.Add(data->PlayerCurrentExperience());
        // Skills are added in their saved order, so the same skills in another order give another
        // hash.
        for (const SaveSkillData& skill : data->SavedSkills()) {
            h.Add(skill.Skill);
            h.Add(static_cast<std::int64_t>(skill.Data.level));
        }
    }
    // The run's rewards come first, then the wallet as it is now. Both maps are sorted by currency
    // id, so the order of pockets or rewards has no effect.
    for (const Amounts& amounts : {_runRewards, WalletAmounts()})
        for (const auto& [currency, amount] : amounts) {
            h.Add(currency);
            // The fraction is cut off: 12.7 is added as 12.
            h.Add(static_cast<std::int64_t>(amount));
        }
    if (const auto worlds = GameModeManager::Definition())
        for (const auto& world : worlds->AllWorlds()) {
            GameWorldProgressDataAdapter* progress = world ? world->ProgressData() : nullptr;
            if (progress == nullptr) continue;
            h.Add(world->WorldSaveID());
            h.Add(static_cast<std::int64_t>(progress->Unlocked()));
            h.Add(static_cast<std::int64_t>(progress->FinalBossKilled()));
            h.Add(static_cast<std::int64_t>(progress->MaxRoomReached()));
        }
    // The timed chests: the slots' records (the run's chest) and the chests dropped.
    if (SaveData::IsLoaded()) {
        TimedChestsSO& chests = SaveData::AppData()->TimedChests();
        h.Add(static_cast<std::int64_t>(chests.NumTimedChestsDropped()));
        // The slots are named TimedChest0 to TimedChest3. Each adds a string even without a
        // record, so an empty slot keeps its place in the order.
        for (int position = 0; position < 4; ++position) {
            const TimedChestReward* record = chests.GetChestsOfferConfig("TimedChest" + std::to_string(position));
            h.Add(record ? record->OfferID() : std::string());
        }
    }
    // One random draw more or fewer during the run can show up here even when rooms, rewards and
    // results are the same.
    const engine::Random::State random = engine::Random::GetState();
    for (const std::uint32_t word : {random.s0, random.s1, random.s2, random.s3}) h.Add(word);
    // The map sorts by name, so the hash depends on how often each signal came, not on the order
    // they came in.
    std::map<std::string, std::int64_t> counts;
    for (const std::string& signal : _signals) ++counts[signal];
    for (const auto& [signal, count] : counts) {
        h.Add(signal);
        h.Add(count);
    }
    return h.Value();
}

} // namespace quarnis::autoplay::test

/*
 * Checks when marked storages are written, by raising dirty flags and then driving frames, pauses
 * and quits by hand. A flag above Manual and below Immediate gives a storage a saving time and a
 * place among the manager's waiting storages; the driver's events then trigger the saves, and the
 * fixture's write log shows which files were written and in what order. The manager exists only
 * while storages are registered with it, so a test that inspects it keeps one alive. The
 * CounterSave hooks and the BackgroundWriter switch are static and have to be put back after use.
 */
#include "persistence/storage/SavingManager.h"
#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/JsonFileStorageDirty.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"

#include "base/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorageDirty<CounterSave>;

// Adds a running game and a known frame length to the storage fixture.
class SavingManagerTest : public StorageTest {
protected:
    SavingManagerTest() {
        driver.SetFrameTime(0.25f); // exact in binary, so the one-second frame is known
        // Made before the test body creates its storages, so that the manager they bring up can be
        // found as a service of this game.
        game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    }
    // Clears the static hooks here because a failed assertion can end a test before its own
    // clean-up, and the next test would then run them.
    ~SavingManagerTest() override {
        CounterSave::onWriteDefaults = nullptr;
        CounterSave::onLoaded = nullptr;
    }

    // With false the object starts from its defaults; tests that read a file back leave the
    // argument out or pass true.
    std::unique_ptr<Storage> NewStorage(const std::string& id) { return std::make_unique<Storage>(id, "key", false); }
    // Throws instead of returning null, so a missing manager fails the test with a message. The
    // ASSERT macros cannot be used here, as they need a function returning void.
    static SavingManager& Manager() {
        SavingManager* manager = SavingManager::Instance();
        if (manager == nullptr) throw std::logic_error("no saving manager");
        return *manager;
    }

    DefaultGame* game = nullptr;
};

// Covers both ways out of the manager: destroying the storage (a) and disposing it while the
// object lives on (b).
TEST_F(SavingManagerTest, TheFirstDirtyStorageRegistersTheManagerAsAServiceAndTheLastTakesItAway) {
    auto a = NewStorage("a");
    auto b = NewStorage("b");
    ASSERT_NE(SavingManager::Instance(), nullptr);
    EXPECT_EQ(AGame::Service<SavingManager>(), SavingManager::Instance());
    EXPECT_EQ(Manager().DataStorages(), (std::vector<IDataStorageDirty*>{a.get(), b.get()}));
    // Both storages are clean, so nothing waits for the end of the frame.
    EXPECT_FALSE(Manager().EndOfFrameCallbackEnabled());
    a.reset();
    EXPECT_EQ(Manager().DataStorages(), (std::vector<IDataStorageDirty*>{b.get()}));
    b->Dispose();
    EXPECT_EQ(SavingManager::Instance(), nullptr);
    EXPECT_EQ(AGame::Service<SavingManager>(), nullptr);
}

TEST_F(SavingManagerTest, TheManagerTellsWhenAStorageJoinsAndLeavesAndTheLastLeavesWhileItIsStillTheService) {
    auto a = NewStorage("a");
    // Taken after a has joined, so the listeners added below never hear of a's arrival and the
    // first event is "added b".
    SavingManager& manager = Manager();
    std::vector<std::string> events;
    // Compares addresses only. Whatever is not a counts as b, which is enough with two storages.
    const auto name = [&](IDataStorageDirty* storage) {
        return storage == a.get() ? std::string("a") : std::string("b");
    };
    manager.OnDataStorageAdded().AddListener(base::signals::Signal<IDataStorageDirty*>::Callback::FromLambda(
        [&](IDataStorageDirty* storage) { events.push_back("added " + name(storage)); }));
    manager.OnDataStorageRemoved().AddListener(
        base::signals::Signal<IDataStorageDirty*>::Callback::FromLambda([&](IDataStorageDirty* storage) {
            // Asks for the service at the moment of the signal, so the text itself records the
            // order: "(service)" means the listeners were told before the manager was taken away.
            events.push_back("removed " + name(storage) +
                             (AGame::Service<SavingManager>() == &manager ? " (service)" : " (gone)"));
        }));
    auto b = NewStorage("b");
    EXPECT_EQ(events, (std::vector<std::string>{"added b"}));
    SavingManager::AddDataStorage(b.get()); // already there
    EXPECT_EQ(events, (std::vector<std::string>{"added b"}));
    a->Dispose();
    // Disposed but not destroyed: the unique_ptr still owns the object, so the pointer is valid
    // and only the registration is gone.
    SavingManager::RemoveDataStorage(a.get()); // no longer there
    EXPECT_EQ(events, (std::vector<std::string>{"added b", "removed a (service)"}));
    b->Dispose();
    EXPECT_EQ(events, (std::vector<std::string>{"added b", "removed a (service)", "removed b (service)"}));
    EXPECT_EQ(SavingManager::Instance(), nullptr);
}

// The second flag is the lower one, so it neither replaces the first nor starts a timer.
TEST_F(SavingManagerTest, EndOfFrameThenOneSecondInOneFrameWritesOnceAtTheFramesEndWithoutTimer) {
    auto storage = NewStorage("appdata");
    storage->Data()->count = 1;
    storage->SetDirty(DirtyFlag::OnEndOfFrame);
    storage->SetDirty(DirtyFlag::WithinOneSecond);
    EXPECT_EQ(storage->CurrentSavingTime(), SavingTime::EndOfFrame);
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    EXPECT_EQ(Writes("appdata.dat"), 0);
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), 1);
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::NoChange);
    EXPECT_EQ(storage->CurrentSavingTime(), SavingTime::None);
    EXPECT_FALSE(Manager().EndOfFrameCallbackEnabled());
    // Eight frames of 0.25 are two seconds, long enough for a forgotten one-second timer to show
    // up as a second write.
    driver.Run(8);
    EXPECT_EQ(Writes("appdata.dat"), 1);
}

// Marked at 0.25, the timer is stamped 0.25 + 1 = 1.25. The frame starting at exactly 1.25 does
// not write yet, since the time has to be greater than the stamp; the frame at 1.5 does.
TEST_F(SavingManagerTest, WithinOneSecondWritesOnceInTheFirstFrameStartingMoreThanASecondLater) {
    auto storage = NewStorage("appdata");
    driver.Step(); // real time 0.25
    storage->SetDirty(DirtyFlag::WithinOneSecond);
    ASSERT_EQ(Manager().OneSecondTimers().size(), 1u);
    // Exact comparison of floats works because multiples of 0.25 have no rounding error.
    EXPECT_EQ(Manager().OneSecondTimers()[0].TimeStamp, 1.25f);
    // frameStart only labels a failure; it is the driver's step that moves the time.
    for (float frameStart : {0.5f, 0.75f, 1.0f, 1.25f}) {
        driver.Step();
        EXPECT_EQ(Writes("appdata.dat"), 0) << "frame at " << frameStart;
    }
    driver.Step(); // 1.5
    EXPECT_EQ(Writes("appdata.dat"), 1);
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    driver.Run(8);
    EXPECT_EQ(Writes("appdata.dat"), 1);
}

TEST_F(SavingManagerTest, ImmediateWritesAtOnceAndManualAloneNever) {
    auto now = NewStorage("now");
    now->Data()->count = 4;
    now->SetDirty(DirtyFlag::Immediate);
    EXPECT_EQ(Writes("now.dat"), 1);
    EXPECT_EQ(now->GetDirtyFlag(), DirtyFlag::NoChange);
    // A second storage with the same id and key reads the file, which proves that the value 4 was
    // written and not just that a write took place.
    EXPECT_EQ(Storage("now", "key").Data()->count, 4);

    auto manual = NewStorage("manual");
    manual->SetDirty(DirtyFlag::Manual);
    EXPECT_TRUE(manual->IsDirty());
    // Dirty, yet without a saving time: no list of the manager holds it.
    EXPECT_EQ(manual->CurrentSavingTime(), SavingTime::None);
    // Three seconds of frames, then a pause and a resume, go through the other occasions for a
    // save.
    driver.Run(12);
    driver.Pause();
    driver.Resume();
    EXPECT_EQ(Writes("manual.dat"), 0);
    // A higher flag still takes effect on a storage marked Manual, and the next frame writes it.
    manual->SetDirty(DirtyFlag::OnEndOfFrame);
    driver.Step();
    EXPECT_EQ(Writes("manual.dat"), 1);
}

// The flags rise from OnApplicationPause over WithinOneSecond and OnEndOfFrame to Immediate. A
// higher one moves the storage to another list and takes it off the former, so it never waits in
// two places.
TEST_F(SavingManagerTest, EscalationMovesAStorageAndImmediateSavesFromAnyList) {
    auto storage = NewStorage("appdata");
    storage->SetDirty(DirtyFlag::OnApplicationPause);
    EXPECT_EQ(storage->CurrentSavingTime(), SavingTime::ApplicationPaused);
    storage->SetDirty(DirtyFlag::WithinOneSecond);
    EXPECT_EQ(Manager().OneSecondTimers().size(), 1u);
    storage->SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    EXPECT_EQ(Manager().EndOfFrameStorages(), (std::vector<IDataStorageDirty*>{storage.get()}));
    storage->SetDirty(DirtyFlag::WithinOneSecond); // lower: no change
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    // Saves within the call and takes the storage off the end-of-frame list; the step below would
    // otherwise write it again.
    storage->SetDirty(DirtyFlag::Immediate);
    EXPECT_EQ(Writes("appdata.dat"), 1);
    EXPECT_TRUE(Manager().EndOfFrameStorages().empty());
    EXPECT_EQ(storage->CurrentSavingTime(), SavingTime::None);
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), 1);
}

// Created as second, clean, paused, frameend but marked with paused before second, so the expected
// order can only come from the registration.
TEST_F(SavingManagerTest, PauseWritesThePauseAndOneSecondStoragesInRegistrationOrderAndNoCleanOne) {
    auto second = NewStorage("second");
    auto clean = NewStorage("clean");
    auto paused = NewStorage("paused");
    auto frameEnd = NewStorage("frameend");
    paused->SetDirty(DirtyFlag::OnApplicationPause);
    second->SetDirty(DirtyFlag::WithinOneSecond);
    // A pause does not write this one: it keeps its place and is written by the next full frame.
    frameEnd->SetDirty(DirtyFlag::OnEndOfFrame);
    driver.Pause();
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"second.dat", "paused.dat"}));
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    ClearWrites();
    driver.Resume();
    EXPECT_TRUE(WriteOrder().empty());
    driver.Step();
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"frameend.dat"}));
    EXPECT_FALSE(clean->IsDirty());
}

// Unlike a pause, a quit also writes the end-of-frame storage, as no further frame will come. The
// Manual one is left unwritten and stays dirty.
TEST_F(SavingManagerTest, QuitWritesEveryWaitingStorageAndEmptiesTheManager) {
    auto paused = NewStorage("paused");
    auto second = NewStorage("second");
    auto frameEnd = NewStorage("frameend");
    auto clean = NewStorage("clean");
    auto manual = NewStorage("manual");
    paused->SetDirty(DirtyFlag::OnApplicationPause);
    second->SetDirty(DirtyFlag::WithinOneSecond);
    frameEnd->SetDirty(DirtyFlag::OnEndOfFrame);
    manual->SetDirty(DirtyFlag::Manual);
    // Kept only to show below that a manager existed before the quit; it is not dereferenced
    // afterwards.
    SavingManager* manager = SavingManager::Instance();
    driver.Quit();
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"paused.dat", "second.dat", "frameend.dat"}));
    EXPECT_EQ(SavingManager::Instance(), nullptr);
    EXPECT_NE(manager, nullptr);
    EXPECT_TRUE(manual->IsDirty());
    // The storages outlive the manager; marking them reaches no list and disposing them is safe.
    frameEnd->SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(SavingManager::Instance(), nullptr);
}

// A save object's code runs at two points while its storage is being made: WriteDefaults, reached
// here with false, and OnLoaded, reached with true. A flag raised at either one is refused.
TEST_F(SavingManagerTest, SettingAFlagWhileTheStorageIsBeingMadeIsAnError) {
    CounterSave::onWriteDefaults = [](CounterSave& save) { save.SetDirty(DirtyFlag::OnEndOfFrame); };
    // Written as try and catch because the message is checked as well as the type.
    try {
        Storage storage("appdata", "key", false);
        FAIL() << "a flag raised in WriteDefaults must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[JsonFileStorageDirty] Setting dirty flag before data storage is fully "
                                   "initialized. Perhaps SetDirty was called in WriteDefaults() of the SaveObject?");
    }
    // Cleared so that the second case can fail only through OnLoaded.
    CounterSave::onWriteDefaults = nullptr;
    CounterSave::onLoaded = [](CounterSave& save) { save.SetDirty(DirtyFlag::Immediate); };
    EXPECT_THROW(Storage("appdata", "key", true), std::logic_error);
    // The constructors threw, so no half-made storage may stay registered; one left behind would
    // keep a manager alive.
    EXPECT_EQ(SavingManager::Instance(), nullptr);
    EXPECT_EQ(Writes("appdata.dat"), 0);
}

// When no flag is given, the static type of the expression decides, not the object behind it:
// Manual through IDirtyFlag, OnApplicationPause through the storage or the save object.
TEST_F(SavingManagerTest, TheDefaultFlagDependsOnTheTypeSetDirtyIsCalledThrough) {
    auto storage = NewStorage("appdata");
    IDirtyFlag& asInterface = *storage;
    asInterface.SetDirty();
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::Manual);
    storage->SetDirty();
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::OnApplicationPause);

    // Needed because Manual is lower than the flag already raised and would otherwise change
    // nothing.
    storage->ClearDirty();
    IDirtyFlag& objectAsInterface = *storage->Data();
    // Marking the save object marks its storage, with the same rule for the default.
    objectAsInterface.SetDirty();
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::Manual);
    storage->Data()->SetDirty();
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::OnApplicationPause);
    EXPECT_EQ(storage->CurrentSavingTime(), SavingTime::ApplicationPaused);

    storage->ClearDirty();
    storage->SetAsDirty();
    EXPECT_EQ(storage->GetDirtyFlag(), DirtyFlag::OnApplicationPause);
}

// A save called directly also drops the pending timer, so the same state is not written again a
// second later.
TEST_F(SavingManagerTest, AnySuccessfulSaveClearsTheFlagAndTheWait) {
    auto storage = NewStorage("appdata");
    storage->SetDirty(DirtyFlag::WithinOneSecond);
    ASSERT_TRUE(storage->Save());
    EXPECT_FALSE(storage->IsDirty());
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
}

// Run under the tsan preset too: the worker's save and the main thread's marks share no list.
TEST_F(SavingManagerTest, AnAsynchronousSaveLeavesTheFlagAndTheListsToTheMainThread) {
    auto saved = NewStorage("saved");
    std::vector<std::unique_ptr<Storage>> others;
    for (int i = 0; i < 4; ++i) others.push_back(NewStorage("other" + std::to_string(i)));
    // Counts listener calls made off the main thread. It is atomic because such a call would come
    // from the worker.
    std::atomic<int> offMainThread = 0;
    const auto watch = IDataStorageDirty::SavingTimeChangeListener::FromLambda(
        [&offMainThread](IDataStorageDirty*, SavingTime) { offMainThread += engine::IsMainThread() ? 0 : 1; });
    // Kept in a variable so that the same callback can be removed at the end.
    saved->AddSavingTimeChangeListener(watch);
    saved->Data()->count = 5;
    saved->SetDirty(DirtyFlag::WithinOneSecond);

    // Atomic because the callback may set it on another thread while the loop below reads it.
    std::atomic<bool> done = false;
    ASSERT_TRUE(saved->SaveAsync(ISavableObject::Callback::FromLambda([&done](ISavableObject*) { done = true; })));
    // Keeps changing the manager's lists for as long as the save runs. With four storages, pass 5
    // takes others[1] and, being odd, marks it WithinOneSecond.
    for (int i = 0; !done; ++i) {
        Storage& other = *others[static_cast<std::size_t>(i) % others.size()];
        other.SetDirty(i % 2 == 0 ? DirtyFlag::OnEndOfFrame : DirtyFlag::WithinOneSecond);
        // Takes the storage off its list again, so that its next mark is a real change and not a
        // repeat.
        other.ClearDirty();
    }
    EXPECT_EQ(offMainThread.load(), 0);
    EXPECT_EQ(Writes("saved.dat"), 1);
    EXPECT_TRUE(saved->IsDirty()) << "cleared on the main thread, in the next frame";
    driver.Step();
    EXPECT_FALSE(saved->IsDirty());
    EXPECT_EQ(saved->CurrentSavingTime(), SavingTime::None);
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    // Two more seconds show that the timer of the saved storage went with its flag.
    driver.Run(8);
    EXPECT_EQ(Writes("saved.dat"), 1);
    // Locals are destroyed in reverse order, so the counter goes before saved does. A listener
    // left in place could write to it during the storage's destruction.
    saved->RemoveSavingTimeChangeListener(watch);
}

TEST_F(SavingManagerTest, AFlagRaisedDuringAnAsynchronousSaveStaysRaisedAndIsWrittenLater) {
    auto saved = NewStorage("saved");
    saved->Data()->count = 1;
    saved->SetDirty(DirtyFlag::OnApplicationPause);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    AtomicFileWriter::StepHook counting;
    // SetStepHook returns the hook it replaces. The new hook captures that variable by reference,
    // as it is filled only after the lambda is made, and passes each step on so that the write log
    // keeps counting.
    counting = AtomicFileWriter::SetStepHook([gate, &counting](AtomicWriteStep step, const std::string& path) {
        // Stops the write before any data is in the temporary file, which guarantees that the flag
        // below is raised while the save is still under way.
        if (step == AtomicWriteStep::TemporaryOpened) gate.wait();
        counting(step, path);
    });
    std::atomic<bool> done = false;
    ASSERT_TRUE(saved->SaveAsync(ISavableObject::Callback::FromLambda([&done](ISavableObject*) { done = true; })));
    saved->SetDirty(DirtyFlag::OnEndOfFrame); // the change after the save began
    release.set_value();
    while (!done) std::this_thread::yield();
    // Puts the former hook back before the variable captured by reference goes out of scope.
    AtomicFileWriter::SetStepHook(counting);
    EXPECT_EQ(Writes("saved.dat"), 1);
    // Changed after the first write is done, so a 2 in the file can only come from the later save.
    saved->Data()->count = 2;
    driver.Step();
    EXPECT_EQ(Writes("saved.dat"), 2) << "the raised flag still asks for its save";
    EXPECT_FALSE(saved->IsDirty());
    Storage reread("saved", "key", true);
    EXPECT_EQ(reread.Data()->count, 2);
}

TEST_F(SavingManagerTest, ADisposedStorageNoLongerReachesTheManager) {
    // Keeps the manager alive: with the last storage gone, Manager() would throw.
    auto other = NewStorage("other");
    auto storage = NewStorage("appdata");
    // Holds the save object beyond the storage's disposal, as game code with its own reference
    // might.
    std::shared_ptr<CounterSave> object = storage->Data();
    storage->SetDirty(DirtyFlag::WithinOneSecond);
    storage->Dispose();
    EXPECT_TRUE(Manager().OneSecondTimers().empty());
    // Starts again from a clean object, so that the mark that follows is a change and would be
    // passed on if the link still existed.
    object->ClearDirty();
    object->SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_TRUE(Manager().EndOfFrameStorages().empty());
    EXPECT_EQ(Manager().DataStorages(), (std::vector<IDataStorageDirty*>{other.get()}));
    // One and a half seconds, past both the end of a frame and the one-second wait.
    driver.Run(6);
    EXPECT_EQ(Writes("appdata.dat"), 0);
}

// Destroyed without a call to Dispose. An entry left in the list would be a dangling pointer that
// the step below follows.
TEST_F(SavingManagerTest, AStorageDestroyedWhileWaitingLeavesNoTraceInTheLists) {
    auto other = NewStorage("other");
    auto storage = NewStorage("appdata");
    storage->SetDirty(DirtyFlag::OnEndOfFrame);
    storage.reset();
    EXPECT_TRUE(Manager().EndOfFrameStorages().empty());
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), 0);
}

TEST_F(SavingManagerTest, OneFailingSaveDoesNotKeepTheOthersFromBeingWritten) {
    auto first = NewStorage("first");
    auto failing = NewStorage("failing");
    auto last = NewStorage("last");
    for (Storage* s : {first.get(), failing.get(), last.get()}) s->SetDirty(DirtyFlag::OnApplicationPause);
    // Replaces the fixture's hook, so it fills the log itself, once per write at FolderSynced. The
    // lock is there because a hook may run on a writing thread.
    AtomicFileWriter::SetStepHook([log = writes](AtomicWriteStep step, const std::string& path) {
        // Throws at whichever step comes first for this file, so its write never completes.
        if (std::filesystem::path(path).filename() == "failing.dat") throw std::runtime_error("disk full");
        if (step != AtomicWriteStep::FolderSynced) return;
        std::lock_guard lock(log->mutex);
        log->order.push_back(std::filesystem::path(path).filename().string());
    });
    engine::LogCapture capture;
    driver.Pause();
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"first.dat", "last.dat"}));
    EXPECT_TRUE(capture.Contains("disk full"));
    // The failed storage keeps its flag and its saving time, so a later pause can try again.
    EXPECT_TRUE(failing->IsDirty());
    EXPECT_EQ(failing->CurrentSavingTime(), SavingTime::ApplicationPaused);
}

TEST_F(SavingManagerTest, AfterABootTheFirstDirtyStorageRegistersANewManager) {
    auto before = NewStorage("before");
    SavingManager* old = SavingManager::Instance();
    ASSERT_NE(old, nullptr);
    // Starting a second game in the same process is the boot: the old manager is forgotten while
    // the storage registered with it still exists.
    auto* rebooted = engine::SceneObject::Create("Game2")->AddComponent<DefaultGame>();
    EXPECT_EQ(SavingManager::Instance(), nullptr);
    before->SetDirty(DirtyFlag::OnEndOfFrame); // its manager let go of it
    auto after = NewStorage("after");
    ASSERT_NE(SavingManager::Instance(), nullptr);
    EXPECT_NE(SavingManager::Instance(), old);
    EXPECT_EQ(AGame::Service<SavingManager>(), SavingManager::Instance());
    // The old storage is not carried over; only those made after the boot belong to the new
    // manager.
    EXPECT_EQ(Manager().DataStorages(), (std::vector<IDataStorageDirty*>{after.get()}));
    EXPECT_TRUE(Manager().EndOfFrameStorages().empty());
    driver.Step();
    EXPECT_EQ(Writes("before.dat"), 0);
    EXPECT_TRUE(engine::IsAlive(rebooted));
}

// The save data drops its storages on the same boot signal; whichever listener runs first, the
// storages and the manager let go of each other.
class BootOrder : public SavingManagerTest, public ::testing::WithParamInterface<bool> {};

// The manager begins to listen when the first storage is made, so adding the drop before or after
// that decides which of the two runs first.
TEST_P(BootOrder, StoragesDroppedOnBootAndTheForgottenManagerGoTogetherInEitherOrder) {
    std::vector<std::unique_ptr<Storage>> storages;
    auto dropStorages = [&storages] { storages.clear(); };
    static const char tag = 0;
    const auto drop = base::signals::Signal<>::Callback::FromLambda({&storages, &tag}, dropStorages);
    const bool storagesFirst = GetParam();
    if (storagesFirst) AGame::GameBootingStarted().AddListener(drop);
    storages.push_back(NewStorage("a"));
    storages.push_back(NewStorage("b"));
    // One storage waits for the frame's end and the other on a timer, so both lists hold an entry
    // when the boot comes.
    storages[0]->SetDirty(DirtyFlag::OnEndOfFrame);
    storages[1]->SetDirty(DirtyFlag::WithinOneSecond);
    if (!storagesFirst) AGame::GameBootingStarted().AddListener(drop);
    engine::SceneObject::Create("Game2")->AddComponent<DefaultGame>();
    EXPECT_TRUE(storages.empty());
    EXPECT_EQ(SavingManager::Instance(), nullptr);
    // Long enough for an entry left in either list to be reached after its storage is gone.
    driver.Run(6);
    auto fresh = NewStorage("fresh");
    EXPECT_EQ(Manager().DataStorages(), (std::vector<IDataStorageDirty*>{fresh.get()}));
    // The signal outlives this test and the lambda refers to a local vector, so a later boot would
    // otherwise use it after its end.
    AGame::GameBootingStarted().RemoveListener(drop);
}

// Replaces the default numbering with readable names. GoogleTest needs them to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Orders, BootOrder, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "StoragesDroppedFirst" : "ManagerForgottenFirst");
});

// With the saves written on their own thread, a pause and a quit wait for them: what they saved is on
// the disk when they return (the write log is filled as each write is done).
TEST_F(SavingManagerTest, PauseAndQuitWaitForTheWritingThread) {
    BackgroundWriter::SetEnabled(true);
    auto paused = NewStorage("paused");
    paused->SetDirty(DirtyFlag::OnApplicationPause);
    driver.Pause();
    // Checked right after the pause returns, with no step or wait in between, so a pause that did
    // not wait could miss the file.
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"paused.dat"}));
    driver.Resume();
    // Leaves only the quit's writes for the second check.
    ClearWrites();
    auto frameEnd = NewStorage("frameend");
    frameEnd->SetDirty(DirtyFlag::OnEndOfFrame);
    driver.Quit();
    EXPECT_EQ(WriteOrder(), (std::vector<std::string>{"frameend.dat"}));
    // The switch is static, so it is turned off again for the tests that follow.
    BackgroundWriter::SetEnabled(false);
}

// A write that failed on the writing thread and was not reported yet is reported by the quit.
TEST_F(SavingManagerTest, AQuitReportsAWriteThatFailedOnTheWritingThread) {
    // Never marked, so it causes no write itself; it brings up the manager that handles the quit.
    auto storage = NewStorage("kept");
    BackgroundWriter::SetEnabled(true);
    // The first write is held until the second is handed over, so that neither call can report it.
    auto held = std::make_shared<std::latch>(1);
    // The hook owns a share of the latch, so the latch lives as long as the hook does.
    AtomicFileWriter::SetStepHook([held](AtomicWriteStep step, const std::string& path) {
        if (step == AtomicWriteStep::TemporaryOpened && path.ends_with("held.dat")) held->wait();
    });
    BackgroundWriter::Replace(PathOf("held.dat"), "h");
    // Fails because its folder does not exist, but only once the held write has been let go.
    BackgroundWriter::Replace(PathOf("no-such-folder/lost.dat"), "1");
    held->count_down();
    engine::LogCapture capture;
    driver.Quit();
    std::size_t reported = 0;
    // Counts the entries instead of asking whether one exists, since a failure reported twice
    // would be wrong too.
    for (const engine::LogEntry& entry : capture.Entries())
        reported += entry.message.find("lost.dat") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reported, 1u);
    BackgroundWriter::SetEnabled(false);
    // The quit has already taken the failure, so a later flush does not raise it again.
    EXPECT_NO_THROW(BackgroundWriter::Flush());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

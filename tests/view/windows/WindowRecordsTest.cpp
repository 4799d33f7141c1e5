// The window records, their store and their pool, without a window service.

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowDetailPool.h"
#include "view/windows/WindowReturnData.h"
#include "view/windows/WindowsStorage.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Exercises the window records, the store that groups them by definition, the pool that recycles
// them and the result they carry. No service is started, so the tests set ids and states by hand.
// The store finds records by definition and state, while the pool wipes a returned record for its
// next window. State changes go through SetState, which raises the record's events.
class WindowRecordsTest : public engine::test::EngineTest {
protected:
    // Builds a record in a given state without opening a window. Listeners can only be added
    // afterwards, so they do not hear this first SetState.
    static WindowDetail::Ptr Record(const std::shared_ptr<WindowDefinition>& definition, int id, WindowState state) {
        auto record = std::make_shared<WindowDetail>();
        record->SetWindowDefinition(definition);
        record->SetUniqueID(id);
        record->SetState(state);
        return record;
    }
    std::shared_ptr<WindowDefinition> a = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> b = engine::Asset::CreateInstance<WindowDefinition>();
};

TEST_F(WindowRecordsTest, TheStoreKeepsOneRecordPerIdAndDropsADefinitionWithItsLastRecord) {
    WindowsStorage storage;
    const WindowDetail::Ptr opened = Record(a, 1, WindowState::Opened);
    const WindowDetail::Ptr pooled = Record(a, 2, WindowState::Pooled);
    storage.AddWindowDetail(opened);
    storage.AddWindowDetail(pooled);
    // A different record object with an id already in use. It is refused and the earlier one
    // stays, which the look-up by Pooled confirms below.
    storage.AddWindowDetail(Record(a, 2, WindowState::Pooled));
    storage.AddWindowDetail(Record(b, 3, WindowState::Pooled));
    ASSERT_EQ(storage.WindowsDictionary().size(), 2u);
    // Three records were added for this definition, with ids 1, 2 and 2, and two remain.
    // Definitions keep the order in which they were first added, so index 0 is a.
    EXPECT_EQ(storage.WindowsDictionary()[0].second.size(), 2u) << "the same id is stored once";
    EXPECT_EQ(storage.GetWindowDetail(a.get(), WindowState::Pooled), pooled);
    EXPECT_EQ(storage.GetWindowDetail(a.get(), WindowState::Closing), nullptr);

    std::vector<int> visited;
    storage.RunOnAllWindowDetails([&](const WindowDetail::Ptr& record) {
        visited.push_back(record->UniqueID());
        // Removing from inside the walk is allowed. The entry for a goes with record 2 and the one
        // for b with record 3, which leaves the dictionary empty.
        storage.RemoveWindowDetail(record);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3})) << "walks a snapshot while the store empties";
    EXPECT_TRUE(storage.WindowsDictionary().empty());
}

TEST_F(WindowRecordsTest, ThePoolHandsOutItsSparesLastFirstAndRecyclesWhatComesBack) {
    WindowDetailPool pool;
    pool.InitWindowDetailsPool(2);
    const WindowDetail::Ptr spare = pool.GetWindowDetailFromPool();
    // Takes the second of the two spares, so that the next request finds the pool empty.
    pool.GetWindowDetailFromPool();
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_NE(pool.GetWindowDetailFromPool(), nullptr) << "a new record when empty";

    // Gives these fields values other than their defaults, so that the checks after the return can
    // tell a real reset from fields that were never touched.
    spare->SetWindowDefinition(a);
    spare->SetUniqueID(4);
    spare->SetState(WindowState::Opened);
    spare->SetHasFocus(true);
    spare->SetWindowReturnData(std::make_shared<WindowReturnData>(a, 4, ObjectValue::Of(1)));
    spare->OnClosed.Add(WindowDetail::ClosedCallback::FromLambda([](const WindowDetail::ReturnDataPtr&) {}));
    pool.AddWindowDetailToPool(spare);
    // Returning a record twice must not store it twice, or two windows could later be handed the
    // same record.
    pool.AddWindowDetailToPool(spare);
    EXPECT_EQ(pool.Count(), 1u) << "a record is kept once";
    EXPECT_EQ(spare->WindowDefinition(), nullptr);
    EXPECT_EQ(spare->UniqueID(), 0);
    EXPECT_EQ(spare->State(), WindowState::Undefined);
    EXPECT_FALSE(spare->HasFocus());
    EXPECT_EQ(spare->WindowReturnData(), nullptr);
    // Listeners must go as well, or the next window to use this record would call the callbacks of
    // the previous one.
    EXPECT_TRUE(spare->OnClosed.Empty());
}

TEST_F(WindowRecordsTest, AResultCastsOnlyToItsExactType) {
    const WindowReturnData five(a, 1, ObjectValue::Of(5));
    const WindowReturnData none(a, 1, ObjectValue{});
    int number = 0;
    // Starts at 3 to show that a failed cast writes the default. The stored int 5 would fit into a
    // long, but no conversion is tried.
    long wide = 3;
    bool flag = true;
    EXPECT_TRUE(five.TryCastResult(number));
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(five.TryCastResult(wide));
    EXPECT_EQ(wide, 0);
    EXPECT_FALSE(five.TryCastResult(flag));
    // An empty result fails for every type asked here, and number falls from 5 back to 0.
    EXPECT_FALSE(none.TryCastResult(number));
    EXPECT_EQ(number, 0);
}

TEST_F(WindowRecordsTest, SettingTheStateRaisesTheEventsInOrderAndTheOneShotsOnlyOnce) {
    const WindowDetail::Ptr record = Record(a, 1, WindowState::Undefined);
    std::vector<std::string> log;
    record->OnStateChange.Add(WindowDetail::RecordCallback::FromLambda([&](const WindowDetail::Ptr& r) {
        log.push_back("state:" + std::string(base::runtime::EnumName(r->State())));
    }));
    record->OnOpened.Add(
        WindowDetail::RecordCallback::FromLambda([&](const WindowDetail::Ptr&) { log.push_back("opened"); }));
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [&](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr&) { log.push_back("closing"); }));
    // The second Opening changes nothing and raises nothing. Opened and Closing each raise the
    // general event first and then their own. After Pooled three more changes follow, yet the log
    // ends there: the listeners from the first life, including the one on OnStateChange, are no
    // longer called.
    for (WindowState state : {WindowState::Opening, WindowState::Opening, WindowState::Opened, WindowState::Closing,
                              WindowState::Pooled, WindowState::Opening, WindowState::Opened, WindowState::Closing})
        record->SetState(state);
    EXPECT_EQ(log, (std::vector<std::string>{"state:Opening", "state:Opened", "opened", "state:Closing", "closing",
                                             "state:Pooled"}));
}

TEST_F(WindowRecordsTest, UniqueIdsAndTheCloseRequestSignalStartAfreshAfterAReset) {
    EXPECT_EQ(WindowDetail::NextUniqueID(), 1);
    EXPECT_EQ(WindowDetail::NextUniqueID(), 2);
    WindowDetail::WindowCloseRequest().AddListener(
        base::signals::Signal<WindowDetail::Ptr, bool>::Callback::FromLambda([](WindowDetail::Ptr, bool) {}));
    // The id counter and the close request signal are shared by all records, so without this reset
    // ids and listeners would carry over from one test to the next.
    engine::World::Reset();
    EXPECT_EQ(WindowDetail::NextUniqueID(), 1);
    EXPECT_EQ(WindowDetail::WindowCloseRequest().ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

// Callbacks bound to engine objects die with them: a list never calls a destroyed component, whether
// its memory is still held (destroyed inside a callback) or already freed.
#include "tests/engine/EngineTest.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using Values = base::runtime::CallbackList<void(int)>;

// Subscribes when enabled and never unsubscribes.
class Listener : public ScriptBehaviour {
public:
    explicit Listener(Values& values) : _values(values) {}
    int calls = 0;
    void OnValue(int) { ++calls; }
    base::runtime::Delegate<void(int)> Handler() {
        return base::runtime::Delegate<void(int)>::Bind(this, &Listener::OnValue);
    }

protected:
    void OnEnable() override { _values.Add(Handler()); }

private:
    Values& _values;
};

struct Way {
    const char* name;
    // Destroys the listener's object (or the listener) and then invokes the list while the test can
    // still read `calls`: the listener is passed again when its memory is known to be held.
    std::function<void(EngineTest&, HeadlessDriver&, Recorder& killer, Listener& listener, Values&, int& calls)>
        destroyAndInvoke;
    bool stillCalled;
};

void PrintTo(const Way& c, std::ostream* out) { *out << c.name; }

class ObjectLiveness : public EngineTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ObjectLiveness, AListIsCalledOnlyWhileTheTargetLives) {
    Values values;
    SceneObject* object = SceneObject::Create("listener");
    Listener* listener = object->AddComponent<Listener>(values);
    Recorder* killer = AddRecorder(SceneObject::Create("killer"), "killer");
    driver.Step();
    ASSERT_EQ(values.Count(), 1u);

    int calls = 0;
    GetParam().destroyAndInvoke(*this, driver, *killer, *listener, values, calls);
    EXPECT_EQ(calls, GetParam().stillCalled ? 1 : 0);
    EXPECT_EQ(values.Count(), GetParam().stillCalled ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ObjectLiveness,
    ::testing::Values(Way{"DestroyBeforeTheFrameEnds",
                          [](EngineTest&, HeadlessDriver&, Recorder&, Listener& l, Values& values, int& calls) {
                              Object::Destroy(l.GetSceneObject());
                              values.Invoke(1);
                              calls = l.calls; // alive until the end of the frame
                          },
                          true},
                      Way{"DestroyAndAFrameStep",
                          [](EngineTest&, HeadlessDriver& driver, Recorder&, Listener& l, Values& values, int&) {
                              Object::Destroy(l.GetSceneObject());
                              driver.Step();
                              values.Invoke(1); // the listener's memory is freed: a call would be a use after free
                          },
                          false},
                      Way{"DestroyImmediate",
                          [](EngineTest&, HeadlessDriver&, Recorder&, Listener& l, Values& values, int&) {
                              Object::DestroyImmediate(l.GetSceneObject());
                              values.Invoke(1);
                          },
                          false},
                      Way{"DestroyImmediateOfTheComponent",
                          [](EngineTest&, HeadlessDriver&, Recorder&, Listener& l, Values& values, int&) {
                              Object::DestroyImmediate(&l);
                              values.Invoke(1);
                          },
                          false},
                      Way{"DestroyImmediateInsideACallbackWhileTheMemoryIsHeld",
                          [](EngineTest&, HeadlessDriver& driver, Recorder& killer, Listener& l, Values& values,
                             int& calls) {
                              bool checked = false;
                              killer.onUpdate = [&] {
                                  if (checked) return;
                                  Object::DestroyImmediate(l.GetSceneObject());
                                  EXPECT_TRUE(l.IsDestroyed()); // still readable until the end of the frame
                                  values.Invoke(1);
                                  calls = l.calls;
                                  checked = true;
                              };
                              driver.Step();
                              EXPECT_TRUE(checked);
                          },
                          false}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

class LivenessTokenOfAnObject : public EngineTest {};

TEST_F(LivenessTokenOfAnObject, StaysDeadWhenANewObjectTakesTheSlot) {
    SceneObject* first = SceneObject::Create("first");
    const ObjectId firstId = first->Id();
    const base::runtime::LivenessToken token = first->GetLivenessToken();
    EXPECT_TRUE(token.IsTracked());
    EXPECT_TRUE(token.IsAlive());
    Object::DestroyImmediate(first);
    SceneObject* second = SceneObject::Create("second");
    ASSERT_EQ(second->Id().index, firstId.index); // the freed slot, one generation on
    EXPECT_FALSE(token.IsAlive());
    EXPECT_TRUE(second->GetLivenessToken().IsAlive());
}

// Tokens read the object table: growing it must not move what they read (the sanitizers tell).
TEST_F(LivenessTokenOfAnObject, StaysReadableWhileTheTableGrows) {
    struct Bare : Object {};
    auto first = std::make_unique<Bare>();
    const base::runtime::LivenessToken token = first->GetLivenessToken();
    std::vector<std::unique_ptr<Bare>> more;
    // Free slots are taken first; go on until the table has grown well past the first object's slot.
    while (more.size() < 100000 && (more.empty() || more.back()->Id().index < first->Id().index + 4096))
        more.push_back(std::make_unique<Bare>());
    ASSERT_GE(more.back()->Id().index, first->Id().index + 4096);
    EXPECT_TRUE(token.IsAlive());
    first.reset();
    EXPECT_FALSE(token.IsAlive());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

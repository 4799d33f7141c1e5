#include "runs/ui/SurrenderButton.h"

#include "tests/combat/support/FakeGameLevelManager.h"

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/ObjectValue.h"
#include "view/windows/CloseWindowEvent.h"

#include "combat/units/RunResultType.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis::test {

// Stands for the window above the button: keeps the game events that reach it, with the number of
// runs finished by then.
class WindowEventSink : public BaseParentViewBehaviour {
public:
    // The count is taken when the event arrives, because a look at the level afterwards could not
    // tell which step came first.
    struct Heard {
        std::string event;
        std::size_t finishesBefore;
    };
    std::vector<Heard> heard;
    // Borrowed from the fake level and not owned. While it is null, events are recorded with a
    // count of 0.
    const std::vector<RunResultType>* finishedRuns = nullptr;

    // Only records the event and does not call the base, so it ends here. The name is copied into
    // a string because the view need not outlive the call.
    void SendGameEvent_Internal(std::string_view eventID, const ObjectValue&) override {
        heard.push_back({std::string(eventID), finishedRuns != nullptr ? finishedRuns->size() : 0u});
    }

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
    }
};

ENGINE_REGISTER_TYPE(WindowEventSink, "Tests.Runs.WindowEventSink", "Tests", BaseParentViewBehaviour);

namespace QUARNIS_FILE_SCOPE {

class SurrenderButtonTest : public engine::test::EngineTest {
protected:
    SurrenderButtonTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        level.emplace();
        window = engine::SceneObject::Create("Window")->AddComponent<WindowEventSink>();
        window->finishedRuns = &level->finishedRuns;
        engine::SceneObject* object = engine::SceneObject::Create("Surrender");
        // The parent link is what lets the button's event reach the sink.
        object->GetTransform()->SetParent(window->GetTransform(), false);
        button = object->AddComponent<SurrenderButton>();
    }

    std::optional<FakeGameLevelManager> level;
    WindowEventSink* window = nullptr;
    SurrenderButton* button = nullptr;
};

TEST_F(SurrenderButtonTest, SurrenderFinishesTheRunBeforeItsWindowCloses) {
    button->OnClicked();
    EXPECT_EQ(level->finishedRuns, std::vector<RunResultType>{RunResultType::Surrender});
    ASSERT_EQ(window->heard.size(), 1u);
    EXPECT_EQ(window->heard[0].event, CloseWindowEvent::EventName);
    // One finished run by the time of the event means the run ended first; the reverse order would
    // record 0.
    EXPECT_EQ(window->heard[0].finishesBefore, 1u);
}

TEST_F(SurrenderButtonTest, WithoutARunServiceTheWindowStillCloses) {
    // The list belongs to the level, so the pointer is cleared before the level is destroyed;
    // otherwise the sink would read freed memory when the close event arrives.
    window->finishedRuns = nullptr;
    level.reset();
    button->OnClicked();
    ASSERT_EQ(window->heard.size(), 1u);
    EXPECT_EQ(window->heard[0].event, CloseWindowEvent::EventName);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

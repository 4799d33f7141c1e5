#include "view/progress/ToggleObserverButton.h"

#include "view/states/AToggleableBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "core/signals/Observable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Observables::Observable;

class CountingToggle : public AToggleableBehaviour {
public:
    void UpdateState() override { ++updates; }
    int updates = 0;
};

class ToggleObserverButtonTest : public engine::test::EngineTest {
protected:
    ToggleObserverButtonTest() {
        object = engine::SceneObject::Create("Sound");
        toggle = object->AddComponent<CountingToggle>();
        observer = object->AddComponent<ToggleObserverButton>();
        observer->ToggleableBehaviour = toggle;
    }
    engine::SceneObject* object = nullptr;
    CountingToggle* toggle = nullptr;
    ToggleObserverButton* observer = nullptr;
};

TEST_F(ToggleObserverButtonTest, AClickFlipsTheObservedBoolAndTheToggleFollowsIt) {
    auto* button = object->AddComponent<engine::Button>();
    observer->Button = button;
    driver.Step(); // start: listens to the button
    auto flag = std::make_shared<Observable<bool>>(false);
    observer->Observe(flag);
    EXPECT_EQ(toggle->updates, 0); // nothing is applied when observing starts

    button->OnClick().Invoke();
    EXPECT_TRUE(flag->Value());
    EXPECT_TRUE(toggle->State());
    button->OnClick().Invoke();
    EXPECT_FALSE(flag->Value());
    EXPECT_FALSE(toggle->State());
    flag->SetValue(true); // changed elsewhere
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(toggle->updates, 3);

    // Once the bool is gone a click does nothing.
    const std::weak_ptr<Observable<bool>> gone = flag;
    flag.reset();
    EXPECT_TRUE(gone.expired());
    button->OnClick().Invoke();
    EXPECT_EQ(toggle->updates, 3);

    engine::Object::DestroyImmediate(observer);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

TEST_F(ToggleObserverButtonTest, WithoutAButtonOneErrorIsLoggedAndChangesStillReachTheToggle) {
    engine::LogCapture capture;
    driver.Step();
    driver.Step();
    EXPECT_EQ(capture.Count("[Sound] => ToggleObserverButton missing reference"), 1u);
    const auto flag = std::make_shared<Observable<bool>>(false);
    observer->Observe(flag);
    flag->SetValue(true);
    EXPECT_TRUE(toggle->State());
    observer->OnClick();
    EXPECT_FALSE(flag->Value());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

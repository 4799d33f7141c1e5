/*
 * Show turns each entry into a record, and the manager applies it to an item's view, which writes
 * the height and Lifetime into the item. StartAnimation must come after that, because its tween
 * takes Lifetime when it is made. Each Frame then moves the engine and the sequencer on, until the
 * tween's end reaches the base class through SequenceCompleteHandler.
 */
#pragma once
// The slate of the notification tests: the fixtures' templates, a sequencer advanced after every
// frame, and a small item whose animation is a tween that completes after its Lifetime.

#include "view/notifications/AInGameNotificationController.h"
#include "view/notifications/InGameInfoNotification.h"
#include "view/notifications/InGameNotificationManager.h"
#include "view/notifications/InGameNotificationView.h"
#include "view/sequencer/ISequencer.h"
#include "view/sequencer/Sequencer.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

class TimedNotificationItem : public AInGameNotificationController {
public:
    float Lifetime = 1.0f;
    std::string LastSound;
    // Counts StartAnimation calls over the life of the object, so reuse of one item shows as a
    // number above 1.
    int Animations = 0;

    InGameNotificationView* View() override { return GetComponent<InGameNotificationView>(); }

    void StartAnimation(ISequencer* sequencer, const std::string& onCompleteSoundName) override {
        LastSound = onCompleteSoundName;
        ++Animations;
        // Only the duration matters. _shown goes to 1 and is not set back, so a reused item has
        // nothing left to change and still takes Lifetime seconds to complete.
        platform::tween::Tween tween = platform::tween::Tweens::To<float>(
            [this] { return _shown; }, [this](float v) { _shown = v; }, 1.0f, Lifetime);
        // The lambdas above capture this, so the tween must not run on after the item is gone; the
        // target names the item it belongs to.
        tween.SetTarget(this);
        // A parked item reuses its action; one that had been disposed goes back to the sequencer.
        if (!SequenceAction) {
            SequenceAction = std::make_shared<TweenSequenceAction>(tween, 0.0f);
        } else {
            SequenceAction->Reset(tween, 0.0f, false, false);
        }
        SequenceAction->OnComplete().Add(SequenceCompleteHandler());
        // Without a sequencer the action is prepared but not queued, so this call alone never
        // leads to a completion.
        if (sequencer != nullptr) sequencer->AddSingleImmediate(SequenceAction);
    }

    template <class V>
    void Fields(V& v) {
        v("Lifetime", Lifetime);
    }

private:
    float _shown = 0.0f;
};

// An info line that also gives its item a height and a lifetime, so that items differ.
class SizedNotification : public InGameInfoNotification {
public:
    SizedNotification(std::string text, float height, float lifetime)
        : InGameInfoNotification(std::move(text), nullptr), _height(height), _lifetime(lifetime) {}

    // The base fills the texts first; then only the height changes and the width is kept. It needs
    // a RectTransform and a TimedNotificationItem on the view's object, as neither is checked.
    void Apply(InGameNotificationView& view) const override {
        InGameInfoNotification::Apply(view);
        auto* rect = static_cast<engine::RectTransform*>(view.GetTransform());
        rect->SetSizeDelta({rect->SizeDelta().x, _height});
        view.GetComponent<TimedNotificationItem>()->Lifetime = _lifetime;
    }

private:
    float _height;
    float _lifetime;
};

class NotificationTest : public engine::test::EngineTest {
protected:
    // Set in the constructor, so the root is in place before a test body loads its first template.
    NotificationTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/notifications"); }

    // The designer's manager ("Templates/Manager"), bound to the test's sequencer.
    InGameNotificationManager* MakeManager() {
        engine::SceneObject* root = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Manager"));
        auto* manager = root->GetComponent<InGameNotificationManager>();
        manager->Initialize(&sequencer);
        return manager;
    }
    struct Sized {
        const char* text;
        float height;
        float lifetime;
    };
    // Shows the entries one by one in list order, so the first becomes the top item and those
    // beyond the free places wait.
    static void Show(InGameNotificationManager& manager, std::initializer_list<Sized> notifications) {
        for (const Sized& n : notifications) {
            manager.ShowNotification(std::make_shared<SizedNotification>(n.text, n.height, n.lifetime));
        }
    }
    // One frame: the engine steps first, so the sequencer's update sees the state of that same
    // frame.
    void Frame() {
        driver.Step();
        sequencer.Update();
    }
    // Stacked items lie below the parent's anchor, so the values are 0 or negative.
    static float Y(const engine::Ref<AInGameNotificationController>& item) {
        return static_cast<engine::RectTransform*>(item->GetTransform())->AnchoredPosition().y;
    }
    static InGameNotificationView& ViewOf(const engine::Ref<AInGameNotificationController>& item) {
        return *item->View();
    }

    // Made anew for each test with its fixture, and destroyed before the engine base, whose part
    // of the fixture goes last.
    Sequencer sequencer;
};

} // namespace quarnis::test

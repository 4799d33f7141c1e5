#pragma once
// Objects that pulse while their view shows: each rests `distance` away from its recorded place along
// its direction and swings to that place and back once per `tweenTime`. Hiding stops them where they
// are.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace quarnis {

class MultipleObjectPulsatingController : public AViewBehaviour {
public:
    struct PulsatingObjectItem {
        engine::Ref<engine::RectTransform> target;
        engine::Vector2 direction;
        // Recorded when the controller wakes.
        engine::Vector3 DefaultPosition;

        template <class V>
        void Fields(V& v) {
            v("target", target);
            v("direction", direction);
        }
    };

    float distance = 0.0f;
    float tweenTime = 1.0f;
    platform::tween::Ease outEase = platform::tween::Ease::Linear;
    platform::tween::Ease inEase = platform::tween::Ease::Linear;
    std::vector<PulsatingObjectItem> objects;

    float CurrentState() const { return _currentState; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("distance", distance);
        v("tweenTime", tweenTime);
        v("outEase", outEase);
        v("inEase", inEase);
        v("objects", objects);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void Place();

    platform::tween::Sequence _sequence;
    float _currentState = 1.0f;
};

} // namespace quarnis

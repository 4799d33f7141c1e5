#pragma once
// A badge marker: shows its content while the holder's total is above 0, with the total in the number
// text when there is one. The global holder wins over the dynamic one. Without content or a holder it
// is invalid and ignores updates (without a holder the content is hidden). It listens from creation to
// destruction, also while hidden.

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class RichTextLabel;
class SceneObject;
} // namespace engine

namespace quarnis {

class DynamicNotificationHolder;
class GlobalNotificationHolder;
class INotificationHolder;

class NotificationIconDisplay : public ParentViewBehaviour {
public:
    std::shared_ptr<GlobalNotificationHolder> globalHolder;
    engine::Ref<DynamicNotificationHolder> dynamicHolder;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::RichTextLabel> number;

    bool Valid() const { return _valid; }
    void UpdateDisplay();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("globalHolder", globalHolder);
        v("dynamicHolder", dynamicHolder);
        v("content", content);
        v("number", number);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    INotificationHolder* Holder() const;

    // The holder subscribed to, kept so that destruction unsubscribes from the same one.
    INotificationHolder* _subscribed = nullptr;
    bool _valid = false;
};

} // namespace quarnis

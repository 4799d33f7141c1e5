#pragma once
// A testing tool: lists every skill of the game; a click adds that skill to the run, and the clear
// button takes every skill off. The run's current skills are listed beside.

#include "runs/skills/SkillDisplayController.h"
#include "runs/ui/CurrentSkillsDisplay.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace quarnis {

class SkillSelectTestWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Button> clearSkillsButton;
    engine::Ref<SkillDisplayController> itemTemplate;
    engine::Ref<CurrentSkillsDisplay> currentSkills;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("container", container);
        v("clearSkillsButton", clearSkillsButton);
        v("itemTemplate", itemTemplate);
        v("currentSkills", currentSkills);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;

private:
    void OnItemClicked(SkillDisplayController* item);
    void OnClearClicked();
    void ListenToClear(bool listen);
    void RefreshCurrentSkills();
};

} // namespace quarnis

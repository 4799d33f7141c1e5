#pragma once
// The card that shows one skill: its image, its level in Roman numerals, its name and description.
// With the click effect on, a click on its button also plays the skill-chosen effect there.

#include "runs/skills/SkillDefinition.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class SkillDisplayController : public ParentViewBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RichTextLabel> level;
    engine::Ref<engine::RichTextLabel> title;
    engine::Ref<engine::RichTextLabel> description;
    engine::Ref<engine::Button> button;
    bool _clickFx = false;

    engine::Button* Button() const { return button.Get(); }
    const std::shared_ptr<SkillDefinition>& CurrentSkill() const { return _currentSkill; }
    void SetCurrentSkill(std::shared_ptr<SkillDefinition> skill) { _currentSkill = std::move(skill); }

    // Shown at the skill's run level (0 for no skill), one more with showNextLevel.
    virtual void SetSkill(const std::shared_ptr<SkillDefinition>& skill, bool showNextLevel);
    // Remembers the skill; with none, every part keeps what it showed. Each part is set only when it
    // is there; level 0 shows an empty level text.
    virtual void SetSkill(const std::shared_ptr<SkillDefinition>& skill, int currentLevel);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("image", image);
        v("level", level);
        v("title", title);
        v("description", description);
        v("button", button);
        v("_clickFx", _clickFx);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayClickEffect();
    engine::PersistentEvent::Listener ClickEffect() {
        return engine::PersistentEvent::Listener::Bind(this, &SkillDisplayController::PlayClickEffect);
    }

    std::shared_ptr<SkillDefinition> _currentSkill;
    // The button the effect listens on, so that it is taken off that one even if the field changed.
    engine::Ref<engine::Button> _listenedButton;
};

} // namespace quarnis

#pragma once
// One card of the chapter carousel: dressed as its world (or as the unknown chapter to come), its look
// driven by its place in the row through the "scroll" animation; a tap opens the stage rewards.

#include "menus/play/ChapterItemData.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class GameWorldUIElementSetter;

class ChapterItemDisplay : public engine::ScriptBehaviour {
public:
    void UpdateContent(const ChapterItemData& data);
    void UpdatePosition(float position);
    float CurrentPosition() const { return currentPosition; }

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("button", button);
        v("worldUISetter", worldUISetter);
        v("unlockedWorldToggle", unlockedWorldToggle);
        v("unknownWorldToggle", unknownWorldToggle);
    }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    engine::Ref<GameWorldUIElementSetter> worldUISetter;
    engine::Ref<AToggleableBehaviour> unlockedWorldToggle;
    engine::Ref<AToggleableBehaviour> unknownWorldToggle;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void RemoveClick();

    float currentPosition = 0.0f;
};

} // namespace quarnis

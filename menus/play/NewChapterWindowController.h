#pragma once
// The new chapter window: celebrates the world of its NewChapterContext (its picture, number and name),
// makes it the current world and lists the skills it unlocks. Another context leaves it as it was.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/templates/Template.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

namespace quarnis {

class GameWorldSpriteID;

class NewChapterWindowController : public WindowControllerExtended {
public:
    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("chapterName", chapterName);
        v("close", close);
        v("chapterImage", chapterImage);
        v("newSkillsRoot", newSkillsRoot);
        v("skillCardTemplate", skillCardTemplate);
        v("chapterBkgKey", chapterBkgKey);
    }

    engine::Ref<engine::Text> chapterName;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Transform> newSkillsRoot;
    // Its root carries a SkillDisplayController.
    std::shared_ptr<engine::Template> skillCardTemplate;
    std::shared_ptr<GameWorldSpriteID> chapterBkgKey;

protected:
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnCloseClicked();
};

} // namespace quarnis

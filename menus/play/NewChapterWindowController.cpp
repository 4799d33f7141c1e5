/*
 * Fills the window from the chapter context before it opens, and makes that chapter's world the
 * current one on the way. PrepareToOpenWindow does all of this in one pass, top to bottom, and
 * each widget that is not set is skipped by itself. The close button is only listened to between
 * OnShow and OnHide, which add and remove the same handler.
 */
#include "menus/play/NewChapterWindowController.h"

#include "menus/play/NewChapterContext.h"

#include "runs/skills/SkillDisplayController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "persistence/worldskins/AGameWorldSkin.h"
#include "persistence/worldskins/GameWorldElementID.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(NewChapterWindowController, "Quarnis.NewChapterWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {
using ClickHandler = base::runtime::Delegate<void()>;
} // namespace

void NewChapterWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const NewChapterContext* chapter = context.As<NewChapterContext>();
    if (!chapter || !chapter->NewChapter) {
        engine::Log::Warning("[NewChapterWindowController] opened without a NewChapterContext", this);
        return;
    }
    const std::shared_ptr<GameWorld>& world = chapter->NewChapter;
    // The image keeps its former sprite when the world has no skin, no key is set or the skin has
    // no sprite for the key.
    if (engine::Image* image = chapterImage.Get()) {
        std::shared_ptr<engine::Sprite> sprite;
        const std::shared_ptr<AGameWorldSkin> skin = world->WorldSkin();
        if (skin && chapterBkgKey && skin->GameWorldSpriteTryGet(chapterBkgKey, sprite)) image->SetSprite(sprite);
    }
    // The index is printed as it stands: a WorldIndex of 3 gives "3. " and then the localized
    // name.
    if (engine::Text* name = chapterName.Get())
        name->SetText(std::to_string(world->WorldIndex()) + ". " + world->NameLocalized().ToString());
    // Done ahead of the skill list, whose early returns would otherwise leave a window without a
    // list on the old world.
    if (GameModeManager* worlds = Service<GameModeManager>()) worlds->SetWorld(world);
    engine::Transform* root = newSkillsRoot.Get();
    if (!root) return;
    // Runs from the last child to the first, as each detachment shortens the list: three children
    // are taken at 2, 1 and 0, while counting up would skip some. The test comes before the
    // decrement, so the unsigned index also copes with no children.
    for (std::size_t i = root->ChildCount(); i-- > 0;) {
        engine::SceneObject* child = root->GetChild(i)->GetSceneObject();
        // Detached at once, so that the new cards are the only children from here on.
        child->GetTransform()->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
    // Checked only after the clearing, so a missing template leaves an empty list and not the
    // cards of an earlier chapter.
    if (!skillCardTemplate) return;
    for (const std::shared_ptr<SkillDefinition>& skill : world->UnlockedSkills()) {
        engine::SceneObject* card = engine::Instantiate(skillCardTemplate, root);
        if (SkillDisplayController* display = card->GetComponent<SkillDisplayController>())
            display->SetSkill(skill, false);
    }
}

void NewChapterWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    if (engine::Button* button = close.Get())
        button->OnClick().AddListener(ClickHandler::Bind(this, &NewChapterWindowController::OnCloseClicked));
}

void NewChapterWindowController::OnHide() {
    if (engine::Button* button = close.Get())
        button->OnClick().RemoveListener(ClickHandler::Bind(this, &NewChapterWindowController::OnCloseClicked));
    WindowControllerExtended::OnHide();
}

void NewChapterWindowController::OnCloseClicked() { CloseWindow(); }

} // namespace quarnis

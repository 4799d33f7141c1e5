/*
 * Extends the talent world with everything needed to drive the talent screen without a scene file.
 * Construction registers the sound names and loads the talents; BuildScreen then assembles the
 * view tree and wires the controller's references by hand. Tests call Show() for the grid to be
 * filled, press buttons through Tap(), and move time on with Run(). The outcome is read through
 * small queries on the cells, the purchase button, the opened windows and the recorded sounds.
 */
#pragma once
// The talent world with a window service over the equipment fixtures (the upgrade window's template)
// and a talent screen built in code: a root view holding the display controller, its upgrade button,
// notices, texts, an animation root, a whole-screen button and one cell and popup per talent. The
// talents are loaded; a sound model names the talent sounds, so that their plays are recorded.

#include "equipment/talentscreen/TalentItemDisplay.h"
#include "equipment/talentscreen/TalentUpgradeWindowController.h"
#include "equipment/talentscreen/TalentsDisplayController.h"
#include "equipment/talentscreen/ToggleablePopup.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/ToggleState.h"
#include "view/windows/WindowDefinition.h"

#include "persistence/audio/SoundModel.h"

#include "tests/equipment/talents/TalentWorld.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class TalentScreenWorld : public RunWindowFixtureOf<TalentWorld> {
protected:
    // The base is given the equipment fixture folder, from which the window template is later
    // loaded by its resource name. Load() comes last, when the services and the sound model exist.
    TalentScreenWorld() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/equipment") {
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->ButtonClick = "Click";
        sounds->TalentRolling = "Rolling";
        sounds->TalentReceived = "Received";
        sounds->TalentFlyin = "Flyin";
        Load();
    }

    // A null parent leaves the object at the top level. Otherwise it is attached without keeping
    // its world position, so its local placement is taken relative to the parent.
    static engine::SceneObject* Ui(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    static engine::Text* TextOn(const std::string& name, engine::SceneObject* parent) {
        return Ui(name, parent)->AddComponent<engine::Text>();
    }
    static engine::Button* ButtonOn(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject* object = Ui(name, parent);
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }

    // Builds the screen for these talents (null leaves a set without a talent), each with a popup unless
    // `withPopups` is false, and shows it.
    // Every component wakes when the batch closes, with its fields set.
    void BuildScreen(const std::vector<std::shared_ptr<TalentDefinition>>& shown, bool withPopups = true) {
        // Without the batch, the controller would wake on being added, before its button, notices
        // and cells are assigned further down.
        const engine::ConstructionBatch batch;
        engine::SceneObject* root = Ui("Screen", nullptr);
        rootView = root->AddComponent<ParentViewBehaviour>();
        engine::SceneObject* content = Ui("Content", root);
        screen = content->AddComponent<TalentsDisplayController>();
        engine::SceneObject* upgrade = Ui("Upgrade", content);
        purchase = upgrade->AddComponent<PurchaseWithIngameCurrencyButton>();
        // The purchase component and the button it drives sit on the same object, so hiding that
        // object hides both.
        purchase->_purchaseButton = upgrade->AddComponent<engine::Button>();
        screen->upgradeButton = purchase;
        screen->cannotUpgradeNotice = Ui("Cannot", content);
        screen->allTalentsMaxedOutNotice = Ui("Maxed", content);
        screen->acquiredUpgradeCountText = TextOn("Total", content);
        engine::SceneObject* next = Ui("Next", content);
        auto* nextLevel = next->AddComponent<PlayerLevelDisplayController>();
        nextLevel->levelText = TextOn("Level", next);
        screen->nextUpgradeLevelText = nextLevel;
        nextText = nextLevel->levelText.Get();
        screen->upgradeTalentWindow = engine::Resources::Load<WindowDefinition>("Windows/TalentUpgrade");
        // The animation root hangs beside the content rather than inside it, so a flying icon is
        // not a child of the grid.
        screen->animationRoot = Ui("Flying", root)->GetTransform();
        screen->wholeScreenButton = ButtonOn("Whole", content);
        // The lists are emptied so that index i refers to the latest screen if a test builds a
        // second one. The controller's own list is new with each call and needs no clearing.
        cells.clear();
        popups.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            engine::SceneObject* cellObject = Ui("Cell" + std::to_string(i), content);
            // Cells stand 100 units apart in a row, for instance cell 2 at (200, -200, 0), which
            // gives a flying icon a different destination for each cell.
            cellObject->GetTransform()->SetLocalPosition(engine::Vector3(100.0f * static_cast<float>(i), -200, 0));
            auto* cell = cellObject->AddComponent<TalentItemDisplay>();
            cell->talentImage = Ui("Image", cellObject)->AddComponent<engine::Image>();
            cell->levelText = TextOn("LevelText", cellObject);
            cell->state = cellObject->AddComponent<ToggleState>();
            cell->button = ButtonOn("Button", cellObject);
            engine::SceneObject* reveal = Ui("Reveal", cellObject);
            cell->revealEffect = reveal->AddComponent<TalentRevelEffectController>();
            cell->revealEffect.Get()->glowImage = Ui("Glow", reveal)->AddComponent<engine::Image>();
            cells.push_back(cell);
            ToggleablePopup* popup = nullptr;
            if (withPopups) {
                engine::SceneObject* popupObject = Ui("Popup" + std::to_string(i), content);
                popup = popupObject->AddComponent<ToggleablePopup>();
                popup->targetRoot = Ui("Root", popupObject)->GetTransform();
            }
            // A null is stored too when there is no popup, which keeps popups[i] in step with
            // cells[i] and shown[i].
            popups.push_back(popup);
            screen->talentDisplays.push_back(TalentDisplaySet{shown[i], cell, popup});
        }
    }

    // Show and Hide call the root view directly and run no frames, so what holds right after them
    // has happened at once.
    void Show() { rootView->OnShowView(nullptr); }
    void Hide() { rootView->OnHideView(nullptr); }
    // Invokes the click event itself, so it works whether or not the button is interactable or
    // visible.
    static void Tap(engine::Button* button) { button->OnClick().Invoke(); }

    // The opened upgrade window, or null.
    TalentUpgradeWindowController* Window() const {
        // Windows of other kinds fail the cast and are passed over; the first match in the
        // service's order is returned.
        for (const WindowManager::RecordPtr& opened : service->OpenedWindows())
            if (auto* window = dynamic_cast<TalentUpgradeWindowController*>(opened->WindowController())) return window;
        return nullptr;
    }
    // Counts over the whole recording, so the number grows through a test. Compare with an earlier
    // count to tell whether something new was played.
    static int Played(const std::string& sound) {
        int count = 0;
        for (const engine::SoundMiddleware::PlayedSound& played : engine::SoundMiddleware::PlayedSounds())
            if (played.group == sound) ++count;
        return count;
    }
    bool Acquired(std::size_t cell) const { return cells[cell]->state.Get()->State(); }
    // The reference must be set, as its target is used without a null check. It reports the
    // object's own flag, not whether its parents are active.
    bool Active(const engine::Ref<engine::SceneObject>& object) const { return object.Get()->ActiveSelf(); }
    bool ButtonShown() const { return purchase->GetSceneObject()->ActiveSelf(); }
    bool ButtonInteractable() const { return purchase->PurchaseButton()->Interactable(); }
    // Reads the cost last given to the button, so it only says something once the screen has set a
    // price.
    int Price() const { return purchase->PurchaseCost()->GetValue<int>(); }
    // Turns seconds into frames of 0.02 s. The added half rounds to the nearest frame, because a
    // quotient such as 14.9999 would otherwise be cut to 14 instead of 15.
    void Run(float seconds) { driver.Run(static_cast<int>(seconds / 0.02f + 0.5f)); }

    SoundModel* sounds = nullptr;
    ParentViewBehaviour* rootView = nullptr;
    TalentsDisplayController* screen = nullptr;
    PurchaseWithIngameCurrencyButton* purchase = nullptr;
    // The same text that the next-level display writes to, kept here so that tests need not go
    // through that component.
    engine::Text* nextText = nullptr;
    // Both lists follow the order of the talents passed to BuildScreen. The components belong to
    // the scene, and the pointers stay empty until a screen is built.
    std::vector<TalentItemDisplay*> cells;
    std::vector<ToggleablePopup*> popups;
};

} // namespace quarnis::test

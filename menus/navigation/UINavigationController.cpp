/*
 * Connects configured button records to the screen service. Awake listens to the click signal of
 * each record's button; a click is mapped back to its record, whose screen becomes the string id
 * that ScreenManager works with. No selection is stored here: UpdateSelection derives the
 * highlight from the manager's current screen, whether it is run by a click, by the arrival of the
 * service or through the bar's interface.
 */
#include "menus/navigation/UINavigationController.h"

#include "view/screens/ScreenManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(UINavigationController, "Quarnis.UINavigationController", "Quarnis", ParentViewBehaviour);
ENGINE_REGISTER_TYPE(NavigationButtonRecord, "Quarnis.NavigationButtonRecord", "Quarnis");

namespace {

using ClickHandler = base::signals::Signal<UINavigationButton*>::Callback;

} // namespace

void UINavigationController::Awake() {
    ParentViewBehaviour::Awake();
    for (const NavigationButtonRecord& record : buttonRecords)
        if (UINavigationButton* button = record.Button())
            button->ButtonClicked.AddListener(ClickHandler::Bind(this, &UINavigationController::OnButtonClicked));
    // The screen service may arrive after this view wakes, so the first highlight waits for it.
    AGame::WhenService<ScreenManager>()->Then(
        AGame::ServiceCallback<ScreenManager>::Bind(this, &UINavigationController::ScreensReady));
}

void UINavigationController::OnDestroy() {
    for (const NavigationButtonRecord& record : buttonRecords)
        if (UINavigationButton* button = record.Button())
            button->ButtonClicked.RemoveListener(ClickHandler::Bind(this, &UINavigationController::OnButtonClicked));
    ParentViewBehaviour::OnDestroy();
}

UINavigationButton* UINavigationController::GetRecordForScreen(ScreenID screen) {
    for (const NavigationButtonRecord& record : buttonRecords)
        if (record.Screen() == screen) return record.Button();
    return nullptr;
}

const NavigationButtonRecord* UINavigationController::GetRecordForButton(const UINavigationButton* button) const {
    // A record without a button also yields null, so a null argument must be ruled out or it would
    // match that record.
    for (const NavigationButtonRecord& record : buttonRecords)
        if (button != nullptr && record.Button() == button) return &record;
    return nullptr;
}

void UINavigationController::OnButtonClicked(UINavigationButton* button) {
    const NavigationButtonRecord* record = GetRecordForButton(button);
    ScreenManager* screens = Service<ScreenManager>();
    if (record == nullptr || screens == nullptr) return;
    std::string name;
    try {
        name = std::string(ScreenIDs::ToStringID(record->Screen()));
    } catch (const std::logic_error&) {
        return; // a record without one of the game's screens leads nowhere
    }
    // Compared as string ids, so tapping the shown screen's button does not start another change.
    if (screens->CurrentScreenID() == name) return;
    screens->ChangeScreen(name);
    UpdateSelection();
}

void UINavigationController::UpdateSelection() {
    const ScreenManager* screens = Service<ScreenManager>();
    if (screens == nullptr) return;
    const std::optional<std::string> name = screens->CurrentScreenID();
    ScreenID current = ScreenID::Unknown;
    // Checked before any button is touched: for a screen outside the bar, the loop below would
    // switch each highlight off instead of keeping the last one.
    if (!name || !ScreenIDs::TryGetEnumID(*name, current) || GetRecordForScreen(current) == nullptr) return;
    // Records are compared by screen, so two buttons leading to the same screen light up together.
    for (const NavigationButtonRecord& record : buttonRecords)
        if (UINavigationButton* button = record.Button()) button->SetButtonHighlightActive(record.Screen() == current);
}

} // namespace quarnis

#include "menus/navigation/UINavigationController.h"

#include "view/screens/ScreenManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <optional>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(UINavigationController, "Quarnis.UINavigationController", "Quarnis", ParentViewBehaviour);

UINavigationButton* UINavigationController::GetRecordForScreen(ScreenID screen) {
    if (screen == ScreenID::Unknown) return nullptr;
    for (const engine::Ref<UINavigationButton>& record : buttons) {
        UINavigationButton* button = record.Get();
        if (button != nullptr && button->screen == screen) return button;
    }
    return nullptr;
}

void UINavigationController::UpdateSelection() {
    ScreenID current = ScreenID::Unknown;
    if (const ScreenManager* screens = Service<ScreenManager>()) {
        const std::optional<std::string> name = screens->CurrentScreenID();
        if (name) ScreenIDs::TryGetEnumID(*name, current);
    }
    for (const engine::Ref<UINavigationButton>& record : buttons) {
        if (UINavigationButton* button = record.Get())
            button->SetSelected(current != ScreenID::Unknown && button->screen == current);
    }
}

} // namespace quarnis

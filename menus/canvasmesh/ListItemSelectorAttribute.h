#pragma once
// Makes a list's items selectable in the inspector: `Select` names the member told of a selection,
// `SetSelectedCallbackSetter` the member handed a way to select, and `OnReloadAction` says what the
// selection becomes when the inspector reloads.

#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

enum class SelectorReloadActionType { None, SelectPrevious, SelectPreviousOrFirst, SelectFirst, Clear };

struct ListItemSelectorAttribute {
    std::string Select;
    SelectorReloadActionType OnReloadAction = SelectorReloadActionType::None;
    std::string SetSelectedCallbackSetter;
};

} // namespace quarnis::Vanto::External::InspectorExtensions

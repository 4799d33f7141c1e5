#pragma once
// A dropdown of values for a field, the values given by the member `ValuesGetter` names, and how it
// behaves on list elements. The string options name members of the inspected object.

#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

enum class ChildrenDisplayType { HideChildren, ShowChildrenInFoldout, ShowChildrenInline };

struct EnhancedValueDropdownAttribute {
    std::string ValuesGetter;
    int NumberOfItemsBeforeEnablingSearch = 10;
    bool IsUniqueList = false;
    bool DrawDropdownForListElements = true;
    bool DisableListAddButtonBehaviour = false;
    bool ExcludeExistingValuesInList = false;
    bool ExpandAllMenuItems = false;
    bool AppendNextDrawer = false;
    bool DisableGUIInAppendedDrawer = false;
    bool DoubleClickToConfirm = false;
    bool ConfirmSelection = false;
    bool FlattenTreeView = false;
    float DropdownWidth = 0.0f;
    float DropdownHeight = 0.0f;
    std::string DropdownTitle;
    bool SortDropdownItems = false;
    bool DrawThumbnailIcon = false;
    std::string ShowIf;
    // Qualified: the member shares the enumeration's name.
    InspectorExtensions::ChildrenDisplayType ChildrenDisplayType =
        InspectorExtensions::ChildrenDisplayType::HideChildren;
    bool CopyValues = true;
};

} // namespace quarnis::Vanto::External::InspectorExtensions

#pragma once
// How the inspector draws a list as a table. The string options name members of the inspected
// object; nothing at run time reads them.

#include <algorithm>
#include <optional>
#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

class EnhancedTableListAttribute {
public:
    int NumberOfItemsPerPage = 0;
    bool IsReadOnly = false;
    int DefaultMinColumnWidth = 40;
    bool ShowIndexLabels = false;
    bool DrawScrollView = true;
    int MinScrollViewHeight = 350;
    int MaxScrollViewHeight = 0;
    bool AlwaysExpanded = false;
    bool HideToolbar = false;
    int CellPadding = 2;
    std::string CustomAddFunction;
    std::string CustomRemoveFunction;
    bool HideAddButton = false;
    std::string OnTitleBarGUI;

    // Reads the smaller of the two heights, sets both.
    int ScrollViewHeight() const { return std::min(MinScrollViewHeight, MaxScrollViewHeight); }
    void SetScrollViewHeight(int height) { MinScrollViewHeight = MaxScrollViewHeight = height; }

    // Setting paging records that it was given.
    bool ShowPaging() const { return _showPaging.value_or(false); }
    bool ShowPagingHasValue() const { return _showPaging.has_value(); }
    void SetShowPaging(bool showPaging) { _showPaging = showPaging; }

private:
    std::optional<bool> _showPaging;
};

} // namespace quarnis::Vanto::External::InspectorExtensions

/*
 * Gathers inspector option records, their two enums and a colour palette, all usable without a
 * source file of their own. The records are independent of each other and check nothing: a value
 * out of range or a pair of fields that disagree is stored as it stands. Only the table list
 * computes anything, deriving one scroll height from its two bounds.
 */
#pragma once
// Options for the editor's inspector that carry defaults of their own; nothing at run time reads
// them. Plain records: each stores what it is given.

#include <algorithm>
#include <array>
#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

// Right comes first, so a zero-initialised value agrees with the default of
// EnhancedPreviewFieldAttribute.
enum class PreviewFieldAlignment { Right, Left };
enum class GetComponentTargetPlace { Local, Children, Parent };

struct EnhancedDictionaryAttribute {
    std::string KeyLabel = "Key";
    std::string ValueLabel = "Value";
    bool IsReadOnly = false;
    float KeyColumnWidth = 130.0f;
    bool Expanded = false;
    // Tells an Expanded that was set on purpose from one left at its default, since false alone
    // could mean either. Nothing here links the two, so code that sets Expanded has to set this as
    // well.
    bool ExpandedHasValue = false;
};

struct EnhancedPreviewFieldAttribute {
    float Height = 60.0f;
    PreviewFieldAlignment Alignment = PreviewFieldAlignment::Right;
};

struct EnhancedTableListAttribute {
    int NumberOfItemsPerPage = 0;
    bool IsReadOnly = false;
    int DefaultMinColumnWidth = 40;
    bool ShowIndexLabels = false;
    bool DrawScrollView = true;
    int MinScrollViewHeight = 350;
    int MaxScrollViewHeight = 0;
    int CellPadding = 2;
    // Reads the smaller of the two heights, sets both.
    int ScrollViewHeight() const { return std::min(MinScrollViewHeight, MaxScrollViewHeight); }
    // Both bounds end up equal, so ScrollViewHeight returns exactly what was set: 200 gives 200,
    // while the untouched defaults of 350 and 0 give 0.
    void SetScrollViewHeight(int height) { MinScrollViewHeight = MaxScrollViewHeight = height; }
};

struct EnhancedValueDropdownAttribute {
    std::string ValuesGetter;
    int NumberOfItemsBeforeEnablingSearch = 10;
    bool IsUniqueList = false;
    bool DrawDropdownForListElements = true;
    bool CopyValues = true;
};

struct ShowOpenInExplorerAttribute {
    bool IsAbsolutePath = true;
};

struct ShowGetComponentAttribute {
    bool Required = false;
    GetComponentTargetPlace TargetPlace = GetComponentTargetPlace::Local;
};

// The inspector's named colours, red, green, blue, alpha.
struct InspectorColors {
    using Rgba = std::array<float, 4>;
    // Channels are fractions of 1, not bytes.
    static constexpr Rgba Red{0.9f, 0.05f, 0.05f, 1.0f};
    static constexpr Rgba Orange{0.9f, 0.45f, 0.05f, 1.0f};
    static constexpr Rgba Yellow{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Rgba Lime{0.65f, 0.9f, 0.05f, 1.0f};
    static constexpr Rgba Green{0.29f, 0.9f, 0.05f, 1.0f};
    static constexpr Rgba Cyan{0.0f, 1.0f, 0.75f, 1.0f};
    static constexpr Rgba Aqua{0.05f, 0.75f, 0.9f, 1.0f};
    static constexpr Rgba Blue{0.05f, 0.26f, 0.9f, 1.0f};
    static constexpr Rgba Purple{0.65f, 0.15f, 1.0f, 1.0f};
    static constexpr Rgba Magenta{0.95f, 0.05f, 0.85f, 1.0f};
    static constexpr Rgba Pink{1.0f, 0.0f, 0.5f, 1.0f};
};

} // namespace quarnis::Vanto::External::InspectorExtensions

/*
 * Merges two declarations of one group in place, writing each merged option to both sides so that
 * they agree afterwards.
 */
#include "menus/canvasmesh/EnhancedGroupAttributes.h"

#include <algorithm>

namespace quarnis::Vanto::External::InspectorExtensions {

// The colour is copied whole: an incoming member name alone also clears a fixed colour held here.
void ShareColor(GroupColor& mine, GroupColor& incoming) {
    if (incoming.HasColorDefined())
        mine = incoming;
    else if (mine.HasColorDefined())
        incoming = mine;
}

namespace {

template <class Group>
void ShareSpaces(Group& a, Group& b) {
    // The larger value goes to both sides: 4 and 10 leave 10 in each.
    a.SpaceBefore = b.SpaceBefore = std::max(a.SpaceBefore, b.SpaceBefore);
    a.SpaceAfter = b.SpaceAfter = std::max(a.SpaceAfter, b.SpaceAfter);
}

} // namespace

void EnhancedBoxGroupAttribute::CombineValuesWith(EnhancedBoxGroupAttribute& other) {
    ShowLabel = other.ShowLabel = ShowLabel && other.ShowLabel;
    CenterLabel = other.CenterLabel = CenterLabel || other.CenterLabel;
    ShareColor(Colour, other.Colour);
    ShareSpaces(*this, other);
}

void EnhancedFoldoutGroupAttribute::CombineValuesWith(EnhancedFoldoutGroupAttribute& other) {
    // Tests whether a state was given, not its value, so an incoming false still overrides true.
    if (other.Expanded.has_value())
        Expanded = other.Expanded;
    else if (Expanded.has_value())
        other.Expanded = Expanded;
    ShareColor(Colour, other.Colour);
    ShareSpaces(*this, other);
}

} // namespace quarnis::Vanto::External::InspectorExtensions

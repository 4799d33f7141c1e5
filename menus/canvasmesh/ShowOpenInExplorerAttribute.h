#pragma once
// Offers to open a path field's file in the system's file browser.

namespace quarnis::Vanto::External::InspectorExtensions {

struct ShowOpenInExplorerAttribute {
    bool IsAbsolutePath = true;
};

} // namespace quarnis::Vanto::External::InspectorExtensions

#pragma once
// A list field the inspector fills with the assets that match: a folder, a name prefix, layers,
// tags, or a member of the inspected object that filters them.

#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

struct EnhancedAssetListAttribute {
    std::string AssetNamePrefix;
    bool AutoPopulate = false;
    std::string CustomFilterMethod;
    std::string LayerNames;
    std::string Path;
    std::string Tags;
    bool ShowInlineEditor = false;
};

} // namespace quarnis::Vanto::External::InspectorExtensions

#pragma once
// The designers' numbering of analytics ids; nothing calls it at run time.

#include <vector>

namespace quarnis {

class IAnalyticsIdentifiable;

class AnalyticsIDExtensions {
public:
    // Gives every target, in order, the smallest decimal number that no identifiable of the whole
    // collection holds (the targets' own earlier numbers count as held), so no two share one. Null
    // entries are skipped.
    static void GenerateIDs(const std::vector<IAnalyticsIdentifiable*>& targets,
                            const std::vector<IAnalyticsIdentifiable*>& allIdentifiables);
};

} // namespace quarnis

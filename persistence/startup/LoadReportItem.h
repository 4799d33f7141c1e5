#pragma once
// The loader's record of one loadable component of an item (or of an item without any), for the
// report display: the item's template, the template's component, progress and whether it has loaded.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace quarnis {

class LoadReportItem {
public:
    LoadReportItem(std::shared_ptr<engine::Template> loadObject, engine::Ref<engine::Component> loadingRoutine);

    const std::shared_ptr<engine::Template>& LoadObject() const { return _loadObject; }
    // The template's loadable component at the reported position; empty for an item without one.
    const engine::Ref<engine::Component>& LoadingRoutine() const { return _loadingRoutine; }
    bool HasLoadingRoutine() const { return _hasLoadingRoutine; }

    float Progress() const { return _progress; }
    void SetProgress(float value) { _progress = value; }
    bool Loaded() const { return _loaded; }
    // Loaded also puts the progress to 1.
    void SetLoaded(bool value);

    // "<percent>% - <name>: <type> ", percent and name in colour tags once loaded.
    std::string ToString() const { return Text(true); }
    // The same without colour tags, for the log.
    std::string ToPlainString() const { return Text(false); }

private:
    std::string Text(bool colored) const;
    std::shared_ptr<engine::Template> _loadObject;
    engine::Ref<engine::Component> _loadingRoutine;
    std::string _typeName; // kept, so that the text reads the same after the component is gone
    bool _hasLoadingRoutine = false;
    float _progress = 0.0f;
    bool _loaded = false;
};

} // namespace quarnis

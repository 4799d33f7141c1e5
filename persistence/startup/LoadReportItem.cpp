/*
 * Turns the state of one load report into a line of text. The type name is taken once, at
 * construction, while progress and the loaded flag are read afresh for each text.
 */
#include "persistence/startup/LoadReportItem.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/templates/Template.h"

#include <cstdio>
#include <typeindex>
#include <utility>

namespace quarnis {
namespace {

// Keeps what follows the last ::, so a::b::Foo becomes Foo.
std::string ShortTypeName(const engine::Component& component) {
    std::string name = base::runtime::TypeCatalogue::DemangledName(std::type_index(typeid(component)));
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string Colored(const std::string& text, const char* color, bool loaded) {
    return loaded ? "<color=" + std::string(color) + ">" + text + "</color>" : text;
}

} // namespace

LoadReportItem::LoadReportItem(std::shared_ptr<engine::Template> loadObject,
                               engine::Ref<engine::Component> loadingRoutine)
    : _loadObject(std::move(loadObject)), _loadingRoutine(loadingRoutine) {
    // An empty reference leaves the flag false, and the text then has no type part.
    if (engine::Component* component = _loadingRoutine.Get()) {
        _hasLoadingRoutine = true;
        _typeName = ShortTypeName(*component);
    }
}

void LoadReportItem::SetLoaded(bool value) {
    _loaded = value;
    // Going back to false leaves the progress where it was.
    if (value) _progress = 1.0f;
}

std::string LoadReportItem::Text(bool colored) const {
    char percent[16];
    // Adding 0.5 before the cast rounds to the nearest percent: 0.456 gives 46%, and 0.05 is
    // padded to 05%.
    std::snprintf(percent, sizeof percent, "%02d%%", static_cast<int>(_progress * 100.0f + 0.5f));
    const std::string name = _loadObject ? _loadObject->Name() : std::string();
    return Colored(percent, "#00ff00ff", colored && _loaded) + " - " + Colored(name, "#ffff00ff", colored && _loaded) +
           (_hasLoadingRoutine ? ": " + _typeName + " " : std::string(" "));
}

} // namespace quarnis

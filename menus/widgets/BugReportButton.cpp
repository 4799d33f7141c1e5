/*
 * Registers the component type under its engine name, with no behaviour of its own.
 */
#include "menus/widgets/BugReportButton.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BugReportButton, "Quarnis.BugReportButton", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis

#include "view/progress/AnchoredProgressBarFill.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(AnchoredProgressBarFill, "Vanto.UI.AnchoredProgressBarFill", "Vanto", engine::ScriptBehaviour);

void AnchoredProgressBarFill::SetFillAmount(float value) { _fillAmount = std::clamp(value, 0.0f, 1.0f); }

} // namespace quarnis

// The catalogue entries of the development helpers, so that designer data can name them.
#include "core/platform/CheatsInitializer.h"
#include "core/platform/ColorStylePreset.h"
#include "core/platform/DiagnosticsUseFakeTokenSetting.h"
#include "core/platform/DrawNormals.h"
#include "core/platform/EnhancedAsset.h"
#include "core/platform/PListAdditionalEntries.h"
#include "core/platform/SpriteStylePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The string is the name that designer data uses, so it has to stay the same even if the C++ class
// is renamed or moved. The constructor of this class is protected, so the entry describes a base
// and not an asset to create by itself.
ENGINE_REGISTER_TYPE(EnhancedAsset, "Vanto.Utils.EnhancedAsset", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(ColorStylePreset, "Vanto.Utils.ColorStylePreset", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(SpriteStylePreset, "Vanto.Utils.SpriteStylePreset", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(DiagnosticsUseFakeTokenSetting, "Vanto.Utils.DiagnosticsUseFakeTokenSetting", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(PListAdditionalEntries, "Vanto.Utils.PListAdditionalEntries", "Vanto", engine::Asset);
// These two are components of scene objects, so their base is ScriptBehaviour and not Asset.
ENGINE_REGISTER_TYPE(CheatsInitializer, "Vanto.Utils.CheatsInitializer", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(DrawNormals, "Vanto.Utils.DrawNormals", "Vanto", engine::ScriptBehaviour);

} // namespace quarnis

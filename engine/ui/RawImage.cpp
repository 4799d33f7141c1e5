/*
 * Fills the raw image's draw record; a destroyed texture makes it return false, while no texture
 * leaves the record's texture field alone.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(RawImage, "Engine.UI.RawImage", "Engine", Graphic);

bool RawImage::BuildRecord(GraphicRecord& record, std::string&) const {
    record.kind = GraphicKind::RawImage;
    if (_texture) {
        if (_texture->IsDestroyed()) return false;
        record.texture = _texture->Id();
    }
    record.uvRect = _uvRect;
    return true;
}

} // namespace engine

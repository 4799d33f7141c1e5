#include "engine/ui/Text.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(Text, "Engine.UI.Text", "Engine", Graphic);

bool Text::BuildRecord(GraphicRecord& record, std::string& text) const {
    record.kind = GraphicKind::Text;
    text += _text;
    record.fontSize = static_cast<float>(_fontSize);
    record.alignment = _alignment;
    return true;
}

} // namespace engine

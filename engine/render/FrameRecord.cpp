#include "engine/render/FrameRecord.h"

#include "engine/render/Shader.h"

namespace engine {

std::span<const DrawRecord> FrameRecord::DrawsOf(const CameraRecord& camera) const {
    return std::span<const DrawRecord>(_draws).subspan(camera.firstDraw, camera.drawCount);
}

std::span<const DrawPoint> FrameRecord::PointsOf(const DrawRecord& draw) const {
    return std::span<const DrawPoint>(_points).subspan(draw.firstPoint, draw.pointCount);
}

std::span<const GraphicRecord> FrameRecord::GraphicsOf(const CanvasRecord& canvas) const {
    return std::span<const GraphicRecord>(_graphics).subspan(canvas.firstGraphic, canvas.graphicCount);
}

std::string_view FrameRecord::TextOf(const GraphicRecord& graphic) const {
    return std::string_view(_text).substr(graphic.textOffset, graphic.textLength);
}

const GraphicRecord* FrameRecord::FindGraphic(ObjectId graphic) const {
    for (const GraphicRecord& g : _graphics) {
        if (g.graphic == graphic) return &g;
    }
    return nullptr;
}

std::span<const RecordedValue> FrameRecord::ValuesOf(const BlitRecord& blit) const {
    return std::span<const RecordedValue>(_values).subspan(blit.firstValue, blit.valueCount);
}

std::span<const int> FrameRecord::KeywordsOf(const BlitRecord& blit) const {
    return std::span<const int>(_keywords).subspan(blit.firstKeyword, blit.keywordCount);
}

std::span<const int> FrameRecord::GlobalKeywordsOf(const BlitRecord& blit) const {
    return std::span<const int>(_keywords).subspan(blit.firstGlobalKeyword, blit.globalKeywordCount);
}

const RecordedValue* FrameRecord::FindValue(const BlitRecord& blit, std::string_view property) const {
    const int id = Shader::PropertyToID(property);
    for (const RecordedValue& value : ValuesOf(blit)) {
        if (value.id == id) return &value;
    }
    return nullptr;
}

const CameraRecord* FrameRecord::FindCamera(ObjectId camera) const {
    for (const CameraRecord& c : _cameras) {
        if (c.camera == camera) return &c;
    }
    return nullptr;
}

void FrameRecord::Clear() {
    _frame = 0;
    _cameras.clear();
    _handRenders.clear();
    _blits.clear();
    _commands.clear();
    _draws.clear();
    _points.clear();
    _values.clear();
    _keywords.clear();
    _canvases.clear();
    _graphics.clear();
    _text.clear();
}

} // namespace engine

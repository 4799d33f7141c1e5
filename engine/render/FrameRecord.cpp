/*
 * Gives access to a recorded frame, whose contents lie in flat arrays shared by all its records. A
 * camera, draw, material, canvas, graphic or blit record holds a first index and a count, and the
 * accessors here cut that range out without copying. The views and pointers they return point into
 * those arrays, so they must not be used after Clear or after more is recorded into the same
 * array. MeshWriter appends draws together with their block values.
 */
#include "engine/render/FrameRecord.h"

#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {

// Never 0, which a material that was never listed holds.
std::uint64_t g_serial = 0;

// A linear search that returns the first match, or null when the id is absent.
const RecordedValue* FindIn(std::span<const RecordedValue> values, int id) {
    for (const RecordedValue& value : values) {
        if (value.id == id) return &value;
    }
    return nullptr;
}

} // namespace

// The increment comes first, so the first record gets 1 and 0 stays free.
FrameRecord::FrameRecord() : _serial(++g_serial) {}

const MaterialRecord* FrameRecord::MaterialOf(std::uint32_t materialIndex) const {
    // An index past the end gives null, so a caller may pass one that names no material.
    return materialIndex < _materials.size() ? &_materials[materialIndex] : nullptr;
}

// Searches by object id from the front; MaterialOf is the direct way when the index is at hand.
const MaterialRecord* FrameRecord::FindMaterial(ObjectId material) const {
    for (const MaterialRecord& m : _materials) {
        if (m.material == material) return &m;
    }
    return nullptr;
}

std::string_view FrameRecord::ShaderNameOf(const MaterialRecord& m) const {
    // All names are packed into one string. A shader name at offset 12 with length 8 is characters
    // 12 to 19.
    return std::string_view(_names).substr(m.shaderNameOffset, m.shaderNameLength);
}

std::string_view FrameRecord::ProgramOf(const MaterialRecord& m) const {
    return std::string_view(_names).substr(m.programOffset, m.programLength);
}

std::span<const RecordedValue> FrameRecord::ValuesOf(const MaterialRecord& m) const {
    // A material with firstValue 5 and valueCount 3 owns entries 5, 6 and 7. A count of 0 gives an
    // empty span, even when the first index equals the array's size.
    return std::span<const RecordedValue>(_values).subspan(m.firstValue, m.valueCount);
}

std::span<const RecordedValue> FrameRecord::DefaultsOf(const MaterialRecord& m) const {
    // Defaults lie in the same array as set values, block values and blit values; only the ranges
    // tell them apart.
    return std::span<const RecordedValue>(_values).subspan(m.firstDefault, m.defaultCount);
}

std::span<const int> FrameRecord::KeywordsOf(const MaterialRecord& m) const {
    return std::span<const int>(_keywords).subspan(m.firstKeyword, m.keywordCount);
}

bool FrameRecord::HasKeyword(const MaterialRecord& m, int keywordId) const {
    const std::span<const int> keywords = KeywordsOf(m);
    return std::find(keywords.begin(), keywords.end(), keywordId) != keywords.end();
}

const RecordedValue* FrameRecord::FindValue(const MaterialRecord& m, int propertyId) const {
    return FindIn(ValuesOf(m), propertyId);
}

const RecordedValue* FrameRecord::FindDefault(const MaterialRecord& m, int propertyId) const {
    return FindIn(DefaultsOf(m), propertyId);
}

std::span<const RecordedValue> FrameRecord::BlockValuesOf(const DrawRecord& draw) const {
    return std::span<const RecordedValue>(_values).subspan(draw.firstBlockValue, draw.blockValueCount);
}

const RecordedValue* FrameRecord::FindBlockValue(const DrawRecord& draw, std::string_view property) const {
    // Turns the name into its id and goes on by id. Callers that look up one property in many
    // draws can fetch the id once and use the other overload.
    return FindBlockValue(draw, Shader::PropertyToID(property));
}

const RecordedValue* FrameRecord::FindBlockValue(const DrawRecord& draw, int propertyId) const {
    return FindIn(BlockValuesOf(draw), propertyId);
}

std::span<const MeshVertex> FrameRecord::VerticesOf(const DrawRecord& draw) const {
    return std::span<const MeshVertex>(_meshVertices).subspan(draw.firstVertex, draw.vertexCount);
}

std::span<const std::uint32_t> FrameRecord::IndicesOf(const DrawRecord& draw) const {
    return std::span<const std::uint32_t>(_indices).subspan(draw.firstIndex, draw.indexCount);
}

std::span<const UIVertex> FrameRecord::VerticesOf(const GraphicRecord& graphic) const {
    // Graphics have vertex and index arrays of their own, so their ranges must not be applied to
    // the mesh arrays.
    return std::span<const UIVertex>(_uiVertices).subspan(graphic.firstVertex, graphic.vertexCount);
}

std::span<const std::uint32_t> FrameRecord::IndicesOf(const GraphicRecord& graphic) const {
    return std::span<const std::uint32_t>(_uiIndices).subspan(graphic.firstIndex, graphic.indexCount);
}

std::uint32_t FrameRecord::MeshWriter::ListMaterial(const Material* material) {
    return RenderRecord::ListMaterial(_record, material);
}

void FrameRecord::MeshWriter::Add(DrawRecord draw) {
    // The start is taken before the block's values are appended and the count from the growth
    // after it. With 10 values present and 3 added, the draw gets first 10 and count 3. Nothing
    // else may append values in between, or they would count as this draw's. Whatever the caller
    // put in these two fields is overwritten.
    draw.firstBlockValue = static_cast<std::uint32_t>(_record._values.size());
    RenderRecord::AddValues(_record, _block);
    draw.blockValueCount = static_cast<std::uint32_t>(_record._values.size()) - draw.firstBlockValue;
    _out.push_back(draw);
}

std::span<const DrawRecord> FrameRecord::DrawsOf(const CameraRecord& camera) const {
    // A camera's draws must lie next to each other in the array, since one start and one count
    // describe them.
    return std::span<const DrawRecord>(_draws).subspan(camera.firstDraw, camera.drawCount);
}

std::span<const DrawPoint> FrameRecord::PointsOf(const DrawRecord& draw) const {
    return std::span<const DrawPoint>(_points).subspan(draw.firstPoint, draw.pointCount);
}

std::span<const GraphicRecord> FrameRecord::GraphicsOf(const CanvasRecord& canvas) const {
    return std::span<const GraphicRecord>(_graphics).subspan(canvas.firstGraphic, canvas.graphicCount);
}

std::string_view FrameRecord::TextOf(const GraphicRecord& graphic) const {
    // The text of all graphics shares one string, and the view is not null-terminated at the
    // graphic's end.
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
    // Global keywords have their own range in the keyword array that also serves materials and the
    // blit's own keywords.
    return std::span<const int>(_keywords).subspan(blit.firstGlobalKeyword, blit.globalKeywordCount);
}

const RecordedValue* FrameRecord::FindValue(const BlitRecord& blit, std::string_view property) const {
    // The id is fetched once, before the loop, so the search compares integers rather than names.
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
    // The new serial sets this filling apart from the last one, so a material stamped with the old
    // serial does not pass as listed in the emptied record.
    _serial = ++g_serial;
    _frame = 0;
    // The arrays are emptied together because records refer to each other's arrays by index; one
    // left filled would put new ranges out of step. Clearing a vector keeps its capacity, so
    // refilling it need not allocate again.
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
    _materials.clear();
    _names.clear();
    _meshVertices.clear();
    _indices.clear();
    _uiVertices.clear();
    _uiIndices.clear();
}

} // namespace engine

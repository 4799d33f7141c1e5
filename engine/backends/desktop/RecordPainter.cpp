/*
 * Paints a FrameRecord with SDL: the cameras' draws first, then the canvases' graphics over them.
 * Sprites, meshes and images go through Shade, which resolves the material and leaves the blend
 * state in members; they then fill _vertices, flush them, and call Unshade to put the blend state
 * back. Flush copies upright quads as rectangles and passes other shapes on as triangles, and
 * blends that SDL has no mode for go to the compositor. The vertex, index, rim and plain-text
 * buffers are scratch space shared between draws. Places are reckoned with y up and turned by Flip
 * on their way to SDL.
 */
#include "engine/backends/desktop/RecordPainter.h"

#include "engine/backends/desktop/RecordPlaces.h"

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace engine::desktop {
namespace {

// Opaque whatever the draw's own colour is, so a missing image shows even where its graphic is
// faded out.
constexpr Color kMissingImage{1.0f, 0.0f, 1.0f, 1.0f};
// Radial fills are drawn as a fan of this many steps over a full turn.
constexpr int kFanSteps = 96;
// A tiled image draws at most this many tiles, however small its tile.
constexpr int kMaxTiles = 4096;

// Clamped first, because colours may leave 0 to 1 after operations and a value past 255 would wrap
// in a byte. 0.5 gives 127.5, which rounds to 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The product is not clamped, so a channel above 1 keeps its strength until ToSdl.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The factor 4 leaves the two low bits for the kind (0 to 3), so one object can have a warning of
// each kind logged. Index 1, generation 0 and kind 2 give 4294967296 * 4 + 2 = 17179869186.
unsigned long long Key(ObjectId id, unsigned kind) {
    return (static_cast<unsigned long long>(id.index) << 32 | id.generation) * 4 + kind;
}

// A component by the name of its object.
std::string NameOf(ObjectId id) {
    // The record holds ids, not pointers, so the object may be gone by the time its name is
    // wanted.
    const Object* object = Object::Find(id);
    if (!object) return "(destroyed)";
    if (const auto* component = dynamic_cast<const Component*>(object); component && component->GetSceneObject()) {
        return component->GetSceneObject()->Name();
    }
    return object->Name();
}

// The resource path of a texture asset ("Textures/Hero.png"), or its name for one made at run time.
std::string ImageName(ObjectId texture) {
    // The cast of a null pointer is null, so one test covers an object that is gone and one that
    // is not an asset.
    const auto* asset = dynamic_cast<const Asset*>(Object::Find(texture));
    if (!asset) return "(destroyed)";
    if (!asset->Path().empty()) return "'" + asset->Path() + ".png'";
    return "'" + asset->Name() + "'";
}

// The text without its markup tags, for a rich-text label.
void StripTags(std::string_view text, std::string& out) {
    // The caller's string is reused, which saves an allocation per label. A '>' outside a tag is
    // kept, and a '<' that is not closed drops the rest: "<b>Hi</b> > 1" becomes "Hi > 1".
    out.clear();
    bool inTag = false;
    for (char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out.push_back(c);
    }
}

} // namespace

RecordPainter::RecordPainter(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _textures(renderer), _texts(renderer, std::move(fontPath)), _programs(renderer),
      _compositor(renderer), _blendMode(SDL_BLENDMODE_BLEND) {
    // Alpha blending is the renderer's resting state. Particles, lines and boxes are drawn without
    // setting a mode, so a method here that changes the mode has to put it back.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Resolves the material into _program and the blend members, and returns the texture and colour to
// draw with. Call Unshade after the flush. perVertex points at _program, so it holds good only
// until the next Shade.
RecordPainter::Shaded RecordPainter::Shade(const FrameRecord& record, std::uint32_t materialIndex,
                                           std::span<const RecordedValue> block, ObjectId textureId,
                                           const TextureCache::Entry* texture, Color tint) {
    _program = ResolveProgram(record, materialIndex, block, _logged);
    // Multiplied in before the paths part, so that the block's tint reaches the plain, the
    // textured and the untextured draw alike.
    if (_program.blockTint) tint = Times(tint, _program.tint);
    _advancedMode = _program.advancedMode;
    // SdlMode writes _blendMode when SDL has a mode for the two factors. With an advanced mode it
    // is not asked at all, and _blendMode then goes unused because the compositor does the
    // drawing.
    _composite = _advancedMode >= 0 || !BlendCompositor::SdlMode(_program.srcFactor, _program.dstFactor, _blendMode);
    _srcFactor = _program.srcFactor;
    _dstFactor = _program.dstFactor;
    Shaded shaded;
    shaded.texture = texture ? texture->texture : nullptr;
    shaded.color = tint;
    shaded.tint = tint;
    // Without operations, SDL's own colour modulation does the whole job and no copy of the
    // texture is needed.
    if (!_program.Operates()) return shaded;
    if (texture) {
        const MaterialRecord* m = record.MaterialOf(materialIndex);
        const TextureCache::Entry* second = _program.secondTexture ? _textures.Get(_program.secondTexture) : nullptr;
        // The tint is already in the operated texture, so the draw colour becomes white; a tint of
        // 0.5 applied again would darken to 0.25. If no operated texture can be made, the plain
        // texture is drawn with the tint instead.
        if (SDL_Texture* operated =
                _programs.Get(textureId, *texture, m ? m->material : ObjectId{}, tint, _program, second)) {
            shaded.texture = operated;
            shaded.color = Color::White();
        }
        return shaded;
    }
    // With no texels to work on, the operations run on the colour itself. Draws with vertex
    // colours use perVertex and the unoperated tint instead, since the operations have to see the
    // vertex colour too.
    shaded.color = _program.Apply(tint);
    shaded.perVertex = &_program;
    return shaded;
}

// A sprite whose image is missing is flushed without Shade, so a blend left over from the draw
// before would show in it.
void RecordPainter::Unshade() {
    _composite = false;
    _advancedMode = -1;
    _blendMode = SDL_BLENDMODE_BLEND;
    _srcFactor = 5;
    _dstFactor = 10;
}

RecordPainter::~RecordPainter() = default;

void RecordPainter::Draw(const FrameRecord& record, int width, int height) {
    // Kept for the whole frame; FlushTriangles hands the size to the compositor.
    _width = width;
    _height = height;
    // A viewport or clip rectangle left on the renderer from elsewhere would shift or cut the
    // frame.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (const CameraRecord& camera : record.Cameras()) DrawCamera(record, camera);
    SDL_RenderSetViewport(_renderer, nullptr);
    for (const CanvasRecord& canvas : record.Canvases()) {
        for (const GraphicRecord& graphic : record.GraphicsOf(canvas)) {
            if (graphic.clipped) {
                const Rect& c = graphic.clipRect;
                // The edges are rounded outwards, so that a partly covered pixel is kept: from
                // 10.4 to 20.2 the clip starts at 10 and ends at 21, 11 pixels wide. YMax gives
                // the top edge, because SDL counts y downwards.
                const int x0 = static_cast<int>(std::floor(c.XMin()));
                const int y0 = static_cast<int>(std::floor(Flip(c.YMax())));
                const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(c.XMax())) - x0,
                                    static_cast<int>(std::ceil(Flip(c.YMin()))) - y0};
                // Left before the clip is set, so there is nothing to undo for the next graphic.
                if (clip.w <= 0 || clip.h <= 0) continue;
                SDL_RenderSetClipRect(_renderer, &clip);
            }
            DrawGraphic(record, graphic);
            if (graphic.clipped) SDL_RenderSetClipRect(_renderer, nullptr);
        }
    }
}

void RecordPainter::DrawCamera(const FrameRecord& record, const CameraRecord& camera) {
    // A camera with a target texture draws into it, not onto the screen.
    if (camera.target) return;
    const Rect& r = camera.pixelRect;
    // The edges are rounded, not the size, so that cameras side by side meet without a gap or an
    // overlap: with a shared edge at 100.5, one ends at 101 and the other starts there.
    const int x0 = static_cast<int>(std::lround(r.XMin()));
    const int y0 = static_cast<int>(std::lround(Flip(r.YMax())));
    const SDL_Rect viewport{x0, y0, static_cast<int>(std::lround(r.XMax())) - x0,
                            static_cast<int>(std::lround(Flip(r.YMin()))) - y0};
    if (viewport.w <= 0 || viewport.h <= 0) return;
    // The viewport is kept as a clip rectangle: the points stay in whole-target pixels.
    SDL_RenderSetClipRect(_renderer, &viewport);
    if (ClearsColor(camera.clearFlags)) {
        const SDL_Color c = ToSdl(camera.backgroundColor);
        // The background replaces what is there instead of blending with it, and its own alpha is
        // not used. The mode goes back to blending for the lines and particles that follow.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(_renderer, &viewport);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    // The matrix on the right acts first: world to camera, then camera to clip space.
    const Matrix4x4 toClip = camera.projection * camera.worldToCamera;
    auto project = [&](Vector3 p) {
        const Vector2 at = RecordPlaces::ToScreen(camera, toClip, p);
        return Vector2{at.x, Flip(at.y)};
    };
    for (const DrawRecord& draw : record.DrawsOf(camera)) {
        if (draw.kind == DrawKind::Sprite) {
            DrawSprite(record, camera, draw);
            continue;
        }
        if (draw.kind == DrawKind::Mesh) {
            DrawMesh(record, camera, draw);
            continue;
        }
        const auto points = record.PointsOf(draw);
        if (draw.kind == DrawKind::Particles) {
            for (const DrawPoint& p : points) {
                const Vector2 centre = project(p.position);
                // The size on screen is measured by projecting a second point half a width along
                // world x. The particle is drawn as an upright square and at least 2 pixels wide:
                // with the centre at x = 100 and the side at 100.3, half becomes 1.
                const Vector2 side = project(p.position + Vector3(p.width * 0.5f, 0.0f, 0.0f));
                const float half = std::max(1.0f, std::abs(side.x - centre.x));
                const SDL_FRect quad{centre.x - half, centre.y - half, 2 * half, 2 * half};
                const SDL_Color c = ToSdl(p.color);
                SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(_renderer, &quad);
            }
            continue;
        }
        // Lines and trails: one segment per pair of points, in the colour of its first point.
        const std::size_t n = points.size();
        // The test for fewer than two points also keeps n - 1 from wrapping round at 0. A loop of
        // 4 points has 4 segments, the last from point 3 back to point 0 through the modulo below;
        // an open line of 4 has 3.
        const std::size_t segments = n < 2 ? 0 : (draw.loop ? n : n - 1);
        for (std::size_t i = 0; i < segments; ++i) {
            const Vector2 a = project(points[i].position);
            const Vector2 b = project(points[(i + 1) % n].position);
            const SDL_Color c = ToSdl(points[i].color);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderDrawLineF(_renderer, a.x, a.y, b.x, b.y);
        }
    }
    // The canvases are drawn after the cameras and must not be cut to the last camera's rectangle.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void RecordPainter::DrawSprite(const FrameRecord& record, const CameraRecord& camera, const DrawRecord& draw) {
    const TextureCache::Entry* texture = _textures.Get(draw.texture);
    const Matrix4x4 toClip = camera.projection * camera.worldToCamera;
    _vertices.clear();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        // The sprite's rectangle is in texture pixels: 32 to 64 in a texture 128 wide becomes u
        // 0.25 to 0.5.
        u0 = draw.textureRect.XMin() / static_cast<float>(texture->width);
        u1 = draw.textureRect.XMax() / static_cast<float>(texture->width);
        v0 = draw.textureRect.YMin() / static_cast<float>(texture->height);
        v1 = draw.textureRect.YMax() / static_cast<float>(texture->height);
    } else if (draw.texture && !_logged.Seen(Key(draw.renderer, 1))) {
        // Seen is asked first so that the message, with its two name look-ups, is not put together
        // again in each frame; Warn alone would already keep it out of the log.
        _logged.Warn(Key(draw.renderer, 1), "desktop: the image " + ImageName(draw.texture) + " of '" +
                                                NameOf(draw.renderer) + "' is missing; drawn magenta");
    }
    // The flip swaps texture edges and leaves the positions alone. Flush later sees that texture
    // and quad run in opposite directions and asks SDL for a mirrored copy.
    if (draw.flipX) std::swap(u0, u1);
    if (draw.flipY) std::swap(v0, v1);
    // Bottom left, top left, top right, bottom right.
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    SDL_Vertex quad[4]{};
    for (int i = 0; i < 4; ++i) {
        // The corners are projected one by one, so a turned sprite stays turned. They have to come
        // in the same order as the UVs above.
        const Vector2 at = RecordPlaces::ToScreen(camera, toClip, draw.corners[static_cast<std::size_t>(i)]);
        quad[i].position = {at.x, Flip(at.y)};
        quad[i].tex_coord = {uvs[i].x, 1.0f - uvs[i].y};
    }
    // Flush relies on this order to recognise an upright quad: it reads the corners at places 0,
    // 1, 2 and 5 of each group of six.
    for (int i : {0, 1, 2, 0, 2, 3}) _vertices.push_back(quad[i]);
    // An image that was named but not found is drawn magenta. A sprite that names no texture goes
    // on and is filled with its own colour.
    if (!texture && draw.texture) {
        Flush(nullptr, kMissingImage);
        return;
    }
    const Shaded shaded =
        Shade(record, draw.materialIndex, record.BlockValuesOf(draw), draw.texture, texture, draw.color);
    Flush(shaded.texture, shaded.color);
    Unshade();
}

void RecordPainter::DrawMesh(const FrameRecord& record, const CameraRecord& camera, const DrawRecord& draw) {
    const auto vertices = record.VerticesOf(draw);
    const auto indices = record.IndicesOf(draw);
    if (vertices.empty() || indices.size() < 3) return;
    // Checked before anything is drawn, because an index past the end would make SDL read outside
    // the vertex array. One bad index drops the whole sub-mesh.
    for (std::uint32_t index : indices) {
        if (index < vertices.size()) continue;
        _logged.Warn(Key(draw.renderer, 2), "desktop: a mesh of '" + NameOf(draw.renderer) +
                                                "' names a vertex it does not have; that sub-mesh is not drawn");
        return;
    }
    // The texture is the program's "_MainTex", white without.
    const std::span<const RecordedValue> block = record.BlockValuesOf(draw);
    // Resolved ahead of Shade, which does it again, because the texture to pass to Shade is known
    // only from the program.
    const MaterialProgram program = ResolveProgram(record, draw.materialIndex, block, _logged);
    const TextureCache::Entry* texture = program.mainTexture ? _textures.Get(program.mainTexture) : nullptr;
    const Shaded shaded = Shade(record, draw.materialIndex, block, program.mainTexture, texture, Color::White());
    const Matrix4x4 toClip = camera.projection * camera.worldToCamera;
    _vertices.clear();
    for (const MeshVertex& m : vertices) {
        SDL_Vertex v{};
        const Vector2 at = RecordPlaces::ToScreen(camera, toClip, m.position);
        v.position = {at.x, Flip(at.y)};
        v.tex_coord = {m.uv.x, 1.0f - m.uv.y};
        const Color c = static_cast<Color>(m.color);
        // With perVertex the operations run on vertex colour times tint. shaded.color has been
        // through them already, so using it there would apply them twice.
        v.color = ToSdl(shaded.perVertex ? shaded.perVertex->Apply(Times(c, shaded.tint)) : Times(c, shaded.color));
        _vertices.push_back(v);
    }
    _indices.assign(indices.begin(), indices.end());
    // Not through Flush, which would overwrite the vertex colours with a single colour and drop
    // the indices.
    FlushTriangles(shaded.texture);
    Unshade();
}

void RecordPainter::DrawGraphic(const FrameRecord& record, const GraphicRecord& g) {
    if (g.outline && g.kind != GraphicKind::Other) {
        // The outline effect: four copies in its colour, shifted by its distance each way, behind.
        GraphicRecord copy = g;
        copy.color = g.outlineEffectColor;
        // The outline fades with its graphic: an effect alpha of 0.5 on a graphic at 0.8 gives
        // 0.4.
        copy.color.a *= g.color.a;
        const Vector2 d = g.outlineEffectDistance * g.unitScale;
        for (const Vector2 shift : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
            // Shifted from the graphic's own corners, not from the copy's, so that the shifts do
            // not add up.
            for (std::size_t i = 0; i < 4; ++i) copy.corners[i] = g.corners[i] + shift;
            DrawGraphicOnce(record, copy, true);
        }
    }
    // The face comes last and so lies on top of its outline copies.
    DrawGraphicOnce(record, g, false);
}

// Draws a graphic once, as its face or as one shifted copy for the outline. Text and unknown kinds
// leave in the switch; images go on to the texture look-up.
void RecordPainter::DrawGraphicOnce(const FrameRecord& record, const GraphicRecord& g, bool outlinePass) {
    switch (g.kind) {
    case GraphicKind::Text:
    case GraphicKind::RichText: DrawText(record, g, outlinePass); return;
    case GraphicKind::Image:
    case GraphicKind::RawImage: break;
    case GraphicKind::Other:
        _logged.Warn(Key(g.graphic, 0), "desktop: cannot draw '" + NameOf(g.graphic) + "'; drawn as an outlined box");
        DrawBox(g, Color{1, 1, 1, 1}, true);
        return;
    }
    const bool named = static_cast<bool>(g.texture);
    const TextureCache::Entry* texture = named ? _textures.Get(g.texture) : nullptr;
    // A graphic that names no texture is a plain coloured shape and goes on; one whose texture
    // cannot be had becomes a magenta box.
    if (named && !texture) {
        if (!_logged.Seen(Key(g.graphic, 1))) {
            _logged.Warn(Key(g.graphic, 1), "desktop: the image " + ImageName(g.texture) + " of '" + NameOf(g.graphic) +
                                                "' is missing; drawn magenta");
        }
        DrawBox(g, kMissingImage, false);
        return;
    }
    // Recorded vertices carry their own positions and colours, which the outline copy's shifted
    // corners and colour do not reach. The outline pass therefore takes the quad path below.
    if (g.hasVertices && !outlinePass) {
        DrawVertices(record, g, Shade(record, g.materialIndex, {}, g.texture, texture, Color::White()));
        Unshade();
        return;
    }
    const Shaded shaded = Shade(record, g.materialIndex, {}, g.texture, texture, g.color);
    // The image methods take their colour from the graphic, so the shaded colour is handed to them
    // in a copy.
    GraphicRecord tinted = g;
    tinted.color = shaded.color;
    DrawImageKinds(tinted, texture, shaded.texture);
    Unshade();
}

void RecordPainter::DrawImageKinds(const GraphicRecord& g, const TextureCache::Entry* texture, SDL_Texture* sdl) {
    Rect uv = g.uvRect;
    // A size of 1 x 1 stands in when there is no texture, so that DrawSliced can divide by it.
    Vector2 size{1, 1};
    if (texture) size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // A sprite covers a part of its texture, so the UVs come from its pixel rectangle. Raw images
    // and images without a sprite keep the recorded uvRect.
    if (g.kind == GraphicKind::Image && texture && g.sprite) {
        uv = Rect::MinMaxRect(g.textureRect.XMin() / size.x, g.textureRect.YMin() / size.y,
                              g.textureRect.XMax() / size.x, g.textureRect.YMax() / size.y);
    }
    if (g.kind == GraphicKind::Image && g.sprite) {
        switch (g.imageType) {
        case ImageType::Simple: break;
        case ImageType::Sliced: DrawSliced(g, sdl, uv, size); return;
        case ImageType::Tiled: DrawTiled(g, sdl, uv); return;
        case ImageType::Filled: DrawFilled(g, sdl, uv); return;
        }
    } else if (g.kind == GraphicKind::Image && g.imageType == ImageType::Filled) {
        // A fill cuts the shape even without a sprite. Sliced and tiled images without one fall
        // through to the plain quad, having no border or tile to go by.
        DrawFilled(g, sdl, uv);
        return;
    }
    DrawImage(g, sdl, uv);
}

// Must follow a Shade for the same graphic, because it reads _program as well as the result passed
// in.
void RecordPainter::DrawVertices(const FrameRecord& record, const GraphicRecord& g, const Shaded& shaded) {
    const auto vertices = record.VerticesOf(g);
    const auto indices = record.IndicesOf(g);
    _vertices.clear();
    for (const UIVertex& u : vertices) {
        SDL_Vertex v{};
        v.position = {u.position.x, Flip(u.position.y)};
        v.tex_coord = {u.uv0.x, 1.0f - u.uv0.y};
        Color c = static_cast<Color>(u.color);
        if (_program.colorized) {
            // Mid-tone boost in UV 3's y; shininess × glossiness from UV 2.
            const float boost = 1.0f + u.uv3.y;
            // With UV 3 y = 0.5 and UV 2 = (0.4, 0.25), boost is 1.5 and shine is 0.4 * 0.75 =
            // 0.3, so a red of 0.2 becomes 0.2 * 1.5 + 0.3 = 0.6. Alpha is left as it is.
            const float shine = u.uv2.x * (1.0f - u.uv2.y);
            c = {c.r * boost + shine, c.g * boost + shine, c.b * boost + shine, c.a};
        }
        v.color = ToSdl(shaded.perVertex ? shaded.perVertex->Apply(Times(c, shaded.tint)) : Times(c, shaded.color));
        _vertices.push_back(v);
    }
    _indices.clear();
    for (std::uint32_t index : indices) {
        // A bad index leaves the whole graphic undrawn, before SDL could read past the vertices.
        if (index >= vertices.size()) return;
        _indices.push_back(static_cast<int>(index));
    }
    FlushTriangles(shaded.texture);
}

void RecordPainter::DrawImage(const GraphicRecord& g, SDL_Texture* texture, Rect uv) {
    // All four corners, so that a turned graphic is drawn turned.
    _vertices.clear();
    const Vector2 uvs[4] = {
        {uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        SDL_Vertex v{};
        v.position = {g.corners[static_cast<std::size_t>(i)].x, Flip(g.corners[static_cast<std::size_t>(i)].y)};
        v.tex_coord = {uvs[i].x, 1.0f - uvs[i].y};
        _vertices.push_back(v);
    }
    Flush(texture, g.color);
}

// Cuts the rectangle into three columns and three rows. The corners keep the border's size, the
// sides stretch one way and the middle stretches both ways.
void RecordPainter::DrawSliced(const GraphicRecord& g, SDL_Texture* texture, Rect uv, Vector2 textureSize) {
    const Rect rect = RecordPlaces::Bounds(g);
    // Border: left, bottom, right, top in texture pixels; on screen by the graphic's unit scale, shrunk
    // evenly when the rect is too small to hold both sides.
    float left = g.border.x * g.unitScale, bottom = g.border.y * g.unitScale;
    float right = g.border.z * g.unitScale, top = g.border.w * g.unitScale;
    // In a rect 30 wide, borders of 20 and 40 get k = 30 / 60 = 0.5 and become 10 and 20, which
    // leaves no middle column.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // The UVs use the border as it was before shrinking, so a squeezed corner still shows its
    // whole part of the texture.
    const float us[4] = {uv.XMin(), uv.XMin() + g.border.x / textureSize.x, uv.XMax() - g.border.z / textureSize.x,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + g.border.y / textureSize.y, uv.YMax() - g.border.w / textureSize.y,
                         uv.YMax()};
    _vertices.clear();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns and rows without size are left out: a border of 0, or a middle that was
            // squeezed away.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Quad(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                 Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]));
        }
    }
    Flush(texture, g.color);
}

void RecordPainter::DrawTiled(const GraphicRecord& g, SDL_Texture* texture, Rect uv) {
    const Rect rect = RecordPlaces::Bounds(g);
    // A tile is at least 1 pixel, because a step of 0 would keep the loops below from moving on.
    const float tileW = std::max(1.0f, g.textureRect.width * g.unitScale);
    const float tileH = std::max(1.0f, g.textureRect.height * g.unitScale);
    _vertices.clear();
    int tiles = 0;
    // The count is shared by both loops, so the limit holds for the tiles of the whole image and
    // not for one row.
    for (float y = rect.YMin(); y < rect.YMax() && tiles < kMaxTiles; y += tileH) {
        const float h = std::min(tileH, rect.YMax() - y);
        for (float x = rect.XMin(); x < rect.XMax() && tiles < kMaxTiles; x += tileW, ++tiles) {
            // Tiles start at the bottom left, so the right and top ones are cut: with tiles 100
            // wide in a rect of 250, the third is 50 wide and takes half of the UV width.
            const float w = std::min(tileW, rect.XMax() - x);
            // A tile cut by the rect's edge shows the same part of the texture.
            Quad(Rect(x, y, w, h), Rect(uv.x, uv.y, uv.width * w / tileW, uv.height * h / tileH));
        }
    }
    Flush(texture, g.color);
}

void RecordPainter::DrawFilled(const GraphicRecord& g, SDL_Texture* texture, Rect uv) {
    const Rect rect = RecordPlaces::Bounds(g);
    const float amount = std::clamp(g.fillAmount, 0.0f, 1.0f);
    // An empty fill has no area; the fan below would be a row of flat triangles.
    if (amount <= 0.0f) return;
    _vertices.clear();
    if (g.fillMethod == FillMethod::Horizontal || g.fillMethod == FillMethod::Vertical) {
        // The UVs below are divided by the rect's size.
        if (rect.width <= 0.0f || rect.height <= 0.0f) return;
        // The texture is cut where the rect is.
        const Rect part = RecordPlaces::FilledPart(g, rect);
        // The part's place in the rect is carried over to the UVs: in a rect at x = 100 and 200
        // wide, a part at 100 that is 50 wide takes the first quarter of the UV width.
        const Rect partUv(uv.x + (part.x - rect.x) / rect.width * uv.width,
                          uv.y + (part.y - rect.y) / rect.height * uv.height, part.width / rect.width * uv.width,
                          part.height / rect.height * uv.height);
        Quad(part, partUv);
        Flush(texture, g.color);
        return;
    }
    // Radial fills: a fan from the pivot (a corner, a side's centre or the centre) over the swept angle.
    const int origin = std::clamp(g.fillOrigin, 0, 3);
    Vector2 pivot = rect.Center();
    float start = 0.0f;
    float sweep = 360.0f;
    if (g.fillMethod == FillMethod::Radial90) {
        // Angles run anticlockwise from the right, with y up, and the two tables go together by
        // index. Origin 0 is the bottom left corner, whose inside spans 0 to 90 degrees; origin 1,
        // the top left, spans 270 to 360.
        const Vector2 corners[4] = {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
        const float from[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        pivot = corners[origin];
        start = from[origin];
        sweep = 90.0f;
    } else if (g.fillMethod == FillMethod::Radial180) {
        // Bottom, left, top and right. From the bottom centre the half turn runs from 0 to 180
        // degrees, from the left centre from 270 to 450.
        const Vector2 sides[4] = {{rect.Center().x, rect.YMin()},
                                  {rect.XMin(), rect.Center().y},
                                  {rect.Center().x, rect.YMax()},
                                  {rect.XMax(), rect.Center().y}};
        const float from[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        pivot = sides[origin];
        start = from[origin];
        sweep = 180.0f;
    } else {
        // A full turn keeps the pivot in the centre, and the origin picks the side where it
        // starts: bottom, right, top, left.
        const float from[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        start = from[origin];
    }
    // Clockwise sweeps run from the far end of the range towards its start.
    float first = start;
    // The steps are spread over the filled angle, so a small fill has finer ones. A quarter turn
    // filled by half takes 90 * 0.5 / 96 = 0.46875 degrees per step.
    float step = sweep * amount / static_cast<float>(kFanSteps);
    if (g.fillClockwise) {
        // With start 0 and a sweep of 90, a clockwise half fill runs from 90 down to 45 degrees. A
        // full turn begins and ends at the same side, so its start stays.
        first = g.fillMethod == FillMethod::Radial360 ? start : start + sweep;
        step = -step;
    }
    // Holds the points where the fan's rays leave the rect, one more than there are steps.
    _rim.clear();
    for (int i = 0; i <= kFanSteps; ++i) {
        const float a = (first + step * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const Vector2 d{std::cos(a), std::sin(a)};
        float t = 1e9f;
        // The nearest edge ahead of the ray ends it. The small threshold matters for a pivot on an
        // edge: the cosine of 90 degrees comes out slightly off zero, and taken as pointing left
        // from the left edge it would end the ray at its own pivot.
        if (d.x > 1e-6f) t = std::min(t, (rect.XMax() - pivot.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (rect.XMin() - pivot.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (rect.YMax() - pivot.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (rect.YMin() - pivot.y) / d.y);
        const Vector2 p = pivot + d * t;
        // The UV follows from the point's share of the rect, so the image keeps its place while
        // the fill uncovers it.
        _rim.push_back(
            {p.x, p.y, uv.x + (p.x - rect.x) / rect.width * uv.width, uv.y + (p.y - rect.y) / rect.height * uv.height});
    }
    Vertex centre{pivot.x, pivot.y, uv.x + (pivot.x - rect.x) / rect.width * uv.width,
                  uv.y + (pivot.y - rect.y) / rect.height * uv.height};
    for (std::size_t i = 0; i + 1 < _rim.size(); ++i) {
        for (const Vertex& p : {centre, _rim[i], _rim[i + 1]}) {
            SDL_Vertex v{};
            v.position = {p.x, Flip(p.y)};
            v.tex_coord = {p.u, 1.0f - p.v};
            _vertices.push_back(v);
        }
    }
    // Sent on as triangles directly: 96 steps give 288 vertices, a multiple of 6, which Flush
    // would first test as if they were quads.
    FlushGeometry(texture, g.color);
}

void RecordPainter::DrawText(const FrameRecord& record, const GraphicRecord& g, bool outlinePass) {
    std::string_view text = record.TextOf(g);
    Color color = g.color;
    if (g.kind == GraphicKind::RichText) {
        // The stripped text lives in a member, so the view taken of it stays valid for the rest of
        // the method.
        StripTags(text, _plain);
        text = _plain;
        // An outline copy keeps the effect's colour; the face colour belongs to the label itself.
        if (!outlinePass) color = Times(color, static_cast<Color>(g.faceColor));
    }
    if (text.empty()) return;
    const Rect rect = RecordPlaces::Bounds(g);
    // The alignment counts along the rows, three to a row: 5 is column 2 and row 1, the right of
    // the middle row.
    const int column = static_cast<int>(g.alignment) % 3;
    const int row = static_cast<int>(g.alignment) / 3;
    const int pixelSize = static_cast<int>(std::lround(g.fontSize * g.unitScale));
    const TextCache::Picture* picture =
        _texts.Get(g.graphic, text, pixelSize, static_cast<int>(std::floor(rect.width)), column);
    if (!picture) {
        // Without a font a filled box marks where the text would be. If the picture is lacking for
        // another reason, nothing is drawn.
        if (_texts.FontMissing()) DrawBox(g, Color{1, 1, 1, 1}, false);
        return;
    }
    const float w = static_cast<float>(picture->width);
    const float h = static_cast<float>(picture->height);
    const float x = column == 0 ? rect.XMin() : (column == 1 ? rect.Center().x - w / 2 : rect.XMax() - w);
    // Rows count from the top: upper, middle, lower.
    const float top = row == 0 ? rect.YMax() : (row == 1 ? rect.Center().y + h / 2 : rect.YMin() + h);
    // Whole pixels and the picture's own size, so the glyphs are copied as they are and not
    // resampled.
    const SDL_FRect target{std::round(x), std::round(Flip(top)), w, h};
    // One picture serves for face, ring and glow. The colour is set on the texture and stays
    // there, so it has to be set again before each use.
    auto copy = [&](Color tint, float radius) {
        const SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(picture->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture->texture, c.a);
        if (radius <= 0.0f) {
            SDL_RenderCopyF(_renderer, picture->texture, nullptr, &target);
            return;
        }
        // Eight copies around the face make the ring.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
            SDL_FRect at = target;
            // Rounded so that the copies stay on whole pixels: at radius 2 the diagonal ones move
            // by 1.41, rounded to 1, both ways.
            at.x += std::round(std::cos(a) * radius);
            at.y += std::round(std::sin(a) * radius);
            SDL_RenderCopyF(_renderer, picture->texture, nullptr, &at);
        }
    };
    if (g.kind == GraphicKind::RichText && !outlinePass) {
        // The outline width is a share of the glyphs' size, as the label's material gives it.
        const float outline =
            g.outlineWidth > 0.0f ? std::max(1.0f, g.outlineWidth * static_cast<float>(pixelSize) * 0.25f) : 0.0f;
        // Painted from back to front: glow, ring, then the face. At 32 pixels an outline width of
        // 0.2 gives a ring radius of 0.2 * 32 * 0.25 = 1.6, and the glow lies at 1.6 + 4 = 5.6.
        if (g.glowColor.a > 0.0f) {
            Color glow = g.glowColor;
            glow.a *= g.color.a;
            copy(glow, outline + std::max(2.0f, static_cast<float>(pixelSize) / 8.0f));
        }
        if (outline > 0.0f) {
            Color ring = static_cast<Color>(g.outlineColor);
            // Ring and glow take on the label's alpha, so that they fade out together with the
            // face.
            ring.a *= g.color.a;
            copy(ring, outline);
        }
    }
    copy(color, 0.0f);
}

void RecordPainter::DrawBox(const GraphicRecord& g, Color fill, bool withName) {
    const Rect rect = RecordPlaces::Bounds(g);
    // SDL places a rectangle by its top left corner, hence YMax.
    const SDL_FRect box{rect.XMin(), Flip(rect.YMax()), rect.width, rect.height};
    const SDL_Color c = ToSdl(fill);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    if (!withName) {
        SDL_RenderFillRectF(_renderer, &box);
        return;
    }
    SDL_RenderDrawRectF(_renderer, &box);
    // The width leaves 2 pixels free on both sides and stays at least 1, since a box narrower than
    // 4 would give a negative one.
    const TextCache::Picture* name =
        _texts.Get(g.graphic, NameOf(g.graphic), 14, static_cast<int>(std::max(rect.width - 4, 1.0f)), 0);
    if (!name) return;
    const SDL_FRect target{box.x + 2, box.y + 2, static_cast<float>(name->width), static_cast<float>(name->height)};
    // The name takes the box's colour; the cached texture may still hold another from earlier.
    SDL_SetTextureColorMod(name->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(name->texture, c.a);
    SDL_RenderCopyF(_renderer, name->texture, nullptr, &target);
}

// Adds to _vertices without clearing them, so a caller clears first and can send many quads with
// one Flush.
void RecordPainter::Quad(Rect rect, Rect uv) {
    const Vertex corners[4] = {{rect.XMin(), rect.YMin(), uv.XMin(), uv.YMin()},
                               {rect.XMin(), rect.YMax(), uv.XMin(), uv.YMax()},
                               {rect.XMax(), rect.YMax(), uv.XMax(), uv.YMax()},
                               {rect.XMax(), rect.YMin(), uv.XMax(), uv.YMin()}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        SDL_Vertex v{};
        v.position = {corners[i].x, Flip(corners[i].y)};
        v.tex_coord = {corners[i].u, 1.0f - corners[i].v};
        _vertices.push_back(v);
    }
}

// Draws the quads or triangles in _vertices in one colour and empties the buffer. It uses the
// blend state that Shade left.
void RecordPainter::Flush(SDL_Texture* texture, Color color) {
    if (_vertices.empty()) return;
    // Quads (bottom left, top left, top right; bottom left, top right, bottom right) that stand
    // upright are copied as rectangles: far cheaper in software than triangles.
    bool upright = _vertices.size() % 6 == 0 && !_composite;
    // One quad that is not upright sends the whole batch to the triangles. The comparison is
    // exact, so a tiny difference costs speed and not correctness.
    for (std::size_t i = 0; upright && i < _vertices.size(); i += 6) {
        const SDL_Vertex* q = &_vertices[i];
        upright = q[0].position.x == q[1].position.x && q[1].position.y == q[2].position.y &&
                  q[2].position.x == q[5].position.x && q[0].position.y == q[5].position.y;
    }
    if (!upright) {
        FlushGeometry(texture, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    int width = 1;
    int height = 1;
    const auto mode = static_cast<SDL_BlendMode>(_blendMode);
    if (texture) {
        // The copy calls take their source in texture pixels, so the size is needed to turn UVs
        // into pixels.
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
    for (std::size_t i = 0; i < _vertices.size(); i += 6) {
        const SDL_Vertex* q = &_vertices[i];
        // Opposite corners are sorted, because a mirrored quad may have its first corner on the
        // right or at the top, and SDL wants a positive size.
        const float x0 = std::min(q[0].position.x, q[2].position.x);
        const float x1 = std::max(q[0].position.x, q[2].position.x);
        const float y0 = std::min(q[0].position.y, q[2].position.y);
        const float y1 = std::max(q[0].position.y, q[2].position.y);
        const SDL_FRect target{x0, y0, x1 - x0, y1 - y0};
        if (!texture) {
            SDL_RenderFillRectF(_renderer, &target);
            continue;
        }
        const float u0 = std::min(q[0].tex_coord.x, q[2].tex_coord.x);
        const float u1 = std::max(q[0].tex_coord.x, q[2].tex_coord.x);
        const float v0 = std::min(q[0].tex_coord.y, q[2].tex_coord.y);
        const float v1 = std::max(q[0].tex_coord.y, q[2].tex_coord.y);
        // u 0.25 to 0.5 in a texture 128 wide gives a source from 32 to 64. The source is kept at
        // least 1 pixel wide and high, so that a thin slice still has something to copy.
        const int sx = static_cast<int>(std::lround(u0 * static_cast<float>(width)));
        const int sy = static_cast<int>(std::lround(v0 * static_cast<float>(height)));
        const SDL_Rect source{sx, sy, std::max(1, static_cast<int>(std::lround(u1 * static_cast<float>(width))) - sx),
                              std::max(1, static_cast<int>(std::lround(v1 * static_cast<float>(height))) - sy)};
        // The texture runs against the quad where the left corner has the larger u (flipped across)
        // or the top corner the larger v (flipped upside down).
        int flip = SDL_FLIP_NONE;
        // For a sprite flipped across, the left corner has u = 1 and the right u = 0 while the
        // positions rise: true against false, so the copy is mirrored. When both run backwards
        // they cancel out and no flip is needed.
        if ((q[0].tex_coord.x > q[2].tex_coord.x) != (q[0].position.x > q[2].position.x)) flip |= SDL_FLIP_HORIZONTAL;
        if ((q[1].tex_coord.y > q[0].tex_coord.y) != (q[1].position.y > q[0].position.y)) flip |= SDL_FLIP_VERTICAL;
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(_renderer, texture, &source, &target);
        else
            SDL_RenderCopyExF(_renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // Cached textures are shared with other draws, and text and boxes count on the renderer's
    // resting mode.
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _vertices.clear();
}

void RecordPainter::FlushGeometry(SDL_Texture* texture, Color color) {
    if (_vertices.empty()) return;
    const SDL_Color c = ToSdl(color);
    for (SDL_Vertex& v : _vertices) v.color = c;
    // Left-over indices would pick the wrong vertices; with none, the vertices are taken three by
    // three in order.
    _indices.clear();
    FlushTriangles(texture);
}

void RecordPainter::FlushTriangles(SDL_Texture* texture) {
    if (_vertices.empty()) return;
    if (texture) {
        // The colour is in the vertices here, while Flush may have left a modulation on the same
        // texture.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Null tells SDL to use the vertices in their order.
    const int* indices = _indices.empty() ? nullptr : _indices.data();
    const int vertexCount = static_cast<int>(_vertices.size());
    const int indexCount = static_cast<int>(_indices.size());
    // The compositor needs the blend factors and the target's size; it takes the blends that no
    // SDL mode was found for.
    if (_composite) {
        _compositor.Draw(_vertices.data(), vertexCount, indices, indexCount, texture, _srcFactor, _dstFactor, _width,
                         _height, _advancedMode);
    } else {
        const auto mode = static_cast<SDL_BlendMode>(_blendMode);
        if (texture) SDL_SetTextureBlendMode(texture, mode);
        SDL_SetRenderDrawBlendMode(_renderer, mode);
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), vertexCount, indices, indexCount);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    // Both are emptied together, so that the next batch does not meet indices from this one.
    _vertices.clear();
    _indices.clear();
}

} // namespace engine::desktop

/*
 * Stores a room grid's dimensions, drawing colours, occupied cells and parent transforms as plain
 * data. Public fields can be changed directly, while the private ones are read through getters and
 * reach a visitor by way of `Fields`. Nothing here checks one value against another, so code that
 * changes the dimensions must itself keep the occupied cells in step.
 */
#pragma once
// The grid of a room being edited in the authoring tool; it has no behaviour in the running game.

#include "runs/worlds/GameWorld.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace quarnis {

class TileMap : public engine::ScriptBehaviour {
public:
    // Both counts start at 0, so a new map has no cells until they are set, although its tile size
    // is already 1 by 1.
    int Rows = 0;
    int Columns = 0;
    float TileWidth = 1.0f;
    float TileHeight = 1.0f;
    // `GridWire` and `BlockedPosition` start with the same blue, so they differ only once one of
    // them is changed.
    engine::Color GridWire = engine::Color::Blue();
    engine::Color TileWire = engine::Color::White();
    engine::Color BlockedPosition = engine::Color::Blue();
    engine::Color EnableCubeDraw = engine::Color::Green();
    engine::Color DisableCubeDraw = engine::Color::Red();
    engine::Ref<engine::SceneObject> EmptyObjTemplate;
    // A plain list: it keeps insertion order and does not reject a cell that is added twice.
    std::vector<engine::Vector2Int> OccupiedPositions;

    engine::Vector3 MarkerPosition() const { return _markerPosition; }
    engine::Transform* ElementsParent() const { return _elementsParent.Get(); }
    engine::Transform* UnitsParent() const { return _unitsParent.Get(); }
    engine::Transform* PlayerParent() const { return _playerParent.Get(); }
    // Returns a reference to the member, not a new share; copy the pointer if it must outlast this
    // component.
    const std::shared_ptr<GameWorld>& CurrentWorld() const { return _currentWorld; }

    template <class V>
    void Fields(V& v) {
        v("Rows", Rows);
        v("Columns", Columns);
        v("TileWidth", TileWidth);
        v("TileHeight", TileHeight);
        v("GridWire", GridWire);
        v("TileWire", TileWire);
        v("BlockedPosition", BlockedPosition);
        v("EnableCubeDraw", EnableCubeDraw);
        v("DisableCubeDraw", DisableCubeDraw);
        v("EmptyObjTemplate", EmptyObjTemplate);
        v("OccupiedPositions", OccupiedPositions);
        // The private members are visited too, under keys that include the leading underscore. The
        // keys are separate strings, so renaming a member does not rename its key.
        v("_markerPosition", _markerPosition);
        v("_elementsParent", _elementsParent);
        v("_unitsParent", _unitsParent);
        v("_playerParent", _playerParent);
        v("_currentWorld", _currentWorld);
    }

private:
    engine::Vector3 _markerPosition;
    engine::Ref<engine::Transform> _elementsParent;
    engine::Ref<engine::Transform> _unitsParent;
    engine::Ref<engine::Transform> _playerParent;
    std::shared_ptr<GameWorld> _currentWorld;
};

} // namespace quarnis

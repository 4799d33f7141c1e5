/*
 * Gives the UI tests components that append short entries to a string vector the test owns, so
 * components sharing one vector leave a single record of the order of their calls. They hold the
 * vector by reference or pointer, so it has to outlive them.
 */
#pragma once
// Components the UI tests listen with: a counter whose Add data may call, a log of the pointer events
// an object receives, and a graphic that draws nothing.

#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace engine::test {

class Counter : public ScriptBehaviour {
public:
    // Counts with or without a log. On an object named Plus the entry is "Plus.Add".
    void Add() {
        ++count;
        if (log) log->push_back(GetSceneObject()->Name() + ".Add");
    }
    void Reset() { count = 0; }

    int count = 0;
    std::vector<std::string>* log = nullptr;

    template <class V>
    void Fields(V& v) {
        // The log pointer is not among the fields, so data cannot supply it and a test that wants
        // entries has to set it on the object.
        v("count", count);
    }
};

class PointerLog : public ScriptBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    PointerLog(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Sums the movement over the drag events: deltas (0, 20) and (0, 5) give (0, 25). The sum
        // is not reset when a drag ends.
        Write("drag");
        dragged = dragged + data.Delta();
    }
    void OnEndDrag(PointerEventData& data) override {
        Write("end");
        // Both positions are copied so that a test can compare them after the event.
        endPosition = data.Position();
        endPressPosition = data.PressPosition();
    }

    Vector2 dragged;
    Vector2 endPosition;
    Vector2 endPressPosition;

private:
    void Write(const std::string& what) { _log.push_back(what + ":" + _tag); }

    std::string _tag;
    std::vector<std::string>& _log;
};

// Takes drags only: a press under it goes to the controls below.
class DragLog : public ScriptBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    DragLog(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}

    // Entries have the same form as PointerLog's, as in "begin:list", so both types can share a
    // log.
    void OnBeginDrag(PointerEventData&) override { _log.push_back("begin:" + _tag); }
    void OnDrag(PointerEventData&) override { _log.push_back("drag:" + _tag); }
    void OnEndDrag(PointerEventData&) override { _log.push_back("end:" + _tag); }

private:
    std::string _tag;
    std::vector<std::string>& _log;
};

// Hit like any graphic, drawn as nothing.
class EmptyGraphic : public Graphic {};

} // namespace engine::test

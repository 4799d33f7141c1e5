#pragma once
// Views that write their hooks into a shared log ("OnShow:name"), and the small world the view tests
// build: objects under objects, each view added with its link settings before it wakes.

#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {

using engine::test::EventLog;

// Logs the game events it handles ("Event:name:id") and stops those with the id stopEvent.
template <class Base>
class RecordingEvents : public Base {
public:
    RecordingEvents(std::string name, EventLog& log) : _name(std::move(name)), _log(log) {}

    const std::string& ViewName() const { return _name; }
    std::string stopEvent;

protected:
    void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param) override {
        Base::HandleGameEvent(eventID, stopPropagation, param);
        Record("Event:" + _name + ":" + std::string(eventID));
        stopPropagation = !stopEvent.empty() && eventID == stopEvent;
    }
    void Record(std::string entry) { _log.push_back(std::move(entry)); }

private:
    std::string _name;
    EventLog& _log;
};

// A view that also logs its hooks ("OnShow:name") and runs the extra work given for them.
template <class Base>
class Recording : public RecordingEvents<Base> {
public:
    using RecordingEvents<Base>::RecordingEvents;

    std::function<void()> onShow, onHide;

protected:
    void OnShow() override {
        Base::OnShow();
        this->Record("OnShow:" + this->ViewName());
        if (auto call = onShow) call();
    }
    void OnHide() override {
        Base::OnHide();
        this->Record("OnHide:" + this->ViewName());
        if (auto call = onHide) call();
    }
};

using RecordingView = Recording<AViewBehaviour>;
using RecordingParent = Recording<ParentViewBehaviour>;

class ViewTest : public engine::test::EngineTest {
protected:
    engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* object = engine::SceneObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    }
    // A view on its own new object under `parent`, with its link type set before it wakes.
    template <class T>
    T* Add(const std::string& name, engine::SceneObject* parent = nullptr,
           ViewBehaviourLinkType link = ViewBehaviourLinkType::Dynamic) {
        return AddOn<T>(Object(name, parent), name, link);
    }
    template <class T>
    T* AddOn(engine::SceneObject* object, const std::string& name,
             ViewBehaviourLinkType link = ViewBehaviourLinkType::Dynamic) {
        engine::ConstructionBatch batch;
        T* view = object->AddComponent<T>(name, log);
        view->SetLinkType(link);
        return view;
    }
    static std::vector<ShowState> States(std::initializer_list<const ABaseViewBehaviour*> views) {
        std::vector<ShowState> out;
        for (const auto* v : views) out.push_back(v->GetShowState());
        return out;
    }
};

} // namespace quarnis::test

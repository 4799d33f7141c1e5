#pragma once
// Screen-side doubles that write what happens to them into a shared log as "name:Hook": a screen
// controller and a prepare listener.

#include "view/screens/BaseScreenController.h"
#include "view/screens/IOnScreenPrepareListener.h"
#include "view/screens/IWindowManagerUpdateCallback.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

using Entries = std::vector<std::string>;

// Entries in order, each with the frame it was written in.
struct ScreenLog {
    Entries entries;
    std::vector<long long> frames;

    void push_back(std::string entry) {
        entries.push_back(std::move(entry));
        frames.push_back(engine::Time::FrameCount());
    }
    void clear() {
        entries.clear();
        frames.clear();
    }
    // The frame of the first entry equal to `entry`; -1 when there is none.
    long long FrameOf(const std::string& entry) const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == entry) return frames[i];
        }
        return -1;
    }
    // The entries written in that frame, in order.
    Entries At(long long frame) const {
        Entries out;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (frames[i] == frame) out.push_back(entries[i]);
        }
        return out;
    }
    std::size_t Count(const std::string& entry) const {
        std::size_t n = 0;
        for (const auto& e : entries) n += e == entry ? 1 : 0;
        return n;
    }
};

class RecordingScreen : public BaseScreenController, public IWindowManagerUpdateCallback {
public:
    RecordingScreen(std::string name, ScreenLog& log) : _name(std::move(name)), _log(log) {}

    const std::string& ScreenTag() const { return _name; }
    ScreenParams prepared;
    // Frames InitializeScreen takes beyond its first step.
    int initFrames = 0;
    std::function<void()> onBack;
    bool throwOnPrepare = false;
    bool throwOnOpened = false;

    engine::Routine InitializeScreen() override {
        Record("Init");
        for (int i = 0; i < initFrames; ++i) co_await engine::NextFrame{};
    }
    void PrepareScreen(const ScreenParams& list) override {
        BaseScreenController::PrepareScreen(list);
        prepared = list;
        Record("Prepare");
        if (throwOnPrepare) throw std::runtime_error("prepare failed");
    }
    void OnScreenOpened() override {
        Record("Opened");
        if (throwOnOpened) throw std::runtime_error("opened failed");
    }
    void OnScreenReady() override { Record("Ready"); }
    void OnScreenClosing() override {
        BaseScreenController::OnScreenClosing();
        Record("Closing");
    }
    void OnScreenWillDestroy() override { Record("WillDestroy"); }
    void OnScreenOccludedChange(bool occluded) override { Record(occluded ? "Occluded(true)" : "Occluded(false)"); }
    void OnScreenActiveChange(bool active) override { Record(active ? "Active(true)" : "Active(false)"); }
    void OnScreenFocusChange(bool focus) override { Record(focus ? "Focus(true)" : "Focus(false)"); }
    void HandleBackKeyPress() override {
        Record("Back");
        if (onBack) onBack();
    }
    void ShowScreen() override { Record("Show"); }
    void OnWindowManagerUpdate(WindowEventType eventType, std::shared_ptr<WindowDetail>) override {
        Record("Window(" + std::string(base::runtime::EnumName(eventType)) + ")");
    }
    void HideScreen() override { Record("Hide"); }

private:
    void Record(const std::string& what) { _log.push_back(_name + ":" + what); }

    std::string _name;
    ScreenLog& _log;
};

class RecordingPrepareListener : public engine::ScriptBehaviour, public IOnScreenPrepareListener {
public:
    RecordingPrepareListener(std::string name, int priority, ScreenLog& log)
        : _name(std::move(name)), _priority(priority), _log(log) {}

    int GetScreenPreparePriority() const override { return _priority; }
    void OnScreenAwake(BaseScreenController*) override { _log.push_back(_name + ":Awake"); }
    void OnScreenStart(BaseScreenController*) override { _log.push_back(_name + ":Start"); }

private:
    std::string _name;
    int _priority;
    ScreenLog& _log;
};

} // namespace quarnis::test

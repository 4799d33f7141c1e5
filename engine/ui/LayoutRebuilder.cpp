#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace engine {

namespace {

std::vector<LayoutGroup*> Reserved() {
    std::vector<LayoutGroup*> v;
    v.reserve(64);
    return v;
}

std::vector<LayoutGroup*>& Marked() {
    static std::vector<LayoutGroup*> marked = Reserved();
    return marked;
}

// The groups of the round that runs; marks made meanwhile go to the next round.
std::vector<LayoutGroup*>& Batch() {
    static std::vector<LayoutGroup*> batch = Reserved();
    return batch;
}

std::size_t g_rebuilds = 0;

// Resizing children inside a run marks groups again; the rounds stop a layout that never settles.
constexpr int kMaxRounds = 8;

int Depth(const LayoutGroup* group) {
    int depth = 0;
    for (const Transform* t = group->GetTransform(); t; t = t->Parent()) ++depth;
    return depth;
}

template <class Pass>
void Guarded(LayoutGroup* group, Pass pass) {
    try {
        pass(group);
    } catch (const std::exception& e) {
        Log::Error(std::string("A layout pass failed: ") + e.what(), group);
    }
}

// The groups of a forced rebuild.
std::vector<LayoutGroup*>& Forced() {
    static std::vector<LayoutGroup*> forced = Reserved();
    return forced;
}

void Collect(Transform* t, std::vector<LayoutGroup*>& into) {
    if (!t->GetSceneObject()->ActiveInHierarchy()) return;
    if (auto* group = t->GetSceneObject()->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        into.push_back(group);
    for (std::size_t i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i), into);
}

void Fit(LayoutGroup* group, int axis) {
    if (auto* fitter = group->GetSceneObject()->GetComponent<ContentSizeFitter>();
        fitter && fitter->IsActiveAndEnabled())
        fitter->SetLayoutAlongAxis(*group, axis);
}

void RunFrame(void*) { LayoutRebuilder::RunMarked(); }

// Before the root canvases are laid out on the screen (order 1000 in the same phase).
constexpr int kRebuildOrder = 900;
const FramePhases::Id g_phase = FramePhases::Add(FramePhase::AfterLateUpdate, RunFrame, nullptr, kRebuildOrder);

} // namespace

template <class Set>
void LayoutRebuilder::Placing(LayoutGroup* group, Set set) {
    // Cleared on the way out, also when the pass throws.
    struct Flag {
        bool& flag;
        ~Flag() { flag = false; }
    } placing{group->_placing};
    group->_placing = true;
    set();
}

void LayoutRebuilder::Mark(LayoutGroup* group) {
    if (!group || group->_marked) return;
    group->_marked = true;
    Marked().push_back(group);
}

void LayoutRebuilder::Unmark(LayoutGroup* group) {
    if (!group) return;
    group->_marked = false;
    for (auto* list : {&Marked(), &Batch()})
        std::replace(list->begin(), list->end(), group, static_cast<LayoutGroup*>(nullptr));
}

void LayoutRebuilder::RunMarked() {
    std::vector<LayoutGroup*>& batch = Batch();
    for (int round = 0; round < kMaxRounds && !Marked().empty(); ++round) {
        batch.clear();
        std::swap(batch, Marked());
        std::erase(batch, nullptr);
        for (LayoutGroup* group : batch) group->_marked = false;
        // Stable, so that groups at one depth run in the order they were marked; sorts in place.
        std::stable_sort(batch.begin(), batch.end(),
                         [](const LayoutGroup* a, const LayoutGroup* b) { return Depth(a) > Depth(b); });
        RunPasses(batch);
    }
    batch.clear();
}

void LayoutRebuilder::RunPasses(std::vector<LayoutGroup*>& batch) {
    auto each = [&batch](auto pass, bool outermostFirst) {
        const std::size_t n = batch.size();
        for (std::size_t k = 0; k < n; ++k) {
            LayoutGroup* group = batch[outermostFirst ? n - 1 - k : k];
            if (group && group->IsActiveAndEnabled()) Guarded(group, pass);
        }
    };
    each([](LayoutGroup* g) { g->CalculateLayoutInputHorizontal(); }, false);
    each([](LayoutGroup* g) { g->CalculateLayoutInputVertical(); }, false);
    each(
        [](LayoutGroup* g) {
            Placing(g, [g] {
                Fit(g, 0);
                g->SetLayoutHorizontal();
            });
        },
        true);
    each(
        [](LayoutGroup* g) {
            Placing(g, [g] {
                Fit(g, 1);
                g->SetLayoutVertical();
            });
        },
        true);
    for (LayoutGroup* group : batch) {
        if (group) ++g_rebuilds;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    std::vector<LayoutGroup*>& forced = Forced();
    forced.clear();
    Collect(root, forced);
    for (LayoutGroup* group : forced) Unmark(group);
    // Collected each parent before what it holds; reversed, every group comes after those it holds, as
    // the passes ask.
    std::reverse(forced.begin(), forced.end());
    RunPasses(forced);
    forced.clear();
}

std::size_t LayoutRebuilder::RebuildCount() { return g_rebuilds; }

} // namespace engine

/*
 * Keeps path requests in one first-in queue and answers a few of them per frame. A request is
 * checked when made, stored under a rising id and found again by that id for cancelling or
 * polling. The phase hook registered at start-up calls Process, which moves `head` through the
 * vector, lets Answer search the active graph and then runs the callback. Cancelling leaves the
 * entry in place with a flag, so positions hold until Process compacts the storage.
 */
#include "platform/pathfinding/PathRequests.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace platform::pathfinding {
namespace {

struct Request {
    PathRequests::Id id = 0;
    engine::Vector3 start;
    engine::Vector3 end;
    int length = 0;
    bool random = false;
    bool cancelled = false;
    PathCallback callback;
};

struct Queue {
    std::vector<Request> requests; // oldest first from `head`
    // Entries before it are spent; they stay in the vector until Process compacts it.
    std::size_t head = 0;
    // Ids start at 1, which leaves 0 free to mean no request, as in Seeker.
    PathRequests::Id nextId = 1;
    int budget = 4;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void ProcessPhase(void*) { PathRequests::Process(); }

// Before the UI event system (order 0): answers reach the agents before their Update.
const bool g_registered = [] {
    engine::FramePhases::Add(engine::FramePhase::BeforeUpdate, &ProcessPhase, nullptr, -100);
    engine::Statics::Register("platform.pathfinding.PathRequests", [] { TheQueue() = Queue{}; });
    return true;
}();

void CheckPoint(engine::Vector3 p) {
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
        throw std::invalid_argument("PathRequests: a point is NaN");
}

PathRequests::Id Push(Request request) {
    Queue& q = TheQueue();
    request.id = q.nextId++;
    q.requests.push_back(request);
    return request.id;
}

// The search starts at `head`, so a request counts as gone once Process takes it: inside its own
// callback IsPending is already false and Cancel returns false.
Request* Find(PathRequests::Id id) {
    Queue& q = TheQueue();
    for (std::size_t i = q.head; i < q.requests.size(); ++i) {
        if (q.requests[i].id == id && !q.requests[i].cancelled) return &q.requests[i];
    }
    return nullptr;
}

void Answer(const Request& request, Path& path) {
    GridGraph* graph = GridGraph::Active();
    const std::optional<int> start = graph ? graph->GetNearest(request.start) : std::nullopt;
    // Without a graph `start` is empty too, so this return covers both cases and `graph` is
    // non-null below it.
    if (!start) {
        path.SetError();
        return;
    }
    if (request.random) {
        graph->RandomPath(*start, request.length, path);
        return;
    }
    const std::optional<int> end = graph->GetNearest(request.end);
    if (!end) {
        path.SetError();
        return;
    }
    graph->FindPath(*start, *end, path);
}

} // namespace

PathRequests::Id PathRequests::RequestPath(engine::Vector3 start, engine::Vector3 end, PathCallback callback) {
    CheckPoint(start);
    CheckPoint(end);
    Request r;
    r.start = start;
    r.end = end;
    r.callback = callback;
    return Push(r);
}

PathRequests::Id PathRequests::RequestRandomPath(engine::Vector3 start, int length, PathCallback callback) {
    CheckPoint(start);
    if (length < 0) throw std::invalid_argument("PathRequests: the search length is negative");
    Request r;
    r.start = start;
    r.length = length;
    r.random = true;
    r.callback = callback;
    return Push(r);
}

bool PathRequests::Cancel(Id id) {
    Request* request = Find(id);
    if (!request) return false;
    request->cancelled = true;
    return true;
}

bool PathRequests::IsPending(Id id) { return Find(id) != nullptr; }

int PathRequests::PendingCount() {
    const Queue& q = TheQueue();
    return static_cast<int>(std::count_if(q.requests.begin() + static_cast<std::ptrdiff_t>(q.head), q.requests.end(),
                                          [](const Request& r) { return !r.cancelled; }));
}

int PathRequests::Budget() { return TheQueue().budget; }

void PathRequests::SetBudget(int searches) {
    if (searches < 1) throw std::invalid_argument("PathRequests: the budget must be 1 or more");
    TheQueue().budget = searches;
}

void PathRequests::Process() {
    Queue& q = TheQueue();
    // Requests made by the callbacks below wait for the next frame.
    const std::size_t stop = q.requests.size();
    int searches = 0;
    while (q.head < stop && searches < q.budget) {
        // Copied out, since a callback may push a request and make the vector reallocate.
        const Request request = q.requests[q.head++];
        // Cancelled entries cost no budget: with a budget of 4 and two cancelled at the front, one
        // call can pass six entries.
        if (request.cancelled) continue;
        ++searches;
        Path& path = Path::Take();
        path.Claim();
        try {
            Answer(request, path);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            // A failed search still leads to the callback, which gets the path cleared and marked
            // as an error.
            path.Clear();
            path.SetError();
        }
        try {
            request.callback(path);
        } catch (const std::exception& e) {
            // Logged and not passed on, so the path is still released and the requests behind this
            // one get their turn.
            engine::Log::Exception(e);
        }
        path.Release();
    }
    // Keep the storage: move what is left to the front.
    if (q.head == q.requests.size()) {
        q.requests.clear();
        q.head = 0;
    } else if (q.head > 64 && q.head * 2 > q.requests.size()) {
        // Shifts when more than half is spent: of 200 entries, a head of 100 stays, and a head of
        // 104 moves the last 96 down.
        q.requests.erase(q.requests.begin(), q.requests.begin() + static_cast<std::ptrdiff_t>(q.head));
        q.head = 0;
    }
}

} // namespace platform::pathfinding

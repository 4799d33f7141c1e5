/*
 * Owns every path in one list and lends them out by raw pointer. A path goes through Take, Claim
 * and Release; the release that brings its claims to 0 clears it and makes it free again.
 */
#include "platform/pathfinding/Path.h"

#include "engine/core/Statics.h"

#include <memory>
#include <stdexcept>

namespace platform::pathfinding {
namespace {

struct Pool {
    std::vector<std::unique_ptr<Path>> all;
    std::vector<Path*> free;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

const bool g_registered = [] {
    engine::Statics::Register("platform.pathfinding.Path", [] {
        // The free list points into the owning list, so it is emptied first.
        ThePool().free.clear();
        ThePool().all.clear();
    });
    return true;
}();

} // namespace

Path& Path::Take() {
    Pool& pool = ThePool();
    if (pool.free.empty()) {
        pool.all.push_back(std::make_unique<Path>());
        // Room for every path made, so Release need not allocate.
        pool.free.reserve(pool.all.size());
        return *pool.all.back();
    }
    Path* path = pool.free.back();
    pool.free.pop_back();
    path->_pooled = false;
    return *path;
}

std::size_t Path::InUse() { return ThePool().all.size() - ThePool().free.size(); }

void Path::Release() {
    if (_claims <= 0) throw std::logic_error("Path.Release: the path has no claimants");
    if (--_claims > 0) return;
    Clear();
    _pooled = true;
    ThePool().free.push_back(this);
}

void Path::Clear() {
    // The vectors keep their capacity for the next search.
    _nodes.clear();
    _points.clear();
    _cost = 0;
    _error = false;
}

} // namespace platform::pathfinding

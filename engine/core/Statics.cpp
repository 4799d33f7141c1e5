#include "engine/core/Statics.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Never destroyed: statics of other files may register from their own static initialisers.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

} // namespace

void Statics::Register(std::string name, std::function<void()> reset) {
    for (Entry& e : Entries()) {
        if (e.name == name) {
            e.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({std::move(name), std::move(reset)});
}

void Statics::ResetAll() {
    // By index: a reset may register another static.
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        std::function<void()> reset = Entries()[i].reset;
        if (!reset) continue;
        try {
            reset();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

bool Statics::IsRegistered(const std::string& name) {
    for (const Entry& e : Entries()) {
        if (e.name == name) return true;
    }
    return false;
}

} // namespace engine

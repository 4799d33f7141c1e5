/*
 * Manages the boxes that hold set-aside member values during a copy, used as a stack so that a
 * nested copy releases only its own, and finds the table for an owned record's run-time type.
 */
#include "engine/assets/FieldCopier.h"

#include <stdexcept>

namespace engine {

FieldCopier::~FieldCopier() { ReleaseBoxes(0); }

FieldCopier::Box& FieldCopier::BoxAt(std::size_t index) {
    // With 32 boxes per chunk, index 70 is slot 6 of chunk 2.
    return (*_chunks[index / kBoxesPerChunk])[index % kBoxesPerChunk];
}

std::size_t FieldCopier::NewBox() {
    if (_boxCount == _chunks.size() * kBoxesPerChunk)
        _chunks.push_back(std::make_unique<std::array<Box, kBoxesPerChunk>>());
    return _boxCount++;
}

// Destroys the newest first and keeps the chunks, so later copies reuse them without allocating.
void FieldCopier::ReleaseBoxes(std::size_t from) {
    while (_boxCount > from) {
        Box& box = BoxAt(--_boxCount);
        box.destroy(box.value, box.onHeap);
        box.value = nullptr;
    }
}

const DescribedType* FieldCopier::Concrete(const std::type_info& runtime, const std::type_info& declared) {
    // Null means the object is exactly of its declared type, and the caller copies it without a
    // table.
    if (runtime == declared) return nullptr;
    const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(std::type_index(runtime));
    const DescribedType* type = info ? DescribedType::Find(*info) : nullptr;
    if (!type) throw std::invalid_argument(std::string("type '") + runtime.name() + "' is not registered for data");
    return type;
}

void FieldCopier::Refuse(const std::string& problem) { throw std::invalid_argument("a copy was refused: " + problem); }

} // namespace engine

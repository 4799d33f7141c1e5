#pragma once
// Compares two object trees as their snapshots hold them: names, paths, flags, transforms and every
// field of every component, references inside each tree as paths (so the copies' ids do not count)
// and references outside as their targets. Failures name `where` and the object's path.

#include "engine/templates/ObjectTree.h"

#include <string>

namespace engine::test {

void ExpectSameTree(const TemplateNode& a, const TemplateNode& b, const std::string& where = "");

} // namespace engine::test

#pragma once
// Dynamic-material tests run on the shipped shader and preset files.

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"

#include <string>

namespace quarnis::test {

class MaterialsTest : public engine::test::EngineTest {
protected:
    MaterialsTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets"); }
};

} // namespace quarnis::test

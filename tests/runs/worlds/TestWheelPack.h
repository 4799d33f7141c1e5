#pragma once
// A world's lucky wheel pack for the run tests, which do not link the meta game's wheels.

#include "runs/records/IInGameLuckyWheelDefinitionPack.h"

namespace quarnis::test {

class TestWheelPack : public IInGameLuckyWheelDefinitionPack {};

} // namespace quarnis::test

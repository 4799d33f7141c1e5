# libFuzzer targets, built and run by the clang `fuzz` preset only.
quarnis_fuzz(json_fuzz SOURCE tests/fuzz/JsonFuzzTarget.cpp DEPS base_json CORPUS tests/fixtures/fuzz/json)

# libFuzzer targets, built and run by the clang `fuzz` preset only.
quarnis_fuzz(json_fuzz SOURCE tests/fuzz/JsonFuzzTarget.cpp DEPS platform_json CORPUS tests/fixtures/fuzz/json)

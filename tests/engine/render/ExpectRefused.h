#pragma once
// Loading a bad asset file: one AssetFormatError naming the file, the field and the problem.

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::test {

inline void ExpectRefused(const std::string& path, const std::string& field, const std::string& problem) {
    SCOPED_TRACE(path);
    try {
        Resources::Load(path);
        ADD_FAILURE() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), ::testing::HasSubstr(path + ".json"));
        EXPECT_EQ(e.Field(), field);
        EXPECT_THAT(e.what(), ::testing::HasSubstr(problem));
    }
}

} // namespace engine::test

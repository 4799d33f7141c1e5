#pragma once
// One problem the content check found: the file, the field path inside it and what is wrong.

#include <string>

namespace quarnis::test {

struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;
};

} // namespace quarnis::test

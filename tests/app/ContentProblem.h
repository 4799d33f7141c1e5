#pragma once
// One problem the content check found: the file, the field path inside it and what is wrong.

#include <ostream>
#include <string>

namespace quarnis::test {

struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;
};

// A broken copy of shipped content for a content check's table: one file changed at one place (or
// removed), and the one problem it gives.
struct BrokenContentCopy {
    std::string name;
    std::string file;    // under the assets root, without ".json"
    std::string pointer; // the member changed, as a JSON pointer; "" removes the file where a check allows it
    std::string value;   // its new value, as JSON
    std::string wantedFile;
    std::string wantedField;
};

inline void PrintTo(const BrokenContentCopy& copy, std::ostream* out) { *out << copy.name; }

} // namespace quarnis::test

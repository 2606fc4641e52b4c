#pragma once

#include <string>

namespace dawnforge {

// One problem in a content file. Lines and columns count from 1; the column is the
// character position in the line where the offending cell or value starts.
struct ContentError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;

    // "FILE:LINE:COLUMN: message", the form editors and terminals can jump to.
    std::string ToString() const {
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
};

}  // namespace dawnforge

// A file with one JSON record a line. When it is full it becomes "<path>.1", in place of the one before, so the two
// never take more than twice the limit. Without a path nothing is written.
#pragma once

#include <fstream>
#include <string>

#include "engine/content/json.h"

namespace desktop {

class Journal {
public:
    static constexpr std::streamoff kMaxBytes = 512 * 1024;

    explicit Journal(std::string path) : path_(std::move(path)) {}

    // Adds the member "time". A record that cannot be written is dropped.
    void Append(engine::Json record);
    void Clear();

private:
    std::string path_;
    std::ofstream file_;
};

}  // namespace desktop

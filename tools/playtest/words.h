// The rest of a script's line, taken apart from the front. What is missing or malformed throws a `Failure`.
#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Words {
public:
    explicit Words(std::string_view text);

    bool IsEmpty() const { return rest_.empty(); }
    // Double quotes make one word of several.
    std::string Next();
    double NextNumber();
    int NextInt();
    // All that is left, which may be nothing and may hold blanks. Double quotes around it are dropped.
    std::string Rest();
    // Cuts the line at the last `word`, and gives what stood behind it.
    Words SplitOffAfter(std::string_view word);
    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace playtest

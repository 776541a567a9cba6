/*
 * Takes a line apart through a view that shrinks from the front and is trimmed after each cut, so
 * an empty view means nothing is left. No text is copied until a word is returned, so the caller's
 * string must outlive the object and its tails.
 */
#include "tools/playtest/words.h"

#include <charconv>

#include "tools/playtest/session.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For all blanks, npos is capped to the size here, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number Parse(const std::string& word, const char* wanted) {
    Number number{};
    // from_chars takes no leading plus, so it is skipped; the end check refuses "12px".
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size()) return number;
    throw Failure(fmt::format("expected {}, not \"{}\"", wanted, word));
}

}  // namespace

Words::Words(std::string_view text) : rest_(Trimmed(text)) {}

std::string Words::Next() {
    if (IsEmpty()) throw Failure("the line ends too soon");
    // Searching from 1 passes the opening quote. Without a closing one, the word ends at a blank
    // as usual.
    if (const size_t close = rest_.find('"', 1); rest_.starts_with('"') && close != std::string_view::npos) {
        return std::string(std::exchange(rest_, Trimmed(rest_.substr(close + 1))).substr(1, close - 1));
    }
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_ = Trimmed(rest_.substr(word.size()));
    return std::string(word);
}

double Words::NextNumber() {
    return Parse<double>(Next(), "a number");
}

int Words::NextInt() {
    return Parse<int>(Next(), "a whole number");
}

std::string Words::Rest() {
    const std::string_view text = std::exchange(rest_, {});
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

Words Words::SplitOffAfter(std::string_view word) {
    // The blanks make it match whole words only: "a to b to c" split at "to" leaves "a to b" and
    // gives "c".
    const std::string padded = fmt::format(" {} ", word);
    const size_t at = rest_.rfind(padded);
    if (at == std::string_view::npos) throw Failure(fmt::format("expected \"{}\"", word));
    const Words tail(rest_.substr(at + padded.size()));
    rest_ = Trimmed(rest_.substr(0, at));
    return tail;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw Failure(fmt::format("unexpected \"{}\"", rest_));
}

}  // namespace playtest

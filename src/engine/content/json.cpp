/*
 * Parses, copies, edits and writes JSON values. Parsing lets the nlohmann parser drive a handler
 * that puts each value straight into a Json tree; writing goes the other way through a temporary
 * nlohmann document. A value keeps its text or members in a union, so the constructors, Take and
 * Clear start and end those lifetimes by hand, with kind_ telling which one is alive. Lookups that
 * miss return a shared null or an empty container, so reads can be chained without checks.
 */
#include "engine/content/json.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>

namespace engine {
namespace {

const Json kNull;

using Document = nlohmann::ordered_json;

// Builds the value straight from the parser's events, which lets it refuse a deep document before it costs anything.
class Reader final : public nlohmann::json_sax<Document> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    // Json has one number kind, a double, so whole numbers beyond 2^53 may lose their lowest
    // digits here.
    bool number_integer(number_integer_t value) override { return Add(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Kept until the member's value arrives. One key is enough despite nesting, since a container
    // is stored under its key before any inner key replaces it.
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Document::exception& failure) override {
        constexpr size_t kLongestMessage = 240;
        // The message quotes what the parser last read, which can be very long.
        error = std::string(failure.what()).substr(0, kLongestMessage);
        return false;
    }

    Json root;
    std::string error;

private:
    // Puts a value where the parse stands: the root, the end of the innermost array, or under the
    // last key of the innermost object. A repeated key replaces the earlier value in its old
    // place.
    Json& Store(Json value) {
        if (open_.empty()) return root = std::move(value);
        return open_.back()->IsArray() ? open_.back()->Append(std::move(value))
                                       : open_.back()->Set(key_, std::move(value));
    }
    bool Add(Json value) {
        Store(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // 64 open containers are accepted and the 65th ends the parse, which also bounds the
        // recursion of copying, dumping and destroying.
        if (open_.size() == Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        // Points at the stored container, not the argument. The pointers stay valid because only
        // the innermost container grows while it is open.
        open_.push_back(&Store(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

Document ToDocument(const Json& value) {
    constexpr double kLargestExactWhole = 9e15;
    switch (value.GetKind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return value.AsBool();
        case Json::Kind::String: return value.AsString();
        case Json::Kind::Number: {
            const double number = value.AsDouble();
            // 3.0 becomes the integer 3, while 2.5 stays a double. The bound lies just below 2^53;
            // infinity and NaN fail the test and stay doubles too.
            const bool isWhole = std::abs(number) < kLargestExactWhole && number == std::floor(number);
            return isWhole ? Document(int64_t(number)) : Document(number);
        }
        case Json::Kind::Array: {
            Document array = Document::array();
            for (const Json& item : value.Items()) array.push_back(ToDocument(item));
            return array;
        }
        case Json::Kind::Object: {
            Document object = Document::object();
            for (size_t i = 0; i < value.Size(); ++i) object[value.Keys()[i]] = ToDocument(value[i]);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

Json::Json(const Json& other) {
    Take(other);
}

// The source keeps its kind with its content moved out, so its destructor still ends the right
// union member.
Json::Json(Json&& other) noexcept {
    Take(std::move(other));
}

Json& Json::operator=(const Json& other) {
    if (this != &other) {
        // The other may lie inside this one.
        Json copy(other);
        Clear();
        Take(std::move(copy));
    }
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        // In `v = std::move(v.Items()[0])`, Clear destroys the source, so its content is taken out
        // first.
        Json taken(std::move(other));
        Clear();
        Take(std::move(taken));
    }
    return *this;
}

Json::~Json() {
    Clear();
}

void Json::Clear() {
    if (kind_ == Kind::String) {
        text_.~basic_string();
    } else if (HasMembers()) {
        members_.~Members();
    }
    // Without this reset the destructor would end the same text or members again.
    kind_ = Kind::Null;
    number_ = 0;
}

// Constructs in place, so this value must hold no live text or members: it is either new or just
// cleared.
void Json::Take(const Json& other) {
    origin_ = other.origin_;
    kind_ = other.kind_;
    if (kind_ == Kind::String) {
        new (&text_) std::string(other.text_);
    } else if (HasMembers()) {
        new (&members_) Members(other.members_);
    } else {
        number_ = other.number_;
    }
}

void Json::Take(Json&& other) {
    origin_ = other.origin_;
    kind_ = other.kind_;
    if (kind_ == Kind::String) {
        new (&text_) std::string(std::move(other.text_));
    } else if (HasMembers()) {
        new (&members_) Members(std::move(other.members_));
    } else {
        number_ = other.number_;
    }
}

Json Json::Array() {
    Json array;
    array.kind_ = Kind::Array;
    new (&array.members_) Members();
    return array;
}

Json Json::Object() {
    Json object;
    object.kind_ = Kind::Object;
    new (&object.members_) Members();
    return object;
}

const std::string& Json::AsString() const {
    static const std::string kNoText;
    return kind_ == Kind::String ? text_ : kNoText;
}

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> kNoItems;
    return HasMembers() ? members_.items : kNoItems;
}

std::vector<Json>& Json::Items() {
    // Stays empty, since nothing may be added through it.
    static std::vector<Json> noItems;
    return HasMembers() ? members_.items : noItems;
}

const std::vector<std::string>& Json::Keys() const {
    static const std::vector<std::string> kNoKeys;
    return HasMembers() ? members_.keys : kNoKeys;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Reader reader;
    // Bad syntax and excessive depth end alike: a handler method returns false, the parser stops,
    // and the reader holds the reason.
    if (Document::sax_parse(text, &reader)) return std::move(reader.root);
    if (error) *error = reader.error;
    return std::nullopt;
}

std::string Json::Dump() const {
    // No line breaks or indentation; invalid UTF-8 is replaced instead of making the library
    // throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

float Json::AsFloat(float fallback) const {
    return IsNumber() && std::abs(number_) <= FLT_MAX ? float(number_) : fallback;
}

int Json::AsInt(int fallback) const {
    // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. NaN fails the range check.
    return IsNumber() && number_ >= INT_MIN && number_ <= INT_MAX ? int(number_) : fallback;
}

// A linear search; a key's index is also its value's. Adding or erasing members can leave the
// pointer dangling.
const Json* Json::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    const auto found = std::ranges::find(members_.keys, key);
    return found == members_.keys.end() ? nullptr : &members_.items[found - members_.keys.begin()];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

const Json& Json::operator[](size_t index) const {
    const std::vector<Json>& items = Items();
    return index < items.size() ? items[index] : kNull;
}

// Stores just the pointer, so the string must outlive these values and their copies.
void Json::SetOrigin(const std::string* file) {
    origin_ = file;
    for (Json& item : Items()) item.SetOrigin(file);
}

// Member order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    if (kind_ != other.kind_) return false;
    if (kind_ == Kind::String) return text_ == other.text_;
    if (HasMembers()) return members_.keys == other.members_.keys && members_.items == other.members_.items;
    return number_ == other.number_;
}

Json& Json::Set(std::string_view key, Json value) {
    // This drops the old content and its origin as well.
    if (!IsObject()) *this = Object();
    if (Json* found = Find(key)) return *found = std::move(value);
    members_.keys.emplace_back(key);
    return members_.items.emplace_back(std::move(value));
}

// Taken by value, so an array's own element can be passed: it is copied before the vector grows.
Json& Json::Append(Json value) {
    if (!IsArray()) *this = Array();
    return members_.items.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
    if (kind_ != Kind::Object) return;
    std::vector<std::string>& keys = members_.keys;
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    // Goes first, while `found` still points into the keys.
    members_.items.erase(members_.items.begin() + (found - keys.begin()));
    keys.erase(found);
}

}  // namespace engine

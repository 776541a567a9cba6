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
    bool number_integer(number_integer_t value) override { return Add(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Document::exception& failure) override {
        constexpr size_t kLongestMessage = 240;
        error = std::string(failure.what()).substr(0, kLongestMessage);
        return false;
    }

    Json root;
    std::string error;

private:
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
        if (open_.size() == Json::kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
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

Json Json::Array() {
    Json array;
    array.kind_ = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object.kind_ = Kind::Object;
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Reader reader;
    if (Document::sax_parse(text, &reader)) return std::move(reader.root);
    if (error) *error = reader.error;
    return std::nullopt;
}

std::string Json::Dump() const {
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

float Json::AsFloat(float fallback) const {
    return IsNumber() && std::abs(number_) <= FLT_MAX ? float(number_) : fallback;
}

int Json::AsInt(int fallback) const {
    return IsNumber() && number_ >= INT_MIN && number_ <= INT_MAX ? int(number_) : fallback;
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

const Json& Json::operator[](size_t index) const {
    return index < items_.size() ? items_[index] : kNull;
}

void Json::SetOrigin(const std::string* file) {
    origin_ = file;
    for (Json& item : items_) item.SetOrigin(file);
}

bool Json::operator==(const Json& other) const {
    return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ && keys_ == other.keys_ &&
           items_ == other.items_;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (Json* found = Find(key)) return *found = std::move(value);
    keys_.emplace_back(key);
    return items_.emplace_back(std::move(value));
}

Json& Json::Append(Json value) {
    if (!IsArray()) *this = Array();
    return items_.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return;
    items_.erase(items_.begin() + (found - keys_.begin()));
    keys_.erase(found);
}

}  // namespace engine

// A JSON value, for content and for the game's own records. Members keep their order. Reading never fails: a missing
// member or element is null, and a value of another kind gives the fallback.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    static constexpr int kMaxDepth = 64;

    Json() {}
    Json(bool value) : kind_(Kind::Bool), number_(value) {}
    Json(int value) : Json(double(value)) {}
    Json(double value) : kind_(Kind::Number), number_(value) {}
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();
    static Json Array();
    static Json Object();

    // Nothing when the text is no JSON or is nested deeper than kMaxDepth; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // Compact text. Whole numbers are written without a fraction, and numbers that are not finite as null.
    std::string Dump() const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool(bool fallback = false) const { return IsBool() ? number_ != 0 : fallback; }
    double AsDouble(double fallback = 0) const { return IsNumber() ? number_ : fallback; }
    // The fallback also stands in for a number that does not fit.
    float AsFloat(float fallback = 0) const;
    int AsInt(int fallback = 0) const;
    const std::string& AsString() const;

    // The elements of an array or the member values of an object; `Keys` runs parallel to the latter.
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<std::string>& Keys() const;
    size_t Size() const { return Items().size(); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    // These turn a value of another kind into an empty object or array first, and return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    void Erase(std::string_view key);

    // The content file that wrote this value, or null. Copies keep it, so that a value merged from a base template
    // still tells where it was written; it is no part of the value, and equality ignores it.
    const std::string* Origin() const { return origin_; }
    // Gives this value and everything in it that origin.
    void SetOrigin(const std::string* file);

    bool operator==(const Json& other) const;

private:
    // Those of an array have no keys.
    struct Members {
        std::vector<std::string> keys;
        std::vector<Json> items;
    };

    bool HasMembers() const { return kind_ == Kind::Array || kind_ == Kind::Object; }
    // Ends the value that is held, leaving null.
    void Clear();
    void Take(const Json& other);
    void Take(Json&& other);

    // Content holds a great many values, so each keeps only what its kind needs.
    const std::string* origin_ = nullptr;
    Kind kind_ = Kind::Null;
    union {
        // Also a bool's.
        double number_ = 0;
        std::string text_;
        Members members_;
    };
};

}  // namespace engine

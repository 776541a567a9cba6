// Authored fields. A component or a plain record lists them once, in `Describe`; one that the content leaves out keeps
// its default, and one that nobody lists is an error that names the file and the entry.
//
//     void Door::Describe(Fields& fields) {
//         Gate::Describe(fields);
//         BIND_FIELDS(fields, depth, openSound, dust_);  // a trailing underscore is not part of the authored name
//     }
//
//   bool, int, float, double, std::string     as they are
//   Vec2, Vec3, Curve                         [x, y], [x, y, z], [[time, value], ...]; one number fills a vector
//   Color                                     "#rrggbb" or "#rrggbbaa"
//   enum class                                the value's name
//   vector, array, optional, map by string    of any of these
//   a record with Describe(Fields&)           { ... }
//   Handle<Object>, Handle<SomeComponent>     an object of the same file: "Door", "Room1/Door", "." or "..", sought
//                                             among the descendants first, then among those of each ancestor
//   Template<T>, Asset<T>                     see template.h and asset.h
//
// Any other type joins by declaring `void ReadValue(const Source&, Type&)` in its own namespace.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/json.h"
#include "engine/core/enum_names.h"
#include "engine/scene/ease.h"
#include "engine/scene/object.h"

namespace engine {

// One authored value and where it stands. Lives on the stack, below the value that contains it.
struct Source {
    Source Member(std::string_view key, const Json& member) const { return {member, key, this, object}; }
    Source Element(size_t position) const { return {value[position], {}, this, object, position}; }
    // "templates/World/Door.json: Door/Mesh: Model.tint"
    std::string Place() const;
    // Logs an error about this value.
    void Fail(std::string_view problem) const;
    // Fails with "expected <what>" unless `isRight`, which it returns.
    bool Expect(bool isRight, std::string_view what) const;

    const Json& value;
    std::string_view name;
    const Source* parent = nullptr;
    // The object being described, if any: references to other objects are sought from it.
    Object* object = nullptr;
    size_t index = 0;
};

// The members of one authored record, while they are being read.
class Fields {
public:
    explicit Fields(const Source& source);
    // Reports the members that nobody asked for.
    ~Fields();

    template <class T>
    void Bind(std::string_view name, T& field) {
        if (const Json* value = Take(name)) ReadValue(source_.Member(name, *value), field);
    }
    template <class... T>
    void BindAll(std::string_view names, T&... fields) {
        (Bind(NextName(names), fields), ...);
    }

    bool Has(std::string_view name) const { return source_.value.Find(name) != nullptr; }
    // For a rule between fields.
    void Fail(std::string_view problem) const { source_.Fail(problem); }

private:
    static std::string_view NextName(std::string_view& names);
    const Json* Take(std::string_view name);

    const Source& source_;
    std::vector<bool> isTaken_;
};

#define BIND_FIELDS(fields, ...) (fields).BindAll(#__VA_ARGS__, __VA_ARGS__)

void ReadValue(const Source& source, bool& field);
void ReadValue(const Source& source, int& field);
void ReadValue(const Source& source, float& field);
void ReadValue(const Source& source, double& field);
void ReadValue(const Source& source, std::string& field);
void ReadValue(const Source& source, Vec2& field);
void ReadValue(const Source& source, Vec3& field);
void ReadValue(const Source& source, Color& field);
void ReadValue(const Source& source, Curve& field);
void ReadValue(const Source& source, Handle<Object>& field);

namespace detail {
std::optional<int> ReadEnum(const Source& source, std::span<const std::string_view> names);
}

template <class E>
    requires std::is_enum_v<E>
void ReadValue(const Source& source, E& field) {
    if (const std::optional<int> value = detail::ReadEnum(source, kEnumNames<E>)) field = E(*value);
}

template <class Record>
    requires requires(Record record, Fields fields) { record.Describe(fields); }
void ReadValue(const Source& source, Record& field) {
    Fields fields(source);
    field.Describe(fields);
}

template <class T>
void ReadValue(const Source& source, Handle<T>& field) {
    Handle<Object> object;
    ReadValue(source, object);
    field = object ? object->GetComponent<T>() : nullptr;
    if (object && !field) source.Fail("that object lacks the component that this field needs");
}

template <class T>
void ReadValue(const Source& source, std::vector<T>& field) {
    if (!source.Expect(source.value.IsArray(), "a list")) return;
    field = std::vector<T>(source.value.Size());
    for (size_t i = 0; i < field.size(); ++i) ReadValue(source.Element(i), field[i]);
}

template <class T, size_t Count>
void ReadValue(const Source& source, std::array<T, Count>& field) {
    if (!source.Expect(source.value.IsArray() && source.value.Size() == Count, "a list of another length")) return;
    for (size_t i = 0; i < Count; ++i) ReadValue(source.Element(i), field[i]);
}

template <class T>
void ReadValue(const Source& source, std::optional<T>& field) {
    ReadValue(source, field.emplace());
}

template <class T, class Order>
void ReadValue(const Source& source, std::map<std::string, T, Order>& field) {
    if (!source.Expect(source.value.IsObject(), "named entries")) return;
    for (size_t i = 0; i < source.value.Size(); ++i) {
        const std::string& key = source.value.Keys()[i];
        ReadValue(source.Member(key, source.value[i]), field[key]);
    }
}

}  // namespace engine

/*
 * Reads authored JSON into typed fields and reports mistakes by the place where they stand. A
 * Source links each value to the one around it, so a place is put together only when there is
 * something to report. Fields hands out a record's members by name, marks those asked for and
 * reports the others on destruction. All messages end in Report, which shares one set of what was
 * already told.
 */
#include "engine/content/fields.h"

#include <charconv>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

// A single 2 fills a Vec3 as 2, 2, 2. A list of another length gives false, after the array reader
// has logged it, and the caller's field stays untouched. A wrong element is logged too but leaves
// its 0: [1, "a", 3] is read as 1, 0, 3.
template <size_t Count>
bool ReadNumbers(const Source& source, std::array<float, Count>& numbers) {
    if (source.value.IsNumber()) {
        numbers.fill(source.value.AsFloat());
        return true;
    }
    ReadValue(source, numbers);
    return source.value.Size() == Count;
}

Object* FindFrom(Object& start, std::string_view path) {
    if (path == ".") return &start;
    if (path == "..") return start.Parent();
    if (path.starts_with("../")) return start.Parent() ? FindFrom(*start.Parent(), path.substr(3)) : nullptr;

    // Widens the search one ancestor at a time, so the nearest match wins. The scope's own name is
    // tried after what lies below it.
    for (Object* scope = &start; scope; scope = scope->Parent()) {
        if (Object* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    return nullptr;
}

// Names the file that wrote `value` when it is another than the one that the place starts with: a field that a base
// template wrote is reported under the template that extends it. Places of data records leave out ".json".
std::string WrittenElsewhere(std::string_view place, const Json& value) {
    const std::string* file = value.Origin();
    // "templates/World/Door.json: Door/Mesh" is cut to the file's path, and "Skills#fireball" to
    // "Skills", which also matches an origin "Skills.json".
    const std::string_view named = place.substr(0, place.find_first_of(":#"));
    if (!file || named == *file || (file->ends_with(".json") && named == file->substr(0, file->size() - 5))) return {};
    return fmt::format(" (written in {})", *file);
}

// Every copy of a template reads its fields again, so a mistake is told only the first time.
void Report(std::string_view place, std::string_view problem, const Json& value) {
    // Keyed by the whole message, so the same problem in another place is still told.
    static std::set<std::string, std::less<>> told;
    std::string message = fmt::format("{}: {}{}", place, problem, WrittenElsewhere(place, value));
    if (told.insert(message).second) LogError("{}", message);
}

}  // namespace

// The outermost name is followed by ": ", deeper members by "." and list elements by their index,
// as in "Door/Mesh: Model.points[2]". An empty name is what marks an element.
std::string Source::Place() const {
    if (!parent) return std::string(name);
    if (name.empty()) return fmt::format("{}[{}]", parent->Place(), index);
    return fmt::format("{}{}{}", parent->Place(), parent->parent ? "." : ": ", name);
}

void Source::Fail(std::string_view problem) const {
    Report(Place(), problem, value);
}

bool Source::Expect(bool isRight, std::string_view what) const {
    if (!isRight) Fail(fmt::format("expected {}, found {:.80}", what, value.Dump()));
    return isRight;
}

// Null passes as a record without members, so all fields keep their defaults.
Fields::Fields(const Source& source) : source_(source), isTaken_(source.value.Keys().size()) {
    source.Expect(source.value.IsObject() || source.value.IsNull(), "a record");
}

// Runs after Describe has returned, so the source must outlive this object.
Fields::~Fields() {
    for (size_t i = 0; i < isTaken_.size(); ++i) {
        if (!isTaken_[i])
            Report(source_.Place(), fmt::format("unknown field \"{}\"", source_.value.Keys()[i]),
                   source_.value.Items()[i]);
    }
}

// From "depth, dust_" the first call gives "depth" and leaves ", dust_". The second gives "dust",
// having removed all five characters from `names` before the underscore is cut from the result.
std::string_view Fields::NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

const Json* Fields::Take(std::string_view name) {
    const Json* value = source_.value.Find(name);
    if (!value) return nullptr;
    // Find points into the same array as Items, so the distance is the member's index. Marked
    // before the test for null, or a null member would be reported as unknown.
    isTaken_[value - source_.value.Items().data()] = true;
    // Null stands for the default, which lets a template take back what its base authored.
    return value->IsNull() ? nullptr : value;
}

void ReadValue(const Source& source, bool& field) {
    if (source.Expect(source.value.IsBool(), "true or false")) field = source.value.AsBool();
}

void ReadValue(const Source& source, int& field) {
    const Json& value = source.value;
    // 3.0 passes; 3.5 fails, since its int differs from its double.
    if (source.Expect(value.IsNumber() && value.AsInt() == value.AsDouble(), "a whole number")) field = value.AsInt();
}

void ReadValue(const Source& source, float& field) {
    if (source.Expect(source.value.IsNumber(), "a number")) field = source.value.AsFloat();
}

void ReadValue(const Source& source, double& field) {
    if (source.Expect(source.value.IsNumber(), "a number")) field = source.value.AsDouble();
}

void ReadValue(const Source& source, std::string& field) {
    if (source.Expect(source.value.IsString(), "a text")) field = source.value.AsString();
}

void ReadValue(const Source& source, Vec2& field) {
    if (std::array<float, 2> n{}; ReadNumbers(source, n)) field = {n[0], n[1]};
}

void ReadValue(const Source& source, Vec3& field) {
    if (std::array<float, 3> n{}; ReadNumbers(source, n)) field = {n[0], n[1], n[2]};
}

void ReadValue(const Source& source, Color& field) {
    const std::string& text = source.value.AsString();
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    // The parse must reach the end of the text: "#ff88zz" stops at the first z and is refused.
    const bool isColor = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!source.Expect(isColor, "a colour such as \"#ff8800\"")) return;
    // "#ff880080" gives 0xff880080: shifted by 8 bits it leaves the colour 0xff8800, and the low
    // byte, 128, becomes an alpha of about 0.5.
    field = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

void ReadValue(const Source& source, Curve& field) {
    ReadValue(source, field.points);
    // Equal times pass. Points out of order are reported but stay in the field.
    source.Expect(std::ranges::is_sorted(field.points, {}, &Vec2::x), "points in rising time");
}

void ReadValue(const Source& source, Handle<Object>& field) {
    if (source.value.IsNull()) return;
    // A value read without an object, as in a record that belongs to none, has nowhere to search
    // from.
    if (!source.Expect(source.value.IsString() && source.object, "the name of an object of this file")) return;
    field = FindFrom(*source.object, source.value.AsString());
    if (!field) source.Fail(fmt::format("no object \"{}\"", source.value.AsString()));
}

std::optional<int> detail::ReadEnum(const Source& source, std::span<const std::string_view> names) {
    const std::string& name = source.value.AsString();
    const auto found = std::ranges::find(names, name);
    // The position in `names` is the enum's value. An empty entry marks a value without a name,
    // which an empty text must not match.
    if (!name.empty() && found != names.end()) return int(found - names.begin());

    std::string choices = "one of";
    for (const std::string_view choice : names) {
        if (!choice.empty()) choices += fmt::format(" {}", choice);
    }
    source.Expect(false, choices);
    return std::nullopt;
}

}  // namespace engine

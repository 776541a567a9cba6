/*
 * Turns a path or an inline object into a typed asset, made once for each pair of JSON value and
 * type. LoadAsset and ReadAsset both end in Record, so everyone who names the same record with the
 * same type shares one object, which is never freed here.
 */
#include "engine/content/asset.h"

#include <deque>
#include <typeindex>

#include "engine/content/blueprint.h"
#include "engine/content/files.h"
#include "engine/core/log.h"

namespace engine::detail {
namespace {

constexpr int kLongestInheritance = 16;

// "units/knight#sword" is the entry "sword" of data/units/knight.json; without a '#' the whole
// document is the record. Null when the file or the entry is missing.
const Json* FindRecord(std::string_view path) {
    const size_t mark = path.find('#');
    const std::string file = fmt::format("data/{}.json", path.substr(0, mark));
    const Json* document = ContentExists(file) ? LoadContentJson(file) : nullptr;
    return document && mark != path.npos ? document->Find(path.substr(mark + 1)) : document;
}

// The base is resolved first and the record merged over it, so the record's own fields win.
Json WithBases(const Source& source, const Json& record, int depth = 0) {
    const Json* basePath = record.Find("extends");
    if (!basePath) return record;
    // The limit also ends a circle of records that extend each other: 16 bases are followed, and a
    // 17th is reported as one that cannot be extended.
    const Json* base = depth < kLongestInheritance ? FindRecord(basePath->AsString()) : nullptr;
    if (!base) source.Fail(fmt::format("cannot extend {}", basePath->Dump()));
    Json merged = base ? WithBases(source, *base, depth + 1) : Json::Object();
    MergeRecords(merged, record);
    merged.Erase("extends");
    return merged;
}

void* Record(const Source& source, const AssetType& type) {
    // Both are kept for good: an authored value's address identifies its record, and what is read from it.
    static auto& records = *new std::map<std::pair<const Json*, std::type_index>, void*>;
    // A deque, because reading one asset can add further values while the earlier ones are in use,
    // and growing at the end leaves those in place.
    static auto& values = *new std::deque<Json>;

    // The type is part of the key, so one value read as two types gives two objects.
    const auto [found, isNew] = records.try_emplace({&source.value, type.info});
    if (isNew) {
        // Stored before it is read, so that assets may refer to each other.
        found->second = type.make();
        const Json& value = values.emplace_back(WithBases(source, source.value));
        type.read({value, source.name, source.parent, nullptr, source.index}, found->second);
    }
    return found->second;
}

}  // namespace

void* LoadAsset(std::string_view path, const AssetType& type) {
    const std::string place = fmt::format("data/{}", path);
    if (const Json* record = FindRecord(path)) return Record({*record, place}, type);
    LogError("{}: no such data asset", place);
    return nullptr;
}

void* ReadAsset(const Source& source, const AssetType& type) {
    if (source.value.IsObject()) return Record(source, type);
    const std::string& path = source.value.AsString();
    // The record is looked up before LoadAsset is called, so a wrong path is reported at the field
    // that holds it.
    return source.Expect(FindRecord(path), "the path of a data asset") ? LoadAsset(path, type) : nullptr;
}

}  // namespace engine::detail

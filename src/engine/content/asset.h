// A data asset is a record with `Describe(Fields&)` that is read once, shared by all who name it and kept for the
// whole run, so pointers to it may be stored. As a field it is written as the path of a file under content/data
// ("Balance/Early"), as one member of such a file ("Skills#fireball"), or as the record itself. A record may start from
// another with "extends".
#pragma once

#include <typeinfo>

#include "engine/content/fields.h"

namespace engine {

namespace detail {

struct AssetType {
    const std::type_info& info;
    void* (*make)();
    void (*read)(const Source&, void*);
};

template <class T>
inline const AssetType kAssetType{
    typeid(T), []() -> void* { return new T; },
    [](const Source& source, void* record) { ReadValue(source, *static_cast<T*>(record)); }};

void* LoadAsset(std::string_view path, const AssetType& type);
void* ReadAsset(const Source& source, const AssetType& type);

}  // namespace detail

template <class T>
class Asset {
public:
    Asset(T* record = nullptr) : record_(record) {}

    // Empty, after a logged error, when there is no such asset.
    static Asset Load(std::string_view path) { return static_cast<T*>(detail::LoadAsset(path, detail::kAssetType<T>)); }

    T* Get() const { return record_; }
    operator T*() const { return record_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!record_) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
        return record_;
    }

private:
    T* record_;
};

template <class T>
void ReadValue(const Source& source, Asset<T>& field) {
    field = static_cast<T*>(detail::ReadAsset(source, detail::kAssetType<T>));
}

}  // namespace engine

#pragma once
// Fields that hold shared assets (sprites, audio clips, fonts).
//
// An asset field is serialised as one text: the asset's path. Assets made in memory (tests, code)
// get a generated key ("memory:N") the first time a field holding them is visited, so cloning a
// component through its fields hands the clone the very same asset. A path that no live asset
// answers to is passed to the resolver of its asset type, which the asset-bundle loader installs
// (AssetTable::SetResolver); without one, or when the resolver has nothing, the field reads as
// empty and a warning names the path. Main thread only.

#include "engine/core/fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class AssetTable {
  public:
    using Resolver = std::function<std::shared_ptr<void>(const std::string& path)>;

    // Remembers `asset` under `path` (weakly: the table never keeps an asset alive).
    static void Remember(const std::type_info& type, const std::string& path,
                         const std::shared_ptr<void>& asset);
    // A fresh in-memory key for `asset`, remembered as above.
    static std::string RememberInMemory(const std::type_info& type,
                                        const std::shared_ptr<void>& asset);
    // The live asset under `path`, else what the resolver of `type` returns, else nullptr.
    static std::shared_ptr<void> Resolve(const std::type_info& type, const std::string& path);
    // Installs (or, with an empty function, removes) how paths of one asset type are loaded.
    static void SetResolver(const std::type_info& type, Resolver resolver);
};

template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}  // NOLINT: reads as a value
    AssetRef(std::shared_ptr<T> asset, std::string path)
        : asset_(std::move(asset)), path_(std::move(path)) {}

    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    // The asset's path in its bundle, or its in-memory key; empty until first visited.
    const std::string& path() const { return path_; }

    // Visits the field as its path; after loading or cloning the asset is looked up again.
    void VisitAs(FieldVisitor& visitor, std::string_view name) {
        if (asset_ != nullptr && path_.empty()) {
            path_ = AssetTable::RememberInMemory(typeid(T), asset_);
        } else if (asset_ != nullptr) {
            AssetTable::Remember(typeid(T), path_, asset_);
        }
        std::string seen = path_;
        visitor.Visit(name, seen);
        if (seen == path_) {
            return;
        }
        path_ = std::move(seen);
        asset_ = path_.empty() ? nullptr
                               : std::static_pointer_cast<T>(AssetTable::Resolve(typeid(T), path_));
        if (asset_ == nullptr) {
            path_.clear();
        }
    }

  private:
    std::shared_ptr<T> asset_;
    std::string path_;
};

// Picked over the generic Field() for asset fields, also inside lists of them.
template <class T>
void Field(FieldVisitor& visitor, std::string_view name, AssetRef<T>& value) {
    value.VisitAs(visitor, name);
}

}  // namespace engine

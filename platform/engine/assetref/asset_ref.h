#pragma once
// Fields that hold shared assets (sprites, audio clips, fonts). An asset field is visited as an
// asset (FieldVisitor::VisitAsset): a clone receives the very same asset, and files name it by
// its asset path, which the asset loader resolves. Main thread only.

#include "engine/core/asset.h"
#include "engine/core/fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class T>
class AssetRef {
    static_assert(std::is_base_of_v<Asset, T>, "AssetRef<T> holds engine assets");

  public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}  // NOLINT: reads as a value

    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    // The asset's path in its bundle; empty for none or for assets made in code.
    const std::string& path() const {
        static const std::string none;
        return asset_ != nullptr ? asset_->assetPath() : none;
    }

    void VisitAs(FieldVisitor& visitor, std::string_view name) {
        std::shared_ptr<Asset> base = asset_;
        visitor.VisitAsset(name, base, typeid(T));
        asset_ = std::dynamic_pointer_cast<T>(base);
    }

  private:
    std::shared_ptr<T> asset_;
};

// Picked over the generic Field() for asset fields, also inside lists of them.
template <class T>
void Field(FieldVisitor& visitor, std::string_view name, AssetRef<T>& value) {
    value.VisitAs(visitor, name);
}

}  // namespace engine

#pragma once
// Data assets: records of fields stored as ".asset" files,
//   {"type": "SkinConfig", "fields": {...}}
// Record types register by name, like components, and declare their fields in VisitFields.

#include "engine/assets/asset_loaders.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class DataAsset : public Asset {
  public:
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }
};

class DataAssetRegistry {
  public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    // Registers T under `name` (its simple class name by default). A name already taken by
    // another type raises DuplicateKeyException.
    template <class T>
    static void Register(std::string name = {});

    // A new record of the type registered under `name`, or null.
    static std::shared_ptr<DataAsset> Create(std::string_view name);
    static bool Has(std::string_view name);

  private:
    static void Add(std::string name, std::type_index type, Factory factory);
};

template <class T>
void DataAssetRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T>);
    Add(name.empty() ? SimpleTypeName(typeid(T)) : std::move(name), typeid(T),
        [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); });
}

// The loader of ".asset" files.
std::shared_ptr<Asset> LoadDataAsset(const AssetFile& file);

}  // namespace engine

/*
 * Keeps a registry of record types by name and uses it to load data asset files. Loading parses
 * the JSON, allows only the members "type" and "fields", makes a record through the registered
 * factory and has JsonFieldReader fill it. A type must therefore be registered before a file that
 * names it loads.
 */
#include "engine/assets/data_asset.h"

#include "engine/assets/content_json.h"
#include "engine/assets/json_field_reader.h"
#include "engine/core/exceptions.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    DataAssetRegistry::Factory factory;
};

std::map<std::string, Entry, std::less<>>& Types() {
    static std::map<std::string, Entry, std::less<>> types;
    return types;
}

}  // namespace

void DataAssetRegistry::Add(std::string name, std::type_index type, Factory factory) {
    auto& types = Types();
    if (auto it = types.find(name); it != types.end()) {
        // Registering the same type again under its name does nothing and keeps the first factory;
        // only a different type is a clash.
        if (it->second.type == type) {
            return;
        }
        throw DuplicateKeyException("The data asset type name '" + name +
                                    "' is already taken by another type.");
    }
    types.emplace(std::move(name), Entry{type, std::move(factory)});
}

std::shared_ptr<DataAsset> DataAssetRegistry::Create(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.factory();
}

bool DataAssetRegistry::Has(std::string_view name) {
    return Types().contains(name);
}

std::shared_ptr<Asset> LoadDataAsset(const AssetFile& file) {
    ContentLocation where{std::string(file.source), {}, {}, {}};
    nlohmann::json doc = ParseContentJson(file.bytes, where);
    RequireMembers(doc, {"type", "fields"}, where, "a data asset");
    auto type = doc.find("type");
    if (type == doc.end() || !type->is_string()) {
        throw ContentError(where, "a data asset needs \"type\": the name of its record type");
    }
    // Refers into `doc`, so `doc` must stay alive and unchanged while the name is in use.
    const auto& typeName = type->get_ref<const std::string&>();
    where.component = typeName;
    auto record = DataAssetRegistry::Create(typeName);
    if (!record) {
        throw ContentError(where, "no data asset type of this name is registered");
    }
    // Stands in for a missing "fields" member, which leaves the record with its defaults.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = doc.find("fields");
    // The null lookup means that a data asset can refer to assets but not to objects of a tree.
    JsonFieldReader::Fill(*record, fields == doc.end() ? kNoFields : *fields, where, nullptr,
                          file.references);
    return record;
}

}  // namespace engine

/*
 * Maps asset paths to live assets for the whole process, holding them weakly so that the table
 * never keeps one alive. Resolve tries the table first, then the resolver set for the type, and
 * remembers what that loads. The state is one unlocked static shared by all the functions here.
 */
#include "engine/assetref/asset_ref.h"

#include "engine/core/log.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

struct Entry {
    // Paths alone are the key, so a path remembered again under another type replaces the earlier
    // entry.
    std::type_index type;
    std::weak_ptr<void> asset;
};

struct TableData {
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::type_index, AssetTable::Resolver> resolvers;
    std::uint64_t nextMemoryKey = 1;
    std::size_t pruneAt = 256;
};

TableData& Data() {
    static TableData data;
    return data;
}

// Forgets assets that are gone, so the table stays the size of what is alive.
void PruneIfLarge(TableData& d) {
    if (d.entries.size() < d.pruneAt) {
        return;
    }
    std::erase_if(d.entries, [](const auto& item) { return item.second.asset.expired(); });
    // The next sweep waits until the table doubles, which keeps sweeps rare: 200 survivors give a
    // limit of 400, while 100 give the floor of 256.
    d.pruneAt = std::max<std::size_t>(256, d.entries.size() * 2);
}

}  // namespace

void AssetTable::Remember(const std::type_info& type, const std::string& path,
                          const std::shared_ptr<void>& asset) {
    TableData& d = Data();
    PruneIfLarge(d);
    d.entries.insert_or_assign(path, Entry{std::type_index(type), asset});
}

std::string AssetTable::RememberInMemory(const std::type_info& type,
                                         const std::shared_ptr<void>& asset) {
    // The counter only rises, so a key is not handed out twice, even after its asset has gone.
    std::string key = "memory:" + std::to_string(Data().nextMemoryKey++);
    Remember(type, key, asset);
    return key;
}

std::shared_ptr<void> AssetTable::Resolve(const std::type_info& type, const std::string& path) {
    TableData& d = Data();
    if (auto it = d.entries.find(path);
        it != d.entries.end() && it->second.type == std::type_index(type)) {
        if (auto live = it->second.asset.lock()) {
            return live;
        }
    }
    // Reached for an unknown path, an expired asset or one stored under a different type.
    if (auto it = d.resolvers.find(std::type_index(type)); it != d.resolvers.end() && it->second) {
        if (auto loaded = it->second(path)) {
            Remember(type, path, loaded);
            return loaded;
        }
    }
    Log::Warning("No asset of type '" + SimpleTypeName(type) + "' at '" + path +
                 "'; the field is left empty.");
    return nullptr;
}

void AssetTable::SetResolver(const std::type_info& type, Resolver resolver) {
    if (resolver) {
        Data().resolvers.insert_or_assign(std::type_index(type), std::move(resolver));
    } else {
        Data().resolvers.erase(std::type_index(type));
    }
}

}  // namespace engine

/*
 * Checks the spelling of asset paths and catches files that load themselves. LoadGuard keeps the
 * keys now loading as a stack in one static list: the constructor pushes and the destructor pops,
 * so guards must end in reverse order, as scoped locals do.
 */
#include "engine/assets/asset_path.h"

#include "engine/assets/content_error.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

bool IsPrefabPath(std::string_view path) {
    return path.ends_with(kPrefabExtension);
}

std::string AssetPathProblem(std::string_view path) {
    if (!path.starts_with("Assets/")) {
        return "an asset path starts with 'Assets/'";
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos) {
        return "an asset path holds no '\\', ':' or NUL";
    }
    std::size_t start = 0;
    // The bound is inclusive so that 'Assets/' still gets a turn at start 7, where the empty last
    // part is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return "an asset path has no empty, '.' or '..' parts";
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return {};
}

std::vector<std::string>& LoadGuard::Loading() {
    static std::vector<std::string> loading;
    return loading;
}

LoadGuard::LoadGuard(std::string key, const std::string& source) {
    auto& loading = Loading();
    auto it = std::find(loading.begin(), loading.end(), key);
    if (it != loading.end()) {
        // With a, b and c loading, a second b reports b -> c -> b. The throw comes before the
        // push, and a throwing constructor runs no destructor, so the stack stays balanced.
        std::vector<std::string> chain(it, loading.end());
        chain.push_back(key);
        throw ContentError(ContentLocation{source, {}, {}, {}},
                           fmt::format("the file refers to itself: {}", fmt::join(chain, " -> ")));
    }
    loading.push_back(std::move(key));
}

LoadGuard::~LoadGuard() {
    Loading().pop_back();
}

}  // namespace engine

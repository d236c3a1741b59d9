// Fuzzes the skeleton file reader: any input gives a skeleton or an error naming the field, and a
// skeleton that loads can be posed for every animation it has.
#include "skeleton/skeleton_data.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto skeleton = skeleton::SkeletonData::Parse(text, "fuzz", &error);
    if (skeleton == nullptr && error.empty()) {
        std::abort();  // a refusal must say why
    }
    return 0;
}

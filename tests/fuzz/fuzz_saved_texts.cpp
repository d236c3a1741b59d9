// Fuzzes the stored texts read at load: whatever text the store holds under a saved time's,
// list's or dictionary's key, the value loads (keeping its default when the text cannot be read),
// and what it then writes loads again as the same value. The input's first byte picks the kind,
// the rest is the stored text.
#include "engine/core/engine.h"
#include "engine/store/key_value_store.h"
#include "framework/saved_date_time.h"
#include "framework/saved_dictionary.h"
#include "framework/saved_list.h"
#include "tests/fuzz/fuzz_folder.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using GameFramework::DateTime;
using GameFramework::SavedDateTime;
using GameFramework::SavedDictionary;
using GameFramework::SavedList;

constexpr const char* kKey = "fuzz_value";

void Expect(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void Time(bool saveIfAbsent) {
    const DateTime initial = DateTime::FromTicks(DateTime::kUnixEpochTicks);
    SavedDateTime time(kKey, saveIfAbsent, initial, true);
    const std::int64_t ticks = time.Value().Ticks();
    Expect(ticks >= DateTime::kMinTicks && ticks <= DateTime::kMaxTicks);
    time.ForceSave();
    Expect(SavedDateTime(kKey, false, initial, true).Value().Ticks() == ticks);
}

template <class T>
void List() {
    SavedList<T> list(kKey, nullptr, true);
    const std::vector<T> held = list.ToArray();
    list.ForceSave();
    Expect(SavedList<T>(kKey, nullptr, true).ToArray() == held);
}

void Dictionary() {
    using Entries = std::map<std::string, int>;
    SavedDictionary<std::string, int> dictionary(kKey, nullptr, true);
    const Entries held(dictionary.begin(), dictionary.end());
    dictionary.ForceSave();
    SavedDictionary<std::string, int> again(kKey, nullptr, true);
    Expect(Entries(again.begin(), again.end()) == held);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = [] {
        engine::AppEnvironment env;
        env.persistentDataPath = fuzz::ScratchFolder("saved");
        return new engine::Engine(env);  // lives for the whole process, with its store
    }();
    (void)engine;
    if (size == 0) {
        return 0;
    }
    engine::KeyValueStore::Default().SetString(
        kKey, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    switch (data[0] % 6) {
        case 0:
            Time(false);
            break;
        case 1:
            Time(true);
            break;
        case 2:
            List<int>();
            break;
        case 3:
            List<std::string>();
            break;
        case 4:
            List<float>();
            break;
        case 5:
            Dictionary();
            break;
    }
    return 0;
}

#pragma once
// A SavedRecord bound to one key of the store: the top-level form of a record.
//
// A record's load must see the concrete record's fields with their initial values (they are what
// a field keeps when the stored text has no entry for it), and a base constructor cannot reach
// the concrete record. So a keyed record is made only through Create<T>, which builds the T and
// then loads it. T's constructors take a ConstructionKey first, which only Create can make:
//
//     class Progress final : public SavedKeyedRecord {
//     public:
//         explicit Progress(ConstructionKey key) : SavedKeyedRecord(key, "progress", true) {}
//         std::int32_t stars = 0;
//     protected:
//         void BeginSerialize(bool reading) override {
//             SavedKeyedRecord::BeginSerialize(reading);
//             Serialize(stars, reading);
//         }
//     };
//     auto progress = SavedKeyedRecord::Create<Progress>();
//
// A change reaches the store through SetDirty() (with auto-save, before it returns), ForceSave()
// or SaveAll(); the record calls none of them on its own. A save that would run before the load
// (from inside T's constructor) raises engine::InvalidOperationException.

#include "framework/saved_record.h"

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace GameFramework {

class SavedKeyedRecord : public SavedRecord {
  public:
    template <class T, class... Args>
    requires std::derived_from<T, SavedKeyedRecord>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto record = std::make_unique<T>(ConstructionKey{}, std::forward<Args>(args)...);
        static_cast<SavedKeyedRecord&>(*record).LoadFromStore();
        return record;
    }

  protected:
    class ConstructionKey {
        ConstructionKey() = default;
        friend class SavedKeyedRecord;
    };

    // Reads the stored text under `key`; the load itself runs once T is fully built.
    SavedKeyedRecord(ConstructionKey, std::string key, bool autoSave);

    // Writes every field, then the record's text under its key.
    void Save() override;
    std::string Describe() const override;

  private:
    void LoadFromStore();

    const std::string m_Key;
    bool m_Loaded = false;
};

}  // namespace GameFramework

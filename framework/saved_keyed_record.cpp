#include "framework/saved_keyed_record.h"

#include "engine/core/exceptions.h"

namespace GameFramework {

SavedKeyedRecord::SavedKeyedRecord(ConstructionKey, std::string key, bool autoSave)
    : SavedRecord(autoSave), m_Key(std::move(key)) {
    m_Value = GetString(m_Key, {});
}

void SavedKeyedRecord::LoadFromStore() {
    Load();
    m_Loaded = true;
}

void SavedKeyedRecord::Save() {
    if (!m_Loaded) {
        // Writing now would replace the stored text with the initial values.
        throw engine::InvalidOperationException(
            fmt::format("Saved record '{}' is written before it was loaded: make keyed records "
                        "with SavedKeyedRecord::Create and change them only after it returns.",
                        m_Key));
    }
    BeginSerialize(false);
    SetString(m_Key, ToJson());
}

std::string SavedKeyedRecord::Describe() const {
    return fmt::format("Saved record '{}'", m_Key);
}

}  // namespace GameFramework

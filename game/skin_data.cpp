/*
 * Keeps a saved selection and a saved list of unlocked names for backgrounds and for roles. The
 * operations that take a type find their values through PairOf, so a further skin type needs its
 * own two values and a case there. Selecting and unlocking are independent: Select does not
 * consult the unlocked list, so that check is left to the caller.
 */
#include "game/skin_data.h"

#include "engine/core/exceptions.h"
#include "framework/built_on_first_use.h"

namespace MyGame {
namespace {

using GameFramework::SavedList;
using GameFramework::SavedString;

// Members in declaration order; built in the order the store is read: the background's unlocked
// list, its selection, then the role's.
struct Values {
    SavedList<std::string> backgroundUnlock{"background_unlock", nullptr, true};
    SavedString backgroundSelect{"background_select", SkinData::kDefaultBackground, true};
    SavedList<std::string> roleUnlock{"role_unlock", nullptr, true};
    SavedString roleSelect{"role_select", SkinData::kDefaultRole, true};
};

constinit GameFramework::BuiltOnFirstUse<Values> g_Values;

Values& Get() {
    return g_Values.Get();
}

struct Pair {
    SavedString& select;
    SavedList<std::string>& unlock;
};

Pair PairOf(SkinType type) {
    switch (type) {
        case SkinType::Background:
            return {Get().backgroundSelect, Get().backgroundUnlock};
        case SkinType::Role:
            return {Get().roleSelect, Get().roleUnlock};
    }
    throw engine::ArgumentOutOfRangeException("skinType",
                                              std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace

GameFramework::SavedString& SkinData::BackgroundSelect() {
    return Get().backgroundSelect;
}
GameFramework::SavedList<std::string>& SkinData::BackgroundUnlock() {
    return Get().backgroundUnlock;
}
GameFramework::SavedString& SkinData::RoleSelect() {
    return Get().roleSelect;
}
GameFramework::SavedList<std::string>& SkinData::RoleUnlock() {
    return Get().roleUnlock;
}

void SkinData::Select(const std::string& name, SkinType type) {
    PairOf(type).select.SetValue(name);
}

void SkinData::Unlock(const std::string& name, SkinType type) {
    PairOf(type).unlock.Add(name);
}

std::string SkinData::GetSelected(SkinType type) {
    // The saved string's value is optional; when it holds none, the caller gets an empty string.
    return PairOf(type).select.Value().value_or(std::string());
}

bool SkinData::IsUnlocked(const std::string& name, SkinType type) {
    // A default is not in the list by itself: with nothing saved yet, "white" is the selected
    // background, but this returns false for it.
    return PairOf(type).unlock.Contains(name);
}

void SkinData::ResetForTests() {
    // References returned earlier by the accessors point into the dropped values and must be
    // fetched again.
    g_Values.Reset();
}

}  // namespace MyGame

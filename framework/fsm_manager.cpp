/*
 * Stores the states by class name, looks them up for the templates in the header and forwards each
 * Update to the current state. States have to be added before they are asked for.
 */
#include "framework/fsm_manager.h"

#include "engine/core/trace.h"

namespace GameFramework {

void FsmManager::AddState(std::unique_ptr<FsmState> state) {
    if (!state) {
        throw engine::NullReferenceException("AddState was given no state.");
    }
    // typeid of the dereferenced pointer gives the state's real class, not FsmState. Classes with
    // the same simple name in different namespaces share one key.
    std::string name = engine::SimpleTypeName(typeid(*state));
    // Checked before the move, so a rejected state leaves the map unchanged and is destroyed with
    // the parameter.
    if (m_States.contains(name)) {
        throw engine::DuplicateKeyException(
            "An item with the same key has already been added. Key: " + name);
    }
    m_States.emplace(std::move(name), std::move(state));
}

FsmState& FsmManager::Find(const std::string& name) {
    auto it = m_States.find(name);
    if (it == m_States.end()) {
        throw engine::KeyNotFoundException("The given key '" + name +
                                           "' was not present in the dictionary.");
    }
    return *it->second;
}

void FsmManager::TraceChange(const FsmState* from, const FsmState& to) {
    engine::Trace::Emit("state",
                        {{"from", from != nullptr ? engine::SimpleTypeName(typeid(*from)) : ""},
                         {"to", engine::SimpleTypeName(typeid(to))}});
}

// Gives qualified names, since the two classes share the same simple name when this is reached.
std::string FsmManager::RegisteredUnderAnotherClass(const FsmState& state,
                                                    const std::type_info& asked) {
    return "The state '" + engine::SimpleTypeName(typeid(state)) + "' is registered as " +
           engine::QualifiedTypeName(typeid(state)) + ", not as the " +
           engine::QualifiedTypeName(asked) + " asked for.";
}

void FsmManager::Update() {
    // Null until a first state is entered. If OnUpdate changes the state, the new one gets its
    // first OnUpdate at the next call.
    if (m_CurrentState != nullptr) {
        m_CurrentState->OnUpdate();
    }
}

}  // namespace GameFramework

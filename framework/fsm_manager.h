#pragma once
// The state machine host: states registered once under the simple name of their class, one
// current state, changes by class.

#include "framework/fsm_state.h"
#include "framework/mono_singleton.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace GameFramework {

class FsmManager : public MonoSingleton<FsmManager> {
  public:
    // Adds a state under its class's simple name; a second state of one class raises
    // engine::DuplicateKeyException and the first stays.
    void AddState(std::unique_ptr<FsmState> state);

    // Exit the current state, then enter T's state and make it current. An unregistered T
    // raises engine::KeyNotFoundException after the old state's exit has run; a state of another
    // class with T's simple name raises engine::InvalidCastException there.
    // Trace event: "state" {from, to} (class names; from is empty for the default state).
    template <class T>
    void ChangeState() {
        if (m_CurrentState != nullptr) {
            m_CurrentState->OnExit();
        }
        T& next = GetState<T>();
        TraceChange(m_CurrentState, next);
        next.OnEnter();
        m_CurrentState = &next;
    }

    // T's state; raises as ChangeState does.
    template <class T>
    T& GetState() {
        FsmState& state = Find(engine::TypeNameOf<T>());
        if (auto* typed = dynamic_cast<T*>(&state)) {
            return *typed;
        }
        throw engine::InvalidCastException(RegisteredUnderAnotherClass(state, typeid(T)));
    }

    template <class T>
    bool IsState() const {
        return m_CurrentState != nullptr && dynamic_cast<const T*>(m_CurrentState) != nullptr;
    }

    // Makes T's state current, then enters it; no exit step runs.
    template <class T>
    void SetDefaultState() {
        FsmState& state = GetState<T>();
        TraceChange(nullptr, state);
        m_CurrentState = &state;
        m_CurrentState->OnEnter();
    }

  protected:
    void Update() override;

  private:
    FsmState& Find(const std::string& name);
    static void TraceChange(const FsmState* from, const FsmState& to);
    static std::string RegisteredUnderAnotherClass(const FsmState& state,
                                                   const std::type_info& asked);

    std::map<std::string, std::unique_ptr<FsmState>> m_States;
    FsmState* m_CurrentState = nullptr;  // one of m_States, which never lose an entry
};

}  // namespace GameFramework

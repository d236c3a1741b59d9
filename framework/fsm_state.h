#pragma once
// Base of the game states. OnInit runs once, at the first entry, from the base OnEnter; overrides
// call the base operation first.

namespace GameFramework {

class FsmState {
  public:
    virtual ~FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    virtual void OnInit() {}
    virtual void OnEnter() {
        if (!m_Initialized) {
            OnInit();
            m_Initialized = true;
        }
    }
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnRelease() {}

  protected:
    FsmState() = default;

  private:
    bool m_Initialized = false;
};

}  // namespace GameFramework

#pragma once
// Shared helpers for the engine core tests: a behaviour that writes each lifecycle step it sees
// into one journal, so tests can assert the exact order across objects.

#include "engine/core/engine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine_test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::ScriptBehaviour {
  public:
    std::string label = "R";
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;
    int fixedUpdates = 0;

    void VisitFields(engine::FieldVisitor& v) override {
        ScriptBehaviour::VisitFields(v);
        engine::Field(v, "label", label);
    }

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override {
        ++updates;
        Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const char* step) { Journal().push_back(label + "." + step); }
};

// Makes a fresh engine per test and empties the journal.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() { Journal().clear(); }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
    std::vector<std::string> TakeJournal() {
        auto j = Journal();
        Journal().clear();
        return j;
    }
    engine::Engine engine;
};

}  // namespace engine_test

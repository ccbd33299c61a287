#pragma once

#include <map>
#include <memory>

#include "base/Event.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimatorGraph.h"
#include "engine/tween/ClipEventCalls.h"
#include "engine/tween/ParsedJson.h"
#include "engine/tween/PoseWriter.h"

namespace zt {

class Animator;

// A graph that several animators share, or that configuration picks for one.
class AnimatorController : public Asset {
public:
    void Describe(Fields& fields) override;

    ParsedJson<AnimatorGraph> graph;
};

// Code that belongs to a state. Register the class, and list its name in the state's "behaviours".
class AnimatorBehaviour : public Record {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

// Plays the clips of a graph of states on its object and descendants. Parameters need no declaring: each is 0 until
// it is set, and one that the graph never asks about is harmless. Changes take effect at the next update.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return ToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    // Starts that state from its beginning. An unknown state is an error.
    void Play(std::string_view stateName);
    // Empty before the first update.
    std::string CurrentState(int layer = 0) const;

    bool HasController() const { return Graph() != nullptr; }
    void SetController(const Ref<AnimatorController>& controller);

    float speed = 1;
    // Each with the name of the state, or of the clip's event.
    Event<std::string> StateEntered, StateExited, EventReached;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
        bool spent = false;
    };
    struct Layer {
        int state = -1;
        int requested = -1;
        double elapsed = 0; // of the clip, at the state's speed
        float age = 0;
        float shownTime = -1;
        bool reachedEnd = false;
        // The parameters' changes and the end that its transitions last found nothing at, in this state.
        uint64_t quietAtChanges = UINT64_MAX;
        bool quietAtEnd = false;
        PoseWriter::Binding binding;
        // What earlier states moved, on its way back to rest.
        PoseWriter::Binding previous;
    };

    void Update() override;
    const AnimatorGraph* Graph() const;
    const AnimatorState& StateOf(size_t layer) const;
    Parameter& ParameterNamed(std::string_view name);
    void Step(size_t layer, float seconds);
    // The state to go to, or -1.
    int TakeTransition(size_t layer);
    void Enter(size_t layer, int state);
    void RunBehaviours(const AnimatorState& state, void (AnimatorBehaviour::*call)(Animator&));

    Ref<AnimatorController> _controller;
    ParsedJson<AnimatorGraph> _inlineGraph;
    std::vector<Parameter> _parameters;
    // Counts what the transitions read of the parameters changing, so that a layer at rest skips its transitions.
    uint64_t _parameterChanges = 0;
    std::vector<Layer> _layers;
    PoseWriter _pose;
    ClipEventCalls _eventCalls;
    // By their entry in the graph, so each state has its own.
    std::map<const std::string*, std::unique_ptr<Record>> _behaviours;
    // Changes with the controller, which a callback may replace in mid-step.
    unsigned _epoch = 0;
};

} // namespace zt

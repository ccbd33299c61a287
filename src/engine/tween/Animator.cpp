/*
 * Runs the layers of a graph side by side and writes the pose of each layer's current clip. Every
 * update takes each layer through the same path: a requested state or a transition is entered, the
 * clip advances, the pose is written, and then events and behaviours are called. Those callbacks
 * may play another state or replace the controller, so the epoch is compared after them before the
 * layers are touched again. Parameters belong to the animator, not to a layer, and a counter of
 * their changes spares resting layers the search through their transitions.
 */
#include "engine/tween/Animator.h"

#include <bit>

#include "base/Algorithms.h"
#include "engine/Time.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

// Before time 0, so that an event at the very start of a clip is reported.
constexpr double BEFORE_START = -1e-9;

} // namespace

void AnimatorController::Describe(Fields& fields) { FIELDS(graph); }

void Animator::Describe(Fields& fields) {
    FIELDS(speed);
    fields.Add("controller", _controller);
    fields.Add("graph", _inlineGraph);
}

// A controller hides the inline graph, even when its own graph is absent.
const AnimatorGraph* Animator::Graph() const { return _controller ? _controller->graph.Get() : _inlineGraph.Get(); }

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // Setting the same controller again keeps the running states. A null one always goes on, and
    // so clears the inline graph too.
    if (controller && controller == _controller) return;
    for (const Layer& layer : std::exchange(_layers, {})) {
        _pose.Relax(layer.previous, {});
        _pose.Relax(layer.binding, {});
    }
    // Tells a step that is under way that its layers are gone. The parameters stay, so values set
    // before the change also count for the new graph.
    ++_epoch;
    _pose = {};
    _controller = controller;
    _inlineGraph = {};
}

// The reference is good only until another parameter is added, as the vector may then move.
Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    for (Parameter& parameter : _parameters) {
        if (parameter.name == name) return parameter;
    }
    // It hides the graph's default from now on.
    ++_parameterChanges;
    return _parameters.emplace_back(std::string(name));
}

void Animator::SetFloat(std::string_view name, float value) {
    Parameter& parameter = ParameterNamed(name);
    // Written exactly, as a NaN never equals itself.
    if (std::bit_cast<uint32_t>(std::exchange(parameter.value, value)) != std::bit_cast<uint32_t>(value))
        ++_parameterChanges;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& parameter = ParameterNamed(name);
    // Setting a trigger that is already set changes nothing a condition could read. A plain value
    // of 1 that becomes a trigger does count, as only a trigger may restart a state that is
    // already current.
    if (parameter.value != 1 || !parameter.isTrigger) ++_parameterChanges;
    parameter.value = 1;
    parameter.isTrigger = true;
}

float Animator::GetFloat(std::string_view name) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.name == name) return parameter.value;
    }
    if (!Graph()) return 0;
    // The first entry of a name wins. The parser adds an outer layer's defaults before those of
    // nested layers, so the outer one holds.
    for (const auto& [known, value] : Graph()->defaults) {
        if (known == name) return value;
    }
    return 0;
}

void Animator::Play(std::string_view stateName) {
    // Without a graph the call does nothing, and no name is an error.
    if (!Graph()) return;
    // A state may be given with its layer, as in "Base Layer.Idle".
    std::string_view name = stateName.substr(stateName.rfind('.') + 1);
    // Play may come before the first update, when there are no layers yet.
    _layers.resize(Graph()->layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        int state = Graph()->layers[i].FindState(name);
        if (state < 0) continue;
        // Only noted here; the next step enters it, from the beginning even if it is already
        // current. A later request for the same layer replaces this one.
        _layers[i].requested = state;
        return;
    }
    throw Error(ErrorKind::Content,
                "The animator of '" + GetObject().Path() + "' has no state '" + std::string(name) + "'");
}

std::string Animator::CurrentState(int layer) const {
    // A layer that Play has made but no update has reached has no state yet.
    if (layer < 0 || layer >= std::ssize(_layers) || _layers[layer].state < 0) return "";
    return StateOf(layer).name;
}

const AnimatorState& Animator::StateOf(size_t layer) const {
    return Graph()->layers[layer].states[_layers[layer].state];
}

void Animator::Update() {
    if (!Graph()) return;
    _layers.resize(Graph()->layers.size());
    unsigned epoch = _epoch;
    // The epoch is tested first, since a callback in the last step may have emptied the layers.
    for (size_t i = 0; epoch == _epoch && i < _layers.size(); ++i) Step(i, Time::Delta() * speed);
    if (epoch != _epoch) return;

    // Triggers are spent after all layers have seen them.
    for (Parameter& parameter : _parameters) {
        if (!std::exchange(parameter.spent, false)) continue;
        parameter.value = 0;
        // A condition may hold just because the trigger is now 0, so resting layers must look
        // again.
        ++_parameterChanges;
    }
}

void Animator::Step(size_t index, float seconds) {
    unsigned epoch = _epoch;
    // A request goes before transitions, which are not looked at in the step that serves it.
    int next = std::exchange(_layers[index].requested, -1);
    if (next < 0 && _layers[index].state < 0) {
        // A new layer without a request begins in its first state, and may leave it by a
        // transition in this same step.
        Enter(index, 0);
        if (epoch != _epoch) return;
    }
    if (next < 0) next = TakeTransition(index);
    if (next >= 0) Enter(index, next);
    if (epoch != _epoch || !IsEnabled()) return;

    Layer& layer = _layers[index];
    const AnimatorState& state = StateOf(index);
    // The age marks the first update, not the elapsed time: at speed 0 the latter stays 0, and an
    // event at time 0 would be reported every frame.
    double before = layer.age == 0 ? BEFORE_START : layer.elapsed;
    float rate = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    // A NaN or infinity, perhaps from the speed parameter, would otherwise stay in the elapsed
    // time until the state is left.
    if (std::isfinite(seconds * rate)) layer.elapsed += seconds * rate;
    // Without any speed, so that a blend takes its seconds even when the clip is slowed or
    // stopped.
    layer.age += Time::Delta();
    // The next step's transitions read this. For a loop it is true only in an update that crosses
    // an end: with length 2, going from 1.9 to 2.1 raises the floor from 0 to 1, and going on to
    // 2.3 does not. The max keeps the time before the start from counting as a crossing. Without a
    // loop it stays true while the time is at or past the end.
    layer.reachedEnd = state.clip.loop ? std::floor(layer.elapsed / state.clip.length) >
                                             std::floor(std::max(before, 0.0) / state.clip.length)
                                       : layer.elapsed >= state.clip.length;
    double elapsed = layer.elapsed;

    // With a blend of 0.2 seconds, an age of 0.05 gives a weight of 0.25.
    float weight = state.blend > 0 ? Clamp01(layer.age / state.blend) : 1;
    // Half of a clip of 2 seconds shifts the pose by 1 second. Events and the end still go by the
    // unshifted time.
    float offset = state.offsetParameter.empty() ? 0 : GetFloat(state.offsetParameter) * state.clip.length;
    _pose.Relax(layer.previous, layer.binding, weight);
    if (weight == 1) layer.previous.clear();
    // A clip that has come to rest leaves the properties to others.
    float time = state.clip.TimeAt(elapsed + offset);
    if (weight < 1 || time != layer.shownTime) _pose.Write(state.clip, layer.binding, time, weight);
    // The -1 makes the first update at full weight write the pose, even if the clip's time has not
    // moved since the last blended one.
    layer.shownTime = weight < 1 ? -1 : time;

    for (const std::string& name : state.clip.EventsBetween(before, elapsed)) {
        _eventCalls.Call(GetObject(), name);
        EventReached.Raise(name);
    }
    RunBehaviours(state, &AnimatorBehaviour::OnStateUpdate);
}

// The first transition in the graph's order that fits is taken, and the triggers it names are
// marked for Update to reset.
int Animator::TakeTransition(size_t index) {
    Layer& layer = _layers[index];
    // The last search in this state found nothing, and neither a parameter nor the end has changed
    // since.
    if (layer.quietAtChanges == _parameterChanges && layer.quietAtEnd == layer.reachedEnd) return -1;
    for (const AnimatorTransition& transition : Graph()->layers[index].transitions) {
        bool fromAny = transition.from == AnimatorTransition::ANY_STATE;
        if ((!fromAny && transition.from != layer.state) || (transition.waitsForEnd && !layer.reachedEnd)) continue;
        auto holds = [&](const AnimatorCondition& test) { return test.HoldsFor(GetFloat(test.parameter)); };
        if (!AllOf(transition.conditions, holds)) continue;

        bool triggered = false;
        for (Parameter& parameter : _parameters) {
            auto names = [&](const AnimatorCondition& test) { return test.parameter == parameter.name; };
            if (parameter.isTrigger && parameter.value != 0 && AnyOf(transition.conditions, names)) {
                // Marked, not cleared, so that the layers after this one can still react to the
                // same trigger.
                triggered = parameter.spent = true;
            }
        }
        // A flag that stays set must not restart its state every frame.
        if (!fromAny || transition.to != layer.state || triggered) return transition.to;
    }
    // Nothing that it read changes until a parameter or the end does.
    layer.quietAtChanges = _parameterChanges;
    layer.quietAtEnd = layer.reachedEnd;
    return -1;
}

// Brings the layer fully into the new state before any callback runs, since a callback may ask for
// another state or replace the layers.
void Animator::Enter(size_t index, int stateIndex) {
    // Looked up before the state index changes. It is null on the first entry, which therefore
    // reports no exit.
    const AnimatorState* left = _layers[index].state < 0 ? nullptr : &StateOf(index);
    const AnimatorState& state = Graph()->layers[index].states[stateIndex];
    Layer& layer = _layers[index];
    layer.state = stateIndex;
    layer.elapsed = layer.age = 0;
    layer.reachedEnd = false;
    // A count that is not reached in practice, so the next step searches this state's transitions.
    layer.quietAtChanges = UINT64_MAX;
    layer.shownTime = -1;
    // The old clip's channels join those still relaxing from earlier states, so a blend that is
    // interrupted does not drop them. None is listed twice.
    for (int channel : std::exchange(layer.binding, {})) {
        if (!Contains(layer.previous, channel)) layer.previous.push_back(channel);
    }
    layer.binding = _pose.Bind(GetObject(), state.clip);
    _pose.Hold(layer.previous);
    _pose.Hold(layer.binding);

    if (left) {
        RunBehaviours(*left, &AnimatorBehaviour::OnStateExit);
        StateExited.Raise(left->name);
    }
    RunBehaviours(state, &AnimatorBehaviour::OnStateEnter);
    StateEntered.Raise(state.name);
}

void Animator::RunBehaviours(const AnimatorState& state, void (AnimatorBehaviour::*call)(Animator&)) {
    for (const std::string& name : state.behaviours) {
        // The key is the address of the name, not its text, so two states that list the same class
        // get an instance each. It is created at the first call and kept, so it can remember
        // things between visits to its state.
        std::unique_ptr<Record>& record = _behaviours[&name];
        if (!record) record = TypeRegistry::Get().Create(name);
        auto* behaviour = dynamic_cast<AnimatorBehaviour*>(record.get());
        if (!behaviour) throw Error(ErrorKind::Content, name + " is not an animator behaviour");
        (behaviour->*call)(*this);
    }
}

} // namespace zt

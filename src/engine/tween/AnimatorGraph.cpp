/*
 * Turns the JSON of an animator into a flat list of layers and one list of parameter defaults.
 * Each layer's states are parsed first, then its transitions, which refer to states by index, and
 * then its nested layers by recursion. Errors gather the place where they arose on their way out.
 * The evaluation of a single condition and the search for a state are here as well, for use while
 * the graph runs.
 */
#include "engine/tween/AnimatorGraph.h"

#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Strings.h"

namespace zt {
namespace {

using Test = AnimatorCondition::Test;

// Runs a step of the parsing, and puts its place in front of its error.
template <class Step>
void At(const std::string& place, Step step) {
    // Nested calls build up a path, such as: animator: transition "Idle -> Run": unknown state
    // 'Run'.
    try {
        step();
    } catch (const std::exception& error) {
        throw Error(ErrorKind::Content, place + ": " + error.what());
    }
}

int RequireState(const AnimatorLayer& layer, std::string_view name) {
    int index = layer.FindState(name);
    if (index < 0) throw Error(ErrorKind::Content, "unknown state '" + std::string(name) + "'");
    return index;
}

// "Flag", "!Flag" or "Number >= 2".
AnimatorCondition ParseCondition(std::string_view text) {
    constexpr std::pair<std::string_view, Test> TESTS[] = {{"==", Test::Equal},       {"!=", Test::NotEqual},
                                                           {"<=", Test::LessOrEqual}, {">=", Test::GreaterOrEqual},
                                                           {"<", Test::Less},         {">", Test::Greater}};
    // The signs of two characters come first. Were ">" tried before ">=", "Number >= 2" would
    // leave "= 2", which is no number.
    for (auto [sign, test] : TESTS) {
        size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        auto value = ParseNumber<float>(Trim(text.substr(at + sign.size())));
        if (!value) throw Error(ErrorKind::Content, "a parameter is compared with a number");
        return {std::string(Trim(text.substr(0, at))), test, *value};
    }
    // Catches what looks like an expression but has no known sign, such as "A && B" or "Number =
    // 2", which would otherwise become a strange parameter name.
    if (text.find_first_of(" =&|") != std::string_view::npos) {
        throw Error(ErrorKind::Content, "'" + std::string(text) + "' is not a condition");
    }
    // A flag is a number too: "!Flag" holds at 0, and "Flag" at anything else.
    if (text.starts_with('!')) return {std::string(text.substr(1)), Test::Equal, 0};
    return {std::string(text), Test::NotEqual, 0};
}

// "From -> To [at end] [if Condition, Condition]"
AnimatorTransition ParseTransition(std::string_view text, const AnimatorLayer& layer) {
    size_t conditionsAt = text.find(" if ");
    // Without conditions the position is npos, and the whole text is split. As spaces part the
    // words, a state's name must be a single word to be used in a transition.
    auto words = Split(text.substr(0, conditionsAt), " ");
    AnimatorTransition transition;
    // "Walk -> Idle at end" has five words, the last two of them fixed; the plain form has three.
    transition.waitsForEnd = words.size() == 5 && words[3] == "at" && words[4] == "end";
    if ((words.size() != 3 && !transition.waitsForEnd) || words[1] != "->") {
        throw Error(ErrorKind::Content, "expected \"From -> To [at end] [if Condition, Condition]\"");
    }
    // A "*" leaves the default, which is any state.
    if (words[0] != "*") transition.from = RequireState(layer, words[0]);
    transition.to = RequireState(layer, words[2]);
    if (conditionsAt == std::string_view::npos) {
        // With nothing to wait for, it would fire at once, so it waits for the end even when "at
        // end" is not written.
        transition.waitsForEnd = true;
    } else {
        // Skips the 4 characters of " if ". The commas mean "and": all the conditions must hold.
        for (auto condition : Split(text.substr(conditionsAt + 4), ",")) {
            transition.conditions.push_back(ParseCondition(condition));
        }
    }
    return transition;
}

AnimatorState ParseState(const std::string& name, const Json& json) {
    AnimatorState state;
    state.name = name;
    // The clip and the state share one JSON object. A new member of the state must be listed here
    // as well, or the clip's parser reports it as an error.
    state.clip = AnimationClip::Parse(json, {"speed", "speedParameter", "offsetParameter", "blend", "behaviours"});
    state.speed = json.value("speed", state.speed);
    state.speedParameter = json.value("speedParameter", "");
    state.offsetParameter = json.value("offsetParameter", "");
    state.blend = json.value("blend", state.blend);
    state.behaviours = json.value("behaviours", state.behaviours);
    return state;
}

void ParseLayer(const Json& json, AnimatorGraph& graph) {
    AnimatorLayer layer;
    // All states are gathered before any transition is parsed, wherever they stand in the object,
    // because a transition looks up its states by name.
    for (const auto& member : json.items()) {
        const std::string& name = member.key();
        if (name == "states") {
            for (const auto& state : member.value().items()) {
                At("state " + state.key(), [&] { layer.states.push_back(ParseState(state.key(), state.value())); });
            }
        } else if (name != "transitions" && name != "layers" && name != "parameters") {
            throw Error(ErrorKind::Content, "unknown field '" + name + "'");
        }
    }
    for (const Json& text : json.value("transitions", Json::array())) {
        At("transition " + text.dump(),
           [&] { layer.transitions.push_back(ParseTransition(text.get<std::string>(), layer)); });
    }
    // An object may serve only to hold parameters or further layers. Leaving out a layer without
    // states lets the animator enter state 0 of any layer unchecked.
    if (!layer.states.empty()) graph.layers.push_back(std::move(layer));

    Json parameters = json.value("parameters", Json::object());
    for (const auto& [name, value] : parameters.items()) {
        // A boolean becomes 1 or 0, as parameters are kept as floats.
        graph.defaults.emplace_back(name, value.is_boolean() ? value.get<bool>() : value.get<float>());
    }
    // Nested layers end up in the same flat list, after the one that holds them.
    for (const Json& other : json.value("layers", Json::array())) ParseLayer(other, graph);
}

} // namespace

// The comparison is exact. A NaN satisfies only NotEqual, so it counts as a set flag.
bool AnimatorCondition::HoldsFor(float parameterValue) const {
    switch (test) {
    case Test::Equal: return parameterValue == value;
    case Test::NotEqual: return parameterValue != value;
    case Test::Less: return parameterValue < value;
    case Test::LessOrEqual: return parameterValue <= value;
    case Test::Greater: return parameterValue > value;
    case Test::GreaterOrEqual: return parameterValue >= value;
    }
    return false;
}

int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

AnimatorGraph AnimatorGraph::Parse(const Json& json) {
    AnimatorGraph graph;
    At("animator", [&] { ParseLayer(json, graph); });
    return graph;
}

} // namespace zt

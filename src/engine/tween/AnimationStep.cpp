/*
 * Reads the property lists of a step and turns them into tweens on the sequence that the caller
 * hands in. Nearly everything is inserted at time 0 and so runs side by side; only switches that
 * turn off and the final call are appended behind it. Resetting concerns the actions alone, as the
 * plain property tweens are undone by rewinding the sequence.
 */
#include "engine/tween/AnimationStep.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ParsedJson.h"
#include "engine/tween/Tweens.h"

namespace zt {

void AnimationStep::Describe(Fields& fields) { FIELDS(delay, join); }

TweenStep::TweenStep(GameObject* target) : _target(target) {}

void TweenStep::Describe(Fields& fields) {
    AnimationStep::Describe(fields);
    fields.Add("target", _target);
    fields.Add("from", _from);
    fields.Add("to", _to);
    fields.Add("by", _by);
    fields.Add("punch", _punch);
    fields.Add("actions", _actions);
    fields.Add("duration", _duration);
    fields.Add("ease", _curve.ease);
    fields.Add("loops", _loops);
    fields.Add("loopType", _loopType);
    fields.Add("call", _call);
}

void TweenStep::PropertyValues::Read(const Reader& reader) {
    // Reading again replaces the values instead of adding to them.
    entries.clear();
    reader.ForEachMember([&](const Reader& name, const Reader& value) {
        value.Try([&] {
            auto property = AnimatedProperty::Parse(name.AsText());
            // The property is parsed first because it decides how its value is read, be it a
            // number or a text such as "0 40".
            entries.emplace_back(property, property.ParseValue(JsonTextOf(value)));
        });
    });
}

void TweenStep::AddTweenToSequence(Sequence sequence) {
    sequence.SetDelay(delay);
    auto add = [&](const Tween& tween) { sequence.Insert(0, tween.SetEase(_curve.ease).SetLoops(_loops, _loopType)); };
    auto setAtOnce = [&](const AnimatedProperty& property, const TweenValue& value) {
        sequence.Insert(0, Tweens::Property(_target, property, value, 0));
    };

    // These take no time and go in before the tweens, which are to start from them.
    for (const auto& [property, value] : _from.entries) setAtOnce(property, value);
    for (const auto& [property, value] : _to.entries) {
        // A switch is thrown at once when it turns on, and last when it turns off.
        if (!property.IsStepped()) add(Tweens::Property(_target, property, value, _duration));
        if (property.IsStepped() && value.AsFloat() != 0) setAtOnce(property, value);
    }
    // The value is a distance, not a goal: 40 on a property at 10 ends at 50.
    for (const auto& [property, value] : _by.entries)
        add(Tweens::Property(_target, property, value, _duration).SetRelative());
    for (const auto& [property, value] : _punch.entries) add(Tweens::Punch(_target, property, value, _duration));
    for (const auto& action : _actions) add(action->GenerateTween(*_target, _duration));

    for (const auto& [property, value] : _to.entries) {
        // Appending puts the switch behind the longest tween. With a duration of 0.25 and 2 loops
        // it is thrown 0.5 seconds after the delay, so an object that fades out stays on until the
        // fade is over.
        if (property.IsStepped() && value.AsFloat() == 0)
            sequence.Append(Tweens::Property(_target, property, value, 0));
    }
    // Appended after the switches, so that the operations find the step's final values.
    sequence.AppendCallback([this] { _call.Raise(); });
}

void TweenStep::ResetToInitialState() {
    for (const auto& action : _actions) action->ResetToInitialState();
}

} // namespace zt

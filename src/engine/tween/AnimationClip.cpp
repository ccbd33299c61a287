/*
 * Parses animation clips from JSON and samples them by time. Parse reads the clip-wide fields
 * first, then turns each member with a dot in its name into a track of keys sorted by time. During
 * playback, TimeAt maps elapsed time into the clip, Sample blends the keys around a time, and
 * EventsBetween lists the events that a step has passed.
 */
#include "engine/tween/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Algorithms.h"
#include "base/Error.h"
#include "base/Strings.h"

namespace zt {
namespace {

float ParseTime(const std::string& text) {
    auto time = ParseNumber<float>(text);
    // Written as a negation so that NaN is refused along with negative numbers.
    if (!time || !(*time >= 0)) throw Error(ErrorKind::Content, "'" + text + "' is not a time in seconds");
    return *time;
}

Ease ParseEase(std::string_view name) {
    if (auto ease = ParseEnum<Ease>(name)) return *ease;
    throw Error(ErrorKind::Content, "unknown ease '" + std::string(name) + "'");
}

TweenValue ParseKeyValue(const Json& json, AnimationTrack& track) {
    if (track.property.kind == AnimatedProperty::Kind::Sprite) {
        track.sprites.push_back(Sprite::FromText(json.get<std::string>()));
        // A sprite key holds an index into the track's sprites, not the sprite itself, so sorting
        // the keys later leaves it valid.
        return static_cast<float>(track.sprites.size() - 1);
    }
    // Values that are not strings go in as their JSON text: true as "true", an array as "[0,-20]".
    return track.property.ParseValue(json.is_string() ? json.get<std::string>() : json.dump());
}

// The name is "Path.property", optionally followed by a colon and an ease.
AnimationTrack ParseTrack(const std::string& name, const Json& json, const AnimationClip& clip, Ease ease) {
    size_t dot = name.find('.');
    // Searching from the dot on lets the path contain a colon. In "Arm.x:InOutSine" the dot is at
    // 3 and the colon at 5, which leaves one character, "x". The caller ensures that there is a
    // dot.
    size_t colon = name.find(':', dot);
    AnimationTrack track;
    track.path = name.substr(0, dot);
    track.property = AnimatedProperty::Parse(std::string_view(name).substr(dot + 1, colon - dot - 1));
    track.curve.ease = colon == std::string::npos ? ease : ParseEase(Trim(std::string_view(name).substr(colon + 1)));

    if (json.is_object()) {
        for (const auto& [time, value] : json.items()) {
            track.keys.push_back({ParseTime(time), ParseKeyValue(value, track)});
        }
        StableSortBy(track.keys, &AnimationTrack::Key::time);
    } else if (json.is_array()) {
        // Frames each get an equal share of the clip; other values span it from end to end.
        float gaps = std::max(json.size() - (track.property.IsStepped() ? 0.f : 1.f), 1.f);
        // In a clip of length 2, four frames start at 0, 0.5, 1 and 1.5, while three numbers lie
        // at 0, 1 and 2. The key count is taken before the push, so it is the index of the new
        // key.
        for (const Json& value : json) {
            track.keys.push_back({clip.length * (track.keys.size() / gaps), ParseKeyValue(value, track)});
        }
    } else {
        track.keys.push_back({0, ParseKeyValue(json, track)});
    }
    // Sample and the length check in Parse read keys without testing for an empty list.
    if (track.keys.empty()) throw Error(ErrorKind::Content, "a track needs at least one value");
    return track;
}

} // namespace

TweenValue AnimationTrack::Sample(float time) const {
    // Finds the first key strictly later than the time. The key before it is then at or before
    // that time, so the span below is above 0 even when several keys share a time.
    auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end() || property.IsStepped()) return previous.value;
    float span = next->time - previous.time;
    // Between keys at 1 and 3, time 2 gives a fraction of 0.5, which the curve then eases.
    return previous.value.Towards(next->value, curve.Evaluate((time - previous.time) / span, span));
}

AnimationClip AnimationClip::Parse(const Json& json, const std::vector<std::string>& otherMembers) {
    AnimationClip clip;
    std::string member;
    try {
        if (!json.is_object()) throw Error(ErrorKind::Content, "a clip is an object");
        // Assigning member inside the call lets the handler below name the field that failed.
        // Length and ease must be known before the loop, since tracks use them wherever they stand
        // in the object.
        clip.length = json.value(member = "length", clip.length);
        if (!(clip.length > 0)) throw Error(ErrorKind::Content, "must be above 0");
        clip.loop = json.value(member = "loop", false);
        Ease ease = ParseEase(json.value(member = "ease", "InOutSine"));

        for (const auto& [name, value] : json.items()) {
            member = name;
            if (Contains(name, ".")) {
                clip.tracks.push_back(ParseTrack(name, value, clip, ease));
                if (clip.tracks.back().keys.back().time > clip.length) {
                    throw Error(ErrorKind::Content, "a key lies beyond the clip's length");
                }
            } else if (name == "events") {
                for (const auto& [time, event] : value.items()) {
                    // An event beyond the end is moved to the end, whereas a track key there is an
                    // error.
                    clip.events.push_back({std::min(ParseTime(time), clip.length), event.get<std::string>()});
                }
            } else if (name != "length" && name != "loop" && name != "ease" && !Contains(otherMembers, name)) {
                throw Error(ErrorKind::Content, "unknown field (a track is named \"Child.property\" or \".property\")");
            }
        }
    } catch (const std::exception& error) {
        throw Error(ErrorKind::Content, "'" + member + "': " + error.what());
    }
    StableSortBy(clip.events, &TimedEvent::time);
    return clip;
}

float AnimationClip::TimeAt(double elapsed) const {
    // With a length of 2, an elapsed 5 gives 1 when looping and 2 otherwise.
    return loop ? elapsed - std::floor(elapsed / length) * length : Clamp(elapsed, 0, length);
}

std::vector<std::string> AnimationClip::EventsBetween(double from, double to) const {
    std::vector<std::string> names;
    if (events.empty()) return names;
    // The round before the last is needed too: with a length of 2, a step from 1.9 to 2.1 ends in
    // round 1 but passes an event at 2 of round 0.
    int64_t lastRound = loop ? ToInt64(to / length) : 0;
    // However long the step, at most the last two rounds are reported.
    for (int64_t round = std::max<int64_t>(lastRound - 1, 0); round <= lastRound; ++round) {
        for (const TimedEvent& event : events) {
            double time = event.time + double(length) * round;
            // The start is excluded and the end included, so steps that join up report an event on
            // their border once. An event at 0 needs a start below 0.
            if (time > from && time <= to) names.push_back(event.name);
        }
    }
    return names;
}

} // namespace zt

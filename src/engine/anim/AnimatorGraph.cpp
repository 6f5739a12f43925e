/*
 * Turns the JSON of an animator's states into sorted keys and cues, and checks the names that link
 * the states. ReadStates binds one state at a time and hands each of its tracks to ReadTrack,
 * which stores what it animates as an index into one target list shared by the states. ReadTrack
 * only appends to that list, so indices given out earlier stay valid. Validate belongs after the
 * states and transitions are filled in, because a state may name one that comes later.
 */
#include "engine/anim/AnimatorGraph.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// [time, something] or [time, something, extra].
const std::vector<Json>& ReadTimed(const Json& json) {
    if (json.Items().size() < 2 || json.Items().size() > 3) Binder::Fail("expected [time, value], not " + json.Dump());
    return json.Items();
}

}  // namespace

void AnimatorGraph::State::Describe(Type<State>& type) {
    type.Field("length", &State::length).Field("loop", &State::loop).Field("ease", &State::ease);
    type.Field("next", &State::next).Field("fade", &State::fade);
    // Tracks and events stay raw JSON here; ReadStates parses them afterwards, because a track
    // needs the state's ease and the shared target list.
    type.Field("tracks", &State::trackList).Field("events", &State::eventList).Field("behaviours", &State::behaviours);
}

void AnimatorGraph::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from).Field("to", &Transition::to).Field("fade", &Transition::fade);
    type.Field("parameter", &Transition::parameter).Field("when", &Transition::when);
}

// Needs at least one key, which ReadTrack provides. The search finds the first key later than
// `time`, so the division below is never by zero, and of several keys at one time the last counts.
// The ease is that of the key being approached: from 0 at 0 s to 10 at 2 s, linear, 0.5 s gives
// 2.5.
Color AnimatorGraph::Track::Sample(float time, bool stepped) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || stepped) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimatorGraph::Track AnimatorGraph::ReadTrack(const std::string& name, const Json& keys, Ease ease,
                                              const Binder& binder) {
    Track track;
    const std::size_t colon = name.rfind(':');
    // "Body/Arm:+x" gives path "Body/Arm" and, once the plus is cut off, a relative "x". Without a
    // colon `npos + 1` wraps to 0, so the whole name is the property.
    Target target{colon == name.npos ? "" : name.substr(0, colon), name.substr(colon + 1)};
    track.relative = target.property.starts_with('+');
    if (track.relative) target.property.erase(0, 1);
    // A target not found yields the list's size, which is the index it gets when appended next.
    track.target = static_cast<int>(std::ranges::find(targets, target) - targets.begin());
    if (track.target == std::ssize(targets)) targets.push_back(std::move(target));

    // Anything but a list of lists is one constant value, held by a single key at time 0.
    if (keys.Items().empty() || !keys.Items().front().IsArray()) {
        track.keys.push_back({0.0f, binder.Read<Property::Value>(keys).channels, ease});
        return track;
    }
    for (const Json& key : keys.Items()) {
        const std::vector<Json>& parts = ReadTimed(key);
        track.keys.push_back({binder.Read<float>(parts[0]), binder.Read<Property::Value>(parts[1]).channels,
                              parts.size() > 2 ? binder.Read<Ease>(parts[2]) : ease});
    }
    if (!std::ranges::is_sorted(track.keys, {}, &Key::time)) Binder::Fail(name + ": the keys are not in time order");
    return track;
}

void AnimatorGraph::ReadStates(const Json& json, const Binder& binder) {
    for (const auto& [name, description] : json.Members()) {
        State state = binder.Read<State>(description);
        state.name = name;
        float lastTime = 0.0f;
        for (const auto& [track, keys] : state.trackList.Members()) {
            state.tracks.push_back(ReadTrack(track, keys, state.ease, binder));
            lastTime = std::max(lastTime, state.tracks.back().keys.back().time);
        }
        for (const Json& event : state.eventList.Items()) {
            const std::vector<Json>& parts = ReadTimed(event);
            state.cues.push_back({binder.Read<float>(parts[0]), binder.Read<std::string>(parts[1]),
                                  parts.size() > 2 ? parts[2].ToString() : ""});
            lastTime = std::max(lastTime, state.cues.back().time);
        }
        // Stable, so events at the same time keep their written order.
        std::ranges::stable_sort(state.cues, {}, &Cue::time);
        // Without a length the state lasts until its latest key or event, or 1 second if they are
        // all at 0.
        if (state.length <= 0.0f) state.length = lastTime > 0.0f ? lastTime : 1.0f;
        if (!state.cues.empty() && state.cues.back().time > state.length)
            Binder::Fail(name + ": an event lies past the end");
        state.trackList = state.eventList = Json();
        states.push_back(std::move(state));
    }
}

int AnimatorGraph::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorGraph::Validate() const {
    const auto require = [this](const std::string& state) {
        if (Find(state) < 0) Binder::Fail(Format("no state \"{0}\"", state));
    };
    if (!defaultState.empty()) require(defaultState);
    for (const State& state : states) {
        if (!state.next.empty()) require(state.next);
    }
    for (const Transition& transition : transitions) {
        // Unlike `next` and the default state, a transition's goal may not be left empty.
        require(transition.to);
        std::ranges::for_each(transition.from, require);
    }
}

}  // namespace engine

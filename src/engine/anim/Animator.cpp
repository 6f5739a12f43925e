/*
 * Keeps a clock within the current state, samples that state's tracks at it and writes the result
 * to properties of the node's subtree. The graph of states is shared between clones, while the
 * channels, behaviours and clock are each animator's own. `OnBound` has to come first, since it
 * builds the channels that entering a state and writing a pose work on. Every change of state ends
 * in `Enter`, also from a behaviour or cue handler in the midst of `Advance`; the count of entries
 * lets the interrupted update notice and stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimatorGraph.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"

namespace engine {

Animator::Animator() : graph(std::make_shared<AnimatorGraph>()) {}

void Animator::Describe(Type<Animator>& type) {
    type.Field("speed", &Animator::speed).Field("realTime", &Animator::realTime);
    type.Setting("states",
                 [](Animator& self, const Json& json, const Binder& binder) { self.graph->ReadStates(json, binder); });
    type.Setting("transitions", [](Animator& self, const Json& json, const Binder& binder) {
        ReadValue(self.graph->transitions, json, binder);
    });
    type.Setting("default", [](Animator& self, const Json& json, const Binder& binder) {
        ReadValue(self.graph->defaultState, json, binder);
    });
}
ENGINE_REGISTER(Animator);

void Animator::OnCloned(const Component& source) {
    // The clone lets go of the empty graph from its constructor. Since both now hold one graph, a
    // change to it would show in both.
    graph = static_cast<const Animator&>(source).graph;
}

void Animator::OnBound() {
    const Binder binder(node);
    channelOfTarget.assign(graph->targets.size(), -1);
    for (std::size_t i = 0; i < graph->targets.size(); ++i) {
        const Property property(binder.Resolve(graph->targets[i].path), graph->targets[i].property);
        // Without a match the index equals the number of channels, which is where the new one is
        // then added. Two targets that lead to one property thus share a channel, and `rest` is
        // read once, before any pose is written.
        channelOfTarget[i] =
            static_cast<int>(std::ranges::find(channels, property, &Channel::property) - channels.begin());
        const Color rest = property.Get();
        if (channelOfTarget[i] == std::ssize(channels)) channels.push_back({property, rest, rest, rest, rest});
    }
    for (int state = 0; state < std::ssize(graph->states); ++state) {
        for (const auto& [name, fields] : graph->states[state].behaviours.Members()) {
            const TypeInfo* type = TypeInfo::Find(name);
            std::unique_ptr<Object> object(type ? type->create() : nullptr);
            // An unknown name leaves the object null, and the cast of null is null, so this
            // catches both an unknown type and one that is no behaviour.
            if (!dynamic_cast<StateBehaviour*>(object.get())) Binder::Fail(Format("no state behaviour \"{0}\"", name));
            type->Read(object.get(), fields, binder);
            behaviours.push_back(
                {state, std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(object.release()))});
        }
    }
    graph->Validate();
}

void Animator::OnEnable() {
    if (graph->states.empty()) return;
    // Differs once per activation of the node. `Enter` stores the count, so a state played earlier
    // in the same activation is kept, and so is the state when only the component is switched off
    // and on. An unknown default falls back to the first state.
    if (activation != node->ActivationCount()) Enter(std::max(0, graph->Find(graph->defaultState)), 0.0f, 0.0f);
    WritePose();
}

void Animator::OnAnimate() {
    Advance((realTime ? Time::UnscaledDelta() : Time::Delta()) * speed);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(state, 0.0f, seconds);
}

void Animator::CrossFadeByShare(std::string_view state, float share, float normalizedTime) {
    // The length is read before `Enter` changes the current state: a share of 0.25 of a 2 second
    // state blends for 0.5 seconds.
    Enter(state, normalizedTime, share * StateLength(CurrentState()));
}

void Animator::SetInteger(std::string_view parameter, int value) {
    for (const AnimatorGraph::Transition& transition : graph->transitions) {
        if (transition.parameter != parameter || transition.when != value) continue;
        // Without `from` the transition holds from every state but its own target, so setting the
        // value again does not restart it. A state listed in `from` may lead to itself.
        if (transition.from.empty() ? !IsIn(transition.to) : std::ranges::count(transition.from, CurrentState()) > 0) {
            return CrossFade(transition.to, transition.fade);
        }
    }
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current < 0 ? none : graph->states[current].name;
}

float Animator::NormalizedTime() const {
    // The time is not wrapped for a loop: 3 seconds into a 2 second state is 1.5.
    return current < 0 ? 0.0f : time / graph->states[current].length;
}

float Animator::StateLength(std::string_view state) const {
    const int index = graph->Find(state);
    return index < 0 ? 0.0f : graph->states[index].length;
}

void Animator::Enter(std::string_view state, float normalizedTime, float fadeSeconds) {
    const int index = graph->Find(state);
    if (index < 0) return Log::Warning(Format("The animator of \"{0}\" has no state \"{1}\"", node->Path(), state));
    Enter(index, normalizedTime, fadeSeconds);
}

void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
    current = state;
    time = normalizedTime * graph->states[state].length;
    fadeTime = 0.0f;
    fadeLength = fadeSeconds;
    // The blend starts from what is shown now, so a fade that interrupts another does not jump.
    for (Channel& channel : channels) channel.fadeFrom = channel.shown;
    // `OnStateEnter` waits for the next `Advance`; entering calls no behaviour itself.
    fresh = true;
    activation = node->ActivationCount();
    ++entries;
}

template <class Call>
void Animator::Notify(Call call) {
    // Held apart from `current`, which a behaviour may change.
    const int state = current;
    for (const Behaviour& behaviour : behaviours) {
        // `node` is tested before each call, since the one before may have ended it.
        if (behaviour.state == state && node) RunGuarded("state behaviour", [&] { call(*behaviour.object); });
    }
}

void Animator::Advance(float seconds) {
    if (current < 0) return;
    const int entry = entries;
    const auto superseded = [&] { return entries != entry || !node || !node->ActiveInHierarchy(); };
    // Cleared before the callbacks, so that a state entered by one of them keeps its own mark for
    // the next update.
    const bool justEntered = std::exchange(fresh, false);
    if (justEntered) {
        Notify([this](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this); });
        if (superseded()) return;
    }

    const float before = std::exchange(time, time + seconds);
    // The blend moves forward even when a negative speed runs the state backwards.
    fadeTime += std::abs(seconds);
    WritePose();
    if (!superseded()) FireEvents(before, time, justEntered);
    if (superseded()) return;
    const float progress = NormalizedTime();
    Notify([&](StateBehaviour& behaviour) { behaviour.OnStateUpdate(*this, progress); });
    if (superseded()) return;
    const AnimatorGraph::State& state = graph->states[current];
    // The next state starts at 0; time beyond the end is not carried over.
    if (!state.next.empty() && time >= state.length) CrossFade(state.next, state.fade);
}

void Animator::WritePose() {
    const AnimatorGraph::State& state = graph->states[current];
    // A loop wraps in both directions: with length 1, 2.5 gives 0.5 and -0.25 gives 0.75. Any
    // other state holds its last pose.
    const float clipTime =
        state.loop ? time - std::floor(time / state.length) * state.length : std::min(time, state.length);
    for (Channel& channel : channels) channel.wanted = channel.rest;
    for (const AnimatorGraph::Track& track : state.tracks) {
        if (channelOfTarget[track.target] < 0) continue;
        Channel& channel = channels[channelOfTarget[track.target]];
        const Color sample = track.Sample(clipTime, channel.property.IsStepped());
        channel.wanted = track.relative ? channel.rest + sample : sample;
    }
    // False at once for a fade of length 0, so the division below never has a zero divisor.
    const bool fading = fadeTime < fadeLength;
    for (Channel& channel : channels) {
        const bool blends = fading && !channel.property.IsStepped();
        channel.shown = blends ? Lerp(channel.fadeFrom, channel.wanted, fadeTime / fadeLength) : channel.wanted;
        if (channel.property) channel.property.Set(channel.shown);
    }
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorGraph::State& state = graph->states[current];
    if (state.cues.empty()) return;
    const int entry = entries;
    // One round earlier is tried as well, for a cue at the very end of a round, which lies on the
    // border to the next. The test of the times drops what has already fired.
    const int firstRound = state.loop ? std::max(0, FloorToInt(from / state.length) - 1) : 0;
    const int lastRound = state.loop ? FloorToInt(to / state.length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimatorGraph::Cue& cue : state.cues) {
            const float at = static_cast<float>(round) * state.length + cue.time;
            // A cue at `from` belongs to the update before, except just after entering, when a cue
            // at 0 must fire. From 0.9 to 1.1 with length 1, a cue at 0 is passed over in round 0
            // and fires in round 1, at 1.0.
            if (at < from || (at == from && !includeFrom) || at > to) continue;
            node->SendMessage(cue.handler, cue.argument);
            if (entries != entry || !node) return;
        }
    }
}

}  // namespace engine

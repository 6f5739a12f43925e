#pragma once

#include <optional>

#include "engine/anim/Property.h"
#include "engine/base/Json.h"

namespace engine {

/// The states and transitions of an animator, as a template gives them. Copies of an animator share it.
struct AnimatorGraph {
    struct Target {
        std::string path, property;
        bool operator==(const Target&) const = default;
    };

    struct Key {
        float time;
        Color value;
        Ease ease;
    };

    struct Track {
        Color Sample(float time, bool stepped) const;

        int target = 0;
        bool relative = false;
        std::vector<Key> keys;
    };

    struct Cue {
        float time;
        std::string handler, argument;
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name, next;
        float length = 0.0f, fade = 0.0f;
        bool loop = false;
        Ease ease = Ease::InOutSine;
        Json trackList, eventList, behaviours;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::vector<std::string> from;
        std::string to, parameter = "state";
        int when = 0;
        float fade = 0.0f;
    };

    void ReadStates(const Json& json, const Binder& binder);
    /// -1 for an unknown name.
    int Find(std::string_view state) const;
    /// Throws when something names a state that does not exist.
    void Validate() const;

    std::vector<Target> targets;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

private:
    Track ReadTrack(const std::string& name, const Json& keys, Ease ease, const Binder& binder);
};

}  // namespace engine

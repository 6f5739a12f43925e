#pragma once

#include "engine/anim/Property.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;
struct AnimatorGraph;

/// Code attached to one state of one animator. It declares its fields and is registered like a component.
class StateBehaviour : public Object {
public:
    static void Describe(Type<StateBehaviour>&) {}

    /// Comes in the animator's first update after the state was entered.
    virtual void OnStateEnter(Animator& /*animator*/) {}
    /// Every update while the state is current. The normalized time counts on past 1.
    virtual void OnStateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
};

/// Plays named, keyframed states on its node's subtree (docs/templates.md). Every activation restarts the default
/// state; a finished state stays current and keeps writing its last pose; switched off, the animator writes nothing.
class Animator : public Component {
public:
    Animator();
    static void Describe(Type<Animator>& type);

    /// Enters a state, from the start again if it is current. An unknown name is logged as a warning.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    /// The new state is current at once; only the pose blends.
    void CrossFade(std::string_view state, float seconds);
    /// The blend lasts a share of the outgoing state's length.
    void CrossFadeByShare(std::string_view state, float share, float normalizedTime = 0.0f);
    /// Takes the first transition that matches now. The value is not held, so it never acts again by itself.
    void SetInteger(std::string_view parameter, int value);
    /// Moves on by hand; 0 just writes the pose.
    void Advance(float seconds);

    /// Empty without states.
    const std::string& CurrentState() const;
    bool IsIn(std::string_view state) const { return CurrentState() == state; }
    float NormalizedTime() const;
    /// In seconds; 0 for an unknown state.
    float StateLength(std::string_view state) const;

    /// The behaviours of all states that are a `T`.
    template <class T>
    std::vector<Ref<T>> Behaviours() const {
        std::vector<Ref<T>> found;
        for (const Behaviour& behaviour : behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.object.get())) found.emplace_back(match);
        }
        return found;
    }

    void OnBound() override;
    void OnCloned(const Component& source) override;
    void OnEnable() override;
    void OnAnimate() override;

    float speed = 1.0f;
    /// Ignores the time scale.
    bool realTime = false;

private:
    struct Behaviour {
        int state;
        std::unique_ptr<StateBehaviour> object;
    };
    /// One animated property; states that have no track for it put it back to `rest`.
    struct Channel {
        Property property;
        Color rest, wanted, shown, fadeFrom;
    };

    void Enter(std::string_view state, float normalizedTime, float fadeSeconds);
    void Enter(int state, float normalizedTime, float fadeSeconds);
    void WritePose();
    void FireEvents(float from, float to, bool includeFrom);
    template <class Call>
    void Notify(Call call);

    std::shared_ptr<AnimatorGraph> graph;
    std::vector<Channel> channels;
    /// For each target of the graph its channel, or -1. Two paths may lead to one property.
    std::vector<int> channelOfTarget;
    std::vector<Behaviour> behaviours;

    int current = -1;
    /// Counts entries, so that an update notices when a callback has entered another state.
    int entries = 0;
    int activation = -1;
    bool fresh = false;
    float time = 0.0f, fadeTime = 0.0f, fadeLength = 0.0f;
};

}  // namespace engine

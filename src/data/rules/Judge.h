#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// What content that breaks a rule does to play. A rule cannot be declared without one, so a rule added later has to
/// say which it is.
class Effect {
public:
    /// The start refuses such content with the rule's line, and the check reports it in the same words.
    static constexpr Effect BreaksPlay() { return Effect(nullptr); }
    /// Only the check reports it. `why` says in a line why it cannot break play: an unused row, a sprite's look, a
    /// lesson's position.
    static constexpr Effect CheckAlone(const char* why) { return Effect(why); }

    constexpr bool StopsTheStart() const { return why == nullptr; }
    constexpr const char* Why() const { return why; }

private:
    constexpr explicit Effect(const char* why) : why(why) {}
    const char* why;
};

inline constexpr Effect BreaksPlay = Effect::BreaksPlay();
constexpr Effect CheckAlone(const char* why) {
    return Effect::CheckAlone(why);
}

/// A rule as it is declared: its topic, the words that every line it tells holds, and what breaking it does.
struct Declaration {
    std::string topic;
    std::string words;
    Effect effect;
};

/// Tries the rules of one kind on the loaded rows and collects their lines, "file, row, column: what is wrong". Every
/// rule is declared to it first, whether it is tried or not, so that the rules can be listed without trying any.
class Judge {
public:
    /// The rules that stop the start, those that are the check's alone, or none: then they are only declared.
    enum class Scope { Start, CheckAlone, Declare };

    explicit Judge(Scope scope) : scope(scope) {}

    /// Declares a rule under the current topic, and answers whether it is to be tried now.
    bool Tries(const Effect& effect, std::string_view words);
    /// A line that was told before is dropped.
    void Tell(const std::string& line);
    void Tell(const std::string& where, std::string_view words) { Tell(where + ": " + std::string(words)); }
    /// Tells the line unless `holds`, and answers `holds`.
    bool Expect(bool holds, const std::string& where, std::string_view words);

    void SetTopic(std::string name) { topic = std::move(name); }
    const std::vector<std::string>& Lines() const { return lines; }
    const std::vector<Declaration>& Declarations() const { return declarations; }

private:
    Scope scope;
    std::string topic;
    std::vector<std::string> lines;
    std::vector<Declaration> declarations;
};

/// Thrown where a rule follows an id that leads nowhere. The rule is then passed over, since the references report the
/// id.
struct BrokenReference {};

/// Whether `holds` answers true. Throwing on a malformed number or a short list counts as false; following a broken
/// reference, as true.
bool Holds(const std::function<bool()>& holds);

}  // namespace rules

/*
 * Records each rule as it is declared, answers whether this judge's scope wants it tried, and
 * gathers the lines of broken rules without repeats.
 */
#include "data/rules/Judge.h"

#include <algorithm>
#include <stdexcept>

namespace rules {

bool Judge::Tries(const Effect& effect, std::string_view words) {
    declarations.push_back({topic, std::string(words), effect});
    switch (scope) {
        case Scope::Start:
            return effect.StopsTheStart();
        case Scope::CheckAlone:
            return !effect.StopsTheStart();
        case Scope::Declare:
            break;
    }
    return false;
}

void Judge::Tell(const std::string& line) {
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
}

bool Judge::Expect(bool holds, const std::string& where, std::string_view words) {
    if (!holds) Tell(where, words);
    return holds;
}

bool Holds(const std::function<bool()>& holds) {
    try {
        // BrokenReference has no base class, so it needs its own handler; std::invalid_argument
        // and std::out_of_range both derive from std::logic_error and land in the second.
        return holds();
    } catch (const BrokenReference&) {
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

}  // namespace rules

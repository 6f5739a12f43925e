#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

/// The gift codes that the local account redeems, "Offline/GiftCodes.json": an object from each code, in capitals, to
/// its list of rewards "type_id_count" (1 adds `count` of the row `id`, 2 raises its level to `count`, 3 opens the
/// levels up to `count`).
class GiftCodes {
public:
    static constexpr const char* FILE = "Offline/GiftCodes";

    /// The codes as the file writes them; nothing, and `error` says why, when the file is no JSON object. `repeated`
    /// gets each code written twice, of which only the later counts.
    static std::optional<engine::Json> Read(std::string* error = nullptr, std::vector<std::string>* repeated = nullptr);
    /// The code that the player typed, as it is looked up: in capitals, without the blanks around it.
    static std::string Typed(std::string_view typed);
};

/// Tells each gift code that cannot give what it says, and a file of codes that does not load, in which every code
/// would be answered as unknown: a reward that is not three whole numbers of a known type, counts below 1 (it takes
/// away) or names a row that no table has (it adds what nothing shows), an empty code, and a code without rewards,
/// which is used up for nothing. The tables must be loaded.
void CheckGiftCodes(std::vector<std::string>& faults);

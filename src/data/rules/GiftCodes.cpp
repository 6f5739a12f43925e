/*
 * Parses the file of gift codes and tests each reward in it. Read gives either a JSON object or
 * nothing and a reason; CheckGiftCodes turns that reason, or what GiftFault says of each reward,
 * into lines of text. Typed brings a player's input to the form in which a code is looked up.
 */
#include "data/rules/GiftCodes.h"

#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "framework/UDataBase.h"
#include "framework/UDataManager.h"

namespace {

constexpr int kUnlockLevels = 3;

/// What keeps a reward from giving what it says, "type_id_count" of a known type: none when it does.
std::optional<std::string> GiftFault(const engine::Json& reward) {
    const std::string form = reward.Dump() + " is not 1_id_count, 2_id_level or 3_0_level";
    if (!reward.IsString()) return form;
    std::vector<int> numbers;
    try {
        numbers = UDataBase::ParseList(reward.AsString(), "_");
    } catch (const std::invalid_argument&) {
        return form;
    }
    // The size is tested first because the indexes below rely on it: 1_5 stops here, and so does
    // 4_1_1 for its type.
    if (numbers.size() != 3 || numbers[0] < 1 || numbers[0] > kUnlockLevels) return form;
    if (numbers[2] < 1)
        return engine::Format("{0} counts {1}, and a reward counts 1 or more", reward.Dump(), numbers[2]);
    // Type 3 names no row, so 3_0_12 skips this lookup.
    if (numbers[0] != kUnlockLevels && !UDataManager::GetValueById(numbers[1]))
        return engine::Format("{0} names {1}, which no table has", reward.Dump(), numbers[1]);
    return std::nullopt;
}

}  // namespace

std::optional<engine::Json> GiftCodes::Read(std::string* error, std::vector<std::string>* repeated) {
    std::string why;
    // A file that cannot be read becomes empty text, which is no JSON object, so it ends in the
    // same answer as a malformed one.
    std::optional<engine::Json> codes =
        engine::Json::Parse(engine::Resources::ReadText(FILE, "json").value_or(""), &why, repeated);
    if (codes && !codes->IsObject()) {
        codes.reset();
        why = "it must be a JSON object of codes";
    }
    if (!codes && error) *error = why;
    return codes;
}

std::string GiftCodes::Typed(std::string_view typed) {
    return engine::ToUpper(engine::Trim(typed));
}

void CheckGiftCodes(std::vector<std::string>& faults) {
    const std::string file = std::string(GiftCodes::FILE) + ".json";
    std::string error;
    const std::optional<engine::Json> codes = GiftCodes::Read(&error);
    if (!codes) {
        faults.push_back(file + ": the gift codes do not load: " + error);
        return;
    }
    for (const auto& [code, rewards] : codes->Members()) {
        if (engine::Trim(code).empty()) {
            faults.push_back(file + ": a code is empty, and can never be typed");
            // Ends the turn of this code only, so the codes after it are still checked.
            continue;
        }
        const std::string place = engine::Format("{0}, code {1}", file, code);
        if (!rewards.IsArray() || rewards.Items().empty()) {
            faults.push_back(place + ": has no reward, and would be used up for nothing");
            continue;
        }
        for (const engine::Json& reward : rewards.Items()) {
            if (const std::optional<std::string> fault = GiftFault(reward)) faults.push_back(place + ": " + *fault);
        }
    }
}

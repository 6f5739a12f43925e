/*
 * Nothing is cached here: a list edit reads the saved text into a `ListText`, changes that copy
 * and saves the whole text again, so an edit counts only once it is saved. Plain numbers and texts
 * go straight through `UPlayerUtils`. The two list kinds split their text differently, so a key
 * has to stay with the methods of one kind.
 */
#include "data/progress/PlayerPrefManager.h"

#include "data/progress/ListText.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "framework/UPlayerUtils.h"
#include "toolkit/KelvoLog.h"

namespace {

// '|' parts the entries and ';' parts id from number, whereas in a number list ';' parts the
// entries themselves.
ListText PairList(std::string_view key) {
    return {UPlayerUtils::GetString(key), '|', ';'};
}

ListText NumberList(std::string_view key) {
    return {UPlayerUtils::GetString(key), ';'};
}

bool IsEmpty(std::string_view key) {
    return UPlayerUtils::GetString(key).empty();
}

}  // namespace

int PlayerPrefManager::GetPlayerprefIntVal(std::string_view key, int defaultVal) const {
    return UPlayerUtils::GetInt(key, defaultVal);
}

int PlayerPrefManager::GetPlayerprefCount(std::string_view key) const {
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(key));
}

void PlayerPrefManager::SavePlayerprefIntVal(std::string_view key, int val) {
    UPlayerUtils::Save(key, val);
}

void PlayerPrefManager::AddIntPlayerprefVal(std::string_view key, int val) {
    // The sum is formed in 64 bits, so a count near the top of `int` cannot overflow before it is
    // clamped.
    UPlayerUtils::Save(key, engine::ClampToInt(int64_t{GetPlayerprefCount(key)} + val));
}

bool PlayerPrefManager::CheckPlayerprefVal(std::string_view key) const {
    return UPlayerUtils::GetInt(key) == 1;
}

std::string PlayerPrefManager::GetPlayerprefStringVal(std::string_view key, std::string_view defaultVal) const {
    return UPlayerUtils::GetString(key, defaultVal);
}

void PlayerPrefManager::SavePlayerprefStringVal(std::string_view key, std::string_view val) {
    UPlayerUtils::Save(key, val);
}

int PlayerPrefManager::GetStringPlayerPrefVal(std::string_view key, int val) const {
    return PairList(key).Sum(val);
}

void PlayerPrefManager::SetStringPlayerPrefVal(std::string_view key, std::string_view val) {
    if (key == PlayerPrefKey::SkillUseTimes) KelvoLog::Log("技能使用次数", key, val);
    ListText list = PairList(key);
    // With "10003;2|10007;1" saved, "10003;5" gives "10007;1|10003;5". When no id can be read from
    // `val`, nothing is removed and the text is still appended.
    if (const std::optional<int> id = list.IdOf(val)) list.Remove(*id);
    UPlayerUtils::Save(key, list.Append(val).Text());
}

void PlayerPrefManager::SetStringPlayerPrefVal(std::string_view key, int keyId, int num) {
    SetStringPlayerPrefVal(key, engine::Format("{0};{1}", keyId, num));
}

void PlayerPrefManager::RemoveStringPlayerPrefVal(std::string_view key, int keyId) {
    if (!IsEmpty(key)) UPlayerUtils::Save(key, PairList(key).Remove(keyId).Text());
}

void PlayerPrefManager::ChangeStringPlayerPrefVal(std::string_view key, int keyId, int num) {
    // Setting the only id to 0 empties the list, and later calls stop here until
    // `SetStringPlayerPrefVal` adds an entry.
    if (IsEmpty(key)) return;
    ListText list = PairList(key);
    list.Remove(keyId);
    if (num > 0) list.Append(keyId, num);
    UPlayerUtils::Save(key, list.Text());
}

void PlayerPrefManager::AnalysisPlayerPrefVal(std::string_view key, int val) {
    UPlayerUtils::Save(key, NumberList(key).Append(val).Text());
}

bool PlayerPrefManager::CheckPlayerPrefVal(std::string_view key, int val) const {
    return NumberList(key).Has(val);
}

void PlayerPrefManager::RemovePlayerprefVal(std::string_view key, int val) {
    if (!IsEmpty(key)) UPlayerUtils::Save(key, NumberList(key).Remove(val).Text());
}

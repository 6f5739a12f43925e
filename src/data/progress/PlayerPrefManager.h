#pragma once

#include <string>
#include <string_view>

#include "data/progress/PlayerPrefKey.h"
#include "toolkit/KelvoInstanceEasy.h"

/// Typed access to saved values, and to two kinds of list kept in one text: the pair list ("10003;2|10007;1") and
/// the number list ("9001;9004"). An entry that does not parse matches nothing and survives a rewrite.
class PlayerPrefManager : public KelvoInstanceEasy<PlayerPrefManager> {
public:
    int GetPlayerprefIntVal(std::string_view key, int defaultVal = 0) const;
    /// A saved count, such as the videos watched today, as `UPlayerUtils::AsCount` reads it.
    int GetPlayerprefCount(std::string_view key) const;
    void SavePlayerprefIntVal(std::string_view key, int val);
    void AddIntPlayerprefVal(std::string_view key, int val);
    /// True only when the saved number is 1.
    bool CheckPlayerprefVal(std::string_view key) const;
    std::string GetPlayerprefStringVal(std::string_view key, std::string_view defaultVal = {}) const;
    void SavePlayerprefStringVal(std::string_view key, std::string_view val);

    /// Pair list: the sum of the entries of the id `val`.
    int GetStringPlayerPrefVal(std::string_view key, int val) const;
    /// Pair list: `val` is a whole entry, "id;number". It replaces that id's entries and goes to the end.
    void SetStringPlayerPrefVal(std::string_view key, std::string_view val);
    /// Pair list: the same from the entry's two numbers.
    void SetStringPlayerPrefVal(std::string_view key, int keyId, int num);
    /// Pair list: removes the id's entries.
    void RemoveStringPlayerPrefVal(std::string_view key, int keyId);
    /// Pair list: sets the id's number, or removes it for 0 or less. An empty list stays empty.
    void ChangeStringPlayerPrefVal(std::string_view key, int keyId, int num);

    /// Number list: appends `val`, even when it is there already.
    void AnalysisPlayerPrefVal(std::string_view key, int val);
    /// Number list: whether it holds `val`.
    bool CheckPlayerPrefVal(std::string_view key, int val) const;
    /// Number list: removes every occurrence of `val`.
    void RemovePlayerprefVal(std::string_view key, int val);
};

#pragma once

// How a text draws: the rules for the texts that the player reads, which the tables' texts and the check's language
// files and templates share.

#include <set>
#include <string>
#include <vector>

namespace rules {

/// The letters that a language's texts are written in.
enum class Script { Any, Latin, Chinese };

/// The language that the tables are written in.
inline constexpr const char* kTablesLanguage = "en";
/// The words that a Chinese text keeps in Latin letters, each with the reason.
inline constexpr const char* kKeptLatin = "Language/KeptLatin";

Script ScriptOf(const std::string& code);
/// What is amiss in a text as the game draws it, each in the words of a line; none when it draws as written.
std::vector<std::string> ShownFaults(const std::string& text, Script script);
/// The runs of two or more Latin letters that the player reads.
std::vector<std::string> LatinWords(const std::string& text);
/// The numbers of a text's "{0}", "{1}", ...
std::set<int> Placeholders(const std::string& text);

}  // namespace rules

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/Judge.h"

/// The rules that judge the loaded rows, one file of them for each topic. A row that breaks a rule of the first kind
/// would show as a level that costs nothing, a black level, an award that takes coins away or a screen that throws, so
/// the game refuses to start with any of them, and the content check reports them in the same words:
/// "CFG/UDataLevel.json, row 11003, powerCost: -1 is not within 0 to 30". The others are the check's alone, each with
/// its reason (`rules::Effect`). Every cell is read as the loader and the game's code read it.
class TableRules {
public:
    /// Which numbers of a cell a range holds for. A list reads "a;b;c", a list of pairs "a_b;c_d".
    enum class Part { Every, FirstOfPairs, SecondOfPairs };

    /// The plausible range of a number that the game reads. In a table of settings, `column` is the setting's key;
    /// a key that ends in "*" stands for every key that starts so.
    struct Range {
        const char* table;
        const char* column;
        double lowest, highest;
        Part part = Part::Every;
        /// In a table that the game can do without, whether the start holds it too: a wait that holds the screen.
        bool held = false;
    };

    static std::span<const Range> Ranges();
    /// The words for a number outside its range, quoted as the file writes it: "-1 is not within 0 to 30".
    static std::string Outside(std::string_view text, const Range& range);
    /// A range as a row of the table in the content guide: "| UDataLevel | countLib, second of each pair | 0 | 50 |".
    static std::string RangeLine(const Range& range);

    /// The lines of every rule that breaks play, each "file, row, column: what is wrong". The tables must be loaded.
    static std::vector<std::string> Faults();
    /// The lines of the rules that are the check's alone, in the topics named, or in all without.
    static std::vector<std::string> CheckAloneFaults(const std::vector<std::string>& topics = {});
    /// Every rule as it is declared, none tried.
    static std::vector<rules::Declaration> Declarations();
    /// The topics of the rules, one for each of their files.
    static std::vector<std::string> Topics();

    /// Whether a row stands for "none": the first row of the customer, dish and station tables.
    static bool IsPlaceholder(int id);
};

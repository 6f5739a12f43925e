/*
 * Finds the content names that the game's C++ sources fix. Each file under src, apart from the
 * engine, is cut into tokens; calls of known functions are then searched for, and literals or
 * string constants in the right argument become names. Base classes of screens and a fixed list
 * add the names that no call shows. It matches tokens and does not parse C++, so the tables here
 * must follow the functions that they mention.
 */
#include "check/Sources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <span>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace check {
namespace {

/// A function that takes the name of some content.
struct Consumer {
    // Cut into tokens before the search, so spacing in the sources does not matter. The bracket at
    // the end makes the next token the first argument.
    const char* call;
    Kind kind;
    // Counted from 0.
    size_t argument = 0;
    /// The arguments after a text key fill its placeholders.
    bool formats = false;
};

constexpr Consumer kConsumers[] = {
    {"GetLocalizationText(", Kind::Text, 0, true},
    {"SetTextLocalization(", Kind::Text, 1, true},
    {"Instance().ShowTips(", Kind::Text, 0, true},
    {"return Text(", Kind::Text, 0, true},
    {"Instance()->ShowTips(", Kind::Text},
    {"ULanguageManager::GetString(", Kind::Text},
    {"DefineText(", Kind::Text, 1},
    {"USoundManager::Play(", Kind::Sound},
    {"PlayBgSound(", Kind::Sound},
    {"PlayGuideSound(", Kind::Sound},
    {"PlayRoleAudio(", Kind::Sound},
    {"LoadSprite(", Kind::Sprite},
    {"LoadSpriteByName(", Kind::Sprite, 1},
    {"engine::Instantiate(", Kind::Template},
    {"Template::Load(", Kind::Template},
    {"LoadPrefab(", Kind::Template},
    {"PlaceInSlot(", Kind::Template},
    {"ServiceDialog::Open(", Kind::Template},
};

/// Names that code puts together or hands on through variables, so that no call shows them.
struct IndirectNames {
    // Serves only to tell the place in a finding.
    const char* user;
    Kind kind;
    // Split at each space, so exactly one goes between two names.
    const char* names;
};

constexpr IndirectNames kIndirectNames[] = {
    {"GameUI", Kind::Sprite, "comb1 comb2 comb3 comb4"},
    {"CountDownTime", Kind::Sprite, "1 2 3 4 5"},
    {"ButtonSound", Kind::Sound, "按钮点击音效"},
    {"FailConditionLogic", Kind::Text, "foodDiffuse foodStick npcanger npcLeave"},
    {"PayButtonConfig", Kind::Text, "免费解锁 免费升级 免费进化 免费一键升级 免费一键进化"},
    {"SaveNotice", Kind::Text,
     "SaveDamagedTitle SaveDamagedText SaveFailedTitle SaveFailedText SaveFailedFullText SaveFailedLimitText "
     "SaveFailedHeldText"},
    {"OfflineServices", Kind::Text,
     "OfflineSupportTitle OfflineSupportText OfflineAgreementTitle OfflineAgreementText OfflinePrivacyTitle "
     "OfflinePrivacyText"},
    {"LevelInfoUI", Kind::Template,
     "UIPrefabs/LevelInfo/ItemNormal UIPrefabs/LevelInfo/ItemEndless UIPrefabs/LevelInfo/ItemActivity"},
    {"UPanelManager", Kind::Template, "UIPrefabs/ActivityIntroduceWindows"},
};

/// A word, a string literal without its quotes, or one other character.
struct Token {
    // A literal never equals code, so a "(" inside quotes neither opens a bracket nor matches a
    // pattern.
    bool Is(std::string_view code) const { return !isLiteral && text == code; }
    bool Opens() const { return Is("(") || Is("[") || Is("{"); }
    bool Closes() const { return Is(")") || Is("]") || Is("}"); }

    std::string text;
    bool isLiteral;
    // The line on which the token starts.
    int line;
};

using Tokens = std::vector<Token>;
/// The literals in the definition of each `const char*` constant, array or function, by its name.
using Constants = std::map<std::string, std::vector<std::string>>;

/// The length of the comment, literal, word or sign with which `code` starts.
size_t TokenLength(std::string_view code) {
    // Without an end, the length runs past the code; `substr` in Tokenize cuts it back to what is
    // left.
    const auto through = [&](std::string_view end) { return std::min(code.find(end), code.size()) + end.size(); };
    // Bytes from 0x80 count as letters, which keeps a UTF-8 character in one piece.
    const auto inWord = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter >= 0x80; };
    if (code.starts_with("//")) return through("\n");
    if (code.starts_with("/*")) return through("*/");
    // Must come before the word rule, which would take the R alone and leave the rest to be read
    // as an ordinary literal.
    if (code.starts_with("R\"(")) return through(")\"");
    size_t length = 1;
    // A backslash skips the character after it. In "a\"b" the length goes 1, 2, 4, 5, stops at the
    // closing quote and answers 6.
    if (code[0] == '"' || code[0] == '\'') {
        while (length < code.size() && code[length] != code[0]) length += code[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    // An apostrophe inside a word separates the digits of a number.
    const bool isNumber = std::isdigit(static_cast<unsigned char>(code[0]));
    // So 1'000 is one token, while in u'x' the word ends before the apostrophe.
    while (inWord(code[0]) && length < code.size() && (inWord(code[length]) || (isNumber && code[length] == '\''))) {
        ++length;
    }
    return length;
}

Tokens Tokenize(std::string_view code) {
    Tokens tokens;
    for (int line = 1; !code.empty();) {
        const std::string_view text = code.substr(0, TokenLength(code));
        if (text[0] == '"') {
            // Escapes stay as they are written in the source.
            tokens.push_back({std::string(text.substr(1, text.size() - 2)), true, line});
        } else if (text[0] != ' ' && text[0] != '\n' && !text.starts_with("//") && !text.starts_with("/*")) {
            // Spaces, line ends and comments are dropped, so they cannot break up a match. A
            // character such as ',' keeps its quotes and is therefore not taken for a comma
            // between arguments.
            tokens.push_back({std::string(text), false, line});
        }
        // Counted after the token is stored, so that one spanning several lines carries its first.
        // Dropped comments and line ends count as well.
        line += static_cast<int>(std::ranges::count(text, '\n'));
        code.remove_prefix(text.size());
    }
    return tokens;
}

/// What follows each occurrence of `code`, up to the end of the file.
std::vector<std::span<const Token>> After(const Tokens& tokens, std::string_view code) {
    // Whole tokens are compared: "LoadSprite(" does not match a call of LoadSpriteByName.
    const Tokens pattern = Tokenize(code);
    const auto same = [](const Token& token, const Token& wanted) { return token.Is(wanted.text); };
    std::vector<std::span<const Token>> rests;
    for (auto at = tokens.begin();;) {
        at = std::search(at, tokens.end(), pattern.begin(), pattern.end(), same);
        if (at == tokens.end()) return rests;
        at += std::ssize(pattern);
        // The spans point into `tokens`, which must outlive them unchanged.
        rests.emplace_back(at, tokens.end());
    }
}

Constants FindConstants(const Tokens& tokens) {
    Constants constants;
    for (const std::span<const Token> definition : After(tokens, "const char*")) {
        // The name is the first token after "const char*". For kNames[] = {"a", "b"}; the comma
        // lies at depth 1 and does not end the definition, so kNames gets both a and b.
        int depth = 0;
        for (const Token& token : definition) {
            depth += token.Opens() - token.Closes();
            // A depth below 0 means that the bracket around a parameter has closed. At depth 0 a
            // semicolon, a comma or the brace closing a function body or a list ends the
            // definition.
            if (depth < 0 || (depth == 0 && (token.Is(";") || token.Is(",") || token.Is("}")))) break;
            if (token.isLiteral) constants[definition.front().text].push_back(token.text);
        }
    }
    return constants;
}

/// The arguments of a call, each without what it has in brackets.
std::vector<Tokens> Arguments(std::span<const Token> call) {
    // Starts with one empty argument, so a call without any still gives one. From a, f(b, c), d
    // come three, since the comma between b and c lies at depth 1.
    std::vector<Tokens> arguments(1);
    int depth = 0;
    for (const Token& token : call) {
        depth += token.Opens() - token.Closes();
        // The bracket that closes the call itself; the span goes on to the end of the file.
        if (depth < 0) break;
        if (depth > 0) continue;
        if (token.Is(",")) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(token);
        }
    }
    return arguments;
}

void FindNames(const std::string& file, const Tokens& tokens, const Constants& constants,
               std::vector<CodeName>& names) {
    for (const Consumer& consumer : kConsumers) {
        for (const std::span<const Token> call : After(tokens, consumer.call)) {
            const std::vector<Tokens> arguments = Arguments(call);
            // An overload or another use with too few arguments has no name to give.
            if (arguments.size() <= consumer.argument) continue;
            const Tokens& argument = arguments[consumer.argument];
            // A name joined with "+" is known only when the game runs; its literals are mere
            // pieces. Such names belong in kIndirectNames.
            if (std::ranges::any_of(argument, [](const Token& token) { return token.Is("+"); })) continue;
            // SetTextLocalization(label, "key", a, b) has 4 arguments with the key at 1, so 4 - 1
            // - 1 = 2 values.
            const int valueCount = consumer.formats ? static_cast<int>(arguments.size() - consumer.argument - 1) : -1;
            // Every token is tried, so a choice such as open ? "a" : "b" gives both names.
            for (const Token& token : argument) {
                const auto add = [&](const std::string& name) {
                    if (name.empty()) return;
                    names.push_back(
                        {consumer.kind, name, engine::Format("{0}, line {1}", file, token.line), valueCount});
                };
                if (token.isLiteral) {
                    add(token.text);
                } else if (const auto constant = constants.find(token.text); constant != constants.end()) {
                    // A constant array or function gives all its literals, as the code may use
                    // each of them.
                    std::ranges::for_each(constant->second, add);
                }
            }
        }
    }
}

/// Every class that derives from `UPanelBase` is opened from the template of its name.
void FindScreens(const std::string& file, const Tokens& tokens, std::vector<CodeName>& names) {
    for (const char* base : {"public UPanelBase<", "public ActivityEndDialog<"}) {
        // The first template argument names the class: UPanelBase<ShopUI> stands for
        // "UIPrefabs/ShopUI".
        for (const std::span<const Token> rest : After(tokens, base)) {
            // A shared base passes its own parameter on.
            if (!rest.front().Is("T")) names.push_back({Kind::Template, "UIPrefabs/" + rest.front().text, file});
        }
    }
}

Sources Read(const std::filesystem::path& root) {
    // Sorted by path, so the names come file by file in a fixed order, whatever order the
    // directory is walked in.
    std::map<std::string, Tokens> files;
    Constants inHeaders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const std::string file = entry.path().lexically_relative(root);
        if (file.starts_with("src/engine/") || !(file.ends_with(".h") || file.ends_with(".cpp"))) continue;
        files[file] = Tokenize(engine::Files::Read(entry.path()).value_or(""));
        // Header constants must be complete before any call is looked up, hence the second loop
        // over the files.
        if (file.ends_with(".h")) inHeaders.merge(FindConstants(files[file]));
    }

    Sources sources;
    for (const auto& [file, tokens] : files) {
        Constants constants = FindConstants(tokens);
        // `insert` leaves existing keys alone, so a file's own constant wins over one of the same
        // name in a header.
        constants.insert(inHeaders.begin(), inHeaders.end());
        FindNames(file, tokens, constants, sources.names);
        FindScreens(file, tokens, sources.names);
        for (const Token& token : tokens) {
            if (token.isLiteral) sources.literals.push_back(token.text);
        }
    }
    for (const auto& [user, kind, names] : kIndirectNames) {
        for (const std::string& name : engine::Split(names, ' ')) {
            sources.names.push_back({kind, name, engine::Format("src, class {0}", user)});
        }
    }
    return sources;
}

}  // namespace

const Sources& Sources::Get() {
    // DINER_SOURCE_DIR is fixed when the program is built. If its src folder cannot be opened, the
    // directory walk throws, and the next call tries again.
    static const Sources sources = Read(DINER_SOURCE_DIR);
    return sources;
}

}  // namespace check

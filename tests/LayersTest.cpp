// Keeps the sources to the layers of docs/architecture.md. The rules are read from its tables, so that the document
// and the check cannot drift apart; only the header names of the libraries are written here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;

/// What docs/architecture.md lays down.
struct Architecture {
    /// The folders of src/ from the top of the table down, then "tools".
    std::vector<std::string> layers;
    /// The calls from a layer to one below it that its source files may make.
    std::set<std::pair<std::string, std::string>> downCalls;

    // A larger rank means a lower layer, since the table is read from the top down; -1 stands for
    // a name that the table does not have.
    int Rank(const std::string& layer) const {
        const auto found = std::ranges::find(layers, layer);
        return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
    }
};

// A file that cannot be opened gives no lines, so a document that is missing ends in the exception
// of ReadArchitecture.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The cells of a table row, without their bars.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    // Drops the leading bar, which the caller has checked for. The closing bar adds no empty cell:
    // "| a | b |" gives " a " and " b ".
    std::stringstream stream(row.substr(1));
    for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(cell);
    return cells;
}

/// The names in backticks.
std::vector<std::string> Quoted(const std::string& cell) {
    static const std::regex quoted("`([^`]+)`");
    std::vector<std::string> names;
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

/// Throws when the document no longer has the two tables of its section "Layers".
Architecture ReadArchitecture(const fs::path& document) {
    Architecture architecture;
    bool inSection = false;
    // The first header cell of the table being read, which tells the two tables apart; empty
    // between tables.
    std::string table;
    for (const std::string& line : Lines(document)) {
        // Deeper headings start with "###" and do not match, so a subsection stays part of its
        // section.
        if (line.starts_with("## ")) inSection = line == "## Layers";
        if (!inSection) continue;
        if (!line.starts_with("|")) {
            table.clear();
            continue;
        }
        // The row of dashes under a header passes through here as well, but it has no backticks
        // and so adds nothing.
        const std::vector<std::string> cells = Cells(line);
        if (table.empty()) {
            table = cells.front();
            continue;
        }
        if (table.find("folder") != std::string::npos) {
            for (std::string folder : Quoted(cells.front())) {
                if (folder.starts_with("src/")) folder.erase(0, 4);
                architecture.layers.push_back(folder);
            }
        } else if (table.find("from") != std::string::npos && cells.size() >= 2) {
            for (const std::string& from : Quoted(cells[0])) {
                // Each name on the left is paired with each on the right: `a`, `b` against `c`
                // allows a to c and b to c.
                for (const std::string& to : Quoted(cells[1])) architecture.downCalls.emplace(from, to);
            }
        }
    }
    // A renamed heading or column would leave the rules empty or halved; this names the document
    // instead of reporting breaches against them.
    if (architecture.layers.size() < 2 || architecture.downCalls.empty())
        throw std::runtime_error(document.string() + " has lost the tables of its section \"Layers\"");
    return architecture;
}

bool IsLibraryHeader(const std::string& header) {
    // Matches from the start of the path, so "SDL" covers SDL.h and any header whose path begins
    // with it, while "glm/" needs the folder.
    static const std::regex library(R"(^(SDL|sqlite3|nlohmann/|glm/|fmt/))");
    return std::regex_search(header, library);
}

/// Every breach of the rules under `root`, as "file:line: what".
std::vector<std::string> Breaches(const fs::path& root, const Architecture& architecture) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> breaches;
    std::vector<std::pair<fs::path, std::string>> files;
    for (const fs::path& top : {root / "src", root / "tools"}) {
        if (!fs::is_directory(top)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            // The second part of the path names the layer: src/engine/Draw.h belongs to "engine".
            // All of tools/ is one layer, whatever its subfolders.
            const std::string layer = top.filename() == "src" ? std::next(relative.begin())->string() : "tools";
            files.emplace_back(relative, layer);
        }
    }
    // Directories are listed in no fixed order; sorting gives the breaches a stable one, which the
    // test below compares exactly.
    std::ranges::sort(files);

    // The layer that an included path belongs to, or an empty string for one outside the layers,
    // such as a system header.
    const auto layerOf = [&](const std::string& header) -> std::string {
        const std::string folder = header.substr(0, header.find('/'));
        // Without a slash, find gives npos and substr the whole name, as for "vector".
        if (folder == header) return {};
        if (folder != "tools" && architecture.Rank(folder) >= 0) return folder;
        // Files of tools are included by their path under tools/, so "drive/Session.h" counts as
        // "tools" when the folder tools/drive exists.
        return fs::is_directory(root / "tools" / folder) ? "tools" : std::string();
    };

    std::set<std::string> unknownLayers;
    for (const auto& [file, layer] : files) {
        const int rank = architecture.Rank(layer);
        if (rank < 0) {
            // Reported once per folder, however many files it holds; without a rank their includes
            // cannot be judged.
            if (unknownLayers.insert(layer).second)
                breaches.push_back("src/" + layer + ": a folder that the table of layers does not name");
            continue;
        }
        const bool header = file.extension() == ".h";
        // The engine may include libraries in its source files but not in its headers, through
        // which they would reach every layer that includes the engine.
        const bool mayUseLibraries = layer == "app" || layer == "tools" || (layer == "engine" && !header);
        const std::vector<std::string> lines = Lines(root / file);
        for (std::size_t number = 1; number <= lines.size(); ++number) {
            std::smatch match;
            // Anchored at the start of the line, so an include that is commented out with slashes
            // does not count, while blanks around the # are accepted.
            if (!std::regex_search(lines[number - 1], match, include)) continue;
            const std::string where = file.generic_string() + ":" + std::to_string(number) + ": ";
            const std::string included = match[1];
            if (IsLibraryHeader(included)) {
                if (!mayUseLibraries) breaches.push_back(where + "includes " + included);
                continue;
            }
            const std::string target = layerOf(included);
            // Includes of the same layer or of one above it, with an equal or smaller rank, are
            // allowed without an entry in the table.
            if (target.empty() || architecture.Rank(target) <= rank) continue;
            // The table of calls excuses source files only; a header that reaches down is a breach
            // even when the pair is listed.
            if (header) {
                breaches.push_back(where + "a header includes " + included + ", a layer below its own");
            } else if (!architecture.downCalls.contains({layer, target})) {
                breaches.push_back(where + "calls " + target + " from " + layer + ", which the table does not allow");
            }
        }
    }
    return breaches;
}

const fs::path kSourceDir = DINER_SOURCE_DIR;

TEST(Layers, TheSourcesKeepToTheDocumentedLayers) {
    const Architecture architecture = ReadArchitecture(kSourceDir / "docs/architecture.md");
    // The rank follows the order of the rows, so a table turned upside down would reverse what
    // counts as below. These two ends guard against that.
    EXPECT_EQ(architecture.layers.front(), "engine");
    EXPECT_EQ(architecture.layers.back(), "tools");
    const std::vector<std::string> breaches = Breaches(kSourceDir, architecture);
    std::string listed;
    for (const std::string& breach : breaches) listed += "\n  " + breach;
    EXPECT_TRUE(breaches.empty()) << listed;
}

// Builds a small source tree with permitted and forbidden includes side by side and expects
// exactly the forbidden ones. The rules come from the real document, so a change to its tables can
// change the list expected here.
TEST(Layers, EachKindOfBreachIsFound) {
    const engine::TemporaryFolder folder;
    const fs::path root = folder.Path();
    const auto write = [&](const std::string& file, const std::string& text) {
        engine::Files::Write((root / file).string(), text);
    };
    // Makes the folder tools/drive exist, without which the include in Kitchen.cpp would not be
    // recognised as one of tools.
    write("tools/drive/Session.h", "");
    write("src/engine/Draw.cpp", "#include <SDL.h>\n#include <fmt/format.h>\n");
    write("src/engine/Draw.h", "#include <vector>\n#include <glm/vec2.hpp>\n");
    // Only the last of the four includes is a breach: the first two reach up or stay in the layer,
    // and the third is commented out.
    write("src/toolkit/Log.h",
          "#include \"engine/base/Log.h\"\n#include \"toolkit/Other.h\"\n"
          "// #include \"level/Old.h\"\n#include \"level/GameUI.h\"\n");
    write("src/framework/Screen.cpp", "#include \"uikit/Popup.h\"\n#include \"level/GameUI.h\"\n");
    write("src/level/Kitchen.cpp",
          "#include \"screens/map/MenuUI.h\"\n  #  include <sqlite3.h>\n"
          "#include \"drive/Session.h\"\n");
    write("src/screens/Map.h", "#include \"nlohmann/json.hpp\"\n");
    write("src/app/main.cpp", "#include <SDL.h>\n#include \"offline/Ads.h\"\n");
    // Empty on purpose: a folder that the table does not name is reported without reading its
    // files.
    write("src/toys/Top.h", "");
    // Nothing here is a breach, as tools may use libraries and, being last in the table, has no
    // layer below it.
    write("tools/drive/Bot.cpp", "#include <SDL.h>\n#include \"level/GameUI.h\"\n");

    EXPECT_EQ(Breaches(root, ReadArchitecture(kSourceDir / "docs/architecture.md")),
              (std::vector<std::string>{
                  "src/engine/Draw.h:2: includes glm/vec2.hpp",
                  "src/framework/Screen.cpp:2: calls level from framework, which the table does not allow",
                  "src/level/Kitchen.cpp:2: includes sqlite3.h",
                  "src/level/Kitchen.cpp:3: calls tools from level, which the table does not allow",
                  "src/screens/Map.h:1: includes nlohmann/json.hpp",
                  "src/toolkit/Log.h:4: a header includes level/GameUI.h, a layer below its own",
                  "src/toys: a folder that the table of layers does not name",
              }));
}

TEST(Layers, ADocumentWithoutItsTablesIsAnError) {
    const engine::TemporaryFolder folder;
    const std::string document = folder.Path() + "/architecture.md";
    // Keeps the heading but has no tables, so the error must come from the missing rows and not
    // from a missing section.
    engine::Files::Write(document, "# Architecture\n\n## Layers\n\nThe folders are described elsewhere.\n");
    EXPECT_THROW(ReadArchitecture(document), std::runtime_error);
}

}  // namespace

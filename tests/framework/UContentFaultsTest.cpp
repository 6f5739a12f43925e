#include "framework/UContentFaults.h"

#include <filesystem>

#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace {

using UContentFaultsTest = ContentTest;

// A file that the game reads, at a path that it does not know, would not be judged at the start.
TEST_F(UContentFaultsTest, EveryBundledFileButTheBuildsOwnIsAtAPathThatTheGameReads) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const std::string& layer : engine::Resources::Folders()) {
        for (const auto& entry : fs::recursive_directory_iterator(layer)) {
            const fs::path path = entry.path().lexically_relative(layer);
            // The recipes of the clips, and the marks of the clips that the build has made from them.
            if (!entry.is_regular_file() || path.extension() == ".recipes" || path.extension() == ".stamp") continue;
            EXPECT_TRUE(UContentFaults::IsRead(path.generic_string())) << path;
            ++files;
        }
    }
    EXPECT_GT(files, 500);
}

TEST_F(UContentFaultsTest, APathIsReadByItsFolderAndExtension) {
    for (const char* path :
         {"CFG/UDataLevel.json", "Language/zh_Hans/UDataRole.json", "LoadSprite/map/tree.svg", "CFG", "UIPrefabs/Map",
          "UIPrefabs/Map/Map9.json", "UIPrefabs", "Offline", "Offline/Posters", "Offline/Account.json",
          "Offline/Posters/old/Sale.json", "Language/zh_Hans", "Language/KeptLatin.json"}) {
        EXPECT_TRUE(UContentFaults::IsRead(path)) << path;
    }
    for (const char* path : {"docs/old-notes.txt", "CFG/notes.txt", "CFG.json", "UDataLevel.json", "docs", "README",
                             "Language/zh_Hans.d/notes", "Sound/Menu/waltz.recipes",
                             // The tables and language files are looked for only where they belong.
                             "CFG/drafts", "CFG/drafts/UDataLevel.json", "Language/drafts/en.txt",
                             "Language/zh_Hans/old", "Language/zh_Hans/old/UDataRole.json",
                             // Templates are looked up by name only in their own folders.
                             "UIPrefabs/drafts", "UIPrefabs/drafts/OldShop.json", "UIPrefabs/Map/Lessons",
                             "Widgets/data/palette.json", "Offline/Views/old/AdView.json"}) {
        EXPECT_FALSE(UContentFaults::IsRead(path)) << path;
    }
}

}  // namespace

#include "engine/io/Resources.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "support/EngineTest.h"

using engine::Files;
using engine::Resources;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ResourcesTest = EngineTest;

/// The tree of a folder as a thread of its own lists it, or nothing when that takes longer than a walk of a few
/// folders could: a listing that never ends then fails the test in place of holding it. The thread is left to end
/// by itself, which it does once the folder is gone.
std::optional<std::vector<std::string>> ListTreeInTime(std::vector<std::string> layers, std::string folder,
                                                       std::string extension) {
    auto listing = std::make_shared<std::packaged_task<std::vector<std::string>()>>(
        [=] { return Resources::ListTreeIn(layers, folder, extension); });
    std::future<std::vector<std::string>> tree = listing->get_future();
    std::thread([listing] { (*listing)(); }).detach();
    if (tree.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
    return tree.get();
}

TEST_F(ResourcesTest, ALaterFolderHidesAnEarlierOneFileByFile) {
    for (const char* file : {"T/b.txt", "T/雾.txt", "T/c.json", "T/Deep/d.txt"}) WriteContent(file, "below");
    const engine::TemporaryFolder overlay;
    for (const char* file : {"/T/b.txt", "/T/a.txt"}) Files::Write(overlay.Path() + file, "above");
    Resources::AddFolder(overlay.Path());

    EXPECT_EQ(Resources::ReadText("T/b", "txt"), "above");
    EXPECT_EQ(Resources::ReadText("T/雾", ".txt"), "below");
    EXPECT_EQ(Resources::ReadText("T/c", ".txt"), std::nullopt);
    EXPECT_THAT(Resources::List("T"), ElementsAre("a", "b", "c", "雾"));
    EXPECT_THAT(Resources::ListTree("T", "txt"), ElementsAre("T/Deep/d", "T/a", "T/b", "T/雾"));
    EXPECT_THAT(Resources::List("Nowhere"), IsEmpty());
}

// Two links back up would have made the tree of every depth that the system allows, each twice as wide.
TEST_F(ResourcesTest, ATreeFollowsLinkedFoldersButNotBackUp) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder content, shared;
    Files::Write(content.Path() + "/T/Deep/d.txt", "");
    Files::Write(shared.Path() + "/s.txt", "");
    fs::create_symlink(shared.Path(), content.Path() + "/T/Shared");
    fs::create_symlink("..", content.Path() + "/T/Deep/Up");
    fs::create_symlink("../..", content.Path() + "/T/Deep/Top");
    fs::create_symlink(".", content.Path() + "/T/Here");

    const auto tree = ListTreeInTime({content.Path()}, "T", "txt");
    ASSERT_TRUE(tree) << "the listing went on for more than 10 s";
    EXPECT_THAT(*tree, ElementsAre("T/Deep/d", "T/Shared/s"));
}

// The folders that are read are looked into through links, so that what cannot be read there is told; other folders,
// such as a link to a folder elsewhere that nothing reads, are not looked into at all.
TEST_F(ResourcesTest, OnlyTheFoldersThatAreReadAreLookedIntoLinksFollowedButNotBackUp) {
    namespace fs = std::filesystem;
    const engine::TemporaryFolder content, shared, elsewhere;
    Files::Write(content.Path() + "/T/a.txt", "");
    Files::Write(shared.Path() + "/s.txt", "");
    fs::create_symlink(shared.Path() + "/gone", shared.Path() + "/broken.txt");
    fs::create_symlink(shared.Path(), content.Path() + "/T/Shared");
    fs::create_symlink(".", content.Path() + "/T/Here");
    fs::create_symlink("..", content.Path() + "/T/Top");
    Files::Write(elsewhere.Path() + "/e.txt", "");
    fs::create_symlink(elsewhere.Path() + "/gone", elsewhere.Path() + "/gone.txt");
    fs::create_symlink(elsewhere.Path(), content.Path() + "/Other");
    Resources::AddFolder(content.Path());
    // Both walks together ask about a few paths. Walks that went round the links back up would ask without end, so
    // they are turned back once more were asked about than the tree holds, and fail the test in place of holding it.
    constexpr int kMostAsked = 100;
    int asked = 0;
    const auto read = [&asked](std::string_view path) { return ++asked <= kMostAsked && path.starts_with("T"); };

    EXPECT_THAT(Resources::ListRead(read, "txt"), ElementsAre("T/Shared/s", "T/a"));
    EXPECT_THAT(Resources::Faults(read), ElementsAre("T/Shared/broken.txt: cannot be read from " + content.Path() +
                                                     ": it is a link to nothing"));
    EXPECT_LE(asked, kMostAsked) << "a walk went round a link back up";
}

// Where a later folder's entry is of another kind than the earlier one's, the later one is named: it was laid over the
// other, and reading passes over it to the earlier one.
TEST_F(ResourcesTest, AFileLaidOverAFolderOrAFolderOverAFileIsToldWhereItWasLaid) {
    WriteContent("T/Folder/a.txt", "below");
    WriteContent("T/file.txt", "below");
    const engine::TemporaryFolder overlay;
    Files::Write(overlay.Path() + "/T/Folder", "above");
    Files::Write(overlay.Path() + "/T/file.txt/b.txt", "above");
    Resources::AddFolder(overlay.Path());

    EXPECT_THAT(Resources::Faults([](std::string_view) { return true; }),
                ElementsAre("T/Folder: cannot be read from " + overlay.Path() + ": it is no folder",
                            "T/file.txt: cannot be read from " + overlay.Path() + ": it is a folder"));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheContent) {
    const engine::TemporaryFolder outside;
    Files::Write(outside.Path() + "/secret.txt", "secret");
    Files::Write(outside.Path() + "/content/T/a.txt", "a");
    Resources::AddFolder(outside.Path() + "/content");

    for (const std::string& folder : {std::string(".."), std::string("T/../.."), outside.Path()}) {
        EXPECT_EQ(Resources::ReadText(folder + "/secret", ".txt"), std::nullopt) << folder;
        EXPECT_THAT(Resources::List(folder), IsEmpty()) << folder;
    }
}

}  // namespace

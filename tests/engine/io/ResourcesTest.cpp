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

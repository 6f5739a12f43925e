#include "engine/io/Resources.h"

#include "support/EngineTest.h"

using engine::Files;
using engine::Resources;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ResourcesTest = EngineTest;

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

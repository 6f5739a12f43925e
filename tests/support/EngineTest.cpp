/*
 * Runs an application inside a test: sets it up without boot or bundled content, feeds it files
 * and driver commands, and turns its problems into test failures. Content goes into a temporary
 * folder that the constructor makes the first content folder, so files written by WriteContent and
 * Build are found there. Drive runs its lines on this same session, and TearDown stops the
 * application before it collects what was logged.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "drive/Script.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"

std::string EditedBundled(const ContentEdit& edit) {
    const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/" + edit.file).value_or("");
    // Does not stop the test: the text is returned unchanged and the failure names the file. A
    // file that cannot be read counts as empty and is reported the same way.
    EXPECT_TRUE(engine::Contains(bundled, edit.from)) << edit.file << " does not hold " << edit.from;
    return engine::Replace(bundled, edit.from, edit.to);
}

std::string BundledPrices(const std::function<bool(int itemId)>& leaves, const std::vector<std::string>& adds) {
    const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/UDatapayConfig.json").value_or("");
    const engine::Json table = engine::Json::Parse(bundled).value_or(engine::Json());
    std::vector<engine::Json> items;
    for (const engine::Json& item : table["items"].Items()) {
        // An answer of true drops the item. Kept items stay in their order and the added ones
        // follow.
        if (!leaves(item["itemId"].AsInt())) items.push_back(item);
    }
    for (const std::string& entry : adds) items.push_back(engine::Json::Parse(entry).value_or(engine::Json()));
    return engine::Json::Object({{"items", engine::Json::Array(std::move(items))}}).Dump();
}

EngineTest::EngineTest() {
    options.boot = false;
    options.bundledContent = false;
    options.game.contentFolders = {content.Path()};
    printer = [this](const std::string& line) { printed.push_back(line); };
}

void EngineTest::TearDown() {
    // Stopping comes first, so that problems logged while the application shuts down are also
    // reported.
    Stop();
    for (const std::string& problem : TakeProblems()) ADD_FAILURE() << problem;
}

void EngineTest::WriteContent(const std::string& file, std::string_view bytes) const {
    ASSERT_TRUE(engine::Files::Write(content.Path() + "/" + file, bytes)) << "cannot write " << file;
}

engine::Ref<engine::Node> EngineTest::Build(std::string_view json, engine::Ref<engine::Node> parent) {
    // A new name each time, because templates are cached.
    const std::string path = "Built" + engine::ToText(++builtCount);
    WriteContent(path + ".json", json);
    return engine::Instantiate(path, parent);
}

void EngineTest::Drive(const std::string& lines) {
    drive::Script script(*this, DINER_SOURCE_DIR "/tests/scenarios");
    const bool finished = script.Run(lines, "script");
    const std::string complaints = engine::Join(script.Complaints(), "\n");
    // A script that broke off throws, which ends the test body at once. One that ran to its end
    // with complaints only marks the test as failed and lets it go on.
    if (!finished) throw drive::Failure(complaints);
    if (!complaints.empty()) ADD_FAILURE() << complaints;
}

int EngineTest::CountLogged(std::string_view part) const {
    // A line counts once, however often it holds the text.
    const auto matches = [part](const drive::LogLine& line) { return engine::Contains(line.text, part); };
    return static_cast<int>(std::ranges::count_if(LogLines(), matches));
}

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Session.h"

/// A change to one bundled content file, such as "CFG/UDataLevel.json": every `from` in it becomes `to`.
struct ContentEdit {
    std::string file, from, to;
};

/// The bundled file of `edit`, changed. The test fails when the file does not hold `from`.
std::string EditedBundled(const ContentEdit& edit);

/// The bundled price table without the items that `leaves` answers true for, and with the entries of `adds`, each
/// such as {"itemId": 5, "content": "1_1_150_0___0_0_1$7$50$$"}.
std::string BundledPrices(const std::function<bool(int itemId)>& leaves, const std::vector<std::string>& adds = {});

/// A running application with an empty scene, a temporary save, and no content but what the test writes. It is a
/// `drive::Session`: see there for `Step`, `Wait`, `Tap`, `Restart` and the rest.
///
/// A logged exception or missing content fails the test, unless the test takes it with `TakeProblems`.
class EngineTest : public testing::Test, public drive::Session {
protected:
    EngineTest();

    /// Starts the application. A fixture's constructor runs before, and can change `options` or write content.
    void SetUp() override { Start(); }
    void TearDown() override;

    /// Writes a file, such as "UIPrefabs/Dialog.json", into the topmost content folder.
    void WriteContent(const std::string& file, std::string_view bytes) const;
    /// Writes the bundled file of `edit`, changed, into the topmost content folder.
    void WriteContent(const ContentEdit& edit) const { WriteContent(edit.file, EditedBundled(edit)); }
    /// Builds a tree from the JSON of a template.
    engine::Ref<engine::Node> Build(std::string_view json, engine::Ref<engine::Node> parent = nullptr);
    /// Runs driver commands, one a line; `include` starts from tests/scenarios. A command that fails ends the test.
    void Drive(const std::string& lines);

    /// How many log lines so far contain `part`.
    int CountLogged(std::string_view part) const;

    /// What driver commands have printed.
    std::vector<std::string> printed;

private:
    engine::TemporaryFolder content;
    int builtCount = 0;
};

/// The same with the bundled content underneath, for code that needs the real tables, texts or templates.
class ContentTest : public EngineTest {
protected:
    ContentTest() { options.bundledContent = true; }
};

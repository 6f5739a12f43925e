#include "engine/io/Store.h"

#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using engine::Files;
using engine::Store;
using testing::ElementsAre;

namespace {

class StoreTest : public EngineTest {
protected:
    std::string SaveFile() const { return SaveFolder() + "/save.db"; }

    /// What a start would find if the program were killed now.
    std::string ValueAfterACrash(const std::string& key) const {
        const engine::TemporaryFolder copy;
        for (const char* file : {"/save.db", "/save.db-wal"}) {
            Files::Write(copy.Path() + file, Files::Read(SaveFolder() + file).value_or(""));
        }
        const engine::Slots otherRun;
        Store::Open(copy.Path());
        return Store::GetString(key, "absent");
    }
};

TEST_F(StoreTest, AnyKeyAndValueSurviveARestartAndDeletedOnesDoNot) {
    const std::string hostile = "'); DROP TABLE entries; --";
    const std::string binary("a\0\xff雾", 6);
    Store::SetString(hostile, binary);
    Store::SetString("", "");
    Store::SetInt("deleted", 1);
    Store::Flush();
    Store::DeleteKey("deleted");
    Restart();

    EXPECT_THAT(Store::Keys(), ElementsAre("", hostile));
    EXPECT_EQ(Store::GetString(hostile), binary);
    EXPECT_EQ(Store::GetString("", "fallback"), "");
}

TEST_F(StoreTest, AFlushIsOnDiskWhenItReturns) {
    Store::SetString("coins", "5");
    EXPECT_EQ(ValueAfterACrash("coins"), "absent");
    EXPECT_TRUE(Store::Flush());
    EXPECT_EQ(ValueAfterACrash("coins"), "5");
}

TEST_F(StoreTest, TheFlushesInsideABatchLandTogetherWhenTheOutermostEnds) {
    {
        const Store::Batch outer;
        {
            const Store::Batch inner;
            Store::SetString("card", "placed");
            EXPECT_TRUE(Store::Flush());
        }
        EXPECT_EQ(ValueAfterACrash("card"), "absent");
        Store::SetString("stock", "0");
        Store::Flush();
        EXPECT_EQ(ValueAfterACrash("stock"), "absent");
        EXPECT_EQ(Store::GetString("stock"), "0");
    }
    EXPECT_EQ(ValueAfterACrash("card"), "placed");
    EXPECT_EQ(ValueAfterACrash("stock"), "0");
}

TEST_F(StoreTest, ABatchLeftByAnExceptionKeepsNoneOfItsWritesAndTheCallerGetsTheError) {
    Store::SetString("card", "in stock");
    Store::SetString("stock", "5");
    Store::Flush();
    const auto deal = [] {
        const Store::Batch deal;
        Store::SetString("card", "placed");
        Store::DeleteKey("stock");
        {
            const Store::Batch inner;
            Store::SetString("cell", "1");
        }
        throw std::logic_error("the deal went wrong");
    };
    EXPECT_THROW(deal(), std::logic_error);
    EXPECT_TRUE(Store::Flush());
    for (const auto& [key, value] : {std::pair{"card", "in stock"}, {"stock", "5"}, {"cell", "absent"}}) {
        EXPECT_EQ(Store::GetString(key, "absent"), value) << key;
        EXPECT_EQ(ValueAfterACrash(key), value) << key;
    }

    // An inner batch that fails takes only its own writes back.
    {
        const Store::Batch outer;
        Store::SetString("card", "placed");
        try {
            const Store::Batch inner;
            Store::SetString("card", "placed twice");
            Store::SetString("stock", "4");
            throw std::runtime_error("one step went wrong");
        } catch (const std::runtime_error&) {
        }
        Store::SetString("cell", "1");
    }
    for (const auto& [key, value] : {std::pair{"card", "placed"}, {"stock", "5"}, {"cell", "1"}}) {
        EXPECT_EQ(ValueAfterACrash(key), value) << key;
    }
}

TEST_F(StoreTest, ABatchThatCannotBeCommittedKeepsNoneOfItsWritesAndLetsNothingOut) {
    const auto save = [] {
        Store::SetString("coins", "5");
        Store::SetString("gems", "1");
        Store::DeleteKey("new");
        ASSERT_TRUE(Store::Flush());
    };
    const auto spend = [] {
        const Store::Batch batch;
        Store::SetString("coins", "6");
        Store::DeleteKey("gems");
        Store::SetString("name", "Al");
        Store::SetString("new", "1");
    };
    const auto expectAsBefore = [this](const char* name) {
        for (const auto& [key, value] : {std::pair{"coins", "5"}, {"gems", "1"}, {"name", name}, {"new", "absent"}}) {
            EXPECT_EQ(Store::GetString(key, "absent"), value) << key;
        }
        EXPECT_TRUE(Store::Flush());
        for (const auto& [key, value] : {std::pair{"coins", "5"}, {"gems", "1"}, {"name", name}, {"new", "absent"}}) {
            EXPECT_EQ(ValueAfterACrash(key), value) << key;
        }
    };

    save();
    {
        const FullDisk fullDisk;
        // A write that failed before the batch stays pending, as it would without the batch.
        Store::SetString("name", "Bo");
        EXPECT_FALSE(Store::Flush());
        spend();
    }
    EXPECT_NE(Store::WriteError(), "");
    EXPECT_EQ(CountLogged("cannot write the save"), 1);
    expectAsBefore("Bo");
    EXPECT_EQ(Store::WriteError(), "");

    save();
    {
        const FullDisk fullDisk;
        // Not even the failure can be logged: the trace of the moment throws.
        const engine::Log::Scope trace([]() -> std::string { throw std::runtime_error("no trace"); });
        spend();
    }
    EXPECT_NE(Store::WriteError(), "");
    expectAsBefore("Bo");
}

TEST_F(StoreTest, AFailedWriteIsReportedKeepsTheEarlierSaveAndIsMadeUpLater) {
    Store::SetString("coins", "5");
    Store::Flush();
    bool flushed = false;
    {
        const FullDisk fullDisk;
        Store::SetString("coins", "6");
        flushed = Store::Flush() || Store::Flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_NE(Store::WriteError(), "");
    EXPECT_EQ(CountLogged("cannot write the save"), 1);
    EXPECT_EQ(ValueAfterACrash("coins"), "5");

    EXPECT_TRUE(Store::Flush());
    EXPECT_EQ(Store::WriteError(), "");
    EXPECT_EQ(ValueAfterACrash("coins"), "6");
}

TEST_F(StoreTest, EveryDamagedSaveIsKeptAsideAndTheStoreStartsAfresh) {
    for (int key = 0; key < 200; ++key) Store::SetString(std::to_string(key), std::string(100, 'x'));
    Stop();
    const std::string sound = Files::Read(SaveFile()).value();
    const std::string damages[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 4096, 4096, '\x7f')};
    std::vector<std::string> keptFiles;
    for (const std::string& damaged : damages) {
        Files::Write(SaveFile(), damaged);
        Start();
        EXPECT_THAT(Store::Keys(), ElementsAre());
        keptFiles.push_back(Store::DamagedSavePath());
        Store::SetInt("new", 1);
        Restart();
        EXPECT_EQ(Store::GetInt("new"), 1);
        EXPECT_EQ(Store::DamagedSavePath(), "");
        Stop();
    }
    for (size_t i = 0; i < keptFiles.size(); ++i) EXPECT_TRUE(Files::Read(keptFiles[i]) == damages[i]) << i;
}

}  // namespace

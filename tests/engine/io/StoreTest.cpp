#include "engine/io/Store.h"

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

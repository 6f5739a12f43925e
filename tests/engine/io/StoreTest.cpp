/*
 * Checks the save store against a real database file: what survives restarts, kills, failed
 * writes, batches and damaged files. Most checks compare two views, the value that the running
 * store returns and the value that a second store reads from a copy of the files on disk. The gap
 * between the two is what a flush or the end of the outermost batch must close. Failures are real
 * ones, brought about by a file size limit, by folder rights or by files written over the save.
 */
#include "engine/io/Store.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"
#include "support/WriteFaults.h"

using engine::Files;
using engine::Store;
using testing::ElementsAre;

namespace {

/// The bytes of a database that these statements make.
std::string DatabaseOf(const std::string& statements) {
    // Removed on return, so the bytes are read out before that.
    const engine::TemporaryFolder folder;
    const std::string file = folder.Path() + "/made.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    sqlite3_exec(database, statements.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    // Closed before the file is read, so that the connection has nothing left to write.
    sqlite3_close(database);
    return Files::Read(file).value_or("");
}

/// While it lives, this thread is held to the rights of files and folders as any user is, also when it runs as root.
class PlainUser {
public:
    // Just the effective set is reduced. The permitted set keeps both capabilities, which is what
    // lets the destructor raise them again.
    PlainUser() {
        syscall(SYS_capget, &header, kept);
        __user_cap_data_struct plain[2] = {kept[0], kept[1]};
        plain[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header, plain);
    }
    ~PlainUser() { syscall(SYS_capset, &header, kept); }
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

private:
    // The 0 stands for the calling thread, so other threads keep their rights.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // This version of the header spreads the capabilities over two 32-bit halves; both that are
    // dropped here lie in the first.
    __user_cap_data_struct kept[2]{};
};

class StoreTest : public EngineTest {
protected:
    std::string SaveFile() const { return SaveFolder() + "/save.db"; }

    /// What a start would find if the program were killed now.
    std::string ValueAfterACrash(const std::string& key) const {
        const engine::TemporaryFolder copy;
        // Committed data may still be in the -wal file alone, so the database is copied together
        // with it. A file that is absent is copied as an empty one.
        for (const char* file : {"/save.db", "/save.db-wal"}) {
            Files::Write(copy.Path() + file, Files::Read(SaveFolder() + file).value_or(""));
        }
        // Gives the copy a store of its own, so the one under test stays open with its pending
        // writes. Declared after the folder, it ends before the folder is removed.
        const engine::Slots otherRun;
        Store::Open(copy.Path());
        return Store::GetString(key, "absent");
    }
};

TEST_F(StoreTest, AnyKeyAndValueSurviveARestartAndDeletedOnesDoNot) {
    const std::string hostile = "'); DROP TABLE entries; --";
    // Six bytes: 'a', a zero, 0xff and the three of 雾. The length is given because the zero would
    // otherwise end the text.
    const std::string binary("a\0\xff雾", 6);
    Store::SetString(hostile, binary);
    Store::SetString("", "");
    Store::SetInt("deleted", 1);
    // Puts "deleted" on disk first, so that the deletion has to remove a stored entry and not
    // merely a pending write.
    Store::Flush();
    Store::DeleteKey("deleted");
    Restart();

    EXPECT_THAT(Store::Keys(), ElementsAre("", hostile));
    EXPECT_EQ(Store::GetString(hostile), binary);
    // An empty value that was stored is not the same as a missing key, which would give the
    // fallback.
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
            // Inside a batch a flush reports success although nothing is on disk yet, as the next
            // check after the inner batch shows.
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
            // This batch ends well, yet its write must go too when the outer one fails.
            const Store::Batch inner;
            Store::SetString("cell", "1");
        }
        throw std::logic_error("the deal went wrong");
    };
    EXPECT_THROW(deal(), std::logic_error);
    // A flush after the failure must find nothing of the batch to write; the copies read below
    // would show it.
    EXPECT_TRUE(Store::Flush());
    for (const auto& [key, value] : {std::pair{"card", "in stock"}, {"stock", "5"}, {"cell", "absent"}}) {
        EXPECT_EQ(Store::GetString(key, "absent"), value) << key;
        EXPECT_EQ(ValueAfterACrash(key), value) << key;
    }

    // An inner batch that fails takes only its own writes back.
    {
        const Store::Batch outer;
        Store::SetString("card", "placed");
        // The exception is caught inside the outer batch, so that one goes on and commits:
        // "placed" stays in place of "placed twice", "stock" returns to 5, and "cell" is written.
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
    // Covers four cases to undo: a changed value, a deleted key, a key that may have a pending
    // write, and a new key.
    const auto spend = [] {
        const Store::Batch batch;
        Store::SetString("coins", "6");
        Store::DeleteKey("gems");
        Store::SetString("name", "Al");
        Store::SetString("new", "1");
    };
    // Looks at the running store first, then flushes and looks at the disk, so that a leftover of
    // the batch is found in either place.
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
        const FileSizeLimit nothingFits;
        // A write that failed before the batch stays pending, as it would without the batch.
        Store::SetString("name", "Bo");
        EXPECT_FALSE(Store::Flush());
        spend();
    }
    EXPECT_NE(Store::WriteError(), "");
    // Both the flush and the batch failed, but a fault that lasts is logged once.
    EXPECT_EQ(CountLogged("cannot write the save"), 1);
    expectAsBefore("Bo");
    EXPECT_EQ(Store::WriteError(), "");

    save();
    {
        const FileSizeLimit nothingFits;
        // Not even the failure can be logged: the trace of the moment throws.
        const engine::Log::Scope trace([]() -> std::string { throw std::runtime_error("no trace"); });
        // The batch commits as it ends, in a destructor, where an exception that got out would end
        // the program.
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
        const FileSizeLimit nothingFits;
        Store::SetString("coins", "6");
        // The second flush runs because the first returns false. It fails as well, and the count
        // below shows that it adds no second log entry.
        flushed = Store::Flush() || Store::Flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_NE(Store::WriteError(), "");
    EXPECT_EQ(CountLogged("cannot write the save"), 1);
    EXPECT_EQ(ValueAfterACrash("coins"), "5");

    // The value is not set again: the 6 stayed pending through both failures and is written now.
    EXPECT_TRUE(Store::Flush());
    EXPECT_EQ(Store::WriteError(), "");
    EXPECT_EQ(ValueAfterACrash("coins"), "6");
}

TEST_F(StoreTest, UnderAFileSizeLimitTheSaveIsWrittenWhileItFitsAndTheLimitIsToldOnceItDoesNot) {
    Store::SetString("coins", "0");
    ASSERT_TRUE(Store::Flush());
    {
        // Room for the save and a few commits, not for fifty of them.
        const FileSizeLimit limit(40 * 1024);
        for (int coins = 1; coins <= 50; ++coins) {
            Store::SetInt("coins", coins);
            // Fifty commits pass under the limit only if the space taken by earlier ones is used
            // again.
            ASSERT_TRUE(Store::Flush()) << coins << ": " << Store::WriteError();
        }
        // At 64 KiB this value alone is larger than the limit of 40 KiB, so no reuse of space can
        // make it fit.
        Store::SetString("album", std::string(64 * 1024, 'x'));
        EXPECT_FALSE(Store::Flush());
        EXPECT_EQ(Store::WriteFault(), Store::Fault::SizeLimit);
    }
    EXPECT_EQ(ValueAfterACrash("coins"), "50");
    EXPECT_EQ(ValueAfterACrash("album"), "absent");
    EXPECT_TRUE(Store::Flush());
    // Once the limit is lifted the pending value is written in full; "absent" would have a size of
    // 6.
    EXPECT_EQ(ValueAfterACrash("album").size(), 64 * 1024);
}

TEST_F(StoreTest, EveryDamagedSaveIsKeptAsideAndTheStoreStartsAfresh) {
    // 200 values of 100 bytes make over 20,000 bytes, so that both cutting the file in half and
    // overwriting its second 4096 bytes hit real content.
    for (int key = 0; key < 200; ++key) Store::SetString(std::to_string(key), std::string(100, 'x'));
    Stop();
    const std::string sound = Files::Read(SaveFile()).value();
    // Tables of another layout than the store's: it could write none of them, or keep "007" as 7, a key twice, or
    // texts in another encoding than it reads.
    const std::string layout = "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";
    const std::string coins = "INSERT INTO entries (key, value) VALUES ('coins', '007');";
    // The first three are broken as files. The other six are sound databases whose tables,
    // trigger, encoding or view do not suit the store.
    const std::string damages[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\x7f'),
        DatabaseOf("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, note TEXT) WITHOUT ROWID;" +
                   coins),
        DatabaseOf("CREATE TABLE entries (key TEXT PRIMARY KEY, value NUMERIC NOT NULL) WITHOUT ROWID;" + coins),
        DatabaseOf("CREATE TABLE entries (key TEXT, value TEXT);" + coins),
        DatabaseOf(layout + coins +
                   "CREATE TRIGGER kept BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"),
        DatabaseOf("PRAGMA encoding = 'UTF-16le';" + layout + coins),
        DatabaseOf("CREATE TABLE store (key, value); CREATE VIEW entries AS SELECT * FROM store;" +
                   engine::Replace(coins, "entries", "store")),
    };
    std::vector<std::string> keptFiles;
    for (const std::string& damaged : damages) {
        Files::Write(SaveFile(), damaged);
        Start();
        EXPECT_THAT(Store::Keys(), ElementsAre());
        keptFiles.push_back(Store::DamagedSavePath());
        Store::SetInt("new", 1);
        // The second start must find a healthy save: the new entry is there and no damaged file is
        // named.
        Restart();
        EXPECT_EQ(Store::GetInt("new"), 1);
        EXPECT_EQ(Store::DamagedSavePath(), "");
        Stop();
    }
    // Compared after the last round, so that a kept file overwritten by a later one is noticed.
    // The comparison is done inside EXPECT_TRUE to keep the raw bytes out of a failure message.
    for (size_t i = 0; i < keptFiles.size(); ++i) EXPECT_TRUE(Files::Read(keptFiles[i]) == damages[i]) << i;
}

TEST_F(StoreTest, AFolderThatCannotBeMadeIsToldWithItsCause) {
    Stop();
    const engine::TemporaryFolder root;
    const std::string home = root.Path() + "/home", file = root.Path() + "/file";
    // Readable but not writable, so making ".local" in it is refused. For root it would succeed,
    // hence PlainUser below.
    ASSERT_EQ(mkdir(home.c_str(), 0555), 0);
    ASSERT_TRUE(Files::Write(file, ""));
    const std::pair<std::string, std::string> cases[] = {
        {home + "/.local/share/diner",
         "cannot make the save folder " + home + "/.local/share/diner: Permission denied"},
        {file + "/diner", "cannot make the save folder " + file + "/diner: Not a directory"},
    };
    // Made after the files above are in place, and destroyed before the root folder, which is then
    // removed with full rights again.
    const PlainUser plain;
    for (const auto& [folder, words] : cases) {
        const engine::Slots otherRun;
        try {
            Store::Open(folder);
            ADD_FAILURE() << folder << " was opened";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), words);
        }
    }
}

}  // namespace

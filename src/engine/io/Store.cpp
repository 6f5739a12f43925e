#include "engine/io/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string, std::less<>>;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code(code & 0xff), systemError(systemError) {}

    /// True when the file is at fault (a plain SQL error means it holds another schema), not the disk or its rights.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    Store::Fault Kind() const {
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return Store::Fault::Held;
        // SQLite tells a write cut short by a quota or by the file size limit as an I/O error, and the player's remedy
        // for the limit differs from that for a full disk.
        if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) return Store::Fault::DiskFull;
        if (systemError == EFBIG) return Store::Fault::SizeLimit;
        return Store::Fault::Other;
    }

    int code;
    /// The system's error number behind the failure, 0 when there was none.
    int systemError;
};

/// One SQLite connection. Every failure is a `DatabaseError`.
class Database {
public:
    explicit Database(const std::string& file) {
        errno = 0;
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        Check(code);
        if (sqlite3_db_readonly(opened, "main")) throw DatabaseError(SQLITE_READONLY, "the file is read-only");
    }

    /// Runs one statement and answers its rows.
    std::vector<std::vector<std::string>> Run(const char* sql, std::initializer_list<std::string_view> values = {}) {
        // So that a failure reads the system's error of this statement and of none before it.
        errno = 0;
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        int parameter = 0;
        for (const std::string_view value : values) {
            Check(sqlite3_bind_text64(prepared, ++parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        std::vector<std::vector<std::string>> rows;
        while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
                row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(prepared, column));
            }
        }
        return rows;
    }

    /// Harmless when SQLite has already rolled the transaction back by itself.
    void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        // What SQLite keeps of the system's error is set only on some paths, and else tells of an older failure; but
        // nothing has replaced the system's own since the failing call, and the call began without one.
        const int systemError = errno;
        throw DatabaseError(code, sqlite3_errmsg(connection.get()), systemError);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

/// Keeps a second copy of the game off a save folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor(open((folder + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (descriptor < 0) {
            throw std::runtime_error(Format("cannot write to the save folder {0}: {1}", folder, std::strerror(errno)));
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            throw std::runtime_error("another copy of the game is using the save in " + folder);
        }
    }
    ~FolderLock() { close(descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

/// What a key held before the first write of a batch: its value, or none, and whether it was waiting for a flush.
struct Before {
    std::optional<std::string> value;
    bool changed;
};

using Undo = std::map<std::string, Before, std::less<>>;

struct StoreState {
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    std::string folder;
    std::string damagedSavePath;
    std::string writeError;
    Store::Fault writeFault = Store::Fault::None;
    Entries entries;
    std::set<std::string, std::less<>> changedKeys;
    /// One for each open batch, the innermost last.
    std::vector<Undo> batches;
};

StoreState& State() {
    return Slot<StoreState>();
}

/// Called before every change of a key.
void Remember(StoreState& state, std::string_view key) {
    if (state.batches.empty() || state.batches.back().contains(key)) return;
    const auto found = state.entries.find(key);
    state.batches.back().emplace(key, Before{found == state.entries.end() ? std::nullopt : std::optional(found->second),
                                             state.changedKeys.contains(key)});
}

/// Puts back what a batch's writes changed, in memory: the game reads what it would have read without them.
void PutBack(StoreState& state, Undo& undo) {
    for (auto& [key, before] : undo) {
        if (before.value) {
            state.entries.insert_or_assign(key, std::move(*before.value));
        } else {
            state.entries.erase(key);
        }
        if (before.changed) {
            state.changedKeys.insert(key);
        } else {
            state.changedKeys.erase(key);
        }
    }
}

/// Once for each run of failures: the game flushes after every write.
void NoteWriteError(StoreState& state, const std::string& reason, Store::Fault fault) {
    state.writeFault = fault;
    if (std::exchange(state.writeError, reason).empty()) {
        Log::Error(Format("cannot write the save in {0}: {1}", state.folder, reason));
    }
}

constexpr const char* kLayout =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

/// The tables, indexes, views and triggers of a database, as SQLite keeps their statements.
std::vector<std::vector<std::string>> Schema(Database& database) {
    return database.Run("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
}

void Load(const std::string& file) {
    auto database = std::make_unique<Database>(file);
    // Reading comes first, so that nothing is written to a file that turns out to be damaged.
    if (database->Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "damaged");
    // Another program's tables could take none of the game's writes, or give back other than they were given: a
    // number column turns "007" into 7, and texts in another encoding are read byte for byte. The game would play on,
    // and every flush fail or spoil what it saves.
    const auto schema = Schema(*database);
    if (!schema.empty()) {
        Database blank(":memory:");
        blank.Run(kLayout);
        if (schema != Schema(blank) || database->Run("PRAGMA encoding") != blank.Run("PRAGMA encoding")) {
            throw DatabaseError(SQLITE_ERROR, "its tables are not the game's");
        }
    }
    Entries entries;
    if (!schema.empty()) {
        for (auto& row : database->Run("SELECT key, value FROM entries")) entries[row[0]] = std::move(row[1]);
    }
    database->Run("PRAGMA journal_mode=WAL");
    database->Run("PRAGMA synchronous=FULL");
    database->Run(kLayout);
    State().entries = std::move(entries);
    State().changedKeys.clear();
    State().database = std::move(database);
}

void Commit(Database& database, const StoreState& state) {
    database.Run("BEGIN IMMEDIATE");
    for (const std::string& key : state.changedKeys) {
        if (const auto found = state.entries.find(key); found != state.entries.end()) {
            database.Run("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", {key, found->second});
        } else {
            database.Run("DELETE FROM entries WHERE key = ?", {key});
        }
    }
    database.Run("COMMIT");
}

/// Copies the journal's commits into the save and empties the journal; false when that could not be done whole.
bool FoldJournal(Database& database) {
    try {
        return database.Run("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0) == "0";
    } catch (const DatabaseError&) {
        return false;
    }
}

std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = Format("{0}.damaged-{1}", file, number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

void Store::Open(const std::string& folder) {
    auto& state = State();
    state = {};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error(Format("cannot make the save folder {0}: {1}", folder, error.message()));
    state.lock = std::make_unique<FolderLock>(folder);
    const std::string file = folder + "/save.db";
    try {
        try {
            Load(file);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            state.damagedSavePath = MoveAside(file);
            Load(file);
        }
    } catch (const DatabaseError& error) {
        // The journal's index alone takes 32 KiB, whatever the save holds.
        const char* cause = error.Kind() == Fault::SizeLimit
                                ? ": the file size limit that the system sets for the game is smaller "
                                  "than the save needs"
                                : "";
        throw std::runtime_error(Format("cannot open the save {0}: {1}{2}", file, error.what(), cause));
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("cannot open the save {0}: {1}", file, error.what()));
    }
    state.folder = folder;
}

const std::string& Store::Folder() {
    return State().folder;
}

const std::string& Store::DamagedSavePath() {
    return State().damagedSavePath;
}

void Store::Abandon() {
    State() = {};
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const auto& entries = State().entries;
    const auto found = entries.find(key);
    return found == entries.end() ? std::string(fallback) : found->second;
}

int Store::GetInt(std::string_view key, int fallback) {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Store::SetString(std::string_view key, std::string_view value) {
    auto& state = State();
    if (const auto found = state.entries.find(key); found != state.entries.end() && found->second == value) return;
    Remember(state, key);
    state.entries.insert_or_assign(std::string(key), std::string(value));
    state.changedKeys.emplace(key);
}

void Store::SetInt(std::string_view key, int value) {
    SetString(key, ToText(value));
}

bool Store::HasKey(std::string_view key) {
    return State().entries.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    auto& state = State();
    const auto found = state.entries.find(key);
    if (found == state.entries.end()) return;
    Remember(state, key);
    state.entries.erase(found);
    state.changedKeys.emplace(key);
}

void Store::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State().entries) keys.push_back(key);
    return keys;
}

bool Store::Flush() {
    auto& state = State();
    if (!state.database || state.changedKeys.empty() || !state.batches.empty()) return true;
    for (bool folded = false;; folded = true) {
        try {
            Commit(*state.database, state);
            break;
        } catch (const DatabaseError& error) {
            state.database->RollBack();
            // The journal only grows until it is folded into the save: under a file size limit it reaches the limit
            // long before the save does, and then every commit would fail. What the limit keeps out after folding
            // is the save itself.
            if (!folded && error.Kind() == Fault::SizeLimit && FoldJournal(*state.database)) continue;
            NoteWriteError(state, error.what(), error.Kind());
            return false;
        } catch (...) {
            // Whatever else went wrong, the next flush must find no transaction open.
            state.database->RollBack();
            throw;
        }
    }
    state.changedKeys.clear();
    state.writeError.clear();
    state.writeFault = Fault::None;
    return true;
}

const std::string& Store::WriteError() {
    return State().writeError;
}

Store::Fault Store::WriteFault() {
    return State().writeFault;
}

Store::Batch::Batch() : exceptions(std::uncaught_exceptions()) {
    State().batches.emplace_back();
}

Store::Batch::~Batch() {
    auto& state = State();
    if (state.batches.empty()) return;
    Undo undo = std::move(state.batches.back());
    state.batches.pop_back();
    // Left by an exception, which goes on to the caller, a batch keeps none of its writes.
    bool kept = false;
    if (std::uncaught_exceptions() <= exceptions) {
        // Nothing may leave a destructor: whatever else goes wrong in the commit counts as a failed write.
        std::optional<std::string> failure;
        try {
            if (state.batches.empty()) {
                kept = Flush();
            } else {
                // The outer batch puts back what was there before either of them wrote.
                state.batches.back().merge(undo);
                kept = true;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown error";
        }
        try {
            if (failure && state.writeError.empty()) NoteWriteError(state, *failure, Fault::Other);
        } catch (...) {
            // The log failed too; the notice still has the error.
        }
    }
    if (!kept) PutBack(state, undo);
}

}  // namespace engine

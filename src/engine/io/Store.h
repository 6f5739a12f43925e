#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The persistent key-value store: one SQLite table in the save folder, read whole when it opens. Changes are seen
/// at once and reach the disk with the next `Flush`. Until `Open` the store lives in memory only.
class Store {
public:
    /// Throws `std::runtime_error`, with one line fit for the player, when the folder cannot be made or written or
    /// another running copy holds it. A file that is not a sound database, or whose tables are not laid out as the
    /// store lays them, is moved aside and the store starts empty.
    static void Open(const std::string& folder);
    /// The folder for persistent data; empty until `Open`.
    static const std::string& Folder();
    /// Where `Open` moved a damaged save, else empty.
    static const std::string& DamagedSavePath();
    /// Lets go of the save folder as a killed program would: what no flush has committed is lost, and from now on the
    /// store lives in memory only, empty.
    static void Abandon();

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Answers the fall-back also for a text that is not a whole number.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Sorted.
    static std::vector<std::string> Keys();

    /// Commits all changes as one; they are durable when it answers true. After a failure, which is logged, the
    /// earlier save stands and the changes stay pending for the next flush. Inside a `Batch` it answers true and
    /// leaves the commit to the batch's end.
    static bool Flush();
    /// Why the last flush failed; empty when it succeeded.
    static const std::string& WriteError();

    /// What kept the last flush off the disk, in the terms a player can act on.
    enum class Fault {
        None,
        DiskFull,   ///< No room on the disk, or none left of the user's share of it.
        SizeLimit,  ///< The save would grow past the largest file that the system lets this program write.
        Held,       ///< Another program holds the save file locked.
        Other,
    };
    static Fault WriteFault();

    /// While one lives, the flushes that a run of writes asks for become one, when the outermost batch ends: the
    /// writes land together, and the disk is waited for once and not for each of them. A batch is all or nothing.
    /// When it is left by an exception, or its commit fails, none of its writes is kept, on disk or in memory: the
    /// game reads the values as they were before it. The exception goes on to the caller; a failed commit is told
    /// by `WriteError`, as a failed flush is, and nothing leaves the destructor.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        int exceptions;
    };
};

}  // namespace engine

/*
 * Wraps file streams and `std::filesystem` so that failures come back as false or an empty
 * optional, with `TemporaryFolder`'s constructor as the exception that throws. Both ways of
 * writing share `WriteBytes` and differ in the open mode alone.
 */
#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteBytes(const std::string& file, std::string_view bytes, std::ios::openmode mode) {
    std::error_code ignored;
    // A failure here needs no answer of its own, because opening the file then fails too.
    fs::create_directories(fs::path(file).parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | mode);
    out << bytes;
    // Closing flushes the buffer, so a write that fails this late still shows in `good`.
    out.close();
    return out.good();
}

}  // namespace

bool Files::Exists(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Files::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Some systems let a stream open a folder for reading; `Exists` turns those away. An empty
    // file still gives an empty string, not nothing.
    if (!in || !Exists(file)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool Files::Write(const std::string& file, std::string_view bytes) {
    return WriteBytes(file, bytes, std::ios::trunc);
}

bool Files::Append(const std::string& file, std::string_view bytes) {
    return WriteBytes(file, bytes, std::ios::app);
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "diner-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `path` then names the folder made.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace engine

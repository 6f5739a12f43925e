#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

/// While it lives, this process can write no file past `bytes`, as under a file size limit that its user set. The
/// signal that would end the process is ignored, as the game ignores it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 0) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

/// While it lives, what this process writes to `file`, which it holds open, goes to `device` in its place: the system's
/// full device is a disk with no room left, and a device opened only for reading one that takes no writes at all.
class SwappedFile {
public:
    /// Throws when the process does not hold the file open.
    SwappedFile(const std::string& file, const char* device, int flags) {
        namespace fs = std::filesystem;
        const fs::path wanted = fs::canonical(file);
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code ignored;
            if (fs::read_symlink(entry.path(), ignored) == wanted) descriptor = std::stoi(entry.path().filename());
        }
        if (descriptor < 0) throw std::runtime_error(file + " is not open");
        saved = dup(descriptor);
        const int swapped = open(device, flags | O_CLOEXEC);
        dup2(swapped, descriptor);
        close(swapped);
    }
    ~SwappedFile() {
        dup2(saved, descriptor);
        close(saved);
    }
    SwappedFile(const SwappedFile&) = delete;
    SwappedFile& operator=(const SwappedFile&) = delete;

private:
    int descriptor = -1;
    int saved = -1;
};

#include "engine/device/storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

/// An open file whose every failure throws. Streams can neither say why they failed nor flush to disk.
class File {
public:
    File(const std::filesystem::path& path, int flags)
        : path(path), descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    ~File() { close(descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = Checked(read(descriptor, block.data(), block.size()))) {
            bytes.append(block.data(), static_cast<size_t>(count));
        }
        return bytes;
    }

    void WriteToDisk(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(static_cast<size_t>(Checked(write(descriptor, bytes.data(), bytes.size()))));
        }
        Checked(fsync(descriptor));
    }

private:
    template <class Result>
    Result Checked(Result result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
        return result;
    }

    std::filesystem::path path;
    int descriptor;
};

}  // namespace

bool Storage::Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(name), ignored);
}

std::string Storage::Read(std::string_view name) {
    return File(PathOf(name), O_RDONLY).ReadAll();
}

void Storage::Write(std::string_view name, std::string_view bytes) {
    std::filesystem::create_directories(Instance().folder);
    // Named so that a leftover from a crash is not taken for a kept copy.
    const std::filesystem::path temporary = PathOf(fmt::format(".{}.tmp", name));
    try {
        File(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteToDisk(bytes);
        std::filesystem::rename(temporary, PathOf(name));
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

std::string Storage::KeepCopy(std::string_view name) {
    std::string copy;
    for (int number = 1; copy.empty() || Exists(copy); ++number) copy = fmt::format("{}.{}", name, number);
    try {
        Write(copy, Read(name));
    } catch (const std::system_error&) {
        // Moving takes neither free space nor the right to read.
        std::filesystem::rename(PathOf(name), PathOf(copy));
    }
    return copy;
}

}  // namespace engine

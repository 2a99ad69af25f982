/*
 * Keeps each secret as one file in a folder that only its owner can enter. Storing writes a
 * temporary file, flushes it and renames it over the old one, so a reader finds either the old
 * secret or the new one. Loading opens the file first and then judges the open descriptor,
 * returning nothing when the file is absent or does not meet the checks. Other system failures
 * surface as SecretStoreError, a bad name as invalid_argument.
 */
#include "platform/FileSecretStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "foundation/RandomUuid.h"
#include "platform/SecretStoreError.h"

namespace orvane {

namespace {

constexpr std::size_t kMaxFileBytes = 4096;

[[noreturn]] void storageFailed() { throw SecretStoreError(); }

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// A single write may take only part of the text, so the loop continues from the bytes already
// written and repeats a call interrupted by a signal.
bool writeAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const auto count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

FileSecretStore::FileSecretStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The explicit length 2 keeps the zero byte in the search set; without it the literal would end at
// the slash. A zero byte in a name would cut the path short in the system calls.
std::filesystem::path FileSecretStore::fileFor(const std::string& name) const {
    // A name is one file of the folder, never a path that leaves it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        throw std::invalid_argument("a secret's name must be a plain file name");
    }
    return folder_ / name;
}

std::optional<std::string> FileSecretStore::load(const std::string& name) {
    FileDescriptor file(::open(fileFor(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        // A link in place of the file is never followed; the next store replaces it.
        if (errno == ENOENT || errno == ELOOP) {
            return std::nullopt;
        }
        storageFailed();
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    if (::fstat(file.get(), &status) != 0) {
        storageFailed();
    }
    // A file others could read or replace is no secret any more: it is
    // treated as absent, so a new secret replaces it.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0 ||
        static_cast<std::size_t>(status.st_size) > kMaxFileBytes) {
        // Mode 0640 gives 0640 & 077 = 040 and ends here, while 0600 gives 0 and passes. A size of
        // 4096 bytes still passes, 4097 does not.
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const auto count = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            storageFailed();
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    // Cuts off the unfilled rest if the file ended before the size reported above.
    text.resize(filled);
    return text;
}

bool FileSecretStore::store(const std::string& name, const std::string& secret) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Sets the mode on a folder that already existed as well, whatever it was before.
    if (error || ::chmod(folder_.c_str(), 0700) != 0) {
        storageFailed();
    }
    const auto target = fileFor(name);
    auto temporary = target;
    // Staying in the same folder keeps the rename within one file system, which it needs to
    // replace the target in one step.
    temporary += ".new-" + randomUuidText();
    {
        FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            storageFailed();
        }
        // Flushed before the rename, otherwise a crash could leave the final name on contents that
        // never reached the disk.
        if (!writeAll(file.get(), secret) || ::fsync(file.get()) != 0) {
            ::unlink(temporary.c_str());
            storageFailed();
        }
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        storageFailed();
    }
    return true;
}

void FileSecretStore::remove(const std::string& name) {
    // A file that is already gone counts as removed.
    if (::unlink(fileFor(name).c_str()) != 0 && errno != ENOENT) {
        storageFailed();
    }
}

std::string FileSecretStore::whereKept() const {
    return "in a file only you can read, in " + folder_.string();
}

}  // namespace orvane

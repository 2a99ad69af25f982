/*
 * Appends lines to a file through a POSIX descriptor and moves the file aside once it is full. The
 * constructor prepares the folder before opening, and append rotates first when the line would not
 * fit. size_ is read from the file at open and raised with each write, so appending needs no size
 * query.
 */
#include "foundation/LogFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

// Reads errno, so nothing that may change it should run between the failed call and this one.
[[noreturn]] void fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

LogFile::LogFile(std::filesystem::path folder, std::string_view fileName, std::uintmax_t capacityBytes)
    : path_(folder / fileName), capacityBytes_(capacityBytes) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "cannot create the log folder");
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        fail("cannot restrict the log folder");
    }
    open();
}

LogFile::~LogFile() { close(); }

std::filesystem::path LogFile::previousPath() const {
    auto previous = path_;
    previous += ".1";
    return previous;
}

void LogFile::append(std::string_view line) {
    // An empty file takes a line of any length, since rotating would not make more room. With a
    // cap of 100 and 90 bytes present, a 10-byte line still fits and an 11-byte one rotates.
    if (size_ > 0 && size_ + line.size() > capacityBytes_) {
        rotate();
    }
    while (!line.empty()) {
        const auto written = ::write(descriptor_, line.data(), line.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            fail("cannot write the log file");
        }
        // write may take only part of the line; the rest goes round the loop again.
        line.remove_prefix(static_cast<std::size_t>(written));
        size_ += static_cast<std::uintmax_t>(written);
    }
}

void LogFile::open() {
    // No symbolic link is followed, and a file left by an older build with
    // wider permissions is narrowed.
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        fail("cannot open the log file");
    }
    struct stat status {};
    if (::fchmod(descriptor_, 0600) != 0 || ::fstat(descriptor_, &status) != 0) {
        // close may overwrite the errno that fail reports. The descriptor is closed here because
        // no destructor runs when the constructor throws.
        const int saved = errno;
        close();
        errno = saved;
        fail("cannot prepare the log file");
    }
    size_ = static_cast<std::uintmax_t>(status.st_size);
}

void LogFile::close() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

void LogFile::rotate() {
    close();
    if (::rename(path_.c_str(), previousPath().c_str()) != 0) {
        fail("cannot rotate the log file");
    }
    open();
}

}  // namespace orvane

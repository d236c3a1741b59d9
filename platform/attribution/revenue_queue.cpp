#include "attribution/revenue_queue.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace attribution {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

bool Fail(std::string* error, const std::string& path, const char* what) {
    if (error != nullptr) {
        *error = fmt::format("attribution queue '{}': {}: {}", path, what, std::strerror(errno));
    }
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// True when the file's last byte is not a line end, as after a crash mid-append.
bool EndsTorn(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) {
        return false;
    }
    char last = '\n';
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

// A new file's directory entry must reach the disk too, or the whole file can vanish.
void SyncDirectory(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    FileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd) {
        ::fsync(fd.get());
    }
}

}  // namespace

bool AppendToQueue(const std::string& path, const AdRevenue& record, std::string* error) {
    bool existed = std::filesystem::exists(path);
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    if (!fd) {
        return Fail(error, path, "cannot open for appending");
    }
    // A placement or network name with bytes that are not UTF-8 (they come from outside) is
    // written with those bytes replaced, so the record is kept instead of the write throwing.
    std::string line =
        record.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line.push_back('\n');
    if (EndsTorn(fd.get())) {
        line.insert(line.begin(), '\n');
    }
    if (!WriteAll(fd.get(), line)) {
        return Fail(error, path, "write failed");
    }
    if (::fsync(fd.get()) != 0) {
        return Fail(error, path, "fsync failed");
    }
    if (!existed) {
        SyncDirectory(path);
    }
    return true;
}

QueueContents ReadQueue(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        return {};
    }
    std::string error;
    auto bytes = engine::ReadWholeFile(path, kMaxQueueBytes, error);
    if (!bytes) {
        engine::Log::Error(fmt::format("attribution queue '{}': cannot be read: {}", path, error));
        return {};
    }
    return ParseQueue({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path);
}

QueueContents ParseQueue(std::string_view text, const std::string& path) {
    QueueContents contents;
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        bool torn = end == std::string::npos;
        std::string_view line(text.data() + start, (torn ? text.size() : end) - start);
        start = torn ? text.size() : end + 1;
        if (line.empty()) {
            continue;
        }
        // A last line cut off only before its line end still holds the whole record.
        std::optional<AdRevenue> record =
            AdRevenue::FromJson(nlohmann::json::parse(line, nullptr, false));
        if (!record) {
            ++contents.skippedLines;
            engine::Log::Warning(
                fmt::format("attribution queue '{}': line {} skipped ({})", path, lineNumber,
                            torn ? "torn: the write was cut off" : "not an ad-revenue record"));
            continue;
        }
        contents.records.push_back(std::move(*record));
    }
    return contents;
}

}  // namespace attribution

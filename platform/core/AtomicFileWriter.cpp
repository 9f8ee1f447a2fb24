#include "AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fellstride {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short name, so that a target whose own name is near the length limit
// still gets a temporary file beside it.
std::string TempNameIn(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/.fellstride-save-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

bool AtomicFileWriter::Begin(const std::string& path) {
    Abort();
    const std::string folder = FolderOf(path);
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        m_temp = TempNameIn(folder);
        m_fd = m_calls->Open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        m_temp.clear();
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        ::fchmod(m_fd, info.st_mode & 07777);
    }
    m_target = path;
    m_failed = false;
    m_buffer.clear();
    m_buffer.reserve(kBufferSize);
    return true;
}

bool AtomicFileWriter::Write(const void* bytes, std::size_t count) {
    if (m_fd < 0 || m_failed) {
        return false;
    }
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    if (m_buffer.size() + count > kBufferSize && !Flush()) {
        return false;
    }
    if (count >= kBufferSize) {
        m_failed = !WriteAll(data, count);
        return !m_failed;
    }
    m_buffer.insert(m_buffer.end(), data, data + count);
    return true;
}

bool AtomicFileWriter::Commit() {
    if (m_fd < 0) {
        return false;
    }
    bool ok = !m_failed && Flush() && m_calls->Fsync(m_fd) == 0;
    ok = m_calls->Close(m_fd) == 0 && ok;
    m_fd = -1;
    ok = ok && m_calls->Rename(m_temp.c_str(), m_target.c_str()) == 0;
    if (!ok) {
        m_calls->Unlink(m_temp.c_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    SyncFolder();
    return true;
}

void AtomicFileWriter::Abort() {
    if (m_fd >= 0) {
        m_calls->Close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        m_calls->Unlink(m_temp.c_str());
        m_temp.clear();
    }
    m_buffer.clear();
}

bool AtomicFileWriter::Flush() {
    if (m_failed) {
        return false;
    }
    m_failed = !WriteAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return !m_failed;
}

bool AtomicFileWriter::WriteAll(const std::uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = m_calls->Write(m_fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. The new file is complete by now, so a
// folder that cannot be synced does not turn the save into a failure.
void AtomicFileWriter::SyncFolder() const {
    const std::string folder = FolderOf(m_target);
    const int fd = m_calls->Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        m_calls->Fsync(fd);
        m_calls->Close(fd);
    }
}

} // namespace fellstride

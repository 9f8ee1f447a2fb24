/*
 * Copies a file to a new name as a backup. CopyForBackup opens the source, and a Copier writes it
 * to a temporary file in the destination's folder. GiveName then gives that file the destination's
 * name without replacing any file. Copier clones the file where the file system allows it, else
 * copies only its data extents, by copy_file_range or by plain reads and writes. On failure, the
 * temporary file it created is unlinked.
 */
#include "BackupCopy.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/PathParts.h"
#include "platform/core/ReadableFileCheck.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fellstride {
namespace {

constexpr std::size_t kChunk = 1 << 16;

// Owns the source descriptor from construction, and the copy's descriptor once Run opens it;
// Created says whether a file exists to unlink.
class Copier {
public:
    Copier(FileCalls& calls, int in) : m_calls(calls), m_in(in) {}
    ~Copier() {
        m_calls.Close(m_in);
        if (m_out >= 0) {
            m_calls.Close(m_out);
        }
    }
    Copier(const Copier&) = delete;
    Copier& operator=(const Copier&) = delete;

    // 0 or the errno of the step that failed; the copy is at partial then.
    int Run(const std::string& partial) {
        struct stat info {};
        if (::fstat(m_in, &info) != 0) {
            return errno;
        }
        // st_blocks counts 512-byte units actually allocated, so a sparse file of 4 GiB holding 8
        // blocks needs only 4096 bytes of room.
        if (const int room = CheckRoom(partial, static_cast<std::uint64_t>(info.st_blocks) * 512)) {
            return room;
        }
        // O_EXCL fails with EEXIST rather than write over a leftover file; m_created is set only
        // past this point.
        m_out = m_calls.Open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_out < 0) {
            return errno;
        }
        m_created = true;
        // A clone shares the source's blocks; where the file system refuses it, the extents are
        // copied instead.
        if (::ioctl(m_out, FICLONE, m_in) != 0) {
            if (const int copied = CopyExtents(info.st_size)) {
                return copied;
            }
        }
        ::fchmod(m_out, info.st_mode & 0777);
        if (m_calls.Fsync(m_out) != 0) {
            return errno;
        }
        const int out = m_out;
        // Cleared first so the destructor does not close it again.
        m_out = -1;
        return m_calls.Close(out) == 0 ? 0 : errno;
    }

    bool Created() const { return m_created; }

private:
    int CheckRoom(const std::string& to, std::uint64_t needed) {
        const int folder =
            m_calls.Open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (folder < 0) {
            return errno;
        }
        std::uint64_t free = 0;
        const bool known = m_calls.FreeBytes(folder, free) == 0;
        m_calls.Close(folder);
        // Unknown free space lets the copy go ahead; only a known shortfall stops it.
        return known && free < needed ? ENOSPC : 0;
    }

    // Copies each run of data and leaves the holes between them unwritten;
    // the length is set at the end, so a trailing hole stays one too. A file
    // system that cannot tell holes from data is copied whole.
    int CopyExtents(off_t size) {
        off_t pos = 0;
        while (pos < size) {
            off_t data = ::lseek(m_in, pos, SEEK_DATA);
            off_t end = size;
            // ENXIO means there is no data at or after pos, so the rest is one hole that the
            // ftruncate below produces.
            if (data < 0 && errno == ENXIO) {
                break;
            }
            if (data < 0) {
                data = pos;
            } else {
                // A failed SEEK_HOLE gives -1, which max turns into data and the next test into
                // size. Example: a 10 MiB file with data at 0–1 MiB and 9–10 MiB copies those two
                // runs and nothing between them.
                end = std::min<off_t>(std::max<off_t>(::lseek(m_in, data, SEEK_HOLE), data), size);
                if (end == data) {
                    end = size;
                }
            }
            if (const int copied = CopyRange(data, end - data)) {
                return copied;
            }
            pos = end;
        }
        return ::ftruncate(m_out, size) == 0 ? 0 : errno;
    }

    int CopyRange(off_t at, off_t length) {
        loff_t from = at;
        loff_t to = at;
        while (length > 0) {
            const ssize_t n =
                ::copy_file_range(m_in, &from, m_out, &to, static_cast<std::size_t>(length), 0);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                const int error = errno;
                const bool diskFault = error == ENOSPC || error == EDQUOT || error == EIO;
                // A full disk or an I/O error is final; any other error hands the rest, from where
                // copying stopped, to plain reads.
                return diskFault ? error : CopyByReading(from, length);
            }
            if (n == 0) {
                return 0; // the file became shorter while it was copied
            }
            length -= n;
        }
        return 0;
    }

    // For file systems, or pairs of them, that copy_file_range cannot serve.
    int CopyByReading(off_t at, off_t length) {
        std::vector<char> buffer(kChunk);
        // write uses the file position, so the copy's position is set to at; pread leaves the
        // source's position alone.
        if (::lseek(m_out, at, SEEK_SET) < 0) {
            return errno;
        }
        while (length > 0) {
            const std::size_t want = static_cast<std::size_t>(std::min<off_t>(length, kChunk));
            const ssize_t got = ::pread(m_in, buffer.data(), want, at);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return got < 0 ? errno : 0;
            }
            for (ssize_t done = 0; done < got;) {
                const ssize_t n = m_calls.Write(m_out, buffer.data() + done,
                                                static_cast<std::size_t>(got - done));
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n <= 0) {
                    return n < 0 ? errno : EIO;
                }
                done += n;
            }
            at += got;
            length -= got;
        }
        return 0;
    }

    FileCalls& m_calls;
    int m_in;
    int m_out = -1;
    bool m_created = false;
};

// Never over a file that is there: EEXIST then.
int GiveName(FileCalls& calls, const std::string& partial, const std::string& to) {
    if (calls.RenameNoReplace(partial.c_str(), to.c_str()) == 0) {
        return 0;
    }
    // These errors mean the file system cannot rename without replacing. lstat then checks the
    // name, counting a dangling link as taken, before a plain rename.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0) {
        return EEXIST;
    }
    return calls.Rename(partial.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

FileError CopyForBackup(const std::string& from, const std::string& to, FileCalls& calls) {
    FileError failure;
    // No size limit applies, so a file of any size can be backed up. A failure keeps its error and
    // kind but is reported as the Backup step.
    const int in = OpenForReading(from, failure, calls, std::numeric_limits<std::uint64_t>::max());
    if (in < 0) {
        failure.step = FileStep::Backup;
        return failure;
    }
    const std::string partial = FolderOf(to) + "/" + AtomicFileWriter::TemporaryName(from);
    int error = 0;
    bool created = false;
    {
        // The scope closes both descriptors before the rename and the cleanup below.
        Copier copier(calls, in);
        error = copier.Run(partial);
        created = copier.Created();
    }
    if (error == 0) {
        error = GiveName(calls, partial, to);
    }
    if (error == 0) {
        return {};
    }
    if (created) {
        calls.Unlink(partial.c_str());
    }
    return FileError::At(FileStep::Backup, error);
}

} // namespace fellstride

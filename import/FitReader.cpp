/*
 * Reads a buffer that may hold several FIT files one after another. ChainReader takes them in
 * order, each header's size giving where the next begins, and feeds each file's data records
 * through a FitDecoder into its own FitActivityBuilder. Damage found in a header, size, CRC or
 * record is noted on the shared result rather than stopping the read. Keep merges each file's
 * activities, damage and failure, and the whole read fails only when no file yields an activity.
 */
#include "import/FitReader.h"

#include "import/FitActivityBuilder.h"
#include "import/FitDecoder.h"

#include <cstring>
#include <vector>

namespace fellstride::import {

namespace {

constexpr std::size_t kMinHeaderSize = 12;
constexpr std::size_t kHeaderCrcEnd = 12;
constexpr std::size_t kHeaderWithCrc = 14;
constexpr std::size_t kCrcBytes = 2;

UserText DamagedEnd() {
    return FS_TR("Import", "the file's end is damaged");
}

std::uint32_t Little(const std::uint8_t* p, std::size_t size) {
    return static_cast<std::uint32_t>(FitUnsigned(p, size, false));
}

class ChainReader {
public:
    ChainReader(const std::uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    ActivityReadResult Read() {
        std::size_t pos = 0;
        // Each pass either moves past a whole file's CRC or jumps to m_size, so the loop ends.
        while (pos < m_size) {
            if (!LooksLikeFit(m_bytes + pos, m_size - pos)) {
                m_result.NoteDamage(
                    FS_TR("Import", "the file ends in bytes that are not FIT data"));
                break;
            }
            pos = ReadFile(pos);
        }
        if (m_result.activities.empty()) {
            // The first file's failure becomes the reason, and any damage noted is appended in
            // parentheses.
            UserText reason =
                m_failures.empty() ? FS_TR("Import", "not a FIT file") : m_failures.front().failure;
            if (!m_result.damage.IsEmpty()) {
                reason = FS_TR("Import", "%1 (%2)").Arg(std::move(reason)).Arg(m_result.damage);
            }
            return ActivityReadResult::Failed(std::move(reason));
        }
        // A file of the chain that records no activity is no loss.
        for (const FileFailure& file : m_failures) {
            // Failures of files that record no session, lap or record are dropped; the others
            // become damage notes.
            if (!file.recordsNothing) {
                m_result.NoteDamage(FS_TR("Import", "a file of the chain: %1").Arg(file.failure));
            }
        }
        return std::move(m_result);
    }

private:
    // Reads the file of the chain that starts at pos; where the next begins.
    std::size_t ReadFile(std::size_t pos) {
        const std::uint8_t* header = m_bytes + pos;
        const std::size_t left = m_size - pos;
        const std::size_t headerSize = header[0];
        // Only a header of 14 bytes or more holds a CRC, at bytes 12-13 over the first 12; a
        // stored zero is not checked.
        if (headerSize >= kHeaderWithCrc) {
            const std::uint16_t stored = static_cast<std::uint16_t>(Little(header + 12, 2));
            if (stored != 0 && stored != FitCrc(header, kHeaderCrcEnd)) {
                m_result.NoteDamage(FS_TR("Import", "the file's header is damaged"));
            }
        }
        // The data size is at bytes 4-7; LooksLikeFit made sure headerSize is at most left, so
        // left - headerSize cannot underflow below.
        const std::size_t dataSize = Little(header + 4, 4);
        // A file cut short, or one whose header never learnt its size, is read to the end.
        const bool whole = dataSize > 0 && dataSize <= left - headerSize &&
                           left - headerSize - dataSize >= kCrcBytes;
        // Example: pos 0, header 14, data 100 in 116 bytes gives end 114, the CRC at 114-115 and
        // the next file at 116.
        const std::size_t end = whole ? pos + headerSize + dataSize : m_size;
        if (!whole) {
            m_result.NoteDamage(DamagedEnd());
        } else if (FitCrc(header, end - pos) != Little(m_bytes + end, kCrcBytes)) {
            m_result.NoteDamage(FS_TR("Import", "the file's CRC does not match"));
        }
        FitActivityBuilder activities;
        FitDecoder decoder([&activities](const FitMessage& message) { activities.Add(message); });
        // A cut file already has its end noted, so a broken record there is not noted twice.
        if (!decoder.Decode(m_bytes + pos + headerSize, m_bytes + end) && whole) {
            m_result.NoteDamage(DamagedEnd());
        }
        Keep(activities.Build(), activities.RecordsNothing());
        // A cut file ends the chain.
        return whole ? end + kCrcBytes : m_size;
    }

    void Keep(ActivityReadResult file, bool recordsNothing) {
        if (!file.Ok()) {
            m_failures.push_back({std::move(file.failure), recordsNothing});
        }
        // Damage is kept even when the file fails, so Read can add it to the reason.
        m_result.NoteDamage(file.damage);
        for (ImportedActivity& activity : file.activities) {
            m_result.activities.push_back(std::move(activity));
        }
    }

    const std::uint8_t* m_bytes;
    std::size_t m_size;
    // Why files of the chain gave no activity.
    struct FileFailure {
        UserText failure;
        bool recordsNothing = false;
    };
    std::vector<FileFailure> m_failures;
    ActivityReadResult m_result;
};

} // namespace

std::uint16_t FitCrc(const std::uint8_t* bytes, std::size_t size, std::uint16_t crc) {
    static constexpr std::uint16_t kTable[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                                 0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                                 0x5000, 0x9C01, 0x8801, 0x4400};
    for (std::size_t i = 0; i < size; ++i) {
        // Each byte takes two four-bit steps, low nibble first, each folding the table entries for
        // the CRC's low nibble and the byte's nibble into the CRC shifted right by four.
        for (const int shift : {0, 4}) {
            const std::uint16_t low = kTable[crc & 0x0F];
            crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ low ^
                                             kTable[(bytes[i] >> shift) & 0x0F]);
        }
    }
    return crc;
}

bool LooksLikeFit(const std::uint8_t* bytes, std::size_t size) {
    // The header's first byte is its own size, at least 12 and within the bytes given, and bytes
    // 8-11 must read .FIT.
    return size >= kMinHeaderSize && bytes[0] >= kMinHeaderSize && bytes[0] <= size &&
           std::memcmp(bytes + 8, ".FIT", 4) == 0;
}

ActivityReadResult ReadFit(const std::uint8_t* bytes, std::size_t size) {
    return ChainReader(bytes, size).Read();
}

} // namespace fellstride::import

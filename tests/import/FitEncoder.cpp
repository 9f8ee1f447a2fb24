/*
 * Builds FIT byte streams for the tests: Message appends a definition record and one data record
 * to m_records, Raw appends arbitrary bytes, and File wraps whatever was appended in a header and
 * CRCs. The free functions each turn one struct into a single Message with its own fixed local
 * type, global number and field numbers. Records appear in the file in the order they were added,
 * and File only reads m_records, so it can be called repeatedly as more messages are added.
 */
#include "tests/import/FitEncoder.h"

#include "import/FitReader.h"

namespace fellstride::import::test {

namespace {

// Writes the low 'size' bytes of value, most significant first when bigEndian; e.g. 2132 (0x0854)
// with size 2 little-endian gives 0x54, 0x08.
void Append(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t size, bool bigEndian) {
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

void FitEncoder::Message(std::uint8_t local, std::uint16_t global,
                         const std::vector<FitField>& fields, bool bigEndian) {
    // A definition record: the header byte with the 0x40 definition bit and the local type, a
    // reserved byte, the architecture byte (1 for big-endian), the global number, the field count,
    // then number, size and base type per field.
    m_records.push_back(static_cast<std::uint8_t>(0x40 | local));
    m_records.push_back(0);
    m_records.push_back(bigEndian ? 1 : 0);
    Append(m_records, global, 2, bigEndian);
    m_records.push_back(static_cast<std::uint8_t>(fields.size()));
    for (const FitField& field : fields) {
        m_records.insert(m_records.end(), {field.number, field.size, field.baseType});
    }
    // The data record's header is the bare local type, without 0x40, and its values follow in the
    // order and byte order just defined.
    m_records.push_back(local);
    for (const FitField& field : fields) {
        // Each value is cut to field.size bytes, so a one-byte field keeps only the lowest byte.
        Append(m_records, field.value, field.size, bigEndian);
    }
}

void FitEncoder::Raw(const std::vector<std::uint8_t>& bytes) {
    m_records.insert(m_records.end(), bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> FitEncoder::File() const {
    // Header size 14 and the protocol version byte, then the profile version, the length of the
    // records only, ".FIT" and a CRC over those first 12 bytes.
    std::vector<std::uint8_t> file = {14, 0x20};
    Append(file, 2132, 2, false);
    Append(file, static_cast<std::uint32_t>(m_records.size()), 4, false);
    file.insert(file.end(), {'.', 'F', 'I', 'T'});
    Append(file, FitCrc(file.data(), file.size()), 2, false);
    file.insert(file.end(), m_records.begin(), m_records.end());
    // The file CRC covers everything before it, the header and its CRC included, which is why a
    // damaged header CRC also spoils the file CRC.
    Append(file, FitCrc(file.data(), file.size()), 2, false);
    return file;
}

void AddSession(FitEncoder& encoder, const FitSession& session, bool bigEndian) {
    constexpr std::uint16_t kSession = 18;
    // The timestamp (field 253) is always one hour after the start, whatever the timer total says.
    encoder.Message(0, kSession,
                    {{253, 4, 0x86, session.startTime + 3600},
                     {2, 4, 0x86, session.startTime},
                     {5, 1, 0x00, session.sport},
                     {8, 4, 0x86, session.timerMilliseconds},
                     {9, 4, 0x86, session.distanceCentimetres},
                     {16, 1, 0x02, session.averageHeartRate}},
                    bigEndian);
}

void AddLap(FitEncoder& encoder, const FitSession& lap) {
    constexpr std::uint16_t kLap = 19;
    encoder.Message(1, kLap,
                    {{253, 4, 0x86, lap.startTime + lap.timerMilliseconds / 1000},
                     {2, 4, 0x86, lap.startTime},
                     {25, 1, 0x00, lap.sport},
                     {8, 4, 0x86, lap.timerMilliseconds},
                     {9, 4, 0x86, lap.distanceCentimetres},
                     {15, 1, 0x02, lap.averageHeartRate}});
}

void AddRecord(FitEncoder& encoder, const FitRecord& record) {
    constexpr std::uint16_t kRecord = 20;
    // Degrees times 2^31/180 (90 degrees gives 2^30); going through int32 first lets negative
    // positions wrap into the unsigned value as two's complement.
    const auto semicircles = [](double degrees) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(degrees * 2147483648.0 / 180));
    };
    encoder.Message(2, kRecord,
                    {{253, 4, 0x86, record.time},
                     {0, 4, 0x85, semicircles(record.latitude)},
                     {1, 4, 0x85, semicircles(record.longitude)},
                     {3, 1, 0x02, record.heartRate},
                     {5, 4, 0x86, record.distanceCentimetres}});
}

void AddFileId(FitEncoder& encoder, std::uint32_t timeCreated) {
    // Local type 3 with field 0 set to 4 and field 4 as the creation time.
    encoder.Message(3, 0, {{0, 1, 0x00, 4}, {4, 4, 0x86, timeCreated}});
}

void AddTimestampCorrelation(FitEncoder& encoder, std::uint32_t utc, std::uint32_t system) {
    encoder.Message(4, 162, {{253, 4, 0x86, utc}, {1, 4, 0x86, system}});
}

std::uint32_t FitTime(std::int64_t unixSeconds) {
    // 631065600 is the number of seconds from the Unix epoch to the FIT epoch; Unix times before
    // that wrap in the unsigned cast.
    return static_cast<std::uint32_t>(unixSeconds - 631065600);
}

} // namespace fellstride::import::test

#pragma once

// Writes small FIT files for the tests: definition and data messages, the
// file header and the CRC, so that each test can build exactly the file it
// needs (and damage it on purpose).

#include <cstdint>
#include <vector>

namespace fellstride::import::test {

struct FitField {
    std::uint8_t number;
    std::uint8_t size;
    std::uint8_t baseType;
    std::uint32_t value;
};

class FitEncoder {
public:
    // A definition for local type 'local' followed by one data message.
    void Message(std::uint8_t local, std::uint16_t global, const std::vector<FitField>& fields,
                 bool bigEndian = false);
    // Raw record bytes, for damaged files.
    void Raw(const std::vector<std::uint8_t>& bytes);
    // Header (14 bytes, with its CRC), records and the file CRC.
    std::vector<std::uint8_t> File() const;

private:
    std::vector<std::uint8_t> m_records;
};

// A session message with the fields the import reads. Times are FIT seconds
// (since 1989-12-31 UTC).
struct FitSession {
    std::uint32_t startTime;
    std::uint32_t distanceCentimetres;
    std::uint32_t timerMilliseconds;
    std::uint8_t sport;
    std::uint8_t averageHeartRate;
};
void AddSession(FitEncoder& encoder, const FitSession& session, bool bigEndian = false);
// The same totals as a lap message.
void AddLap(FitEncoder& encoder, const FitSession& lap);

// A record: position in degrees, heart rate, the device's distance (none
// when 0xFFFFFFFF).
struct FitRecord {
    std::uint32_t time;
    double latitude;
    double longitude;
    std::uint8_t heartRate;
    std::uint32_t distanceCentimetres;
};
void AddRecord(FitEncoder& encoder, const FitRecord& record);
void AddFileId(FitEncoder& encoder, std::uint32_t timeCreated);
void AddTimestampCorrelation(FitEncoder& encoder, std::uint32_t utc, std::uint32_t system);

// FIT seconds of a Unix time.
std::uint32_t FitTime(std::int64_t unixSeconds);

} // namespace fellstride::import::test

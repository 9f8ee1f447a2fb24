#include "import/FitReader.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace fellstride::import {

namespace {

constexpr std::size_t kMinHeaderSize = 12;
constexpr std::size_t kHeaderCrcEnd = 12;
constexpr std::size_t kHeaderWithCrc = 14;
constexpr int kLocalTypes = 16;
constexpr std::uint16_t kSessionMessage = 18;
// FIT times count from 1989-12-31 00:00 UTC.
constexpr std::int64_t kFitEpochOffset = 631065600;
constexpr std::uint32_t kInvalidU32 = 0xFFFFFFFFu;
constexpr std::uint8_t kInvalidU8 = 0xFF;

// Session fields, by field number.
constexpr std::uint8_t kFieldStartTime = 2;
constexpr std::uint8_t kFieldSport = 5;
constexpr std::uint8_t kFieldTotalTimerTime = 8; // thousandths of a second
constexpr std::uint8_t kFieldTotalDistance = 9;  // hundredths of a metre
constexpr std::uint8_t kFieldAverageHeartRate = 16;

constexpr std::array<std::u16string_view, 20> kSportNames = {u"generic",
                                                             u"running",
                                                             u"cycling",
                                                             u"transition",
                                                             u"fitness_equipment",
                                                             u"swimming",
                                                             u"basketball",
                                                             u"soccer",
                                                             u"tennis",
                                                             u"american_football",
                                                             u"training",
                                                             u"walking",
                                                             u"cross_country_skiing",
                                                             u"alpine_skiing",
                                                             u"snowboarding",
                                                             u"rowing",
                                                             u"mountaineering",
                                                             u"hiking",
                                                             u"multisport",
                                                             u"paddling"};

std::uint32_t Little(const std::uint8_t* p, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | p[i];
    }
    return value;
}

std::uint32_t Big(const std::uint8_t* p, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

struct FieldDefinition {
    std::uint8_t number;
    std::uint8_t size;
};

struct MessageDefinition {
    bool defined = false;
    bool bigEndian = false;
    std::uint16_t global = 0;
    std::vector<FieldDefinition> fields;
    std::size_t dataSize = 0;
};

class FitParser {
public:
    FitParser(const std::uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    ActivityReadResult Parse() {
        std::size_t pos = 0;
        while (pos < m_size) {
            std::u16string failure = ParseFile(pos);
            if (!failure.empty()) {
                return ActivityReadResult::Failed(std::move(failure));
            }
        }
        if (m_result.activities.empty()) {
            return ActivityReadResult::Failed(u"no session in the FIT file");
        }
        return std::move(m_result);
    }

private:
    // One FIT file of a chain; pos moves past its CRC.
    std::u16string ParseFile(std::size_t& pos) {
        const std::size_t left = m_size - pos;
        const std::uint8_t* header = m_bytes + pos;
        if (!LooksLikeFit(header, left)) {
            return u"not a FIT file, or one with a damaged header";
        }
        const std::size_t headerSize = header[0];
        if (headerSize >= kHeaderWithCrc) {
            const std::uint16_t stored = static_cast<std::uint16_t>(Little(header + 12, 2));
            if (stored != 0 && stored != FitCrc(header, kHeaderCrcEnd)) {
                return u"the FIT header's CRC does not match";
            }
        }
        const std::uint64_t dataSize = Little(header + 4, 4);
        if (headerSize + dataSize + 2 > left) {
            return u"the FIT file is cut short";
        }
        const std::size_t end = pos + headerSize + static_cast<std::size_t>(dataSize);
        if (FitCrc(header, end - pos) != Little(m_bytes + end, 2)) {
            return u"the FIT file's CRC does not match (damaged file)";
        }
        m_definitions = {};
        std::u16string failure = ParseRecords(pos + headerSize, end);
        pos = end + 2;
        return failure;
    }

    std::u16string ParseRecords(std::size_t pos, std::size_t end) {
        while (pos < end) {
            const std::uint8_t header = m_bytes[pos++];
            std::u16string failure;
            if ((header & 0x80) != 0) {
                failure = ParseData((header >> 5) & 0x03, pos, end);
            } else if ((header & 0x40) != 0) {
                failure = ParseDefinition(header, pos, end);
            } else {
                failure = ParseData(header & 0x0F, pos, end);
            }
            if (!failure.empty()) {
                return failure;
            }
        }
        return {};
    }

    std::u16string ParseDefinition(std::uint8_t header, std::size_t& pos, std::size_t end) {
        constexpr std::size_t kFixedBytes = 5;
        if (end - pos < kFixedBytes) {
            return u"a FIT record runs past the end of the data";
        }
        const std::uint8_t* p = m_bytes + pos;
        MessageDefinition definition;
        definition.defined = true;
        if (p[1] > 1) {
            return u"a FIT definition names an unknown byte order";
        }
        definition.bigEndian = p[1] == 1;
        definition.global =
            static_cast<std::uint16_t>(definition.bigEndian ? Big(p + 2, 2) : Little(p + 2, 2));
        const std::size_t count = p[4];
        pos += kFixedBytes;
        if (end - pos < count * 3) {
            return u"a FIT record runs past the end of the data";
        }
        for (std::size_t i = 0; i < count; ++i, pos += 3) {
            definition.fields.push_back({m_bytes[pos], m_bytes[pos + 1]});
            definition.dataSize += m_bytes[pos + 1];
        }
        if ((header & 0x20) != 0) {
            // Developer fields: their sizes count, their contents do not matter here.
            if (end - pos < 1 || end - pos - 1 < std::size_t{m_bytes[pos]} * 3) {
                return u"a FIT record runs past the end of the data";
            }
            const std::size_t developerCount = m_bytes[pos++];
            for (std::size_t i = 0; i < developerCount; ++i, pos += 3) {
                definition.dataSize += m_bytes[pos + 1];
            }
        }
        m_definitions[header & 0x0F] = std::move(definition);
        return {};
    }

    std::u16string ParseData(int localType, std::size_t& pos, std::size_t end) {
        const MessageDefinition& definition = m_definitions[static_cast<std::size_t>(localType)];
        if (!definition.defined) {
            return u"a FIT data message comes before its definition";
        }
        if (end - pos < definition.dataSize) {
            return u"a FIT record runs past the end of the data";
        }
        if (definition.global == kSessionMessage) {
            std::u16string failure = ReadSession(definition, m_bytes + pos);
            if (!failure.empty()) {
                return failure;
            }
        }
        pos += definition.dataSize;
        return {};
    }

    std::u16string ReadSession(const MessageDefinition& definition, const std::uint8_t* p) {
        std::uint32_t start = kInvalidU32;
        std::uint32_t timer = kInvalidU32;
        std::uint32_t distance = kInvalidU32;
        std::uint8_t sport = kInvalidU8;
        std::uint8_t heartRate = kInvalidU8;
        for (const FieldDefinition& field : definition.fields) {
            const auto value = [&](std::size_t size, std::uint32_t invalid) {
                if (field.size != size) {
                    return invalid;
                }
                return definition.bigEndian ? Big(p, size) : Little(p, size);
            };
            switch (field.number) {
            case kFieldStartTime:
                start = value(4, kInvalidU32);
                break;
            case kFieldTotalTimerTime:
                timer = value(4, kInvalidU32);
                break;
            case kFieldTotalDistance:
                distance = value(4, kInvalidU32);
                break;
            case kFieldSport:
                sport = static_cast<std::uint8_t>(value(1, kInvalidU8));
                break;
            case kFieldAverageHeartRate:
                heartRate = static_cast<std::uint8_t>(value(1, kInvalidU8));
                break;
            default:
                break;
            }
            p += field.size;
        }
        if (start == kInvalidU32) {
            return u"a FIT session has no start time";
        }
        ImportedActivity activity;
        activity.startUtcSeconds = kFitEpochOffset + start;
        activity.durationSeconds = timer == kInvalidU32 ? 0.0 : timer / 1000.0;
        activity.distanceMetres = distance == kInvalidU32 ? 0.0 : distance / 100.0;
        activity.averageHeartRate = heartRate == kInvalidU8 ? 0 : heartRate;
        if (sport < kSportNames.size()) {
            activity.sport = std::u16string(kSportNames[sport]);
        }
        m_result.activities.push_back(std::move(activity));
        return {};
    }

    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::array<MessageDefinition, kLocalTypes> m_definitions{};
    ActivityReadResult m_result;
};

} // namespace

std::uint16_t FitCrc(const std::uint8_t* bytes, std::size_t size, std::uint16_t crc) {
    static constexpr std::uint16_t kTable[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                                 0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                                 0x5000, 0x9C01, 0x8801, 0x4400};
    for (std::size_t i = 0; i < size; ++i) {
        for (const int shift : {0, 4}) {
            const std::uint16_t low = kTable[crc & 0x0F];
            crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ low ^
                                             kTable[(bytes[i] >> shift) & 0x0F]);
        }
    }
    return crc;
}

bool LooksLikeFit(const std::uint8_t* bytes, std::size_t size) {
    return size >= kMinHeaderSize && bytes[0] >= kMinHeaderSize && bytes[0] <= size &&
           std::memcmp(bytes + 8, ".FIT", 4) == 0;
}

ActivityReadResult ReadFit(const std::uint8_t* bytes, std::size_t size) {
    return FitParser(bytes, size).Parse();
}

} // namespace fellstride::import

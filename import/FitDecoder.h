#pragma once

// The record layer of one FIT file: definition messages, data messages with
// normal or compressed-timestamp headers, developer fields, either byte
// order. Each data message is handed on whole; a record that does not hold
// together ends the pass there, and everything before it stands.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fellstride::import {

struct FitFieldDefinition {
    std::uint8_t number = 0;
    std::uint8_t size = 0;
    std::uint8_t baseType = 0;
    std::size_t offset = 0; // within the message's data
};

struct FitMessageDefinition {
    bool defined = false;
    bool bigEndian = false;
    std::uint16_t global = 0;
    std::vector<FitFieldDefinition> fields;
    std::size_t dataSize = 0;
};

// One data message; valid only while the handler runs.
class FitMessage {
public:
    FitMessage(const FitMessageDefinition& definition, const std::uint8_t* data,
               std::optional<std::uint32_t> compressedTime)
        : m_definition(definition), m_data(data), m_compressedTime(compressedTime) {}

    std::uint16_t Global() const { return m_definition.global; }
    // The field's first value as an integer; nothing when the message lacks
    // the field or holds its base type's "invalid" value there.
    std::optional<std::int64_t> Integer(std::uint8_t number) const;
    // The message's time in FIT seconds: its timestamp field, or the time a
    // compressed header gave it.
    std::optional<std::uint32_t> Timestamp() const;

private:
    const FitMessageDefinition& m_definition;
    const std::uint8_t* m_data;
    std::optional<std::uint32_t> m_compressedTime;
};

// An unsigned integer of size bytes in either byte order.
std::uint64_t FitUnsigned(const std::uint8_t* bytes, std::size_t size, bool bigEndian);

// FIT's field number for a message's timestamp, the same in every message.
inline constexpr std::uint8_t kFitTimestampField = 253;

class FitDecoder {
public:
    using Handler = std::function<void(const FitMessage&)>;

    explicit FitDecoder(Handler handler) : m_handler(std::move(handler)) {}

    // Decodes the records in [begin, end); true when every record was whole.
    bool Decode(const std::uint8_t* begin, const std::uint8_t* end);

private:
    bool Definition(std::uint8_t header, const std::uint8_t*& p, const std::uint8_t* end);
    bool Data(int localType, std::optional<std::uint32_t> compressedTime, const std::uint8_t*& p,
              const std::uint8_t* end);
    std::uint32_t CompressedTime(std::uint8_t offset);

    Handler m_handler;
    std::vector<FitMessageDefinition> m_definitions = std::vector<FitMessageDefinition>(16);
    std::optional<std::uint32_t> m_lastTime;
};

} // namespace fellstride::import

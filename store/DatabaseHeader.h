/*
 * Gives named access to the database header while it stays one byte array, which ReadFile fills
 * and WriteFile writes whole. The offsets give its layout: header size at 0, info version at 4,
 * name from 6 to 37, then version, creator and type at 40, 44 and 48, and flags at 52. Four
 * reserved words run from 56 to 71, and the record count, app info size and aux info size sit at
 * 72, 76 and 80.
 */
#pragma once

// The 84-byte database header, held as its bytes so that a header read from a
// file is written back exactly, padding included.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fellstride {

class DatabaseHeader {
public:
    // The aux info size word at 80 is the last field, and it ends at exactly 84.
    static constexpr std::uint32_t kSize = 84;
    static constexpr std::size_t kNameSize = 32;

    // All zero but headerSize.
    DatabaseHeader();

    std::uint8_t* Bytes() { return m_bytes.data(); }
    const std::uint8_t* Bytes() const { return m_bytes.data(); }

    std::uint16_t GetInfoVersion() const;
    std::u16string GetName() const;
    std::uint32_t GetVersion() const { return Get32(40); }
    std::uint32_t GetCreator() const { return Get32(44); }
    std::uint32_t GetType() const { return Get32(48); }
    std::uint16_t GetFlags() const;
    std::uint32_t GetReserved1() const { return Get32(56); }
    std::uint32_t GetReserved2() const { return Get32(60); }
    std::uint32_t GetReserved3() const { return Get32(64); }
    std::uint32_t GetReserved4() const { return Get32(68); }
    // WriteFile overwrites the three counts at 72, 76 and 80 from the store before it writes the
    // header.
    std::uint32_t GetNumRecords() const { return Get32(72); }
    std::uint32_t GetAppInfoSize() const { return Get32(76); }
    std::uint32_t GetAuxInfoSize() const { return Get32(80); }

    void SetInfoVersion(std::uint16_t value);
    void SetName(std::u16string_view name);
    void SetVersion(std::uint32_t value) { Set32(40, value); }
    void SetCreator(std::uint32_t value) { Set32(44, value); }
    void SetType(std::uint32_t value) { Set32(48, value); }
    void SetFlags(std::uint16_t value);
    void SetReserved(std::uint32_t r1, std::uint32_t r2, std::uint32_t r3, std::uint32_t r4);
    void SetNumRecords(std::uint32_t value) { Set32(72, value); }
    void SetAppInfoSize(std::uint32_t value) { Set32(76, value); }
    void SetAuxInfoSize(std::uint32_t value) { Set32(80, value); }

private:
    std::uint32_t Get32(std::size_t offset) const;
    void Set32(std::size_t offset, std::uint32_t value);

    std::array<std::uint8_t, kSize> m_bytes{};
};

} // namespace fellstride

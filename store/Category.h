#pragma once

// One position of the 16-position category table: index, id, an 8-bit name of
// at most 15 characters and the changed mark.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fellstride {

class Category {
public:
    static constexpr std::size_t kNameField = 16;
    static constexpr std::size_t kMaxNameLength = kNameField - 1;
    static constexpr std::uint32_t kFlagChanged = 0x10;

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }

    // The 8-bit name, or nullptr when it is empty.
    const char* GetNamePtr() const;
    // Zeroes size bytes of buffer; an empty name leaves size as it was.
    // Otherwise size becomes the name length and 4353 answers a smaller buffer.
    [[nodiscard]] int GetName(char* buffer, int& size) const;
    std::u16string GetNameText() const;
    // Keeps at most 15 characters; 4356 when the text was cut.
    [[nodiscard]] int SetName(std::u16string_view text);
    // Takes the 8-bit name as stored, up to its NUL and at most 15 bytes.
    void SetNameBytes(std::string_view bytes);
    std::size_t NameLength() const;

    std::uint32_t GetFlags() const { return m_flags; }
    bool IsChanged() const { return (m_flags & kFlagChanged) != 0; }
    void SetChanged(bool changed);

private:
    int m_index = -1;
    int m_id = -1;
    std::array<char, kNameField> m_name{};
    std::uint32_t m_flags = 0;
};

} // namespace fellstride

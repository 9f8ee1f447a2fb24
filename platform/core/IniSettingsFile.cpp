/*
 * Reads each settings file whole, parses it with ParseIniText into one map keyed by section/key
 * paths, and answers lookups from that map.
 */
#include "platform/core/IniSettingsFile.h"

#include "platform/core/PosixFileReader.h"

namespace fellstride {

std::string ReadWholeTextFile(const std::string& path) {
    PosixFileReader reader;
    if (!reader.Open(path)) {
        return {};
    }
    // Sized to what the reader reports as remaining; a failed read yields an empty text, which
    // parses as no values.
    std::string text(static_cast<std::size_t>(reader.Remaining()), '\0');
    std::size_t got = 0;
    if (reader.Read(text.data(), text.size(), got) != PosixFileReader::Result::Ok) {
        return {};
    }
    // Shrinks to what was actually read.
    text.resize(got);
    return text;
}

IniSettingsFile::IniSettingsFile(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // insert() keeps a key an earlier file already gave.
        m_values.merge(ParseIniText(ReadWholeTextFile(path)));
    }
}

std::optional<StoredValue> IniSettingsFile::ReadValue(std::u16string_view section,
                                                      std::u16string_view key) const {
    std::u16string path(section);
    path += u'/';
    path += key;
    const auto found = m_values.find(path);
    // A key whose value was no text, such as a typed value, is stored without a value and reads as
    // absent.
    if (found == m_values.end() || !found->second) {
        return std::nullopt;
    }
    return *found->second;
}

} // namespace fellstride

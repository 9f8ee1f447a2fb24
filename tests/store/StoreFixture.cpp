/*
 * Builds the store tests' data files by hand, appending little-endian numbers and fixed-width,
 * zero-padded text to a byte vector. HeaderBytes, InfoBlockBytes and RecordBytes each write one
 * part of the layout, with its own size as the first word. MinimalLog::Build joins a header, one
 * info block and two records, and BuildPlus patches the record count and appends one more record.
 * TempDir gives each test a folder of its own. The load and save wrappers drive DataFileStore the
 * same way every test does.
 */
#include "StoreFixture.h"

#include "platform/core/Utf8.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fellstride::test {

// Writes the low byte first, so 0x1002 becomes 02 10.
void PutU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Writes four bytes from the low end, so 84 becomes 54 00 00 00.
void PutU32(Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Writes exactly width bytes, cutting longer text and padding shorter text with zeros;
// "FellstrideDB" in 32 gives 12 letters and then 20 zero bytes.
void PutText(Bytes& out, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    }
}

// Overwrites four bytes in place, low byte first; offset + 4 must not exceed the size, because
// operator[] does no bounds check.
void PokeU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The fields add up to 84 bytes (4+2+32+2+4+4+4+2+2+16+4+4+4), the value written first; numRecords
// lands at offset 72, which BuildPlus patches.
Bytes HeaderBytes(std::uint32_t numRecords, std::uint32_t appInfoSize, std::uint32_t auxInfoSize) {
    Bytes out;
    PutU32(out, 84);
    PutU16(out, 1);
    PutText(out, "FellstrideDB", 32);
    PutU16(out, 0);
    PutU32(out, 1);          // version
    PutText(out, "kleZ", 4); // creator "Zelk"
    PutText(out, "ATAD", 4); // type "DATA"
    PutU16(out, 8);
    PutU16(out, 0);
    for (int i = 0; i < 4; ++i) {
        PutU32(out, 0);
    }
    PutU32(out, numRecords);
    PutU32(out, appInfoSize);
    PutU32(out, auxInfoSize);
    return out;
}

// A 56-byte head (4+2+2+4+32+4+4+4) comes before data, so the first word is 56 plus the data size.
Bytes InfoBlockBytes(const std::string& name, const Bytes& data) {
    Bytes out;
    PutU32(out, static_cast<std::uint32_t>(56 + data.size()));
    PutU16(out, 0x1002);
    PutU16(out, 0);
    PutU32(out, 56);
    PutText(out, name, 32);
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    PutU32(out, 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A 40-byte head (six 32-bit words, two 16-bit words, three 32-bit words) comes before data, and
// the first word is the total size.
Bytes RecordBytes(std::uint32_t id, std::uint16_t attributes, std::uint32_t category,
                  const Bytes& data) {
    Bytes out;
    PutU32(out, static_cast<std::uint32_t>(40 + data.size()));
    PutU32(out, 0x1002);
    PutU32(out, 40);
    PutU32(out, 0);
    PutU32(out, id);
    PutU32(out, 0);
    PutU16(out, attributes);
    PutU16(out, 0);
    PutU32(out, category);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// 276 zero bytes, with the name copied in from offset 2.
Bytes UntitledTable() {
    Bytes table(276, 0);
    const std::string name = "Untitled";
    std::copy(name.begin(), name.end(), table.begin() + 2);
    return table;
}

Bytes ProgramPart() {
    Bytes part(1222);
    for (std::size_t i = 0; i < part.size(); ++i) {
        // Values run 1 to 251 and then start again at 1, so no byte is zero.
        part[i] = static_cast<std::uint8_t>(i % 251 + 1);
    }
    return part;
}

Bytes MinimalLog::Build() {
    // The data is 276 + 1222 = 1554 bytes, the appInfoSize passed to HeaderBytes below.
    Bytes data = UntitledTable();
    const Bytes part = ProgramPart();
    data.insert(data.end(), part.begin(), part.end());
    Bytes file = HeaderBytes(2, 1554, 0);
    const Bytes block = InfoBlockBytes("FellstrideDB", data);
    const Bytes first = RecordBytes(1, 0, 0, {'a', 'b', 'c'});
    const Bytes second = RecordBytes(2, 0x11, 3, {1, 2, 3, 4, 5});
    for (const Bytes* piece : {&block, &first, &second}) {
        file.insert(file.end(), piece->begin(), piece->end());
    }
    return file;
}

Bytes MinimalLog::BuildPlus(std::uint32_t id, const Bytes& data) {
    Bytes file = Build();
    // Offset 72 is the header's record count, which goes from 2 to 3; the new record goes after
    // the existing two.
    PokeU32(file, 72, 3);
    const Bytes record = RecordBytes(id, 0, 0, data);
    file.insert(file.end(), record.begin(), record.end());
    return file;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fs-store-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place; setenv then points both variables for the whole
    // process at this folder, so a newer TempDir overrides an older one.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
    ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
    ::setenv("XDG_DATA_HOME", m_path.c_str(), 1);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error is ignored so the destructor never throws.
    std::filesystem::remove_all(m_path, ignored);
}

// Names come in directory order, unsorted, so only comparisons with one name, or with counts, are
// order-free.
std::vector<std::string> TempDir::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // When the file cannot be opened, the stream reads nothing and the result is empty.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<DataFileStore> LoadStore(const std::string& path, int& result) {
    // The store is returned even when Load fails, so callers can check GetLastFileError.
    auto store = std::make_unique<DataFileStore>(FromUtf8(path), u"FellstrideDB");
    result = store->Load();
    return store;
}

int SaveStore(DataFileStore& store) {
    // Categories() may be null; marking the table dirty makes Save write it into the block.
    if (store.Categories() != nullptr) {
        store.Categories()->SetDirty(true);
    }
    return store.Save();
}

Bytes CrashSaverRecord() {
    Bytes data(60000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // i * 7 + 3 is cut to its low byte, so the pattern repeats every 256 bytes.
        data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return data;
}

int AddRecord(DataFileStore& store, std::uint32_t id, const Bytes& data) {
    RawRecord record;
    record.SetId(id);
    const int result = record.SetData(static_cast<std::uint32_t>(data.size()), data.data());
    // A nonzero SetData result is returned as is and the record is never added.
    return result != 0 ? result : store.AddNewRecord(record);
}

} // namespace fellstride::test

#pragma once

// Hand-built data files for the store tests, written byte by byte from the
// file layout rather than by the code under test, and a temporary folder that
// holds them.

#include "store/DataFileStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fellstride::test {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& out, std::uint16_t value);
void PutU32(Bytes& out, std::uint32_t value);
void PutText(Bytes& out, const std::string& text, std::size_t width);
void PokeU32(Bytes& bytes, std::size_t offset, std::uint32_t value);

Bytes HeaderBytes(std::uint32_t numRecords, std::uint32_t appInfoSize, std::uint32_t auxInfoSize);
Bytes InfoBlockBytes(const std::string& name, const Bytes& data);
Bytes RecordBytes(std::uint32_t id, std::uint16_t attributes, std::uint32_t category,
                  const Bytes& data);
// 276-byte table holding "Untitled" at position 0 with id 0.
Bytes UntitledTable();
// 1222 bytes standing for the program's own block.
Bytes ProgramPart();

// The smallest real log: header, a 1554-byte application info block with
// "Untitled", and two records (id 1 in category 0 with "abc"; id 2 in
// category 3, modified and private, with five bytes).
struct MinimalLog {
    static constexpr std::size_t kBlockAt = 84;
    static constexpr std::size_t kFirstRecordAt = 84 + 1554;
    static constexpr std::size_t kSecondRecordAt = kFirstRecordAt + 40 + 3;
    static Bytes Build();
    // The same log after AddNewRecord of one more record (category 0) and a save.
    static Bytes BuildPlus(std::uint32_t id, const Bytes& data);
};

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> Entries() const;

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);

// Loaded as the program loads its store; result holds Load's answer.
std::unique_ptr<DataFileStore> LoadStore(const std::string& path, int& result);
// Saves as the program saves: the category table is written into the block.
int SaveStore(DataFileStore& store);
// The record the crash test's saver adds and removes in turn: large enough
// that a kill often lands inside its write.
Bytes CrashSaverRecord();
// Adds a new record in category 0 holding data; the store's result.
int AddRecord(DataFileStore& store, std::uint32_t id, const Bytes& data);

} // namespace fellstride::test

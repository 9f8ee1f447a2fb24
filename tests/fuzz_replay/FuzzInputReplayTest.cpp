// Replays the fuzz inputs through read, write and read again: a data file that
// reads completely, once saved, reads back with the same records and program
// block; an entry record that decodes, once rebuilt, decodes and rebuilds to the
// same bytes and notes. Inputs that do not read are only read (under the
// sanitizers that is the check).

#include "model/AppInfoBlock.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/core/FileCalls.h"
#include "platform/core/IniSyntax.h"
#include "store/DataFileStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fellstride {
namespace {

namespace fs = std::filesystem;

// The seeds of a fuzz target, then what its runs have found.
std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const fs::path& folder :
         {fs::path(FELLSTRIDE_FUZZ_SEEDS) / target, fs::path(FELLSTRIDE_FUZZ_CORPUS) / target}) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The copies are thrown away, so they need not wait for the disk.
class NoSyncCalls : public FileCalls {
public:
    int Fsync(int) override { return 0; }
};

struct Record {
    std::uint32_t id;
    int category;
    std::uint32_t attributes;
    std::vector<std::uint8_t> data;

    friend bool operator==(const Record&, const Record&) = default;
};

struct ReadLog {
    std::unique_ptr<LogDocument> document = std::make_unique<LogDocument>();
    std::vector<Record> records;
};

// The log at path as the program opens it, or nothing when any part of it
// does not read.
std::optional<ReadLog> ReadCompletely(const fs::path& path, FileCalls& calls) {
    ReadLog log;
    if (!log.document->Load(path.u16string()).Ok() || !log.document->HasProgramBlock()) {
        return std::nullopt;
    }
    DataFileStore& store = log.document->Store();
    store.SetFileCalls(calls);
    for (int n = 0; n < log.document->RecordCount(); ++n) {
        RawRecord record;
        if (store.Records().ReadRecordByPosition(n, record) != 0) {
            return std::nullopt;
        }
        const std::uint8_t* data = record.GetDataPtr();
        log.records.push_back({record.GetId(), record.GetCategory(), record.GetAttributes(),
                               data ? std::vector<std::uint8_t>(data, data + record.GetDataSize())
                                    : std::vector<std::uint8_t>()});
    }
    return log;
}

TEST(FuzzInputReplayTest, DataFilesThatReadSaveAndReadBackUnchanged) {
    // Both targets that read whole data files: the reader's and the one over
    // the program's whole road from bytes to screen and back.
    std::vector<fs::path> inputs = Inputs("fuzz_store_reader");
    ASSERT_FALSE(inputs.empty()) << "no seeds under " << FELLSTRIDE_FUZZ_SEEDS;
    const std::vector<fs::path> wholeRoad = Inputs("fuzz_log_path");
    ASSERT_FALSE(wholeRoad.empty()) << "no seeds for fuzz_log_path";
    inputs.insert(inputs.end(), wholeRoad.begin(), wholeRoad.end());
    const fs::path folder = fs::temp_directory_path() / ("fs-replay-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    NoSyncCalls calls;
    int roundTrips = 0;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const fs::path copy = folder / "log.dat";
        fs::copy_file(input, copy, fs::copy_options::overwrite_existing);
        std::optional<ReadLog> first = ReadCompletely(copy, calls);
        if (!first) {
            continue;
        }
        ASSERT_TRUE(first->document->Save().Ok());
        const std::optional<ReadLog> second = ReadCompletely(copy, calls);
        ASSERT_TRUE(second.has_value()) << "the saved file does not read";
        EXPECT_TRUE(first->records == second->records);
        EXPECT_EQ(std::memcmp(&first->document->AppInfo(), &second->document->AppInfo(),
                              sizeof(AppInfoBlock)),
                  0);
        ++roundTrips;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    EXPECT_GT(roundTrips, 0) << "no input read completely";
}

TEST(FuzzInputReplayTest, EntryRecordsThatDecodeRebuildToTheSameBytes) {
    const std::vector<fs::path> inputs = Inputs("fuzz_entry_record");
    ASSERT_FALSE(inputs.empty()) << "no seeds under " << FELLSTRIDE_FUZZ_SEEDS;
    const AppInfoBlock block = MakeDefaultAppInfo();
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::vector<std::uint8_t> bytes = ReadBytes(input);
        LogEntry entry(nullptr, &block);
        std::u16string notes;
        if (!entry.DecodeRecordBytes(bytes.data(), bytes.size(), &notes)) {
            continue;
        }
        const std::vector<std::uint8_t> written = entry.BuildRecordBytes(notes);
        LogEntry again(nullptr, &block);
        std::u16string notesAgain;
        ASSERT_TRUE(again.DecodeRecordBytes(written.data(), written.size(), &notesAgain));
        // The stored notes end at a NUL, and a record that would be as long as
        // a legacy one gets one space more.
        const std::u16string kept = notes.substr(0, notes.find(u'\0'));
        EXPECT_TRUE(notesAgain == kept || notesAgain == kept + u' ');
        EXPECT_EQ(again.BuildRecordBytes(notesAgain), written);
    }
}

// Settings files are only parsed: under the sanitizers that is the check.
TEST(FuzzInputReplayTest, SettingsFilesParse) {
    const std::vector<fs::path> inputs = Inputs("fuzz_ini_settings");
    ASSERT_FALSE(inputs.empty()) << "no seeds for fuzz_ini_settings";
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::vector<std::uint8_t> bytes = ReadBytes(input);
        (void)ParseIniText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
}

} // namespace
} // namespace fellstride

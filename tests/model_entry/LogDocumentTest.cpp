#include "model/LogDocument.h"
#include "model/RecordSnapshot.h"
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fellstride {
namespace {

using Bytes = std::vector<char>;

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::u16string Wide(const std::string& path) {
    return std::u16string(path.begin(), path.end());
}

// A new log saved in a temporary folder, with one piece of equipment so that
// the block holds 16-bit values other than zero.
class LogDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/log-document-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_path = m_folder + "/log.dat";
        ASSERT_EQ(m_log.Load(Wide(m_path)).code, kErrNewDatabase);
        EXPECT_FALSE(m_log.HasProgramBlock());
        ASSERT_TRUE(m_log.CreateNewContent().Ok());
        ASSERT_EQ(m_log.AppInfo().AddEquipment(u"Shoes"), 0);
        ASSERT_TRUE(m_log.Save().Ok());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    EntryDraft Draft(int day, const std::u16string& notes = u"") {
        EntryDraft draft{LogEntry(nullptr, &m_log.AppInfo()), notes, 0};
        draft.entry.InitNewEntry(2004, 6, day, true);
        return draft;
    }

    int Add(int day) {
        EntryDraft draft = Draft(day);
        int index = -1;
        EXPECT_TRUE(m_log.AddEntry(draft, index).Ok());
        return index;
    }

    std::string m_folder;
    std::string m_path;
    LogDocument m_log;
};

// The store keeps the file's bytes; the open log works on its own decoded copy.
TEST_F(LogDocumentTest, TheBlockIsDecodedBesideTheStoreNotInIt) {
    LogDocument reopened;
    ASSERT_TRUE(reopened.Load(Wide(m_path)).Ok());
    ASSERT_TRUE(reopened.IsUsable());
    EXPECT_EQ(reopened.AppInfo().equipmentIds[0], 1);
    EXPECT_EQ(reopened.AppInfo().activityCalorieRules[1], 32856);
    const std::uint8_t* part = reopened.Store().GetAppInfoDataPtr();
    EXPECT_EQ(part[480], 0x00); // equipment id 1, big-endian
    EXPECT_EQ(part[481], 0x01);

    // Saved twice without a change, the file stays byte for byte the same.
    const Bytes first = ReadFile(m_path);
    ASSERT_TRUE(reopened.Save().Ok());
    ASSERT_TRUE(reopened.Save().Ok());
    EXPECT_EQ(ReadFile(m_path), first);
}

TEST_F(LogDocumentTest, AShortProgramPartIsStoredAgainAtFullSize) {
    Bytes file = ReadFile(m_path);
    // The block's data length (offset 48 of the block at 84) loses all but 690
    // bytes of the program part; the block itself keeps its size.
    const std::uint32_t cut = 276 + 690;
    for (int i = 0; i < 4; ++i) {
        file[84 + 48 + i] = static_cast<char>((cut >> (8 * i)) & 0xFF);
    }
    std::ofstream(m_path, std::ios::binary).write(file.data(), std::streamsize(file.size()));

    LogDocument reopened;
    ASSERT_TRUE(reopened.Load(Wide(m_path)).Ok());
    EXPECT_TRUE(reopened.HasProgramBlock());
    EXPECT_EQ(reopened.Store().GetAppInfoDataSize(), kAppInfoBlockSize);
    EXPECT_EQ(reopened.AppInfo().ActivityName(2), u"Bike");
    EXPECT_EQ(reopened.AppInfo().activityCalorieRules[0], 1036);
    EXPECT_EQ(reopened.AppInfo().activityCalorieRules[1], 0); // cut off in the file
    EXPECT_EQ(reopened.AppInfo().EquipmentCount(), 1);
}

// A new entry takes the next id and the lowest free slot, and carries the
// modified mark that the entry sheet has always given it.
TEST_F(LogDocumentTest, EntriesAreAddedReplacedAndDeletedInPlace) {
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(Add(day), day - 1);
    }
    ASSERT_TRUE(m_log.DeleteEntry(1).Ok());
    EXPECT_EQ(m_log.RecordCount(), 2);
    EXPECT_EQ(Add(9), 1); // the freed slot comes first in store order
    const RawRecord* added = m_log.Store().Records().RecordAtPosition(1);
    EXPECT_EQ(added->GetId(), 4u);
    EXPECT_TRUE(added->IsModified());

    EntryDraft read = Draft(0);
    ASSERT_TRUE(m_log.ReadEntry(1, read).Ok());
    EXPECT_EQ(read.entry.GetDay(), 9);
    read.notes = u"Hills";
    read.category = 0;
    read.entry.SetHeartRate(150);
    ASSERT_TRUE(m_log.ReplaceEntry(1, read).Ok());
    EntryDraft again = Draft(0);
    ASSERT_TRUE(m_log.ReadEntry(1, again).Ok());
    EXPECT_EQ(again.notes, u"Hills");
    EXPECT_EQ(again.entry.GetHeartRate(), 150);
    EXPECT_EQ(m_log.Store().Records().RecordAtPosition(1)->GetId(), 4u);

    const LogResult missing = m_log.DeleteEntry(7);
    EXPECT_EQ(missing.code, kErrNoSuchRecord);
    EXPECT_EQ(missing.message.English(),
              u"The entry could not be deleted: there is no such entry.");
    EXPECT_EQ(m_log.ReplaceEntry(-1, again).code, kErrNoSuchRecord);
    EXPECT_EQ(m_log.RecordCount(), 3);
}

// The common ground of a merge is the log as read or as last merged, not our
// edits since, and it outlives the other version's log it came from.
TEST_F(LogDocumentTest, MergesCompareWithTheVersionLastReadFromTheDisk) {
    for (int day = 1; day <= 3; ++day) {
        Add(day);
    }
    ASSERT_TRUE(m_log.Save().Ok());
    auto setHeartRate = [](LogDocument& log, int position, int rate) {
        EntryDraft draft{LogEntry(nullptr, &log.AppInfo()), u"", 0};
        ASSERT_TRUE(log.ReadEntry(position, draft).Ok());
        draft.entry.SetHeartRate(rate);
        ASSERT_TRUE(log.ReplaceEntry(position, draft).Ok());
    };
    auto otherProgramSets = [&](int position, int rate) {
        LogDocument other;
        ASSERT_TRUE(other.Load(Wide(m_path)).Ok());
        setHeartRate(other, position, rate);
        ASSERT_TRUE(other.Save().Ok());
    };
    auto heartRate = [](const LogDocument& log, int position) {
        EntryDraft draft{LogEntry(nullptr, &log.AppInfo()), u"", 0};
        EXPECT_TRUE(log.ReadEntry(position, draft).Ok());
        return draft.entry.GetHeartRate();
    };

    setHeartRate(m_log, 1, 120);
    otherProgramSets(2, 130);
    LogDocument::DiskMerge merge = m_log.MergeChangesOnDisk();
    EXPECT_TRUE(merge.otherRead);
    EXPECT_EQ(merge.takenFromTheirs, 1);
    EXPECT_EQ(merge.conflicts, 0);

    otherProgramSets(0, 140);
    merge = m_log.MergeChangesOnDisk();
    EXPECT_EQ(merge.takenFromTheirs, 1);
    EXPECT_EQ(merge.conflicts, 0);
    EXPECT_EQ(heartRate(m_log, 0), 140);
    EXPECT_EQ(heartRate(m_log, 1), 120);
    EXPECT_EQ(heartRate(m_log, 2), 130);
}

// A snapshot taken just after a read walks the file's bytes again instead of
// the records; both ways must give the same records, flags and all.
TEST(RecordSnapshotTest, TheRecordsAsReadAreTheRecordsTheStoreHolds) {
    char pattern[] = "/tmp/record-snapshot-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/log.dat";
    {
        test::TestLog log(Wide(path));
        log.AddCategory(1, u"Trail");
        struct Case {
            std::uint32_t id;
            int category;
            bool isPrivate;
            std::vector<std::uint8_t> data;
        };
        const Case cases[] = {
            {5, 0, false, {1, 2, 3}}, {9, 1, true, {4}}, {7, 1, false, {}}, {2, 0, true, {5, 6}}};
        for (const Case& item : cases) {
            RawRecord record;
            ASSERT_EQ(
                record.SetData(static_cast<std::uint32_t>(item.data.size()), item.data.data()),
                kOk);
            record.SetId(item.id);
            record.SetCategory(item.category);
            record.SetPrivate(item.isPrivate);
            ASSERT_EQ(log.Store().AddRecord(record), kOk);
        }
        ASSERT_EQ(log.Save(), kOk);
    }
    LogDocument read;
    ASSERT_TRUE(read.Load(Wide(path)).Ok());
    ASSERT_FALSE(read.Store().Records().RecordsAsRead().IsEmpty());
    const RecordSet asRead = RecordSnapshot::JustRead(read.Store()).Records();
    EXPECT_EQ(asRead.size(), 4u);
    EXPECT_EQ(asRead, RecordSnapshot(read.Store()).Records());
    std::filesystem::remove_all(pattern);
}

TEST_F(LogDocumentTest, AFullLogTakesNoMoreEntries) {
    for (int i = 0; i < LogDocument::kMaxEntries; ++i) {
        RawRecord record;
        record.SetId(static_cast<std::uint32_t>(i + 1));
        ASSERT_EQ(m_log.Store().AddRecord(record), kOk);
    }
    EntryDraft draft = Draft(1);
    int index = -1;
    EXPECT_EQ(m_log.AddEntry(draft, index).code, kErrLogFull);
    EXPECT_EQ(m_log.RecordCount(), LogDocument::kMaxEntries);
}

TEST_F(LogDocumentTest, CategoryEditsReportWhatTheTableRefuses) {
    std::vector<CategoryItem> items = {{u"Road", 1}, {u"Trail", 2}};
    EXPECT_TRUE(m_log.ApplyCategoryItems(items).empty());
    EXPECT_EQ(m_log.CategoryName(2), u"Trail");
    items[1].name = u"Track";
    items.push_back({u"Again", 1});
    const std::vector<LogResult> failures = m_log.ApplyCategoryItems(items);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message.English(),
              u"The category \"Again\" could not be added: a category with "
              u"that id exists already.");
    EXPECT_EQ(m_log.CategoryName(2), u"Track");
    EXPECT_EQ(m_log.CategoryName(3), std::nullopt);
}

TEST_F(LogDocumentTest, ASaveThatCannotWriteSaysWhy) {
    std::filesystem::remove_all(m_folder);
    const LogResult saved = m_log.Save();
    EXPECT_EQ(saved.code, kErrWriteFailed);
    EXPECT_EQ(saved.message.English(),
              u"The log could not be saved: the file could not be written.");
}

// Saving to another file writes what a save writes, and the log names that file
// from then on; a save there that fails leaves the log naming its own file.
TEST_F(LogDocumentTest, SaveAsWritesTheSameBytesElsewhereAndMovesTheLog) {
    Add(1);
    const Bytes before = ReadFile(m_path);
    const std::string missing = m_folder + "/missing/log.dat";
    EXPECT_EQ(m_log.SaveAs(Wide(missing)).code, kErrWriteFailed);
    EXPECT_EQ(m_log.FilePath(), Wide(m_path));

    const std::string other = m_folder + "/other.dat";
    ASSERT_TRUE(m_log.SaveAs(Wide(other)).Ok());
    EXPECT_EQ(m_log.FilePath(), Wide(other));
    EXPECT_EQ(ReadFile(m_path), before);
    // A normal save, now to the other file, writes the very same bytes.
    const Bytes savedAs = ReadFile(other);
    ASSERT_TRUE(m_log.Save().Ok());
    EXPECT_EQ(ReadFile(other), savedAs);
    LogDocument reopened;
    ASSERT_TRUE(reopened.Load(Wide(other)).Ok());
    EXPECT_EQ(reopened.RecordCount(), 1);
}

} // namespace
} // namespace fellstride

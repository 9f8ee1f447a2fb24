#include "model/LogDocument.h"
#include "model/LogTable.h"
#include "model/SortKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fellstride {
namespace {

std::u16string Wide(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// Rows refer to the notes where they stand: in the file's bytes as read, or
// for a changed record in the table's own copy. An earlier table must keep
// reading its notes after the records change, go, or are read again, and a
// refilled table must show the records as they are now.
class LogTableSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/log-table-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_path = Wide(m_folder + "/log.dat");
        LogDocument created;
        (void)created.Load(m_path);
        ASSERT_TRUE(created.CreateNewContent().Ok());
        for (const char16_t* notes : {u"first", u"second", u"third"}) {
            EntryDraft draft = Draft(notes);
            int index = -1;
            ASSERT_TRUE(created.AddEntry(draft, index).Ok());
        }
        ASSERT_TRUE(created.Save().Ok());
        ASSERT_TRUE(m_log.Load(m_path).Ok());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    EntryDraft Draft(const std::u16string& notes) {
        EntryDraft draft{LogEntry(nullptr, &m_log.AppInfo()), notes, 0};
        draft.entry.InitNewEntry(2004, 6, 1, true);
        return draft;
    }

    void Replace(int recordIndex, const std::u16string& notes) {
        EntryDraft draft = Draft(notes);
        ASSERT_TRUE(m_log.ReplaceEntry(recordIndex, draft).Ok());
    }

    // The notes of every row, sorted by notes so that every row's bytes are read.
    static std::vector<std::u16string> Notes(LogTable& table) {
        table.Sort(SortKeyOf(LogColumnId::Notes, false));
        std::vector<std::u16string> notes;
        for (int row = 0; row < table.RowCount(); ++row) {
            notes.push_back(table.CellText(row, LogColumnId::Notes));
        }
        return notes;
    }

    std::string m_folder;
    std::u16string m_path;
    LogDocument m_log;
};

TEST_F(LogTableSharingTest, RowsOutliveTheBytesOfTheirRecords) {
    LogTable asRead;
    asRead.Fill(m_log, {}, nullptr);
    Replace(0, u"changed");
    ASSERT_TRUE(m_log.DeleteEntry(1).Ok());
    LogTable afterEdits;
    afterEdits.Fill(m_log, {}, nullptr);
    // Frees the bytes of its first change, which afterEdits showed.
    Replace(0, u"again");
    LogTable afterSecondEdit;
    afterSecondEdit.Fill(m_log, {}, nullptr);
    // A new store in place of the one the tables were filled from.
    ASSERT_TRUE(m_log.Load(m_path).Ok());

    EXPECT_EQ(Notes(asRead), (std::vector<std::u16string>{u"first", u"second", u"third"}));
    EXPECT_EQ(Notes(afterEdits), (std::vector<std::u16string>{u"changed", u"third"}));
    EXPECT_EQ(Notes(afterSecondEdit), (std::vector<std::u16string>{u"again", u"third"}));
    LogTable reread;
    reread.Fill(m_log, {}, nullptr);
    EXPECT_EQ(Notes(reread), (std::vector<std::u16string>{u"first", u"second", u"third"}));
}

} // namespace
} // namespace fellstride

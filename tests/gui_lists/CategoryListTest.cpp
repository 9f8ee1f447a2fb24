#include "ListsTestSupport.h"

#include "model/EntryUse.h"

#include "dialogs/CategoryListEditor.h"
#include "model/LogDocument.h"
#include "model/LogEntry.h"
#include "platform/qt/DialogBuilder.h"
#include "res/EditListTemplate.h"
#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace fellstride::test {
namespace {

using Answer = Prompts::Answer;

const QString kCategoryQuestion =
    QStringLiteral("Removing this category will cause all entries assigned to this category to "
                   "be reassigned to the Untitled category.  Are you sure?");

// A new log with "Work" (position 1, id 1) holding two entries, "Race"
// (position 2, id 2) holding one, and one entry in "Untitled".
class CategoryListTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(m_log.Load(Path()).code, kErrNewDatabase);
        ASSERT_TRUE(m_log.CreateNewContent().Ok());
        AddCategory(u"Work", 1);
        AddCategory(u"Race", 2);
        AddRecord(1, 1);
        AddRecord(2, 1);
        AddRecord(3, 2);
        AddRecord(4, 0);
    }

    std::u16string Path() const {
        return m_dir.filePath(QStringLiteral("log.dat")).toStdU16String();
    }

    CategoryTable& Categories() { return *m_log.Store().Categories(); }

    void AddCategory(std::u16string_view name, int id, int position = -1) {
        Category category;
        ASSERT_EQ(category.SetName(name), kOk);
        category.SetId(id);
        category.SetIndex(position);
        ASSERT_EQ(Categories().Add(category), kOk);
    }

    void AddRecord(std::uint32_t id, int category) {
        RawRecord record;
        record.SetId(id);
        record.SetCategory(category);
        const std::vector<std::uint8_t> bytes = LogEntry().BuildRecordBytes(u"");
        ASSERT_EQ(record.SetData(static_cast<std::uint32_t>(bytes.size()), bytes.data()), kOk);
        ASSERT_EQ(m_log.Store().AddRecord(record), kOk);
    }

    // Record id to category number.
    static std::map<std::uint32_t, int> RecordCategories(const LogDocument& log) {
        std::map<std::uint32_t, int> categories;
        for (int n = 0; n < log.RecordCount(); ++n) {
            const RawRecord* record = log.Store().Records().RecordAtPosition(n);
            categories[record->GetId()] = record->GetCategory();
        }
        return categories;
    }

    // Saves the log and reads it back as the program would at its next start.
    std::unique_ptr<LogDocument> SaveAndReload() {
        EXPECT_TRUE(m_log.Save().Ok());
        auto reloaded = std::make_unique<LogDocument>();
        EXPECT_TRUE(reloaded->Load(Path()).Ok());
        return reloaded;
    }

    std::unique_ptr<ListEditDialog> Editor() {
        return MakeCategoryEditor(nullptr, m_log, CountEntryUse(m_log));
    }

    void Commit(const ListEditDialog& editor) { StoreCategoryItems(nullptr, editor, m_log); }

    void AddNew(ListEditDialog& editor, const QString& name) {
        m_prompts.QueueInput(name);
        Click(editor, res::kEditListAddNew);
    }

    QTemporaryDir m_dir;
    LogDocument m_log;
};

TEST_F(CategoryListTest, ListsEveryCategoryButUntitled) {
    auto editor = Editor();
    EXPECT_EQ(Rows(*editor), (QStringList{"Work", "Race"}));
    EXPECT_EQ(editor->NextId(), 3);
}

TEST_F(CategoryListTest, RemovedCategoryHandsItsEntriesToUntitledInTheFile) {
    auto editor = Editor();
    Select(*editor, 0);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(*editor, res::kEditListDelete);
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList{kCategoryQuestion + QStringLiteral("\n\n2 entries use it.")});
    Commit(*editor);

    auto reloaded = SaveAndReload();
    const CategoryTable& categories = *reloaded->Store().Categories();
    EXPECT_EQ(categories.GetCategory(1), nullptr);
    ASSERT_NE(categories.GetCategory(2), nullptr);
    EXPECT_EQ(categories.GetCategory(2)->GetNameText(), u"Race");
    EXPECT_EQ(categories.GetCategory(2)->GetId(), 2);
    EXPECT_EQ(RecordCategories(*reloaded),
              (std::map<std::uint32_t, int>{{1, 0}, {2, 0}, {3, 2}, {4, 0}}));

    // The freed number is the first a new category takes.
    auto next = Editor();
    AddNew(*next, QStringLiteral("Track"));
    Commit(*next);
    ASSERT_NE(Categories().GetCategory(1), nullptr);
    EXPECT_EQ(Categories().GetCategory(1)->GetNameText(), u"Track");
    EXPECT_EQ(Categories().GetCategory(1)->GetId(), 3);
}

TEST_F(CategoryListTest, RenamedCategoryKeepsNumberIdAndEntries) {
    auto editor = Editor();
    Select(*editor, 1);
    m_prompts.QueueInput(QStringLiteral("Races"));
    Click(*editor, res::kEditListRename);
    Commit(*editor);

    auto reloaded = SaveAndReload();
    const Category* race = reloaded->Store().Categories()->GetCategory(2);
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->GetNameText(), u"Races");
    EXPECT_EQ(race->GetId(), 2);
    EXPECT_EQ(RecordCategories(*reloaded).at(3), 2);
}

// The editor took a sixteenth name and refused it only after OK.
TEST_F(CategoryListTest, FullTableOffersNoFurtherName) {
    for (int id = 3; id <= 15; ++id) {
        AddCategory(QStringLiteral("C%1").arg(id).toStdU16String(), id);
    }
    auto editor = Editor();
    auto* addNew = FindControl<QPushButton>(editor.get(), res::kEditListAddNew);
    EXPECT_FALSE(addNew->isEnabled());
    Select(*editor, 0);
    m_prompts.QueueAnswer(Answer::Yes);
    Click(*editor, res::kEditListDelete);
    EXPECT_TRUE(addNew->isEnabled());

    // Should a name past the table reach the log, it is refused and said so.
    std::vector<CategoryItem> items = m_log.EditableCategories();
    items.push_back({u"Extra", 99});
    const std::vector<LogResult> failures = m_log.ApplyCategoryItems(items);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message.English(), u"The category \"Extra\" could not be added: a log "
                                             u"holds at most 16 categories.");
    EXPECT_EQ(Categories().GetCount(), 16);
}

// Ids are one byte in the file: past 255 a new category takes the lowest free id.
TEST_F(CategoryListTest, NewIdsStayWithinAByteAndUnused) {
    AddCategory(u"Top", 255);
    auto editor = Editor();
    AddNew(*editor, QStringLiteral("First"));
    AddNew(*editor, QStringLiteral("Second"));
    Commit(*editor);

    auto reloaded = SaveAndReload();
    const CategoryTable& categories = *reloaded->Store().Categories();
    ASSERT_NE(categories.GetCategory(4), nullptr);
    ASSERT_NE(categories.GetCategory(5), nullptr);
    EXPECT_EQ(categories.GetCategory(4)->GetId(), 3);
    EXPECT_EQ(categories.GetCategory(5)->GetId(), 4);
    EXPECT_EQ(categories.GetCategory(3)->GetId(), 255);
}

// A file whose "Untitled" has id 3 and another category id 0: the id-0 category
// cannot be told apart from the end of the list, so it is left alone rather than
// taken for removed, and no new category may take id 3.
TEST_F(CategoryListTest, CategoriesWithoutAUsableIdAreLeftAlone) {
    Categories().RemoveAll();
    AddCategory(u"Untitled", 3, 0);
    AddCategory(u"Odd", 0, 1);
    AddCategory(u"Race", 2, 2);
    auto editor = Editor();
    EXPECT_EQ(Rows(*editor), QStringList{"Race"});
    AddNew(*editor, QStringLiteral("Track"));
    Commit(*editor);

    ASSERT_NE(Categories().GetCategory(1), nullptr);
    EXPECT_EQ(Categories().GetCategory(1)->GetNameText(), u"Odd");
    ASSERT_NE(Categories().GetCategory(3), nullptr);
    EXPECT_EQ(Categories().GetCategory(3)->GetId(), 4);
    EXPECT_EQ(RecordCategories(m_log).at(1), 1);
}

} // namespace
} // namespace fellstride::test

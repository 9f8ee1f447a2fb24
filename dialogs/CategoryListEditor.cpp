#include "dialogs/CategoryListEditor.h"

#include "dialogs/CEditListDlg.h"
#include "model/EntryUse.h"
#include "platform/qt/Prompts.h"
#include "store/CPCategoryMgr.h"
#include "store/CPcMgr.h"
#include "store/ResultCodes.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fellstride {

namespace {

constexpr int kCategoryEditorCapacity = 16;
constexpr int kCategoryNameChars = 15;
// A category id is one byte in the file.
constexpr std::uint16_t kMaxCategoryId = 255;

const QString kRemoveQuestion =
    QStringLiteral("Removing this category will cause all entries assigned to this category to "
                   "be reassigned to the Untitled category.  Are you sure?");

// Positions the editor lists: 1-15, each with an id of 1-255 that no earlier
// position holds. Any other category (a foreign file's) is left alone, so that
// removing by id can never hit a category the user did not remove.
std::vector<int> ListedPositions(const CPCategoryMgr& categories) {
    std::vector<int> positions;
    for (int position = 1; position < CPCategoryMgr::kPositions; ++position) {
        const Category* category = categories.GetCategory(position);
        if (category == nullptr) {
            continue;
        }
        const int id = category->GetId();
        if (id >= 1 && id <= kMaxCategoryId && categories.FindById(id) == category) {
            positions.push_back(position);
        }
    }
    return positions;
}

// Ids of the categories the editor does not list; a new category must not take one.
std::vector<std::uint16_t> UnlistedIds(const CPCategoryMgr& categories,
                                       const std::vector<int>& listed) {
    std::vector<std::uint16_t> ids;
    for (int position = 0; position < CPCategoryMgr::kPositions; ++position) {
        const Category* category = categories.GetCategory(position);
        const bool isListed = std::find(listed.begin(), listed.end(), position) != listed.end();
        if (category != nullptr && !isListed && category->GetId() >= 1 &&
            category->GetId() <= kMaxCategoryId) {
            ids.push_back(static_cast<std::uint16_t>(category->GetId()));
        }
    }
    return ids;
}

void ReportNotAdded(QWidget* owner, const std::u16string& name, int result) {
    const QString reason = result == kErrCategoryTableFull
                               ? QStringLiteral(": a log holds at most 16 categories.")
                               : QStringLiteral(".");
    AppPrompts().Message(owner,
                         QStringLiteral("The category \"%1\" could not be added")
                                 .arg(QString::fromStdU16String(name)) +
                             reason,
                         QStringLiteral("Category List"), Prompts::Icon::Warning,
                         Prompts::Buttons::Ok);
}

void AddNewCategory(QWidget* owner, CPCategoryMgr& categories, const ListItem& item) {
    Category category;
    category.SetName(item.text);
    category.SetId(item.id);
    category.SetChanged(true);
    const int result = categories.Add(category);
    if (result != kOk) {
        ReportNotAdded(owner, item.text, result);
    }
}

} // namespace

std::unique_ptr<CEditListDlg> MakeCategoryEditor(QWidget* owner, const CPCategoryMgr& categories,
                                                 const EntryUse& use) {
    auto editor = std::make_unique<CEditListDlg>(
        QStringLiteral("Category"), kCategoryEditorCapacity, kCategoryNameChars, owner);
    editor->SetRemoveQuestion(kRemoveQuestion);
    const std::vector<int> listed = ListedPositions(categories);
    std::vector<ListItem> items;
    std::map<std::uint16_t, int> counts;
    std::uint16_t largestId = 0;
    for (const int position : listed) {
        const Category* category = categories.GetCategory(position);
        const auto id = static_cast<std::uint16_t>(category->GetId());
        items.push_back(ListItem{category->GetNameText(), id});
        largestId = std::max(largestId, id);
        if (const auto found = use.categories.find(position); found != use.categories.end()) {
            counts[id] = found->second;
        }
    }
    editor->SetItems(items);
    editor->SetEntryCounts(std::move(counts), QString());
    editor->SetNextId(items.empty() ? 0 : static_cast<std::uint16_t>(largestId + 1));
    editor->SetIdRange(kMaxCategoryId, UnlistedIds(categories, listed));
    return editor;
}

void StoreCategoryItems(QWidget* owner, const CEditListDlg& editor, CPcMgr& store) {
    CPCategoryMgr* categories = store.GetCategoryMgr();
    if (categories == nullptr) {
        return;
    }
    const std::vector<ListItem> items = editor.Items();
    std::vector<bool> taken(items.size(), false);
    for (const int position : ListedPositions(*categories)) {
        const Category* category = categories->GetCategory(position);
        const int id = category->GetId();
        const auto item = std::find_if(items.begin(), items.end(), [id](const ListItem& candidate) {
            return candidate.id == id;
        });
        if (item == items.end()) {
            store.MoveCategoryRecords(position, 0);
            categories->RemoveById(id);
            continue;
        }
        taken[static_cast<std::size_t>(item - items.begin())] = true;
        if (item->text != category->GetNameText()) {
            categories->RenameAt(position, item->text);
            categories->SetDirty(true);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!taken[i]) {
            AddNewCategory(owner, *categories, items[i]);
        }
    }
}

} // namespace fellstride

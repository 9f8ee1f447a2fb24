#include "dialogs/CategoryListEditor.h"

#include "dialogs/ListEditDialog.h"
#include "model/EntryUse.h"
#include "model/LogDocument.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <vector>

namespace fellstride {

namespace {

// A category id is one byte in the file.
constexpr std::uint16_t kMaxCategoryId = 255;

// How many names the editor may hold: every position but those it does not
// list ("Untitled" and a foreign file's), so that Add New stops at a full table
// rather than OK refusing a name the user was allowed to add.
int FreeForTheEditor(const LogDocument& log, std::size_t listed) {
    int occupied = 0;
    for (int position = 0; position < kCategoryPositions; ++position) {
        occupied += log.CategoryName(position).has_value() ? 1 : 0;
    }
    return kCategoryPositions - (occupied - static_cast<int>(listed));
}

} // namespace

std::unique_ptr<ListEditDialog> MakeCategoryEditor(QWidget* owner, const LogDocument& log,
                                                   const EntryUse& use) {
    const std::vector<CategoryItem> categories = log.EditableCategories();
    auto editor = std::make_unique<ListEditDialog>(
        CategoryListTexts(), FreeForTheEditor(log, categories.size()),
        static_cast<int>(Category::kMaxNameLength), owner);
    editor->SetRemoveQuestion(QCoreApplication::translate(
        "ListTexts", "Removing this category will cause all entries assigned to "
                     "this category to be reassigned to the Untitled category.  "
                     "Are you sure?"));
    std::vector<ListItem> items;
    std::map<std::uint16_t, int> counts;
    std::uint16_t largestId = 0;
    for (const CategoryItem& category : categories) {
        items.push_back(ListItem{category.name, category.id});
        largestId = std::max(largestId, category.id);
        if (const auto found = use.categories.find(category.position);
            found != use.categories.end()) {
            counts[category.id] = found->second;
        }
    }
    editor->SetItems(items);
    editor->SetEntryCounts(std::move(counts), QString());
    editor->SetNextId(items.empty() ? 0 : static_cast<std::uint16_t>(largestId + 1));
    editor->SetIdRange(kMaxCategoryId, log.ReservedCategoryIds());
    return editor;
}

void StoreCategoryItems(QWidget* owner, const ListEditDialog& editor, LogDocument& log) {
    std::vector<CategoryItem> items;
    for (const ListItem& item : editor.Items()) {
        items.push_back(CategoryItem{item.text, item.id});
    }
    for (const LogResult& failure : log.ApplyCategoryItems(items)) {
        AppPrompts().Message(owner, ToQString(failure.message), CategoryListTexts().caption,
                             Prompts::Icon::Warning, Prompts::Buttons::Ok);
    }
}

} // namespace fellstride

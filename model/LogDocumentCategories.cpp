// The categories of the open log, as the screens show them and the list editor
// changes them.

#include "model/LogDocument.h"

#include "store/DataFileStore.h"
#include "store/ResultCodes.h"

#include <algorithm>

namespace fellstride {
namespace {

// A category id is one byte in the file.
constexpr int kMaxCategoryId = 255;

// Only ids 1-255 count as editable, so id 0 is never offered, removed or reserved by the list
// editor; for example, 0 gives false, 255 gives true and 256 gives false.
bool IsEditableId(int id) {
    return id >= 1 && id <= kMaxCategoryId;
}

// The general failure for an add; AddCategoryItem gives a full table its own message instead.
LogResult NotAdded(const CategoryItem& item, int code) {
    return LogResult::Failure(
        code, FS_TR("LogDocument", "The category \"%1\" could not be added").Arg(item.name));
}

} // namespace

// The table can be missing even after Load when it could not be read, and IsUsable then reports
// the log as unusable.
bool LogDocument::HasCategories() const {
    return m_store != nullptr && m_store->Categories() != nullptr;
}

std::optional<std::u16string> LogDocument::CategoryName(int position) const {
    // Positions outside 0 to kCategoryPositions-1 are refused here, so GetCategory is only asked
    // for positions in range.
    if (!HasCategories() || position < 0 || position >= kCategoryPositions) {
        return std::nullopt;
    }
    const Category* category = m_store->Categories()->GetCategory(position);
    if (category == nullptr) {
        return std::nullopt;
    }
    return category->GetNameText();
}

// Any other category (a foreign file's) is left alone, so that removing by id
// can never hit a category the user did not remove.
std::vector<int> LogDocument::EditablePositions() const {
    std::vector<int> positions;
    if (!HasCategories()) {
        return positions;
    }
    const CategoryTable& categories = *m_store->Categories();
    // Position 0 is never listed. A position counts only when FindById returns this very category,
    // so an id that sits at two positions is listed once.
    for (int position = 1; position < kCategoryPositions; ++position) {
        const Category* category = categories.GetCategory(position);
        if (category != nullptr && IsEditableId(category->GetId()) &&
            categories.FindById(category->GetId()) == category) {
            positions.push_back(position);
        }
    }
    return positions;
}

// GetCategory is used without a null check because EditablePositions only returns positions that
// hold a category.
std::vector<CategoryItem> LogDocument::EditableCategories() const {
    std::vector<CategoryItem> items;
    for (const int position : EditablePositions()) {
        const Category* category = m_store->Categories()->GetCategory(position);
        items.push_back(
            {category->GetNameText(), static_cast<std::uint16_t>(category->GetId()), position});
    }
    return items;
}

std::vector<std::uint16_t> LogDocument::ReservedCategoryIds() const {
    std::vector<std::uint16_t> ids;
    if (!HasCategories()) {
        return ids;
    }
    const std::vector<int> listed = EditablePositions();
    // This scans every position, 0 included. It reserves any in-range id the editor does not list,
    // such as one at position 0 or a second copy of a listed id.
    for (int position = 0; position < kCategoryPositions; ++position) {
        const Category* category = m_store->Categories()->GetCategory(position);
        const bool isListed = std::find(listed.begin(), listed.end(), position) != listed.end();
        if (category != nullptr && !isListed && IsEditableId(category->GetId())) {
            ids.push_back(static_cast<std::uint16_t>(category->GetId()));
        }
    }
    return ids;
}

// Items are matched to the table by id, not by name or position. Removals and renames run first,
// so any position a removal frees is already free when the second pass adds new items.
std::vector<LogResult> LogDocument::ApplyCategoryItems(const std::vector<CategoryItem>& items) {
    std::vector<LogResult> failures;
    if (!HasCategories()) {
        return failures;
    }
    CategoryTable& categories = *m_store->Categories();
    // After the first pass, an item left unmarked matched no editable category and is added as a
    // new one.
    std::vector<bool> taken(items.size(), false);
    for (const int position : EditablePositions()) {
        const Category* category = categories.GetCategory(position);
        const std::u16string name = category->GetNameText();
        const int id = category->GetId();
        const auto item = std::find_if(items.begin(), items.end(),
                                       [id](const CategoryItem& c) { return c.id == id; });
        if (item == items.end()) {
            // The records go to position 0 first, so no record is left pointing at a removed
            // category; if that move fails, the category stays in the table.
            int result = m_store->MoveCategoryRecords(position, 0);
            if (result == kOk) {
                result = categories.RemoveById(id);
            }
            if (result != kOk) {
                failures.push_back(LogResult::Failure(
                    result,
                    FS_TR("LogDocument", "The category \"%1\" could not be removed").Arg(name)));
            }
            continue;
        }
        taken[static_cast<std::size_t>(item - items.begin())] = true;
        // A category is renamed only when its name differs, so an item with an unchanged name
        // leaves the table untouched.
        if (item->name != name) {
            const int result = categories.RenameAt(position, item->name);
            if (result != kOk) {
                failures.push_back(LogResult::Failure(
                    result,
                    FS_TR("LogDocument", "The category \"%1\" could not be renamed").Arg(name)));
            }
            categories.SetDirty(true);
        }
    }
    // Failures are collected in order and the loop goes on, so one failed add does not stop the
    // others.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!taken[i]) {
            if (LogResult added = AddCategoryItem(items[i]); !added.Ok()) {
                failures.push_back(std::move(added));
            }
        }
    }
    return failures;
}

LogResult LogDocument::AddCategoryItem(const CategoryItem& item) {
    Category category;
    // A name past 15 characters is cut, as a rename cuts it.
    (void)category.SetName(item.name);
    category.SetId(item.id);
    category.SetChanged(true);
    // The id comes from the item as given; the table's Add chooses the position.
    const int result = m_store->Categories()->Add(category);
    // A full table gets a message that names the limit, so the user knows why the add failed.
    if (result == kErrCategoryTableFull) {
        LogResult full;
        full.code = result;
        full.message = FS_TR("LogDocument", "The category \"%1\" could not be added: a log "
                                            "holds at most 16 categories.")
                           .Arg(item.name);
        return full;
    }
    return result == kOk ? LogResult::Success() : NotAdded(item, result);
}

} // namespace fellstride

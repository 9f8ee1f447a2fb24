// Putting records and lists back as they stood, for undo and redo.

#include "model/LogDocument.h"

#include "store/CategoryTable.h"
#include "store/DataFileStore.h"
#include "store/RawRecord.h"
#include "store/ResultCodes.h"

namespace fellstride {

std::optional<RecordVersion> LogDocument::RecordById(std::uint32_t id) const {
    const int position = PositionOfRecordId(id);
    // The search is linear through PositionOfRecordId. The data is copied into the version, so it
    // still holds after later changes to the store.
    const RawRecord* record =
        position >= 0 ? m_store->Records().RecordAtPosition(position) : nullptr;
    if (record == nullptr) {
        return std::nullopt;
    }
    const std::uint8_t* data = record->GetDataPtr();
    return RecordVersion{id, record->GetCategory(), record->IsPrivate(),
                         std::vector<std::uint8_t>(data, data + record->GetDataSize())};
}

LogResult LogDocument::PutRecord(std::uint32_t id, const std::optional<RecordVersion>& version) {
    const UserText failed = FS_TR("LogDocument", "The entry could not be put back");
    // Id 0 is refused because RecordIdAt uses 0 to mean that there is no record.
    if (!m_store || id == 0) {
        return LogResult::Failure(kErrNoFilePath, failed);
    }
    const int position = PositionOfRecordId(id);
    RawRecord record;
    int result = kOk;
    // There are four cases. A present record with a version is modified, and a present record
    // without one is deleted. An absent record without a version needs nothing, and an absent one
    // with a version is added unless the log is full.
    if (position >= 0) {
        result = m_store->Records().ReadRecordByPosition(position, record);
    } else if (!version) {
        return LogResult::Success();
    } else if (IsFull()) {
        return LogResult::Failure(kErrLogFull, failed);
    }
    if (result == kOk && !version) {
        result = m_store->DeleteRecord(record);
        return result == kOk ? LogResult::Success() : LogResult::Failure(result, failed);
    }
    if (result == kOk) {
        result =
            record.SetData(static_cast<std::uint32_t>(version->data.size()), version->data.data());
    }
    // For an add, the record is a fresh one, so each field is set here.
    record.SetId(id);
    record.SetCategory(version->category);
    record.SetPrivate(version->isPrivate);
    record.SetModified(true);
    if (result == kOk) {
        result = position >= 0 ? m_store->ModifyRecord(record) : m_store->AddRecord(record);
    }
    return result == kOk ? LogResult::Success() : LogResult::Failure(result, failed);
}

LogDocument::ListsState LogDocument::Lists() const {
    ListsState state{m_appInfo, {}, {}};
    if (HasCategories()) {
        // The table is written into a buffer of kTableSize. When that fails, the buffer is cleared
        // and RestoreLists then leaves the table as it is.
        state.categoryTable.resize(CategoryTable::kTableSize);
        std::uint32_t size = CategoryTable::kTableSize;
        if (m_store->Categories()->ToTable(state.categoryTable.data(), size) != kOk) {
            state.categoryTable.clear();
        }
    }
    // The category of every record is captured by id, so RestoreLists can find the records again
    // after their positions have moved.
    for (int position = 0; position < RecordCount(); ++position) {
        const RawRecord* record = m_store->Records().RecordAtPosition(position);
        state.recordCategories.emplace_back(record->GetId(), record->GetCategory());
    }
    return state;
}

LogResult LogDocument::RestoreLists(const ListsState& state) {
    const UserText failed = FS_TR("LogDocument", "The lists could not be put back");
    // The block is put back before the table, and it stays put back even if the table then fails.
    m_appInfo = state.appInfo;
    if (HasCategories() && !state.categoryTable.empty()) {
        CategoryTable& categories = *m_store->Categories();
        // The table is emptied before FromTable, so no category outside the saved state survives;
        // the table is marked dirty even when FromTable fails.
        categories.RemoveAll();
        const int result = categories.FromTable(
            state.categoryTable.data(), static_cast<std::uint32_t>(state.categoryTable.size()));
        categories.SetDirty(true);
        if (result != kOk) {
            return LogResult::Failure(result, failed);
        }
    }
    // A record that has since been removed is skipped, and so is one whose category already
    // matches, so only changed records get the modified mark. The first failure stops the loop,
    // and earlier records keep their restored categories.
    for (const auto& [id, category] : state.recordCategories) {
        const int position = PositionOfRecordId(id);
        RawRecord record;
        if (position < 0 || m_store->Records().ReadRecordByPosition(position, record) != kOk ||
            record.GetCategory() == category) {
            continue;
        }
        record.SetCategory(category);
        record.SetModified(true);
        if (const int result = m_store->ModifyRecord(record); result != kOk) {
            return LogResult::Failure(result, failed);
        }
    }
    return LogResult::Success();
}

} // namespace fellstride

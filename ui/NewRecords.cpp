/*
 * Snapshots the activity's records, with filters cleared, when constructed. After a save, Text
 * recomputes them and reports those the saved entry set, leaving out any record kind that had no
 * earlier holder.
 */
#include "ui/NewRecords.h"

#include "platform/settings/QtText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace fellstride {

NewRecords::NewRecords(const LogDocument& log, SummaryInput input, int activity)
    : m_input(std::move(input)), m_activity(activity) {
    // Cleared so that both this snapshot and the recompute in Text count every entry, not just
    // those the screens currently show.
    m_input.filters = Filters{};
    m_before = ComputeRecords(log, m_input, m_activity);
}

QString NewRecords::Text(const LogDocument& log, int recordIndex, const LocalDate& date) const {
    const std::vector<PersonalRecord> after = ComputeRecords(log, m_input, m_activity);
    QStringList records;
    for (const PersonalRecord& record : RecordsSetBy(m_before, after, recordIndex, date)) {
        // RecordsSetBy can return kinds that nobody held before. They are dropped here, so an
        // activity's first entry yields an empty string.
        const bool heldBefore =
            std::any_of(m_before.begin(), m_before.end(),
                        [&](const PersonalRecord& old) { return old.kind == record.kind; });
        if (heldBefore) {
            records << QCoreApplication::translate("NewRecords", "%1, %2")
                           .arg(ToTranslatedQString("PersonalRecords", RecordName(record.kind)),
                                QString::fromStdU16String(record.valueText));
        }
    }
    if (records.isEmpty()) {
        return {};
    }
    return QCoreApplication::translate("NewRecords", "New record: %1", nullptr,
                                       static_cast<int>(records.size()))
        .arg(records.join(QStringLiteral("; ")));
}

} // namespace fellstride

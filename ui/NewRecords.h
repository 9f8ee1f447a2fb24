#pragma once

// The records a saved entry sets, worked out from the records of its activity
// before and after the save. The filters play no part: a best is a best,
// whatever the screens show. A record that no entry held before is no news,
// so the first entries of an activity set none.

#include "model/PersonalRecords.h"

#include <QString>

#include <vector>

namespace fellstride {

class NewRecords {
public:
    // Before the save; input's filters are set aside.
    NewRecords(const LogDocument& log, SummaryInput input, int activity);

    // "New record: Fastest 10 km, 41:02" after the entry at recordIndex,
    // dated date, was saved; empty when it set none.
    QString Text(const LogDocument& log, int recordIndex, const LocalDate& date) const;

private:
    SummaryInput m_input;
    int m_activity;
    std::vector<PersonalRecord> m_before;
};

} // namespace fellstride

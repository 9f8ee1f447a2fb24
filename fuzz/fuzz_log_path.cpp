// The whole road of a data file through the program: bytes read as the log,
// the program block attached, the Log Screen's table filled (every cell, each
// column sorted), the three summaries with every statistic, the save and a second
// read. A file that read completely must read back, once saved, with the same
// records and the same program block; anything else aborts the run.

#include "fuzz/FuzzScratchFile.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/LogDocument.h"
#include "model/LogTable.h"
#include "model/SortKey.h"
#include "model/SummaryColumns.h"
#include "model/SummaryComputer.h"
#include "model/SummaryFormat.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Utf8.h"
#include "store/DataFileStore.h"
#include "store/RawRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fellstride;
using namespace fellstride::fuzz;

struct Record {
    std::uint32_t id;
    int category;
    std::uint32_t attributes;
    std::vector<std::uint8_t> data;

    bool operator==(const Record&) const = default;
};

std::vector<Record> RecordsOf(const LogDocument& log) {
    std::vector<Record> records;
    for (int n = 0; n < log.RecordCount(); ++n) {
        const RawRecord* record = log.Store().Records().RecordAtPosition(n);
        if (record == nullptr) {
            std::abort(); // a position below the count must hold a record
        }
        const std::uint8_t* data = record->GetDataPtr();
        records.push_back({record->GetId(), record->GetCategory(), record->GetAttributes(),
                           data ? std::vector<std::uint8_t>(data, data + record->GetDataSize())
                                : std::vector<std::uint8_t>()});
    }
    return records;
}

// Every column is sorted once; the input picks each one's direction, so that
// the runs together try every sort key at half the cost of each run.
void FillLogScreen(const LogDocument& log, const DisplayPrefs& prefs, std::uint16_t directions) {
    LogTable table;
    table.Fill(log, Filters{}, &prefs);
    for (int column = 0; column < kLogColumnCount; ++column) {
        table.Sort(SortKeyOf(static_cast<LogColumnId>(column), ((directions >> column) & 1) != 0));
    }
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < kLogColumnCount; ++column) {
            (void)table.CellText(row, static_cast<LogColumnId>(column));
        }
    }
}

void ComputeSummaries(const LogDocument& log, const DisplayPrefs& prefs) {
    const FixedClock clock(LocalDate{2004, 1, 15});
    const SummaryInput input{&log.AppInfo(), prefs, Filters{}, 0};
    for (const SummaryMode mode : {kSummaryOverview, kSummaryWeekly, kSummaryMonthly}) {
        const Summary summary = ComputeSummary(log, input, mode, clock);
        for (const SummaryRow& row : summary.rows) {
            for (int kind = 0; kind < kStatisticKindCount; ++kind) {
                (void)FormatStatistic(row, kind, summary.showsSpeed, summary.inKm);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkDir() + "/input.dat";
    if (!WriteInput(input, data, size)) {
        return 0;
    }
    LogDocument log;
    const bool complete = log.Load(FromUtf8(input)).Ok() && log.HasProgramBlock();
    static NoSyncCalls calls;
    log.Store().SetFileCalls(calls);
    if (!log.HasProgramBlock() && !log.CreateNewContent().Ok()) {
        return 0;
    }
    // The first byte picks the units and formats, as the settings would.
    DisplayPrefs prefs{};
    if (size > 0) {
        prefs.flags = static_cast<std::uint8_t>(data[0] & 0x07);
        prefs.dateFormat = (data[0] >> 3) & 0x03;
    }
    const std::uint16_t directions =
        size > 2 ? static_cast<std::uint16_t>(data[size - 1] | (data[size - 2] << 8)) : 0;
    FillLogScreen(log, prefs, directions);
    ComputeSummaries(log, prefs);

    const std::vector<Record> before = RecordsOf(log);
    const AppInfoBytes blockBefore = EncodeAppInfo(log.AppInfo());
    // A rename over an existing file makes the file system flush it; saving
    // to a fresh name keeps the runs fast. Save would refuse a file gone
    // since it was read; SaveAs writes wherever it is told.
    std::remove(input.c_str());
    const bool saved = log.SaveAs(FromUtf8(input)).Ok();
    if (!complete) {
        return 0; // a foreign file's odd sizes may fail the save: only crashes count
    }
    if (!saved) {
        std::abort(); // a log that read completely must save
    }
    LogDocument again;
    if (!again.Load(FromUtf8(input)).Ok() || !again.HasProgramBlock() ||
        RecordsOf(again) != before || EncodeAppInfo(again.AppInfo()) != blockBefore) {
        std::abort();
    }
    return 0;
}

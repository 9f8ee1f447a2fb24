/*
 * Measures the Log Screen's list model under the benchmark library. Each iteration refills the
 * model from the log's opened document, filters and preferences, sorts it, and reads the text of
 * every cell in the first screenful. StartQtApplication has to run before the registered benchmark
 * does.
 */
#include "bench/QtListModelActions.h"

#include "bench/Actions.h"
#include "model/LogColumn.h"
#include "ui/LogListModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace fellstride::bench {
namespace {

// The default visible columns with the custom field switched off.
constexpr LogColumnId kShownColumns[] = {
    LogColumnId::Date,       LogColumnId::Location,  LogColumnId::Distance,  LogColumnId::Duration,
    LogColumnId::Pace,       LogColumnId::Activity,  LogColumnId::Notes,     LogColumnId::Category,
    LogColumnId::Conditions, LogColumnId::Entry,     LogColumnId::Equipment, LogColumnId::Event,
    LogColumnId::Weight,     LogColumnId::HeartRate, LogColumnId::Calories};

// Builds the title and width for each id in kShownColumns, in that order. The lookup result is
// used unchecked, so FindLogColumn must find every listed id.
std::vector<ShownColumn> DefaultColumns() {
    std::vector<ShownColumn> columns;
    for (LogColumnId id : kShownColumns) {
        const LogColumn* column = FindLogColumn(static_cast<int>(id));
        columns.push_back({id, std::u16string(column->title), column->width});
    }
    return columns;
}

void ListModel(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    LogListModel model;
    model.SetColumns(DefaultColumns());
    // The model and its columns are set up once, so only the refill, the sort and the cell reads
    // are timed.
    for (auto _ : state) {
        model.Refill(&opened.document, opened.filters, &opened.prefs);
        model.Sort();
        for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
            }
        }
    }
}

} // namespace

void StartQtApplication(int& argc, char** argv) {
    // The last argument 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Being static, it is built on the first call only.
    static QApplication application(argc, argv);
}

void RegisterQtListModelActions(BenchLog& log) {
    benchmark::RegisterBenchmark(("qt_model/" + std::to_string(log.Size())).c_str(), ListModel,
                                 &log);
}

} // namespace fellstride::bench

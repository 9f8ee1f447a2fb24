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
constexpr int kDefaultColumns[] = {1, 2, 3, 4, 11, 5, 6, 7, 8, 0, 9, 10, 12, 13, 15};

std::vector<ShownColumn> DefaultColumns() {
    std::vector<ShownColumn> columns;
    for (int id : kDefaultColumns) {
        const LogColumn* column = FindLogColumn(id);
        columns.push_back({id, std::u16string(column->title), column->width});
    }
    return columns;
}

void ListModel(benchmark::State& state, BenchLog* log) {
    OpenedLog& opened = log->Opened();
    LogListModel model;
    model.SetColumns(DefaultColumns());
    for (auto _ : state) {
        model.Refill(opened.store.get(), opened.filters, &opened.prefs, opened.appInfo);
        model.Sort(1);
        for (int row = 0; row < kScreenRows && row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
            }
        }
    }
}

} // namespace

void StartQtApplication(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication application(argc, argv);
}

void RegisterQtListModelActions(BenchLog& log) {
    benchmark::RegisterBenchmark(("qt_model/" + std::to_string(log.Size())).c_str(), ListModel,
                                 &log);
}

} // namespace fellstride::bench

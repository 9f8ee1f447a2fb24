/*
 * Lists the best effort for each distance over the log's kept workout tracks, as rows of distance,
 * clock time and a 1-based entry number. Fill rebuilds all rows from a WorkoutFolder made from the
 * log's file path. Each row stores its record index under kRecordIndexRole, and activating a row
 * emits entryRequested with that index.
 */
#include "ui/TrackBestsList.h"

#include "model/LogDocument.h"
#include "platform/core/Utf8.h"
#include "ui/WorkoutUnits.h"
#include "workouts/KeptWorkouts.h"

#include <QHeaderView>

namespace fellstride {

namespace {

// Each row keeps its entry's record index here; -1 when the log lost it.
constexpr int kRecordIndexRole = Qt::UserRole;

} // namespace

TrackBestsList::TrackBestsList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("trackBestsList"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setHeaderLabels({tr("Distance"), tr("Time"), tr("Entry")});
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Rows whose record is no longer in the log hold -1, so activating them emits nothing.
        if (const int recordIndex = item->data(0, kRecordIndexRole).toInt(); recordIndex >= 0) {
            emit entryRequested(recordIndex);
        }
    });
}

void TrackBestsList::Fill(const LogDocument& log) {
    clear();
    const workouts::WorkoutFolder folder(ToUtf8(log.FilePath()));
    for (const auto& best : workouts::BestEffortsOfKeptTracks(folder, log)) {
        // PositionOfRecordId is trusted to return a negative value for an id that the log no
        // longer holds.
        const int recordIndex = log.PositionOfRecordId(best.recordId);
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, EffortName(best.effort.metres));
        item->setText(1, ClockText(best.effort.seconds));
        if (recordIndex >= 0) {
            // Entry numbers are shown counting from 1, so record index 0 appears as 1. A lost
            // record leaves this cell blank.
            item->setText(2, QString::number(recordIndex + 1));
        }
        item->setData(0, kRecordIndexRole, recordIndex);
    }
    for (int column = 0; column < columnCount(); ++column) {
        resizeColumnToContents(column);
    }
}

} // namespace fellstride

/*
 * Builds the entry detail dialog from a resource template, a header label, the template's notes
 * box, a workout panel and a command bar, then fills it from one record at a time. ShowRow maps a
 * row to a record index through the caller's function, reads entry, notes and category from the
 * document, and Refresh rewrites every line, the title, the notes, the workout panel and the
 * command states. Stepping, by the Up and Down keys or by OnNextRow and OnPreviousRow, only calls
 * ShowRow again; Finish stores a command in m_chosen before accepting. The LogContext is held by
 * reference, so it must outlive the dialog.
 */
#include "ui/EntryDetailDialog.h"

#include "dialogs/RememberedSize.h"
#include "model/EntryFormat.h"
#include "model/LogColumn.h"
#include "model/LogDocument.h"
#include "platform/core/ProgramIdentity.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "res/EntryDetailTemplate.h"
#include "ui/CommandActions.h"
#include "ui/DeleteQuestion.h"
#include "ui/LogContext.h"
#include "ui/ProgramWords.h"
#include "ui/WorkoutPanel.h"
#include "workouts/SplitText.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace fellstride {

namespace {

// The header's font height in pixels, not points.
constexpr int kTitleFontHeight = 24;

// When only one of event and equipment is set, event + equipment is just that one, the other being
// empty, so a single pair of parentheses holds whichever is present.
QString ActivityLine(const LogEntry& entry) {
    QString line = ToQString(FormatEntryField(entry, kFieldActivity));
    const QString event = ToQString(FormatEntryField(entry, kFieldEvent));
    const QString equipment = ToQString(FormatEntryField(entry, kFieldEquipment));
    if (!event.isEmpty() && !equipment.isEmpty()) {
        return QCoreApplication::translate("EntryDetail", "%1 (%2, %3)")
            .arg(line, event, equipment);
    }
    if (!event.isEmpty() || !equipment.isEmpty()) {
        return QCoreApplication::translate("EntryDetail", "%1 (%2)").arg(line, event + equipment);
    }
    return line;
}

// Presence is tested on the raw numbers, not on the formatted text, so a zero distance or duration
// leaves its part out; with both, pace joins them in one sentence, and with neither the line is
// empty.
QString DistanceLine(const LogEntry& entry) {
    const QString distance = ToQString(FormatEntryField(entry, kFieldDistance));
    const QString duration = ToQString(FormatEntryField(entry, kFieldDuration));
    const bool hasDistance = entry.GetDistanceHundredths() != 0;
    const bool hasDuration = entry.GetDurationSeconds() != 0;
    if (hasDistance && hasDuration) {
        return QCoreApplication::translate("EntryDetail", "%1 in %2 (%3)")
            .arg(distance, duration, TranslatedProgramWords(FormatEntryField(entry, kFieldPace)));
    }
    if (hasDistance) {
        return QCoreApplication::translate("EntryDetail", "Distance: %1").arg(distance);
    }
    return hasDuration ? QCoreApplication::translate("EntryDetail", "Duration: %1").arg(duration)
                       : QString();
}

// As with distance, zero raw values decide which parts appear; neither gives an empty line.
QString WeightLine(const LogEntry& entry) {
    const QString weight = ToQString(FormatEntryField(entry, kFieldWeight));
    const QString heartRate = ToQString(FormatEntryField(entry, kFieldHeartRate));
    const bool hasWeight = entry.GetWeight() != 0;
    const bool hasHeartRate = entry.GetHeartRate() != 0;
    if (hasWeight && hasHeartRate) {
        return QCoreApplication::translate("EntryDetail", "Weight: %1, Heartrate: %2")
            .arg(weight, heartRate);
    }
    if (hasWeight) {
        return QCoreApplication::translate("EntryDetail", "Weight: %1").arg(weight);
    }
    return hasHeartRate ? QCoreApplication::translate("EntryDetail", "Heartrate: %1").arg(heartRate)
                        : QString();
}

// The entry's date and location, the way a window list tells entries apart.
QString WindowTitle(const QString& date, const QString& location) {
    return location.isEmpty() ? date : date + QStringLiteral(" — ") + location;
}

// A pixel size keeps the header the same height whatever the point-size settings; the sans-serif
// hint guides font matching where Tahoma is missing.
QFont TitleFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kTitleFontHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

} // namespace

EntryDetailDialog::EntryDetailDialog(QWidget* owner, const LogContext& log,
                                     std::function<int(int)> recordIndexOfRow, bool readOnly)
    : QDialog(owner), m_log(log), m_recordIndexOfRow(std::move(recordIndexOfRow)),
      m_entry(log.prefs, log.appInfo), m_readOnly(readOnly) {
    setWindowTitle(ToQString(kDisplayName));
    m_content = new QWidget(this);
    // The template's labels are later found by id in Refresh and RefreshNotes.
    QBoxLayout* content = BuildControls(res::EntryDetailTemplate(), m_content);
    content->setContentsMargins(0, 0, 0, 0);
    // The location heads the screen, across its width, above the template's lines.
    m_header = new QLabel(m_content);
    content->insertWidget(0, m_header);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFont(TitleFont());
    m_header->setAutoFillBackground(true);
    m_header->setBackgroundRole(QPalette::Highlight);
    m_header->setForegroundRole(QPalette::HighlightedText);
    m_header->setContentsMargins(2, 0, 0, 0);
    m_header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The notes box from the template only shows notes; its text is replaced on every row.
    m_notesBox = FindControl<QPlainTextEdit>(m_content, res::kDetailNotesId);
    m_notesBox->setReadOnly(true);
    // Without notes the room they had stays below the lines, not in the header.
    m_noNotesRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    content->addSpacerItem(m_noNotesRoom);
    BuildCommandBar();
    // Without settings the dialog opens at its default size and none is stored.
    if (log.settings != nullptr) {
        RememberSize(this, *log.settings, u"EntryDetail");
    }
}

void EntryDetailDialog::BuildCommandBar() {
    // The command actions target this dialog, so their enabled states follow its rows and
    // read-only flag when Update runs.
    m_commands = new CommandActions(CommandTarget{.detail = this}, this);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("entryDetailBar"));
    m_commands->FillToolBar(CommandBar::EntryDetail, *toolBar);
    // The bar is as wide as its buttons at any font or scale: none falls into
    // an overflow menu.
    toolBar->setMinimumWidth(toolBar->sizeHint().width());
    // The menu bar's one drop-down opens the "Edit" commands: on a desktop an
    // ordinary menu button that says what it holds.
    const QString title =
        QCoreApplication::translate("Command", MenuRowOf(CommandMenu::EntryDetail).title);
    auto* menuButton = new QPushButton(title, this);
    menuButton->setObjectName(QStringLiteral("entryDetailMenuButton"));
    menuButton->setMenu(m_commands->MakeMenu(CommandMenu::EntryDetail, title, this));
    // Without this, the menu button would become the default while it has focus; with it, Enter
    // stays on Close.
    menuButton->setAutoDefault(false);
    auto* close = new QPushButton(QCoreApplication::translate("EntryDetail", "Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    // Close accepts without setting m_chosen, so Chosen stays empty.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bar = new QHBoxLayout;
    bar->addWidget(menuButton);
    bar->addWidget(toolBar);
    bar->addStretch();
    bar->addWidget(close);
    m_workout = new WorkoutPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_content, 1);
    // Stretch factors 1 and 3 give the workout panel three times the content's share of any extra
    // height.
    layout->addWidget(m_workout, 3);
    layout->addLayout(bar);
}

// lastRow below 0 keeps the stored last row, as the step methods pass. Example: last row 9 and a
// step from row 9 asks for 10, which clamps back to 9, so the same entry is read and shown again.
void EntryDetailDialog::ShowRow(int row, int lastRow) {
    if (lastRow >= 0) {
        m_lastRow = lastRow;
    }
    m_row = std::min(std::max(row, 0), m_lastRow);
    m_recordIndex = m_recordIndexOfRow(m_row);
    m_notes.clear();
    m_categoryName.clear();
    EntryDraft read{m_entry, {}, 0};
    // A null document or a failed read leaves m_entryRead false; m_entry is replaced only on
    // success, and Refresh then blanks every line instead of showing the entry left in m_entry.
    m_entryRead = m_log.document != nullptr && m_log.document->ReadEntry(m_recordIndex, read).Ok();
    if (m_entryRead) {
        m_entry = read.entry;
        m_notes = std::move(read.notes);
        m_categoryName = m_log.document->CategoryName(read.category).value_or(u"");
    }
    Refresh();
}

// A row whose record cannot be read shows empty lines.
void EntryDetailDialog::Refresh() {
    // The line builders below still run on an unread row; their text is dropped here.
    const auto setLine = [this](const ControlId& id, const QString& text) {
        FindControl<QLabel>(m_content, id)->setText(m_entryRead ? text : QString());
    };
    const QString location =
        m_entryRead ? ToQString(FormatEntryField(m_entry, kFieldLocation)) : QString();
    m_header->setText(location);
    setWindowTitle(m_entryRead
                       ? WindowTitle(ToQString(FormatEntryValue(m_entry, kValueDate)), location)
                       : ToQString(kDisplayName));
    // An empty name, which is also what a category without a name reads as, gets no category line,
    // as does "Untitled".
    const bool untitled = m_categoryName.empty() || m_categoryName == u"Untitled";
    setLine(res::kDetailCategoryLineId,
            untitled ? QString()
                     : QCoreApplication::translate("EntryDetail", "Category: %1")
                           .arg(ToQString(m_categoryName)));
    setLine(res::kDetailActivityLineId, ActivityLine(m_entry));
    setLine(res::kDetailDateLineId, ToQString(FormatEntryValue(m_entry, kValueDate)));
    setLine(res::kDetailDistanceLineId, DistanceLine(m_entry));
    setLine(res::kDetailConditionsLineId,
            QCoreApplication::translate("EntryDetail", "Conditions were %1")
                .arg(TranslatedProgramWords(FormatColumnText(m_entry, m_recordIndex, m_categoryName,
                                                             m_notes, LogColumnId::Conditions))));
    setLine(res::kDetailWeightLineId, WeightLine(m_entry));
    RefreshNotes();
    RefreshWorkout();
    m_commands->Update();
    update();
}

void EntryDetailDialog::RefreshNotes() {
    const bool hasNotes = m_entryRead && !m_notes.empty();
    m_notesBox->setPlainText(hasNotes ? ToQString(m_notes) : QString());
    m_notesBox->setVisible(hasNotes);
    // The spacer turns Expanding when the box hides, so the freed height stays below the lines;
    // invalidate makes the layout pick up the spacer's new policy, which changeSize alone does not
    // do.
    m_noNotesRoom->changeSize(0, 0, QSizePolicy::Minimum,
                              hasNotes ? QSizePolicy::Minimum : QSizePolicy::Expanding);
    m_content->layout()->invalidate();
    FindControl<QLabel>(m_content, res::kDetailNotesLabelId)
        ->setText(hasNotes ? QCoreApplication::translate("EntryDetail", "Notes") : QString());
}

void EntryDetailDialog::RefreshWorkout() {
    // The panel needs the document's path and the split unit from prefs, so without either, or
    // without an entry, it is hidden.
    if (!m_entryRead || m_log.document == nullptr || m_log.prefs == nullptr) {
        m_workout->hide();
        return;
    }
    const QString path = QString::fromStdU16String(m_log.document->FilePath());
    // QFile::encodeName turns the path into the platform's local 8-bit file-name encoding for the
    // std::string the panel takes.
    m_workout->ShowEntry(
        QFile::encodeName(path).toStdString(), m_log.document->RecordIdAt(m_recordIndex),
        {workouts::SplitUnitMetres(*m_log.prefs, m_entry.IsDistanceInKm()), m_entry.ShowsSpeed()});
}

void EntryDetailDialog::keyReleaseEvent(QKeyEvent* event) {
    // Steps on key release only and skips auto-repeat releases, so holding a key moves one row
    // when it is let go.
    if (!event->isAutoRepeat() && event->key() == Qt::Key_Down) {
        OnNextRow();
    } else if (!event->isAutoRepeat() && event->key() == Qt::Key_Up) {
        OnPreviousRow();
    } else {
        QDialog::keyReleaseEvent(event);
    }
}

// Accepting after storing the command lets RunEntryDetail read it through Chosen once exec
// returns.
void EntryDetailDialog::Finish(Command command) {
    m_chosen = command;
    accept();
}

void EntryDetailDialog::OnDeleteEntry() {
    // A row that could not be read cannot be deleted; the date and location let the question name
    // the entry the user sees.
    if (m_entryRead && ConfirmEntryDelete(this, ToQString(FormatEntryValue(m_entry, kValueDate)),
                                          ToQString(FormatEntryField(m_entry, kFieldLocation)))) {
        Finish(Command::DeleteShownEntry);
    }
}

void EntryDetailDialog::OnNextRow() {
    // -1 keeps the last row; ShowRow's clamp keeps a step past either end on the same row.
    ShowRow(m_row + 1, -1);
}

void EntryDetailDialog::OnPreviousRow() {
    ShowRow(m_row - 1, -1);
}

} // namespace fellstride

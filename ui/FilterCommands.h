#pragma once

// The four filter commands of the "Display" menu and the texts of their items.

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace fellstride {

struct LogContext;
struct Filters;
class FilterDialog;

enum class FilterKind { Category, Activity, Equipment, Event };

// Runs the filter dialog for one kind; true when it closed with OK (the filter in
// log.filters then holds the choice and the caller refills).
bool RunFilterCommand(QWidget* owner, FilterKind kind, const LogContext& log);

// Sets every filter naming an item the log no longer has (removed in a list
// editor, or never there) back to "all"; true when one was.
bool ForgetRemovedFilterItems(const LogContext& log);

// The menu item's text: the kind word, " (", the current choice and ")...".
// Reports a filter value that names nothing as a program error.
QString FilterMenuText(FilterKind kind, const LogContext& log);

// The names of the set filters' choices, in menu order; a choice that names
// nothing shows its kind word.
QStringList ActiveFilterNames(const LogContext& log);

// "Category", "Activity", "Equipment" or "Event".
QString FilterKindWord(FilterKind kind);
// What the filter dialog of that kind explains above its choice.
QString FilterExplanation(FilterKind kind);

// The filter of that kind inside filters.
int& FilterValue(Filters& filters, FilterKind kind);

// The dialog of a filter command with its items added, not yet started.
std::unique_ptr<FilterDialog> MakeFilterDialog(QWidget* owner, FilterKind kind,
                                               const LogContext& log);

} // namespace fellstride

#pragma once

// The four filter commands of the "Display" menu and the texts of their items.

#include <QString>

class QWidget;

namespace fellstride {

struct LogContext;

enum class FilterKind { Category, Activity, Equipment, Event };

// Runs the filter dialog for one kind; true when it closed with OK (the filter in
// log.filters then holds the choice and the caller refills).
bool RunFilterCommand(QWidget* owner, FilterKind kind, const LogContext& log);

// The menu item's text: the kind word, " (", the current choice and ")...".
// Reports a filter value that names nothing as a program error.
QString FilterMenuText(FilterKind kind, const LogContext& log);

} // namespace fellstride

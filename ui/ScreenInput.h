#pragma once

// What the screens that count entries work from: the log's block, the display
// settings, the filters, the week-start day and today, read from the open
// log's context as it stands.

#include "model/SummaryComputer.h"
#include "platform/core/LocalDate.h"
#include "ui/LogContext.h"

namespace fellstride {

SummaryInput ScreenInput(const LogContext& log);
LocalDate ScreenToday(const LogContext& log);
// The log is loaded and can be counted.
bool HasEntriesToCount(const LogContext& log);

} // namespace fellstride

#pragma once

// The question before an entry is deleted. It names the entry as the user sees
// it, by its date and location, and No is the answer Enter gives.

#include <QString>

class QWidget;

namespace fellstride {

// True when the user answered Yes.
bool ConfirmEntryDelete(QWidget* owner, const QString& date, const QString& location);

} // namespace fellstride

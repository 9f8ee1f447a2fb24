#pragma once

// The log's categories as the list editor shows them: positions 1-15 by name
// and id ("Untitled" at position 0 is never shown). On OK renamed categories
// keep their position and id, removed ones hand their entries to "Untitled",
// and new ones take the lowest free position.

#include "model/EntryUse.h"

#include <memory>

class QWidget;

namespace fellstride {

class ListEditDialog;
class LogDocument;
struct EntryUse;

// use says how many entries each category holds, for the removal question.
std::unique_ptr<ListEditDialog> MakeCategoryEditor(QWidget* owner, const LogDocument& log,
                                                   const EntryUse& use = {});
// Each change the log refuses is reported in a message box owned by owner.
void StoreCategoryItems(QWidget* owner, const ListEditDialog& editor, LogDocument& log);

} // namespace fellstride

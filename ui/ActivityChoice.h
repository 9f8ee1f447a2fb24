#pragma once

// A drop-down of "All activities" and the log's activities by name; its data
// is the activity number, -1 for all. The progress screens count one activity
// or all of them with it.

class QComboBox;
class QWidget;

namespace fellstride {

struct AppInfoBlock;

QComboBox* MakeActivityChoice(QWidget* parent);
// Lists the block's activities again, keeping the chosen one where it still has a name.
void FillActivityChoice(QComboBox* box, const AppInfoBlock* appInfo);
int ChosenActivity(const QComboBox* box);

} // namespace fellstride

/*
 * Builds and refills the activity drop-down, whose item data is the activity number, or -1 on the
 * leading "All activities" line; ChosenActivity reads that data back.
 */
#include "ui/ActivityChoice.h"

#include "model/AppInfoBlock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace fellstride {

QComboBox* MakeActivityChoice(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("activityChoice"));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillActivityChoice(box, nullptr);
    return box;
}

void FillActivityChoice(QComboBox* box, const AppInfoBlock* appInfo) {
    // The choice is read before clearing so it can be restored, and the blocker keeps the clear
    // and re-add from emitting selection changes.
    const int chosen = ChosenActivity(box);
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(QCoreApplication::translate("ActivityChoice", "All activities"), -1);
    for (int activity = 0; appInfo != nullptr && activity < kActivityCount; ++activity) {
        const std::u16string name = appInfo->ActivityName(activity);
        if (!name.empty()) {
            box->addItem(QString::fromStdU16String(name), activity);
        }
    }
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
}

int ChosenActivity(const QComboBox* box) {
    return box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
}

} // namespace fellstride

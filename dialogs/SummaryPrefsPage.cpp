/*
 * Builds the Summary Screen page from its template and binds the distance-unit radio pair and the
 * week-start drop-down, so loading and storing run through the page's bindings.
 */
#include "dialogs/SummaryPrefsPage.h"

#include "platform/qt/DialogBuilder.h"
#include "res/SummaryPrefsTemplate.h"

namespace fellstride {

SummaryPrefsPage::SummaryPrefsPage(SettingsStore& settings, QWidget* parent)
    : PreferencePage(settings, parent) {
    BuildControls(res::SummaryPrefsTemplate(), this);
    Bindings().Bind(RadioGroup({res::kSummaryMilesId, res::kSummaryKmId}), setting::StatDistFmt);
    Bindings().Bind(DropDown(res::kSummaryWeekStartId), setting::WeekStarts);
}

} // namespace fellstride

/*
 * Asks for and stores an item's retirement distance, and after a save tells which items passed
 * theirs. AskRetirementDistance loops on an input box until the text reads as a distance or the
 * user cancels, and converts the summary unit to km before writing it to the settings.
 * RetirementWatch takes the km distances when it is built, so it must be built before the save and
 * TellCrossed called after it. The crossed items come from comparing those distances with fresh
 * ones.
 */
#include "ui/EquipmentRetirementPrompts.h"

#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/EquipmentSummary.h"
#include "model/LogDocument.h"
#include "model/NumberText.h"
#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"

#include <QCoreApplication>

#include <cmath>

namespace fellstride {

namespace {

constexpr int kDistanceChars = 10;

QString UnitWord(bool km) {
    return km ? QCoreApplication::translate("EquipmentRetirement", "km")
              : QCoreApplication::translate("EquipmentRetirement", "miles");
}

QString DistanceText(float distance, bool km) {
    return (km ? QCoreApplication::translate("EquipmentRetirement", "%1 km")
               : QCoreApplication::translate("EquipmentRetirement", "%1 miles"))
        .arg(ToQString(FixedTwoText(distance)));
}

// A distance typed in the summary unit: nothing clears it (0), a number
// must be finite and not negative.
std::optional<float> ReadTypedDistance(const QString& text) {
    // Blank or whitespace-only text reads as 0, which the caller stores like any other distance to
    // clear it.
    if (text.trimmed().isEmpty()) {
        return 0.0f;
    }
    const std::optional<double> value = ReadWholeDecimalNumber(text.toStdU16String());
    // Besides non-finite and negative values, anything over one million is refused too, so "2e6"
    // is asked again.
    if (!value || !std::isfinite(*value) || *value < 0.0 || *value > 1e6) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

} // namespace

bool AskRetirementDistance(QWidget* owner, SettingsStore& settings, const EquipmentRow& row,
                           bool km) {
    const QString prompt =
        QCoreApplication::translate("EquipmentRetirement", "Retire \"%1\" at (%2; empty for none):")
            .arg(ToQString(row.name), UnitWord(km));
    // The box opens with the current distance, or empty when none (0) is set.
    QString text = row.retirement > 0.0f ? ToQString(FixedTwoText(row.retirement)) : QString();
    for (;;) {
        const std::optional<QString> answer = AppPrompts().Input(
            owner, QCoreApplication::translate("EquipmentRetirement", "Retirement Distance"),
            prompt, text, kDistanceChars);
        if (!answer) {
            return false;
        }
        // Any accepted answer, 0 included, is stored in km: with km false, a typed 500 is taken as
        // miles and converted by SummaryUnitToKm.
        if (const std::optional<float> distance = ReadTypedDistance(*answer)) {
            WriteRetirementKm(settings, row.id, SummaryUnitToKm(*distance, km));
            return true;
        }
        AppPrompts().Message(
            owner,
            QCoreApplication::translate("EquipmentRetirement",
                                        "Please enter a distance, or nothing to clear it."),
            QCoreApplication::translate("EquipmentRetirement", "Retirement Distance"),
            Prompts::Icon::Warning, Prompts::Buttons::Ok);
        // The refused text reappears in the next box, so it can be corrected rather than retyped.
        text = *answer;
    }
}

RetirementWatch::RetirementWatch(const LogDocument& log, const DisplayPrefs& prefs,
                                 const SettingsStore& settings)
    : m_log(log), m_prefs(prefs), m_settings(settings), m_before(EquipmentDistancesKm(log, prefs)) {
}

void RetirementWatch::TellCrossed(QWidget* owner) const {
    // Distances are read fresh here and compared with those taken when the watch was built.
    const EquipmentDistances after = EquipmentDistancesKm(m_log, m_prefs);
    const AppInfoBlock& appInfo = m_log.AppInfo();
    const bool km = m_prefs.SummaryInKm();
    // One message for each crossed item, naming its current distance and its retirement distance,
    // both converted from km to the summary unit.
    for (const std::uint16_t id : CrossedRetirements(m_before, after, m_settings)) {
        const QString text =
            QCoreApplication::translate(
                "EquipmentRetirement",
                "\"%1\" has now gone %2, past its retirement distance of %3.")
                .arg(ToQString(appInfo.EquipmentName(appInfo.FindEquipmentSlot(id))),
                     DistanceText(KmToSummaryUnit(after.at(id), km), km),
                     DistanceText(KmToSummaryUnit(ReadRetirementKm(m_settings, id), km), km));
        AppPrompts().Message(owner, text,
                             QCoreApplication::translate("EquipmentRetirement", "Equipment"),
                             Prompts::Icon::Information, Prompts::Buttons::Ok);
    }
}

} // namespace fellstride

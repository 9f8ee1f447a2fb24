/*
 * Builds the Data Entry page as a single DialogTemplate of controls at fixed places. Three helpers
 * fill the nine fields of a ControlTemplate for labels, plain controls and radio buttons, and each
 * leaves the last field empty. BuildDataEntry lists the inputs first, then their labels, then the
 * unit letters of the duration. DataEntryTemplate builds the page on its first call and hands out
 * the same object after that.
 */
#include "res/DataEntryTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

namespace {

// Takes the text by value and moves it into the template. Style defaults to StyleNone.
ControlTemplate Label(ControlId id, std::u16string text, int x, int y, int width, int height,
                      std::uint32_t style = StyleNone) {
    return {id, ControlKind::Label, std::move(text), x, y, width, height, style, {}};
}

// For inputs with no text of their own, so the text field is empty. The kind says what sort of
// control it is.
ControlTemplate Control(ControlId id, ControlKind kind, int x, int y, int width, int height,
                        std::uint32_t style = StyleNone) {
    return {id, kind, u"", x, y, width, height, style, {}};
}

// GroupStart is passed only to the first button of each pair (miles before km, lbs before kg), so
// each pair begins its own group.
ControlTemplate Radio(ControlId id, std::u16string text, int x, int y, int width, int height,
                      std::uint32_t style = StyleNone) {
    return {id, ControlKind::RadioButton, std::move(text), x, y, width, height, style, {}};
}

DialogTemplate BuildDataEntry() {
    // The exact temperature field at 98,66 and its scale label lie over the temperature word list
    // at 97,66, and both start Hidden. The h, m and s labels sit just right of their fields: hours
    // at 45 plus 21 ends at 66 and h is at 69, minutes end at 99 with m at 103, seconds end at 132
    // with s at 136. USERFIELD: is the only label not passed through FS_TR_U16.
    return {
        kDataEntryTemplateId,
        FS_TR_U16("DialogTemplate", "Data Entry"),
        160,
        148,
        {
            Control(kEntryCategoryId, ControlKind::ComboList, 45, 2, 56, 90),
            Control(kEntryDateId, ControlKind::DatePicker, 103, 2, 52, 12),
            Control(kEntryLocationId, ControlKind::ComboEdit, 45, 15, 78, 82),
            Control(kEntryActivityId, ControlKind::ComboList, 45, 28, 53, 90),
            Control(kEntryDistanceId, ControlKind::Edit, 45, 41, 26, 12),
            Radio(kEntryMilesId, FS_TR_U16("DialogTemplate", "miles"), 77, 43, 31, 10, GroupStart),
            Radio(kEntryKmId, FS_TR_U16("DialogTemplate", "km"), 112, 43, 25, 10),
            Control(kEntryHoursId, ControlKind::Edit, 45, 53, 21, 12),
            Control(kEntryMinutesId, ControlKind::Edit, 80, 53, 19, 12),
            Control(kEntrySecondsId, ControlKind::Edit, 113, 53, 19, 12),
            Control(kEntryConditionsId, ControlKind::ComboList, 45, 66, 48, 90),
            Control(kEntryTemperatureWordId, ControlKind::ComboList, 97, 66, 48, 90),
            Control(kEntryExactTemperatureId, ControlKind::Edit, 98, 66, 24, 12, Hidden),
            Label(kEntryTemperatureScaleId, FS_TR_U16("DialogTemplate", "F"), 131, 68, 10, 8,
                  Hidden),
            Control(kEntryHeartRateId, ControlKind::Edit, 45, 79, 23, 12),
            Control(kEntryWeightId, ControlKind::Edit, 45, 92, 25, 12),
            Radio(kEntryLbsId, FS_TR_U16("DialogTemplate", "lbs"), 72, 93, 23, 10, GroupStart),
            Radio(kEntryKgId, FS_TR_U16("DialogTemplate", "kg"), 98, 93, 24, 10),
            Control(kEntryEventId, ControlKind::ComboList, 45, 105, 57, 90),
            Control(kEntryEquipmentId, ControlKind::ComboList, 45, 118, 57, 90),
            Control(kEntryUserFieldId, ControlKind::Edit, 45, 131, 40, 14),
            Label(kEntryHeartRateLabelId, FS_TR_U16("DialogTemplate", "&Heart Rate:"), 3, 81, 40,
                  8),
            Label(kEntryBpmLabelId, FS_TR_U16("DialogTemplate", "bpm"), 70, 82, 14, 8),
            Label(kEntryWeightLabelId, FS_TR_U16("DialogTemplate", "&Weight:"), 16, 94, 26, 8),
            Label(kEntryEventLabelId, FS_TR_U16("DialogTemplate", "&Event:"), 5, 107, 37, 8),
            Label(kEntryEquipmentLabelId, FS_TR_U16("DialogTemplate", "E&quipment:"), 6, 120, 36,
                  8),
            Label(kEntryUserFieldLabelId, u"USERFIELD:", 0, 133, 43, 8),
            Label(kEntryCategoryLabelId, FS_TR_U16("DialogTemplate", "&Category:"), 5, 4, 38, 8),
            Label(kEntryLocationLabelId, FS_TR_U16("DialogTemplate", "&Location:"), 5, 18, 38, 8),
            Label(kEntryActivityLabelId, FS_TR_U16("DialogTemplate", "&Activity:"), 5, 31, 38, 8),
            Label(kEntryDistanceLabelId, FS_TR_U16("DialogTemplate", "&Distance:"), 5, 43, 38, 8),
            Label(kEntryDurationLabelId, FS_TR_U16("DialogTemplate", "D&uration:"), 5, 55, 38, 8),
            Label(kEntryConditionsLabelId, FS_TR_U16("DialogTemplate", "C&onditions:"), 4, 68, 39,
                  8),
            Label(kNoControlId, FS_TR_U16("DialogTemplate", "h"), 69, 56, 8, 8),
            Label(kNoControlId, FS_TR_U16("DialogTemplate", "m"), 103, 56, 8, 8),
            Label(kNoControlId, FS_TR_U16("DialogTemplate", "s"), 136, 56, 8, 8),
        }};
}

} // namespace

// A function-local static is initialised once, even when threads call at the same time. The
// reference stays valid for the rest of the program.
const DialogTemplate& DataEntryTemplate() {
    static const DialogTemplate dialogTemplate = BuildDataEntry();
    return dialogTemplate;
}

} // namespace fellstride::res

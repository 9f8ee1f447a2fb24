/*
 * Defines the Summary Screen preferences page once, on the first call. A group box surrounds two
 * radio buttons, miles and km, followed by a translated prompt and a scrolling drop-down listing
 * the seven weekdays from Sunday to Saturday. GroupStart on the miles button begins the radio
 * group, and the km button after it joins that group. The weekday texts are built into the
 * template, so their order here is the order shown in the list.
 */
#include "res/SummaryPrefsTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& SummaryPrefsTemplate() {
    // The group box and the prompt label take kNoControlId, since they have no number of their
    // own.
    static const DialogTemplate dialog{
        kSummaryPrefsTemplateId,
        FS_TR_U16("DialogTemplate", "Summary Screen"),
        164,
        152,
        {
            {kNoControlId,
             ControlKind::GroupBox,
             FS_TR_U16("DialogTemplate", "Format distances in"),
             7,
             7,
             86,
             21,
             StyleNone,
             {}},
            {kSummaryMilesId,
             ControlKind::RadioButton,
             FS_TR_U16("DialogTemplate", "miles"),
             13,
             16,
             34,
             9,
             GroupStart,
             {}},
            {kSummaryKmId,
             ControlKind::RadioButton,
             FS_TR_U16("DialogTemplate", "km"),
             49,
             16,
             32,
             10,
             StyleNone,
             {}},
            {kNoControlId,
             ControlKind::Label,
             FS_TR_U16("DialogTemplate", "For weekly statistics, training week should begin on:"),
             7,
             36,
             118,
             19,
             StyleNone,
             {}},
            {kSummaryWeekStartId,
             ControlKind::ComboList,
             u"",
             57,
             55,
             53,
             90,
             VScroll,
             {FS_TR_U16("DialogTemplate", "Sunday"), FS_TR_U16("DialogTemplate", "Monday"),
              FS_TR_U16("DialogTemplate", "Tuesday"), FS_TR_U16("DialogTemplate", "Wednesday"),
              FS_TR_U16("DialogTemplate", "Thursday"), FS_TR_U16("DialogTemplate", "Friday"),
              FS_TR_U16("DialogTemplate", "Saturday")}},
        },
    };
    return dialog;
}

} // namespace fellstride::res

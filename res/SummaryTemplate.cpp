/*
 * Defines the Summary Screen's template once, on the first call. It has a translated label and a
 * drop-down of four time frames above a report list, and the window title is left empty.
 */
#include "res/SummaryTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& SummaryTemplate() {
    // The time-frame items are fixed here as Overview, Weekly, Monthly and Equipment, so this is
    // the order the drop-down shows them in.
    static const DialogTemplate dialog{
        kSummaryTemplateId,
        u"",
        160,
        180,
        {
            {kSummaryTimeFrameLabelId,
             ControlKind::Label,
             FS_TR_U16("DialogTemplate", "Select time frame:"),
             4,
             4,
             64,
             10,
             StyleNone,
             {}},
            {kSummaryTimeFrameId,
             ControlKind::ComboList,
             u"",
             70,
             2,
             70,
             60,
             VScroll,
             {FS_TR_U16("DialogTemplate", "Overview"), FS_TR_U16("DialogTemplate", "Weekly"),
              FS_TR_U16("DialogTemplate", "Monthly"), FS_TR_U16("DialogTemplate", "Equipment")}},
            {kSummaryListId, ControlKind::ReportList, u"", 1, 18, 158, 160, StyleNone, {}},
        },
    };
    return dialog;
}

} // namespace fellstride::res

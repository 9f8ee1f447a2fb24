#include "res/SummaryTemplate.h"

namespace fellstride::res {

const DialogTemplate& SummaryTemplate() {
    static const DialogTemplate dialog{
        kSummaryTemplateId,
        u"",
        160,
        180,
        {
            {kSummaryTimeFrameLabelId,
             ControlKind::Label,
             u"Select time frame:",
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
             {u"Overview", u"Weekly", u"Monthly", u"Equipment"}},
            {kSummaryListId, ControlKind::ReportList, u"", 1, 18, 158, 160, StyleNone, {}},
        },
    };
    return dialog;
}

} // namespace fellstride::res

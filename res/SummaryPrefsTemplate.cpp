#include "res/SummaryPrefsTemplate.h"

namespace fellstride::res {

const DialogTemplate& SummaryPrefsTemplate() {
    static const DialogTemplate dialog{
        kSummaryPrefsTemplateId,
        u"Summary Screen",
        164,
        152,
        {
            {kNoControlId,
             ControlKind::GroupBox,
             u"Format distances in",
             7,
             7,
             86,
             21,
             StyleNone,
             {}},
            {kSummaryMilesId, ControlKind::RadioButton, u"miles", 13, 16, 34, 9, GroupStart, {}},
            {kSummaryKmId, ControlKind::RadioButton, u"km", 49, 16, 32, 10, StyleNone, {}},
            {kNoControlId,
             ControlKind::Label,
             u"For weekly statistics, training week should begin on:",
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
             {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"}},
        },
    };
    return dialog;
}

} // namespace fellstride::res

#include "res/FilterTemplate.h"

namespace fellstride::res {

const DialogTemplate& FilterTemplate() {
    static const DialogTemplate dialog{
        kFilterTemplateId,
        u"Filter Option",
        138,
        103,
        {
            {kFilterExplanationId, ControlKind::Label, u"", 7, 7, 124, 57, StyleNone, {}},
            {kFilterChoiceId, ControlKind::ComboList, u"", 36, 67, 65, 53, VScroll, {}},
            {kFilterOkId, ControlKind::Button, u"OK", 13, 85, 50, 14, DefaultButton, {}},
            {kFilterCancelId, ControlKind::Button, u"Cancel", 75, 85, 50, 14, StyleNone, {}},
        },
    };
    return dialog;
}

} // namespace fellstride::res

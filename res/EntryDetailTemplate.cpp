/*
 * Lays out the entry detail screen. Six one-line labels are left blank here, two bitmap strips
 * serve as separators, and a read-only scrolling notes edit sits under a translated "Notes:"
 * label. Two local helpers shorten the repeated controls, and the template is built once, on the
 * first request.
 */
#include "res/EntryDetailTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

namespace {

// Every text line is a label with empty text and a fixed height of 8. Only position, width and
// style vary, and the date line is the only one given RightAlign.
ControlTemplate Text(ControlId id, int x, int y, int width, std::uint32_t style = StyleNone) {
    return {id, ControlKind::Label, u"", x, y, width, 8, style, {}};
}

// Separators take kNoControlId and empty text, so only their box differs from one to the next.
ControlTemplate Separator(int x, int y, int width, int height) {
    return {kNoControlId, ControlKind::Bitmap, u"", x, y, width, height, StyleNone, {}};
}

DialogTemplate BuildEntryDetail() {
    return {kEntryDetailTemplateId,
            u"",
            158,
            125,
            {
                Text(kDetailActivityLineId, 1, 17, 83),
                Text(kDetailDateLineId, 83, 17, 48, RightAlign),
                Text(kDetailCategoryLineId, 1, 26, 112),
                Separator(1, 35, 157, 2),
                Text(kDetailDistanceLineId, 1, 39, 152),
                Text(kDetailConditionsLineId, 1, 49, 127),
                Text(kDetailWeightLineId, 1, 59, 130),
                Separator(0, 69, 157, 1),
                {kDetailNotesLabelId,
                 ControlKind::Label,
                 FS_TR_U16("DialogTemplate", "Notes:"),
                 1,
                 71,
                 22,
                 8,
                 StyleNone,
                 {}},
                {kDetailNotesId,
                 ControlKind::Edit,
                 u"",
                 1,
                 79,
                 131,
                 37,
                 MultiLine | VScroll | ReadOnly,
                 {}},
            }};
}

} // namespace

const DialogTemplate& EntryDetailTemplate() {
    // BuildEntryDetail runs on the first call only, and later calls return the same object.
    static const DialogTemplate dialogTemplate = BuildEntryDetail();
    return dialogTemplate;
}

} // namespace fellstride::res

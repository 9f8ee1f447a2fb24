#pragma once

// Dialogs are described as data, as on the old platform: control ids, kinds,
// texts and positions in dialog units. res/ holds the program's templates; the
// widget builder of platform/qt turns them into widgets, named after their ids,
// and code and tests find controls by id.

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

enum class ControlKind {
    Label,    // static text; style LeftAlign/RightAlign/Center
    GroupBox, // frame with an optional title
    Bitmap,   // picture or separator line
    Icon,     // the program icon
    Button,   // push button; style DefaultButton
    CheckBox,
    RadioButton, // style GroupStart on the first button of a group
    Edit,        // style MultiLine, ReadOnly, Password-free plain edit
    ComboList,   // drop-down list without typing
    ComboEdit,   // drop-down with an edit part
    ListBox,     // single-selection list of lines
    ReportList,  // multi-column list (rows and a header)
    DatePicker,
};

enum ControlStyle : std::uint32_t {
    StyleNone = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    GroupStart = 1u << 2,
    DefaultButton = 1u << 3,
    MultiLine = 1u << 4,
    ReadOnly = 1u << 5,
    RightAlign = 1u << 6,
    Center = 1u << 7,
    VScroll = 1u << 8,
    HScroll = 1u << 9,
    WantReturn = 1u << 10,
};

// A control's id: its number on the old platform (buttons 1 and 2 are OK and
// Cancel; a radio button's number is its id in its group) and its name, which
// becomes the widget's objectName.
struct ControlId {
    int number = -1;
    const char* name = nullptr;
};

// Controls nobody refers to, such as most labels, have none.
inline constexpr ControlId kNoControlId{};

struct ControlTemplate {
    ControlId id = kNoControlId;
    ControlKind kind = ControlKind::Label;
    std::u16string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::uint32_t style = StyleNone;
    std::vector<std::u16string> items; // fixed items of a list, if the template has any
};

// Every text of a template (its caption, its controls' texts and fixed items)
// is translated in this context where the builder makes its widget; each is
// marked FS_TR_U16("DialogTemplate", "...") for lupdate.
inline constexpr char kTemplateTextContext[] = "DialogTemplate";

struct DialogTemplate {
    int id = 0;
    std::u16string caption;
    int width = 0; // dialog units
    int height = 0;
    std::vector<ControlTemplate> controls;
};

} // namespace fellstride

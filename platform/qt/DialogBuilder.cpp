/*
 * Builds Qt widgets from a dialog template. BuildControls finds each control's enclosing group box
 * and creates the widgets in template order, with that box as their Qt parent where the box
 * already exists, grouping radio buttons as it goes. It then arranges boxes from the innermost
 * outward with ArrangeWidgets, so each box passes its growth flags on to its owner, and finally
 * arranges the top level in the parent. Template positions and sizes are dialog units, converted
 * with the widget's font by DialogUnitsToPixels. BuildDialog adds the caption and wires buttons 1
 * and 2; KeepFixedSize needs the resulting layout.
 */
#include "platform/qt/DialogBuilder.h"

#include "platform/qt/TemplateLayout.h"
#include "platform/settings/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <numeric>

namespace fellstride {

namespace {

// These are the control numbers BuildDialog connects to accept and reject.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
// Dialog units: a label this high holds two lines of text.
constexpr int kTwoLines = 16;
// A drop-down's template height includes its open list; closed it is one line.
constexpr int kClosedComboHeight = 12;
// A one-line edit at least this wide is meant for long text.
constexpr int kLongEditWidth = 100;

// Every template text, including the caption and list items, is looked up in the one context
// kTemplateTextContext.
QString Translated(std::u16string_view text) {
    return ToTranslatedQString(kTemplateTextContext, text);
}

// True when any bit of style is set.
bool Has(const ControlTemplate& control, std::uint32_t style) {
    return (control.style & style) != 0;
}

QStringList ItemTexts(const ControlTemplate& control) {
    QStringList items;
    for (const auto& item : control.items) {
        items.append(Translated(item));
    }
    return items;
}

Qt::Alignment HorizontalAlignment(const ControlTemplate& control) {
    // RightAlign is tested first, so it wins over Center when both are set. With neither set, the
    // text is aligned left.
    if (Has(control, RightAlign)) {
        return Qt::AlignRight;
    }
    return Has(control, Center) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Text of two or more template lines wraps at the template's width, or wider
// when there is room; its height follows from that width, so the dialog's
// minimum size holds the whole text.
class WrappingLabel : public QLabel {
public:
    WrappingLabel(const QString& text, int widthUnits, QWidget* parent)
        : QLabel(text, parent), m_widthUnits(widthUnits) {
        setWordWrap(true);
    }
    bool hasHeightForWidth() const override { return false; }
    // The width comes from the template's width in units and the height from the wrapped text at
    // that width. For example, with a letter width of 6, 120 units gives 180 px, and the label is
    // as tall as its lines need at 180 px.
    QSize minimumSizeHint() const override {
        const int width = DialogUnitsToPixels(this, 0, 0, m_widthUnits, 0).width();
        return {width, heightForWidth(width)};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    int m_widthUnits;
};

// A one-line edit asks for the template's width; the layout may give it more.
class SizedLineEdit : public QLineEdit {
public:
    SizedLineEdit(const QString& text, int widthUnits, QWidget* parent)
        : QLineEdit(text, parent), m_widthUnits(widthUnits) {}
    QSize sizeHint() const override {
        const int width = DialogUnitsToPixels(this, 0, 0, m_widthUnits, 0).width();
        // The edit is never narrower than its own minimum. The template's height is ignored, so
        // the edit keeps the toolkit's one-line height.
        return {std::max(width, minimumSizeHint().width()), QLineEdit::sizeHint().height()};
    }

private:
    int m_widthUnits;
};

// A drop-down never narrower than its longest item. (The toolkit keeps the
// smallest size it measured before the items came, which may be less.)
class WholeItemsComboBox : public QComboBox {
public:
    explicit WholeItemsComboBox(QWidget* parent) : QComboBox(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // With AdjustToContents the size hint follows the items, so using it as the minimum keeps
    // every item readable.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

bool Wraps(const ControlTemplate& control) {
    // For example, a label 16 units high wraps, while one 8 units high stays a single line.
    return control.kind == ControlKind::Label && control.height >= kTwoLines;
}

QWidget* MakeLabel(const ControlTemplate& control, QWidget* parent) {
    QLabel* label = Wraps(control)
                        ? new WrappingLabel(Translated(control.text), control.width, parent)
                        : new QLabel(Translated(control.text), parent);
    label->setAlignment(HorizontalAlignment(control) | Qt::AlignVCenter);
    return label;
}

QWidget* MakePicture(const ControlTemplate& control, QWidget* parent) {
    // An icon shows the application's window icon scaled to the template's box in pixels.
    if (control.kind == ControlKind::Icon) {
        auto* label = new QLabel(parent);
        const QRect box = DialogUnitsToPixels(parent, 0, 0, control.width, control.height);
        label->setPixmap(QApplication::windowIcon().pixmap(box.size()));
        return label;
    }
    auto* picture = new QLabel(parent);
    // A picture with no text is drawn as a sunken horizontal line; Placed treats it as a separator
    // that grows wide.
    if (control.text.empty()) {
        picture->setFrameShape(QFrame::HLine);
        picture->setFrameShadow(QFrame::Sunken);
    }
    return picture;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(Translated(control.text), parent);
    // Only the DefaultButton control answers Enter. Turning autoDefault off on the others stops a
    // focused button from taking that role.
    button->setDefault(Has(control, DefaultButton));
    button->setAutoDefault(Has(control, DefaultButton));
    return button;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
    if (Has(control, MultiLine)) {
        auto* edit = new QPlainTextEdit(Translated(control.text), parent);
        edit->setReadOnly(Has(control, ReadOnly));
        // Tab moves on to the next control instead of inserting a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new SizedLineEdit(Translated(control.text), control.width, parent);
    edit->setReadOnly(Has(control, ReadOnly));
    edit->setAlignment(HorizontalAlignment(control));
    return edit;
}

QWidget* MakeCombo(const ControlTemplate& control, QWidget* parent) {
    auto* combo = new WholeItemsComboBox(parent);
    // Both combo kinds share this builder; only ComboEdit lets the user type.
    combo->setEditable(control.kind == ControlKind::ComboEdit);
    combo->addItems(ItemTexts(control));
    return combo;
}

QWidget* MakeList(const ControlTemplate& control, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->addItems(ItemTexts(control));
    return list;
}

QWidget* MakeReport(const ControlTemplate&, QWidget* parent) {
    // The report gets no columns here; its rows are drawn flat, without tree branches.
    auto* report = new QTreeWidget(parent);
    report->setRootIsDecorated(false);
    report->setUniformRowHeights(true);
    report->setAllColumnsShowFocus(true);
    return report;
}

QWidget* MakeDatePicker(const ControlTemplate&, QWidget* parent) {
    auto* date = new QDateEdit(parent);
    date->setCalendarPopup(true);
    return date;
}

QWidget* MakeWidget(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Label:
        return MakeLabel(control, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(Translated(control.text), parent);
    case ControlKind::Bitmap:
    case ControlKind::Icon:
        return MakePicture(control, parent);
    case ControlKind::Button:
        return MakeButton(control, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(Translated(control.text), parent);
    case ControlKind::RadioButton:
        return new QRadioButton(Translated(control.text), parent);
    case ControlKind::Edit:
        return MakeEdit(control, parent);
    case ControlKind::ComboList:
    case ControlKind::ComboEdit:
        return MakeCombo(control, parent);
    case ControlKind::ListBox:
        return MakeList(control, parent);
    case ControlKind::ReportList:
        return MakeReport(control, parent);
    case ControlKind::DatePicker:
        return MakeDatePicker(control, parent);
    }
    // This is reached only for a kind the switch does not list, and the control then takes its
    // place as an empty widget.
    return new QWidget(parent);
}

// A combo is capped at one closed line, so a template height of 80 becomes 12. This capped height
// is also what EnclosingBox tests, so a combo's open list does not seem to reach into the controls
// below it.
QRect UnitsOf(const ControlTemplate& control) {
    const bool combo =
        control.kind == ControlKind::ComboList || control.kind == ControlKind::ComboEdit;
    return {control.x, control.y, control.width,
            combo ? std::min(control.height, kClosedComboHeight) : control.height};
}

PlacedWidget Placed(const ControlTemplate& control, QWidget* widget) {
    // Lists, reports and multi-line edits grow in both directions. Long edits, separators and
    // wrapping labels grow only in width. The last field marks buttons.
    const bool list = control.kind == ControlKind::ListBox ||
                      control.kind == ControlKind::ReportList ||
                      (control.kind == ControlKind::Edit && Has(control, MultiLine));
    const bool longEdit = control.kind == ControlKind::Edit && control.width >= kLongEditWidth;
    const bool separator = control.kind == ControlKind::Bitmap && control.text.empty();
    return {widget, UnitsOf(control), list || longEdit || separator || Wraps(control), list,
            control.kind == ControlKind::Button};
}

// The group box whose rectangle holds the control, the smallest if several do.
int EnclosingBox(const std::vector<ControlTemplate>& controls, std::size_t index) {
    // Each group box whose rectangle contains the control is a candidate. A candidate replaces the
    // current choice when it lies inside it, so the innermost box wins. When two boxes only
    // overlap, the first one found stays.
    const QRect units = UnitsOf(controls[index]);
    int box = -1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect candidate = UnitsOf(controls[i]);
        // Of two boxes on the same rectangle, the earlier holds the later.
        if (i == index || controls[i].kind != ControlKind::GroupBox || !candidate.contains(units) ||
            (candidate == units && i > index)) {
            continue;
        }
        if (box < 0 || UnitsOf(controls[static_cast<std::size_t>(box)]).contains(candidate)) {
            box = static_cast<int>(i);
        }
    }
    return box;
}

// Radio buttons from one GroupStart button to the next GroupStart control form a
// group, as on the old platform; a radio before any GroupStart opens its own.
class RadioGrouper {
public:
    explicit RadioGrouper(QWidget* parent) : m_parent(parent) {}

    // A non-radio control ends the current group only when it carries GroupStart, so a label
    // between two radios leaves them in one group. For example, radio A with GroupStart, radio B,
    // check box C with GroupStart, then radio D gives the groups {A, B} and {D}.
    void Add(const ControlTemplate& control, QWidget* widget) {
        if (control.kind != ControlKind::RadioButton) {
            if (Has(control, GroupStart)) {
                m_group = nullptr;
            }
            return;
        }
        if (m_group == nullptr || Has(control, GroupStart)) {
            // The group belongs to the parent passed to BuildControls, not to a group box, and it
            // lives as long as that parent.
            m_group = new QButtonGroup(m_parent);
            m_group->setExclusive(true);
        }
        // Button ids within the group are the template's control numbers.
        m_group->addButton(static_cast<QAbstractButton*>(widget), control.id.number);
    }

private:
    QWidget* m_parent;
    QButtonGroup* m_group = nullptr;
};

void ApplyCommonStyles(const ControlTemplate& control, QWidget* widget) {
    if (control.id.name != nullptr) {
        // FindControl looks controls up by this name. A control without a name cannot be found,
        // and BuildDialog cannot wire it.
        widget->setObjectName(QString::fromLatin1(control.id.name));
    }
    if (Has(control, Disabled)) {
        widget->setEnabled(false);
    }
    if (Has(control, Hidden)) {
        widget->setVisible(false);
    }
}

} // namespace

int AverageLetterWidth(const QWidget* widget) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The advance of all 52 letters divided by 26 is twice the average. Adding one and halving
    // rounds it to the nearest pixel: 312/26 = 12 gives 6, and 338/26 = 13 gives 7.
    return (widget->fontMetrics().horizontalAdvance(kLetters) / 26 + 1) / 2;
}

QRect DialogUnitsToPixels(const QWidget* widget, int x, int y, int width, int height) {
    // Base units as the old platform measured them; the templates size their
    // labels by text, so a narrower measure would cut them.
    const int cx = AverageLetterWidth(widget);
    const int cy = QFontMetrics(widget->font()).height();
    // For example, with a letter width of 6 and a font height of 16, 100 by 16 units becomes 150
    // by 32 px. Integer division rounds down.
    return QRect(x * cx / 4, y * cy / 8, width * cx / 4, height * cy / 8);
}

QBoxLayout* BuildControls(const DialogTemplate& dialogTemplate, QWidget* parent) {
    const std::vector<ControlTemplate>& controls = dialogTemplate.controls;
    // Boxes are found for every control before any widget exists, because a widget's Qt parent
    // depends on its box.
    std::vector<int> boxOf(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        boxOf[i] = EnclosingBox(controls, i);
    }
    // Widgets in template order, so that the focus moves as on the old platform;
    // a group box's contents belong to the box.
    std::vector<QWidget*> widgets(controls.size());
    RadioGrouper grouper(parent);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // A control listed before its box in the template is created in parent, because the box's
        // widget does not exist yet.
        QWidget* owner = boxOf[i] >= 0 && widgets[static_cast<std::size_t>(boxOf[i])] != nullptr
                             ? widgets[static_cast<std::size_t>(boxOf[i])]
                             : parent;
        widgets[i] = MakeWidget(controls[i], owner);
        ApplyCommonStyles(controls[i], widgets[i]);
        grouper.Add(controls[i], widgets[i]);
    }
    // Boxes inside out, so that a box knows whether its contents grow.
    std::vector<std::vector<PlacedWidget>> contents(controls.size() + 1);
    std::vector<PlacedWidget> placed(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        placed[i] = Placed(controls[i], widgets[i]);
    }
    std::vector<int> depth(controls.size(), 0);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Depth counts the boxes around a control. For example, a label in box 3, which lies
        // inside box 1, has depth 2, box 3 has depth 1 and box 1 has depth 0.
        for (int box = boxOf[i]; box >= 0; box = boxOf[static_cast<std::size_t>(box)]) {
            ++depth[i];
        }
    }
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), 0);
    // Deepest first, so each box is arranged only after all its contents have been collected.
    // Stable sorting keeps template order, and with it focus order, among controls of equal depth.
    std::stable_sort(order.begin(), order.end(),
                     [&depth](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    for (const std::size_t i : order) {
        if (controls[i].kind == ControlKind::GroupBox && !contents[i].empty()) {
            ArrangeWidgets(contents[i], widgets[i]);
            for (const PlacedWidget& inner : contents[i]) {
                // A box grows in a direction when any of its contents does. This is set before the
                // push_back below, which stores a copy.
                placed[i].growsWide = placed[i].growsWide || inner.growsWide;
                placed[i].growsTall = placed[i].growsTall || inner.growsTall;
            }
        }
        const std::size_t owner =
            boxOf[i] >= 0 ? static_cast<std::size_t>(boxOf[i]) : controls.size();
        contents[owner].push_back(placed[i]);
    }
    // Everything has been placed in its box by now, so only the top level is left to arrange.
    return ArrangeWidgets(contents.back(), parent);
}

QButtonGroup* RadioGroupOf(const QWidget* parent, const ControlId& radioId) {
    auto* radio = FindControl<QAbstractButton>(parent, radioId);
    // This is null when no radio has that id's name, or when the button belongs to no group.
    return radio != nullptr ? radio->group() : nullptr;
}

QDialogButtonBox* MakeOkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The names let FindControl and tests reach the box and its two buttons.
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void ShowWholeTabs(QTabWidget* tabs) {
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
}

void KeepFixedSize(QDialog* dialog) {
    // This needs the dialog to have a layout already, so it is called after BuildDialog or
    // BuildControls.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // With CustomizeWindowHint, only the listed title-bar parts appear: title, system menu and
    // close.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void BuildDialog(const DialogTemplate& dialogTemplate, QDialog* dialog) {
    dialog->setWindowTitle(Translated(dialogTemplate.caption));
    BuildControls(dialogTemplate, dialog);
    for (const ControlTemplate& control : dialogTemplate.controls) {
        auto* button = control.kind == ControlKind::Button
                           ? FindControl<QPushButton>(dialog, control.id)
                           : nullptr;
        // Buttons are found by name, so button 1 or 2 without a name in the template stays
        // unconnected.
        if (button != nullptr && control.id.number == kOkId) {
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        } else if (button != nullptr && control.id.number == kCancelId) {
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
        }
    }
}

} // namespace fellstride

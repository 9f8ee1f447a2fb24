#include "platform/qt/DialogBuilder.h"

#include "platform/settings/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace fellstride {

namespace {

constexpr int kOkId = 1;
constexpr int kCancelId = 2;

bool Has(const ControlTemplate& control, std::uint32_t style) {
    return (control.style & style) != 0;
}

QStringList Items(const ControlTemplate& control) {
    QStringList items;
    for (const auto& item : control.items) {
        items.append(ToQString(item));
    }
    return items;
}

Qt::Alignment HorizontalAlignment(const ControlTemplate& control) {
    if (Has(control, RightAlign)) {
        return Qt::AlignRight;
    }
    return Has(control, Center) ? Qt::AlignHCenter : Qt::AlignLeft;
}

QWidget* MakeLabel(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(ToQString(control.text), parent);
    label->setAlignment(HorizontalAlignment(control) | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QWidget* MakePicture(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (control.kind == ControlKind::Icon) {
        const QRect box = DialogUnitsToPixels(parent, 0, 0, control.width, control.height);
        label->setPixmap(QApplication::windowIcon().pixmap(box.size()));
    } else if (control.text.empty()) {
        label->setFrameShape(QFrame::HLine);
        label->setFrameShadow(QFrame::Sunken);
    }
    return label;
}

QWidget* MakeButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(ToQString(control.text), parent);
    button->setDefault(Has(control, DefaultButton));
    button->setAutoDefault(Has(control, DefaultButton));
    return button;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
    if (Has(control, MultiLine)) {
        auto* edit = new QPlainTextEdit(ToQString(control.text), parent);
        edit->setReadOnly(Has(control, ReadOnly));
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new QLineEdit(ToQString(control.text), parent);
    edit->setReadOnly(Has(control, ReadOnly));
    edit->setAlignment(HorizontalAlignment(control));
    return edit;
}

QWidget* MakeCombo(const ControlTemplate& control, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(control.kind == ControlKind::ComboEdit);
    combo->addItems(Items(control));
    return combo;
}

QWidget* MakeList(const ControlTemplate& control, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->addItems(Items(control));
    return list;
}

QWidget* MakeReport(const ControlTemplate&, QWidget* parent) {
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
        return new QGroupBox(ToQString(control.text), parent);
    case ControlKind::Bitmap:
    case ControlKind::Icon:
        return MakePicture(control, parent);
    case ControlKind::Button:
        return MakeButton(control, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(ToQString(control.text), parent);
    case ControlKind::RadioButton:
        return new QRadioButton(ToQString(control.text), parent);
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
    return new QWidget(parent);
}

// A drop-down's template height includes its open list; the closed box is one line.
QRect ControlRect(const ControlTemplate& control, const QWidget* widget, const QWidget* parent) {
    QRect rect = DialogUnitsToPixels(parent, control.x, control.y, control.width, control.height);
    if (control.kind == ControlKind::ComboList || control.kind == ControlKind::ComboEdit) {
        rect.setHeight(widget->sizeHint().height());
    }
    return rect;
}

// Radio buttons from one GroupStart button to the next GroupStart control form a
// group, as on the old platform; a radio before any GroupStart opens its own.
class RadioGrouper {
public:
    explicit RadioGrouper(QWidget* parent) : m_parent(parent) {}

    void Add(const ControlTemplate& control, QWidget* widget) {
        if (control.kind != ControlKind::RadioButton) {
            if (Has(control, GroupStart)) {
                m_group = nullptr;
            }
            return;
        }
        if (m_group == nullptr || Has(control, GroupStart)) {
            m_group = new QButtonGroup(m_parent);
            m_group->setExclusive(true);
        }
        m_group->addButton(static_cast<QAbstractButton*>(widget), control.id);
    }

private:
    QWidget* m_parent;
    QButtonGroup* m_group = nullptr;
};

void ApplyCommonStyles(const ControlTemplate& control, QWidget* widget) {
    if (control.id != kNoControlId) {
        widget->setObjectName(QString::number(control.id));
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
    return (widget->fontMetrics().horizontalAdvance(kLetters) / 26 + 1) / 2;
}

QRect DialogUnitsToPixels(const QWidget* widget, int x, int y, int width, int height) {
    // Base units as the old platform measured them; the templates size their
    // labels by text, so a narrower measure would cut them.
    const int cx = AverageLetterWidth(widget);
    const int cy = QFontMetrics(widget->font()).height();
    return QRect(x * cx / 4, y * cy / 8, width * cx / 4, height * cy / 8);
}

void BuildControls(const DialogTemplate& dialogTemplate, QWidget* parent) {
    RadioGrouper grouper(parent);
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = MakeWidget(control, parent);
        ApplyCommonStyles(control, widget);
        widget->setGeometry(ControlRect(control, widget, parent));
        grouper.Add(control, widget);
    }
    const QRect size =
        DialogUnitsToPixels(parent, 0, 0, dialogTemplate.width, dialogTemplate.height);
    parent->setFixedSize(size.size());
}

QButtonGroup* RadioGroupOf(const QWidget* parent, int radioId) {
    auto* radio = FindControl<QAbstractButton>(parent, radioId);
    return radio != nullptr ? radio->group() : nullptr;
}

void BuildDialog(const DialogTemplate& dialogTemplate, QDialog* dialog) {
    dialog->setWindowTitle(QString::fromStdU16String(dialogTemplate.caption));
    BuildControls(dialogTemplate, dialog);
    if (auto* ok = FindControl<QPushButton>(dialog, kOkId)) {
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    }
    if (auto* cancel = FindControl<QPushButton>(dialog, kCancelId)) {
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    }
}

} // namespace fellstride

#pragma once

// Controls tied to their settings rows, one binding per control: Load shows
// each row's value as it takes effect (a stored number outside a row's choices
// shows the choice it stands for, so that OK writes back what was in effect),
// Apply stores each control's value through its row.

#include "model/SettingsStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <vector>

namespace fellstride {

class SettingBindings {
public:
    explicit SettingBindings(SettingsStore& settings) : m_settings(settings) {}

    SettingsStore& Settings() const { return m_settings; }

    void Bind(QCheckBox* box, const FlagRow& row);

    // The button at position n of the group stands for choice n.
    template <class Choice>
    void Bind(std::vector<QAbstractButton*> group, const ChoiceRow<Choice>& row) {
        const auto show = [group](Choice value) { CheckButton(group, static_cast<int>(value)); };
        Add(row, show, [this, group, row] {
            if (const int checked = CheckedButton(group); checked >= 0) {
                m_settings.Write(row, static_cast<Choice>(checked));
            }
        });
    }

    // Position n of the drop-down stands for choice n.
    template <class Choice> void Bind(QComboBox* box, const ChoiceRow<Choice>& row) {
        const auto show = [box](Choice value) { box->setCurrentIndex(static_cast<int>(value)); };
        Add(row, show, [this, box, row] {
            if (box->currentIndex() >= 0) {
                m_settings.Write(row, static_cast<Choice>(box->currentIndex()));
            }
        });
    }

    // A value the page shows through more than one control, or not as stored.
    void Bind(std::function<void()> load, std::function<void()> apply);

    void Load() const;
    void Apply() const;
    // Shows each row's fallback, as "Restore Defaults" does; nothing is stored.
    void ShowFallbacks() const;

private:
    struct Binding {
        std::function<void()> load;
        std::function<void()> apply;
        std::function<void()> showFallback; // empty for a value of several rows
    };

    template <class Row, class Show>
    void Add(const Row& row, Show show, std::function<void()> apply) {
        m_bindings.push_back({[this, row, show] { show(m_settings.Read(row)); }, std::move(apply),
                              [row, show] { show(RowFallback(row)); }});
    }

    static void CheckButton(const std::vector<QAbstractButton*>& group, int position);
    // The position of the checked button, -1 when none is.
    static int CheckedButton(const std::vector<QAbstractButton*>& group);

    SettingsStore& m_settings;
    std::vector<Binding> m_bindings;
};

} // namespace fellstride

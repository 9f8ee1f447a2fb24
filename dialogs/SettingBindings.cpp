/*
 * Implements the binding list: each Binding holds a load, an apply and an optional fallback
 * function. Load, Apply and ShowFallbacks run them in the order the bindings were added.
 */
#include "dialogs/SettingBindings.h"

namespace fellstride {

void SettingBindings::Bind(QCheckBox* box, const FlagRow& row) {
    // The apply closure writes through m_settings, so it stores into the same SettingsStore this
    // object was built with.
    Add(
        row, [box](bool on) { box->setChecked(on); },
        [this, box, row] { m_settings.Write(row, box->isChecked()); });
}

void SettingBindings::Bind(std::function<void()> load, std::function<void()> apply) {
    // A custom pair has no fallback, so ShowFallbacks skips it.
    m_bindings.push_back({std::move(load), std::move(apply), {}});
}

void SettingBindings::Load() const {
    for (const Binding& binding : m_bindings) {
        binding.load();
    }
}

void SettingBindings::Apply() const {
    for (const Binding& binding : m_bindings) {
        binding.apply();
    }
}

void SettingBindings::ShowFallbacks() const {
    for (const Binding& binding : m_bindings) {
        if (binding.showFallback) {
            binding.showFallback();
        }
    }
}

void SettingBindings::CheckButton(const std::vector<QAbstractButton*>& group, int position) {
    // An out-of-range position checks nothing and leaves the group as it was.
    if (position >= 0 && position < static_cast<int>(group.size())) {
        group[static_cast<std::size_t>(position)]->setChecked(true);
    }
}

int SettingBindings::CheckedButton(const std::vector<QAbstractButton*>& group) {
    // The first checked button in group order wins.
    for (std::size_t position = 0; position < group.size(); ++position) {
        if (group[position]->isChecked()) {
            return static_cast<int>(position);
        }
    }
    return -1;
}

} // namespace fellstride

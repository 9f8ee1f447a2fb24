#pragma once

// The "Data Entry" page of the entry sheet: shows every field of an entry in
// its controls and, on OK, stores them back into the entry and its record.

#include <QWidget>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace fellstride {

struct EntrySheetContext;
class LogEntry;
class RawRecord;

class CDataEntryDlg : public QWidget {
public:
    // The largest distance the entry's 16 bits of hundredths can hold.
    static constexpr float kMaxDistance = 655.35f;

    // context must hold the store, the program's block and the settings.
    CDataEntryDlg(const EntrySheetContext& context, LogEntry& entry, RawRecord& record,
                  QWidget* parent = nullptr);

    // Fills the lists and loads the entry into the controls.
    void OnInitDialog();
    // Stores the controls into the entry and the record and remembers the
    // location. A distance the entry cannot hold is refused with a message and
    // nothing is stored: false, and the page stays open.
    bool OnOK();
    // The user picked a recent location: its distance and unit come along.
    void OnLocationSelected(int position);

private:
    void BindControls();
    void ShowExactTemperature();
    void HideUnrecordedFields();
    void FillFixedLists();
    void FillCategories();
    void FillActivities();
    void FillEquipmentAndEvents();
    void SelectCategory();
    void LoadDate();
    void LoadLocation();
    void ShowDistance();
    void LoadNumbers();
    void SelectListItems();

    bool CheckDistance(double distance);
    void StoreDate();
    void StoreDistanceAndDuration(double distance);
    void StoreConditions();
    void StoreCategoryAndActivity();
    void StoreEventAndEquipment();
    void StoreWeight();
    void StoreRest();

    const EntrySheetContext& m_context;
    LogEntry& m_entry;
    RawRecord& m_record;
    // The category number, activity and list slot shown at each list position.
    std::vector<int> m_categoryNumbers;
    std::vector<int> m_activities;
    std::vector<int> m_equipmentSlots;
    std::vector<int> m_eventSlots;

    QComboBox* m_pCategory = nullptr;
    QDateEdit* m_pDate = nullptr;
    QComboBox* m_pLocation = nullptr;
    QComboBox* m_pActivity = nullptr;
    QLineEdit* m_pDistance = nullptr;
    QRadioButton* m_pMiles = nullptr;
    QRadioButton* m_pKm = nullptr;
    QLineEdit* m_pHours = nullptr;
    QLineEdit* m_pMinutes = nullptr;
    QLineEdit* m_pSeconds = nullptr;
    QComboBox* m_pConditions = nullptr;
    QComboBox* m_pTemperatureWord = nullptr;
    QLineEdit* m_pExactTemperature = nullptr;
    QLabel* m_pTemperatureScale = nullptr;
    QLineEdit* m_pHeartRate = nullptr;
    QLineEdit* m_pWeight = nullptr;
    QRadioButton* m_pLbs = nullptr;
    QRadioButton* m_pKg = nullptr;
    QComboBox* m_pEvent = nullptr;
    QComboBox* m_pEquipment = nullptr;
    QLineEdit* m_pUserField = nullptr;
};

} // namespace fellstride

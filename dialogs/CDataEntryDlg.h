#pragma once

// The "Data Entry" page of the entry sheet: shows every field of an entry in
// its controls and, on OK, stores them back into the entry and its category.

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace fellstride {

struct EntrySheetContext;
class LogEntry;

class CDataEntryDlg : public QWidget {
public:
    // The largest distance the entry's 16 bits of hundredths can hold.
    static constexpr float kMaxDistance = 655.35f;

    // context must hold the log, its block and the settings.
    CDataEntryDlg(const EntrySheetContext& context, LogEntry& entry, int& category,
                  QWidget* parent = nullptr);

    // Fills the lists and loads the entry into the controls.
    void OnInitDialog();
    // Stores the controls into the entry and the category and remembers the
    // location. A number the entry cannot hold, or text that is no number, is
    // refused with a message naming the field and its range, and nothing is
    // stored: false, and the page stays open. So is text the file cannot hold
    // (the page's own and the notes stored beside the entry) when the user
    // chooses to go back.
    bool OnOK(const QString& notes = QString());
    // The user picked a recent location: its distance and unit come along.
    void OnLocationSelected(int position);

private:
    // The numbers typed, 0 where not given; no exact temperature when its field
    // is hidden, kNoTemperatureValue when it is empty.
    struct TypedNumbers {
        double distance = 0.0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int heartRate = 0;
        int weight = 0;
        std::optional<int> exactTemperature;
    };
    // A whole-number field and the values the entry holds for it.
    struct NumberField {
        QLineEdit* edit;
        const char* caption;
        const char* name;
        int min;
        int max;
        const char* unit;
        int* value;
    };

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

    bool ReadTypedNumbers(TypedNumbers& numbers);
    bool ReadNumberField(const NumberField& field);
    static bool CanHoldDistance(double distance);
    bool RefuseNumber(QLineEdit* edit, const QString& caption, const QString& text);
    void StoreDate();
    void StoreDistanceAndDuration(const TypedNumbers& numbers);
    void StoreConditions(std::optional<int> exactTemperature);
    void StoreCategoryAndActivity();
    void StoreEventAndEquipment();
    void StoreWeight(int weight);
    void StoreRest(int heartRate);

    const EntrySheetContext& m_context;
    LogEntry& m_entry;
    int& m_category;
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

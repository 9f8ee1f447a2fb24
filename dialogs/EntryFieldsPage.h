#pragma once

// The "Data Entry" page of the entry sheet: shows every field of an entry in
// its controls and, on OK, stores them back into the entry and its category.

#include <QCoreApplication>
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

class EntryFieldsPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(EntryFieldsPage)

public:
    // The largest distance the entry's 16 bits of hundredths can hold.
    static constexpr float kMaxDistance = 655.35f;

    // context must hold the log, its block and the settings.
    EntryFieldsPage(const EntrySheetContext& context, LogEntry& entry, int& category,
                    QWidget* parent = nullptr);

    // Fills the lists and loads the entry into the controls.
    void Load();
    // Stores the controls into the entry and the category and remembers the
    // location. A number the entry cannot hold, or text that is no number, is
    // refused with a message naming the field and its range, and nothing is
    // stored: false, and the page stays open. So is text the file cannot hold
    // (the page's own and the notes stored beside the entry) when the user
    // chooses to go back.
    bool Apply(const QString& notes = QString());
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
        const char* caption; // untranslated, as are the other texts
        const char* refusal; // %1 and %2 the smallest and largest number
        int min;
        int max;
        int* value;
    };

    void BindControls();
    void NameFields();
    static QString WithDecimalPoint(QString text);
    void ShowExactTemperature();
    void ShowDatesAsTheLogScreen();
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

    QComboBox* m_categoryBox = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_location = nullptr;
    QComboBox* m_activity = nullptr;
    QLineEdit* m_distance = nullptr;
    QRadioButton* m_miles = nullptr;
    QRadioButton* m_km = nullptr;
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_minutes = nullptr;
    QLineEdit* m_seconds = nullptr;
    QComboBox* m_conditions = nullptr;
    QComboBox* m_temperatureWord = nullptr;
    QLineEdit* m_exactTemperature = nullptr;
    QLabel* m_temperatureScale = nullptr;
    // The scale the exact temperature field shows and stores.
    bool m_celsius = false;
    QLineEdit* m_heartRate = nullptr;
    QLineEdit* m_weight = nullptr;
    QRadioButton* m_lbs = nullptr;
    QRadioButton* m_kg = nullptr;
    QComboBox* m_event = nullptr;
    QComboBox* m_equipment = nullptr;
    QLineEdit* m_userField = nullptr;
};

} // namespace fellstride

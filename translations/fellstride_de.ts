<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivityChoice</name>
    <message>
        <source>All activities</source>
        <translation>Alle Aktivitäten</translation>
    </message>
</context>
<context>
    <name>ActivityPrefsPage</name>
    <message>
        <source>The calorie rate must be a number from 0 to 4.095.</source>
        <translation>Die Kalorienrate muss eine Zahl von 0 bis 4,095 sein.</translation>
    </message>
    <message>
        <source>The calorie rate is kept in thousandths: %1 will be stored as %2.</source>
        <translation>Die Kalorienrate wird in Tausendsteln gespeichert: %1 wird als %2 gespeichert.</translation>
    </message>
    <message>
        <source>Calorie Rate</source>
        <translation>Kalorienrate</translation>
    </message>
</context>
<context>
    <name>AnsiTextPrompt</name>
    <message>
        <source>The data file cannot hold these characters; each will be saved as &quot;?&quot;:

%1

Save anyway? Choose No to go back and change the text.</source>
        <translation>Die Datendatei kann diese Zeichen nicht aufnehmen; jedes wird als „?“ gespeichert:

%1

Trotzdem speichern? Wählen Sie „Nein“, um zurückzugehen und den Text zu ändern.</translation>
    </message>
    <message>
        <source>Characters Not Stored</source>
        <translation>Zeichen nicht speicherbar</translation>
    </message>
</context>
<context>
    <name>ChartStatistic</name>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>kph</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>minutes per km</source>
        <translation>Minuten pro km</translation>
    </message>
    <message>
        <source>minutes per mile</source>
        <translation>Minuten pro Meile</translation>
    </message>
    <message>
        <source>lbs</source>
        <translation>lbs</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>statistic (unit)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ColumnLayout</name>
    <message>
        <source>One or more items that you have selected as visible in the Log View preferences are
presently disabled under the Data Entry preferences.  These items have been removed from the Log View.</source>
        <translation>Mindestens eine Spalte, die Sie in den Einstellungen der Protokollansicht sichtbar geschaltet haben,
ist in den Einstellungen der Dateneingabe abgeschaltet.  Diese Spalten wurden aus der Protokollansicht entfernt.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Data File...</source>
        <translation>&amp;Datendatei...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;New Entry</source>
        <translation>&amp;Neuer Eintrag</translation>
    </message>
    <message>
        <source>&amp;Category List...</source>
        <translation>&amp;Kategorienliste...</translation>
    </message>
    <message>
        <source>&amp;Activity List...</source>
        <translation>&amp;Aktivitätenliste...</translation>
    </message>
    <message>
        <source>E&amp;quipment List...</source>
        <translation>A&amp;usrüstungsliste...</translation>
    </message>
    <message>
        <source>E&amp;vent List...</source>
        <translation>&amp;Veranstaltungsliste...</translation>
    </message>
    <message>
        <source>&amp;Log Screen</source>
        <translation>&amp;Protokollansicht</translation>
    </message>
    <message>
        <source>&amp;Summary Screen</source>
        <translation>&amp;Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Bestleistungen</translation>
    </message>
    <message>
        <source>Calen&amp;dar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>Tre&amp;nds</source>
        <translation>&amp;Trends</translation>
    </message>
    <message>
        <source>Show &amp;All Entries</source>
        <translation>&amp;Alle Einträge anzeigen</translation>
    </message>
    <message>
        <source>&amp;Category...</source>
        <translation>Kat&amp;egorie...</translation>
    </message>
    <message>
        <source>Ac&amp;tivity...</source>
        <translation>Akt&amp;ivität...</translation>
    </message>
    <message>
        <source>E&amp;quipment...</source>
        <translation>A&amp;usrüstung...</translation>
    </message>
    <message>
        <source>E&amp;vent...</source>
        <translation>&amp;Veranstaltung...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Fellstride &amp;Manual</source>
        <translation>Fellstride-&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Fellstride</source>
        <translation>Ü&amp;ber Fellstride</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>&amp;Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Modify Entry</source>
        <translation>Eintrag &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Delete Entry</source>
        <translation>Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>Create D&amp;uplicate</source>
        <translation>&amp;Duplikat anlegen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Set &amp;Retirement Distance...</source>
        <translation>&amp;Ausmusterungsdistanz festlegen...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Category (%1)...</source>
        <translation>Kat&amp;egorie (%1)...</translation>
    </message>
    <message>
        <source>Ac&amp;tivity (%1)...</source>
        <translation>Akt&amp;ivität (%1)...</translation>
    </message>
    <message>
        <source>E&amp;quipment (%1)...</source>
        <translation>A&amp;usrüstung (%1)...</translation>
    </message>
    <message>
        <source>E&amp;vent (%1)...</source>
        <translation>&amp;Veranstaltung (%1)...</translation>
    </message>
</context>
<context>
    <name>DataFileDialog</name>
    <message>
        <source>Data Files (*.dat);;All Files (*)</source>
        <translation>Datendateien (*.dat);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>Delete the entry of %1 from the log?</source>
        <translation>Den Eintrag vom %1 aus dem Protokoll löschen?</translation>
    </message>
    <message>
        <source>Delete the entry of %1 at %2 from the log?</source>
        <translation>Den Eintrag vom %1 (%2) aus dem Protokoll löschen?</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Generic Input Box</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Prompt:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Activity Setup</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Select an activity from the list below to view or modify its settings:</source>
        <translation>Wählen Sie unten eine Aktivität, um ihre Einstellungen anzusehen oder zu ändern:</translation>
    </message>
    <message>
        <source>Display pace for this activity as:</source>
        <translation>Tempo dieser Aktivität anzeigen als:</translation>
    </message>
    <message>
        <source>minutes per mile or km</source>
        <translation>Minuten pro Meile oder km</translation>
    </message>
    <message>
        <source>miles or km per hour</source>
        <translation>Meilen oder km pro Stunde</translation>
    </message>
    <message>
        <source>When computing calories for this activity, use:</source>
        <translation>Für die Kalorien dieser Aktivität rechnen mit:</translation>
    </message>
    <message>
        <source>calories per</source>
        <translation>Kalorien pro</translation>
    </message>
    <message>
        <source>km traveled</source>
        <translation>zurückgelegtem km</translation>
    </message>
    <message>
        <source>minutes exercised</source>
        <translation>Trainingsminute</translation>
    </message>
    <message>
        <source>per kg of body weight</source>
        <translation>je kg Körpergewicht</translation>
    </message>
    <message>
        <source>Note: If no weight is entered, then the default weight (see Data Entry tab) will be used when computing calories.</source>
        <translation>Hinweis: Ist kein Gewicht eingetragen, wird für die Kalorien das Standardgewicht (siehe Registerkarte „Dateneingabe“) verwendet.</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Select the parameters you want to record with each log entry from the choices below:</source>
        <translation>Wählen Sie unten, was Sie zu jedem Eintrag im Protokoll festhalten möchten:</translation>
    </message>
    <message>
        <source>Heartrate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Weight, default =</source>
        <translation>Gewicht, Standard =</translation>
    </message>
    <message>
        <source>lbs</source>
        <translation>lbs</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Auto-update default weight</source>
        <translation>Standardgewicht automatisch anpassen</translation>
    </message>
    <message>
        <source>Equipment (e.g. shoes, skates, etc.)</source>
        <translation>Ausrüstung (z. B. Schuhe, Skates)</translation>
    </message>
    <message>
        <source>Events (e.g. 5K, marathon, etc.)</source>
        <translation>Veranstaltungen (z. B. 5 km, Marathon)</translation>
    </message>
    <message>
        <source>Custom field:</source>
        <translation>Eigenes Feld:</translation>
    </message>
    <message>
        <source>Each time the New Entry form is activated, preset the date to:</source>
        <translation>Bei jedem neuen Eintrag das Datum vorbelegen mit:</translation>
    </message>
    <message>
        <source>The current date</source>
        <translation>dem heutigen Datum</translation>
    </message>
    <message>
        <source>The last entry&apos;s date + 1 day</source>
        <translation>dem Datum des letzten Eintrags + 1 Tag</translation>
    </message>
    <message>
        <source>Enter exact temperatures, in:</source>
        <translation>Genaue Temperaturen eingeben in:</translation>
    </message>
    <message>
        <source>F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Your data file is currently set to the file shown below:</source>
        <translation>Als Datendatei ist zurzeit die folgende Datei eingestellt:</translation>
    </message>
    <message>
        <source>Use different file...</source>
        <translation>Andere Datei verwenden...</translation>
    </message>
    <message>
        <source>Edit List</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message>
        <source>Add &amp;New</source>
        <translation>&amp;Neu hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Log Screen</source>
        <translation>Protokollansicht</translation>
    </message>
    <message>
        <source>Show Distances as</source>
        <translation>Distanzen anzeigen</translation>
    </message>
    <message>
        <source>as entered</source>
        <translation>wie eingegeben</translation>
    </message>
    <message>
        <source>always in miles</source>
        <translation>immer in Meilen</translation>
    </message>
    <message>
        <source>always in km</source>
        <translation>immer in km</translation>
    </message>
    <message>
        <source>Date Display Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>MMM DD, YYYY</source>
        <translation>MMM TT, JJJJ</translation>
    </message>
    <message>
        <source>Columns displayed:</source>
        <translation>Angezeigte Spalten:</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Add to list:</source>
        <translation>Zur Liste hinzufügen:</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Summary Screen</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Format distances in</source>
        <translation>Distanzen in</translation>
    </message>
    <message>
        <source>For weekly statistics, training week should begin on:</source>
        <translation>Für die Wochenstatistik beginnt die Trainingswoche am:</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Select time frame:</source>
        <translation>Zeitraum wählen:</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>&amp;Heart Rate:</source>
        <translation>&amp;Herzfrequenz:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Veranstaltung:</translation>
    </message>
    <message>
        <source>E&amp;quipment:</source>
        <translation>A&amp;usrüstung:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Aktivität:</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distanz:</translation>
    </message>
    <message>
        <source>D&amp;uration:</source>
        <translation>Dau&amp;er:</translation>
    </message>
    <message>
        <source>C&amp;onditions:</source>
        <translation>&amp;Bedingungen:</translation>
    </message>
</context>
<context>
    <name>EntryDetail</name>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in %2 (%3)</source>
        <translation>%1 in %2 (%3)</translation>
    </message>
    <message>
        <source>Distance: %1</source>
        <translation>Distanz: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Weight: %1, Heartrate: %2</source>
        <translation>Gewicht: %1, Herzfrequenz: %2</translation>
    </message>
    <message>
        <source>Weight: %1</source>
        <translation>Gewicht: %1</translation>
    </message>
    <message>
        <source>Heartrate: %1</source>
        <translation>Herzfrequenz: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Conditions were %1</source>
        <translation>Bedingungen: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>EntryFieldsPage</name>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>the custom field&apos;s label</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no equipment</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>no event</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>The hours must be a whole number between %1 and %2.</source>
        <translation>Die Stunden müssen eine ganze Zahl zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>The minutes must be a whole number between %1 and %2.</source>
        <translation>Die Minuten müssen eine ganze Zahl zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>The seconds must be a whole number between %1 and %2.</source>
        <translation>Die Sekunden müssen eine ganze Zahl zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>The heart rate must be a whole number between %1 and %2.</source>
        <translation>Die Herzfrequenz muss eine ganze Zahl zwischen %1 und %2 sein.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>The weight must be a whole number between %1 and %2 kg.</source>
        <translation>Das Gewicht muss eine ganze Zahl zwischen %1 und %2 kg sein.</translation>
    </message>
    <message>
        <source>The weight must be a whole number between %1 and %2 lbs.</source>
        <translation>Das Gewicht muss eine ganze Zahl zwischen %1 und %2 lbs sein.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>The distance field is not a number.</source>
        <translation>Das Feld „Distanz“ enthält keine Zahl.</translation>
    </message>
    <message>
        <source>The distance must be between 0 and %1.</source>
        <translation>Die Distanz muss zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>The temperature must be a whole number between %1 and %2 °C.</source>
        <translation>Die Temperatur muss eine ganze Zahl zwischen %1 und %2 °C sein.</translation>
    </message>
    <message>
        <source>The temperature must be a whole number between %1 and %2 °F.</source>
        <translation>Die Temperatur muss eine ganze Zahl zwischen %1 und %2 °F sein.</translation>
    </message>
    <message>
        <source>The %1 field is not a whole number.</source>
        <translation>Das Feld „%1“ enthält keine ganze Zahl.</translation>
    </message>
</context>
<context>
    <name>EntryPrefsPage</name>
    <message>
        <source>%1 to %2 kg, or 0 for none</source>
        <translation>%1 bis %2 kg, oder 0 für keines</translation>
    </message>
    <message>
        <source>%1 to %2 lbs, or 0 for none</source>
        <translation>%1 bis %2 lbs, oder 0 für keines</translation>
    </message>
    <message>
        <source>Default Weight</source>
        <translation>Standardgewicht</translation>
    </message>
    <message>
        <source>The default weight must be a whole number from %1.</source>
        <translation>Das Standardgewicht muss eine ganze Zahl von %1 sein.</translation>
    </message>
    <message>
        <source>Custom Field</source>
        <translation>Eigenes Feld</translation>
    </message>
    <message>
        <source>The custom field&apos;s label holds at most %1 characters.</source>
        <translation>Die Bezeichnung des eigenen Felds fasst höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>EntrySheet</name>
    <message>
        <source>New Log Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Edit Log Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard the changes you made to this entry?</source>
        <translation>Die Änderungen an diesem Eintrag verwerfen?</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>EntryUndo</name>
    <message>
        <source>Category List</source>
        <translation>Kategorienliste</translation>
    </message>
    <message>
        <source>Activity List</source>
        <translation>Aktivitätenliste</translation>
    </message>
    <message>
        <source>Equipment List</source>
        <translation>Ausrüstungsliste</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Veranstaltungsliste</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate Entry</source>
        <translation>Eintrag duplizieren</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>The entry was changed by another program since, and is left as it is.</source>
        <translation>Der Eintrag wurde inzwischen von einem anderen Programm geändert und bleibt, wie er ist.</translation>
    </message>
</context>
<context>
    <name>EntryWords</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Rainy</source>
        <translation>Regnerisch</translation>
    </message>
    <message>
        <source>Snowy</source>
        <translation>Verschneit</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Neblig</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Drinnen</translation>
    </message>
    <message>
        <source>Humid</source>
        <translation>Schwül</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Windig</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>Meile</translation>
    </message>
    <message>
        <source>kph</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>past</source>
        <translation>überschritten</translation>
    </message>
</context>
<context>
    <name>EquipmentRetirement</name>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 Meilen</translation>
    </message>
    <message>
        <source>Retire &quot;%1&quot; at (%2; empty for none):</source>
        <translation>„%1“ ausmustern bei (%2; leer für keine Grenze):</translation>
    </message>
    <message>
        <source>Retirement Distance</source>
        <translation>Ausmusterungsdistanz</translation>
    </message>
    <message>
        <source>Please enter a distance, or nothing to clear it.</source>
        <translation>Bitte geben Sie eine Distanz ein, oder nichts, um sie zu löschen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has now gone %2, past its retirement distance of %3.</source>
        <translation>„%1“ hat jetzt %2 zurückgelegt und damit seine Ausmusterungsdistanz von %3 überschritten.</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>the disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Free some space on the disk, then try again.</source>
        <translation>Schaffen Sie Platz auf dem Datenträger und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>the disk reported an input/output error.</source>
        <translation>Der Datenträger hat einen Ein-/Ausgabefehler gemeldet.</translation>
    </message>
    <message>
        <source>The disk may be failing: copy your %1 to another disk and use the copy.</source>
        <translation>Der Datenträger fällt womöglich aus: Kopieren Sie Ihre %1 auf einen anderen Datenträger und verwenden Sie die Kopie.</translation>
    </message>
    <message>
        <source>you do not have permission.</source>
        <translation>Sie haben keine Berechtigung.</translation>
    </message>
    <message>
        <source>Change the permissions of the file and its folder, or choose another %1.</source>
        <translation>Ändern Sie die Berechtigungen der Datei und ihres Ordners, oder wählen Sie eine andere %1.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Make the disk writable, or choose a %1 on another disk.</source>
        <translation>Machen Sie den Datenträger beschreibbar, oder wählen Sie eine %1 auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Sie existiert nicht.</translation>
    </message>
    <message>
        <source>Check the name, or choose another %1.</source>
        <translation>Prüfen Sie den Namen, oder wählen Sie eine andere %1.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Create the folder, or choose another %1.</source>
        <translation>Legen Sie den Ordner an, oder wählen Sie eine andere %1.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>Choose a shorter name.</source>
        <translation>Wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>its symbolic links point round in a circle.</source>
        <translation>Ihre symbolischen Links verweisen im Kreis.</translation>
    </message>
    <message>
        <source>Correct the links, or choose another %1.</source>
        <translation>Berichtigen Sie die Links, oder wählen Sie eine andere %1.</translation>
    </message>
    <message>
        <source>too many files are open.</source>
        <translation>Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>Close some programs, then try again.</source>
        <translation>Schließen Sie einige Programme und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>the system reported &quot;%1&quot;.</source>
        <translation>Das System meldete „%1“.</translation>
    </message>
    <message>
        <source>Try again, or choose another %1.</source>
        <translation>Versuchen Sie es erneut, oder wählen Sie eine andere %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a %2.</source>
        <translation>%1 ist ein Ordner, keine %2.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a %2.</source>
        <translation>%1 ist eine benannte Pipe, keine %2.</translation>
    </message>
    <message>
        <source>%1 is a character device, not a %2.</source>
        <translation>%1 ist ein zeichenorientiertes Gerät, keine %2.</translation>
    </message>
    <message>
        <source>%1 is a block device, not a %2.</source>
        <translation>%1 ist ein blockorientiertes Gerät, keine %2.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a %2.</source>
        <translation>%1 ist ein Socket, keine %2.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, not a %2.</source>
        <translation>%1 ist keine gewöhnliche Datei und damit keine %2.</translation>
    </message>
    <message>
        <source>The %1 %2 does not exist.</source>
        <translation>Die %1 %2 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist. Restore the file it points to, or choose another %2.</source>
        <translation>%1 ist ein symbolischer Link auf eine Datei, die nicht existiert. Stellen Sie die Datei wieder her, auf die er verweist, oder wählen Sie eine andere %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The symbolic link %1 could not be followed: %2</source>
        <translation>Dem symbolischen Link %1 konnte nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>No new file could be made beside %1: %2</source>
        <translation>Neben %1 konnte keine neue Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>The new copy of %1 could not be written: %2</source>
        <translation>Die neue Fassung von %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The new copy could not take the place of %1: %2</source>
        <translation>Die neue Fassung konnte nicht an die Stelle von %1 treten: %2</translation>
    </message>
    <message>
        <source>%1 was written, but the disk could not confirm that the change is permanent: %2</source>
        <translation>%1 wurde geschrieben, aber der Datenträger konnte nicht bestätigen, dass die Änderung dauerhaft ist: %2</translation>
    </message>
    <message>
        <source>The backup copy of %1 could not be made: %2</source>
        <translation>Die Sicherungskopie von %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 The file on the disk was left as it was. %2</source>
        <translation>%1 Die Datei auf dem Datenträger blieb, wie sie war. %2</translation>
    </message>
    <message>
        <source>%1 The file itself was left untouched. %2</source>
        <translation>%1 Die Datei selbst blieb unberührt. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is write-protected, so it was not replaced. Remove the write protection, or choose another %2.</source>
        <translation>%1 ist schreibgeschützt und wurde daher nicht ersetzt. Heben Sie den Schreibschutz auf, oder wählen Sie eine andere %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any log can be, so it was not read. The file was left untouched.</source>
        <translation>%1 ist größer als %2 MB, weit größer, als ein Protokoll sein kann, und wurde daher nicht gelesen. Die Datei blieb unberührt.</translation>
    </message>
    <message>
        <source>data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>%1 was replaced by another program each time it was about to be saved, so it was not replaced. Save again to merge that program&apos;s version.</source>
        <translation>%1 wurde bei jedem Speicherversuch kurz zuvor von einem anderen Programm ersetzt, daher hat das Speichern die Datei nicht ersetzt. Speichern Sie erneut, um die Fassung jenes Programms zu übernehmen.</translation>
    </message>
    <message>
        <source>import file</source>
        <translation>Importdatei</translation>
    </message>
    <message>
        <source>workouts folder</source>
        <translation>Trainingsmappe</translation>
    </message>
    <message>
        <source>workouts file</source>
        <translation>Trainingsdatei</translation>
    </message>
    <message>
        <source>equipment file</source>
        <translation>Ausrüstungsdatei</translation>
    </message>
</context>
<context>
    <name>FilterCommands</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>Select which Category you want to filter by.  The log screen and the summary screen will ignore any data which does not match the selected Category.
To modify the list items, Select &quot;Category List...&quot; from the Edit menu.</source>
        <translation>Wählen Sie die Kategorie, nach der gefiltert werden soll.  Protokollansicht und Zusammenfassung übergehen alle Daten, die nicht zur gewählten Kategorie passen.
Um die Liste zu ändern, wählen Sie „Kategorienliste...“ im Menü „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Select which Activity you want to filter by.  The log screen and the summary screen will ignore any data which does not match the selected Activity.
To modify the list items, Select &quot;Activity List...&quot; from the Edit menu.</source>
        <translation>Wählen Sie die Aktivität, nach der gefiltert werden soll.  Protokollansicht und Zusammenfassung übergehen alle Daten, die nicht zur gewählten Aktivität passen.
Um die Liste zu ändern, wählen Sie „Aktivitätenliste...“ im Menü „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Select which Equipment you want to filter by.  The log screen and the summary screen will ignore any data which does not match the selected Equipment.
To modify the list items, Select &quot;Equipment List...&quot; from the Edit menu.</source>
        <translation>Wählen Sie die Ausrüstung, nach der gefiltert werden soll.  Protokollansicht und Zusammenfassung übergehen alle Daten, die nicht zur gewählten Ausrüstung passen.
Um die Liste zu ändern, wählen Sie „Ausrüstungsliste...“ im Menü „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Select which Event you want to filter by.  The log screen and the summary screen will ignore any data which does not match the selected Event.
To modify the list items, Select &quot;Event List...&quot; from the Edit menu.</source>
        <translation>Wählen Sie die Veranstaltung, nach der gefiltert werden soll.  Protokollansicht und Zusammenfassung übergehen alle Daten, die nicht zur gewählten Veranstaltung passen.
Um die Liste zu ändern, wählen Sie „Veranstaltungsliste...“ im Menü „Bearbeiten“.</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>%1 of %2 h</source>
        <translation>%1 von %2 h</translation>
    </message>
    <message>
        <source>%1 of %2 km</source>
        <translation>%1 von %2 km</translation>
    </message>
    <message>
        <source>%1 of %2 miles</source>
        <translation>%1 von %2 Meilen</translation>
    </message>
    <message>
        <source>reached: %1</source>
        <translation>erreicht: %1</translation>
    </message>
    <message>
        <source>1 day left</source>
        <translation>noch 1 Tag</translation>
    </message>
    <message>
        <source>%n days left</source>
        <translation>noch %n Tage</translation>
    </message>
    <message>
        <source>on track: %1, %2</source>
        <translation>im Plan: %1, %2</translation>
    </message>
    <message>
        <source>behind: %1, %2</source>
        <translation>im Rückstand: %1, %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>an XML file that is neither GPX nor TCX</source>
        <translation>eine XML-Datei, die weder GPX noch TCX ist</translation>
    </message>
    <message>
        <source>the Date &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Date ist nicht lesbar</translation>
    </message>
    <message>
        <source>the Distance &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Distance ist nicht lesbar</translation>
    </message>
    <message>
        <source>the Duration &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Duration ist nicht lesbar</translation>
    </message>
    <message>
        <source>the Conditions &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Conditions ist nicht lesbar</translation>
    </message>
    <message>
        <source>the Heartrate &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Heartrate ist nicht lesbar</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>some dates put the day first (%1) and others the month (%2)</source>
        <translation>manche Daten nennen zuerst den Tag (%1), andere den Monat (%2)</translation>
    </message>
    <message>
        <source>dates that read either way were taken day first, as the date format setting is</source>
        <translation>Daten, die sich auf beide Weisen lesen lassen, wurden wie im eingestellten Datumsformat mit dem Tag zuerst gelesen</translation>
    </message>
    <message>
        <source>dates that read either way were taken month first, as the date format setting is</source>
        <translation>Daten, die sich auf beide Weisen lesen lassen, wurden wie im eingestellten Datumsformat mit dem Monat zuerst gelesen</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the Log Screen&apos;s</source>
        <translation>die Spalte „%1“ gehört nicht zur Protokollansicht</translation>
    </message>
    <message>
        <source>the CSV header has no Date column</source>
        <translation>die Kopfzeile der CSV-Datei hat keine Spalte Date</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>die Zeile hat %1 Felder, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed before the end</source>
        <translation>ein Feld in Anführungszeichen wird vor dem Ende nicht geschlossen</translation>
    </message>
    <message>
        <source>the temperature &quot;%1&quot; cannot be read</source>
        <translation>die Temperatur „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>the Weight &quot;%1&quot; cannot be read</source>
        <translation>der Wert „%1“ der Spalte Weight ist nicht lesbar</translation>
    </message>
    <message>
        <source>the temperature &quot;%1&quot; is outside what an entry holds (%2 to %3 %4)</source>
        <translation>die Temperatur „%1“ liegt außerhalb dessen, was ein Eintrag fasst (%2 bis %3 %4)</translation>
    </message>
    <message>
        <source>the Weight &quot;%1&quot; is outside what an entry holds (%2 to %3 %4)</source>
        <translation>der Wert „%1“ der Spalte Weight liegt außerhalb dessen, was ein Eintrag fasst (%2 bis %3 %4)</translation>
    </message>
    <message>
        <source>the start date %1 lies outside the years an entry holds (1904-2159)</source>
        <translation>das Startjahr %1 liegt außerhalb der Jahre, die ein Eintrag fasst (1904-2159)</translation>
    </message>
    <message>
        <source>the distance of %1 km is more than an entry holds (655.35)</source>
        <translation>die Distanz von %1 km ist größer, als ein Eintrag fasst (655.35)</translation>
    </message>
    <message>
        <source>the distance of %1 miles is more than an entry holds (655.35)</source>
        <translation>die Distanz von %1 Meilen ist größer, als ein Eintrag fasst (655.35)</translation>
    </message>
    <message>
        <source>the duration of %1 hours is more than an entry holds (255:59:59)</source>
        <translation>die Dauer von %1 Stunden ist länger, als ein Eintrag fasst (255:59:59)</translation>
    </message>
    <message>
        <source>a session has no start time</source>
        <translation>eine Einheit hat keine Startzeit</translation>
    </message>
    <message>
        <source>an activity moves only in jumps no one can make (GPS glitches)</source>
        <translation>eine Aktivität bewegt sich nur in Sprüngen, die niemand machen kann (GPS-Aussetzer)</translation>
    </message>
    <message>
        <source>the file has no calendar date</source>
        <translation>die Datei hat kein Kalenderdatum</translation>
    </message>
    <message>
        <source>no session, lap or record in the FIT file</source>
        <translation>keine Einheit, keine Runde und kein Messpunkt in der FIT-Datei</translation>
    </message>
    <message>
        <source>the file&apos;s end is damaged</source>
        <translation>das Ende der Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file ends in bytes that are not FIT data</source>
        <translation>die Datei endet mit Bytes, die keine FIT-Daten sind</translation>
    </message>
    <message>
        <source>not a FIT file</source>
        <translation>keine FIT-Datei</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a file of the chain: %1</source>
        <translation>eine Datei der Kette: %1</translation>
    </message>
    <message>
        <source>the file&apos;s header is damaged</source>
        <translation>der Kopf der Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file&apos;s CRC does not match</source>
        <translation>die Prüfsumme (CRC) der Datei stimmt nicht</translation>
    </message>
    <message>
        <source>track %1 has no point with a valid time</source>
        <translation>Track %1 hat keinen Punkt mit gültiger Zeit</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>tracks %1 have no point with a valid time</source>
        <translation>die Tracks %1 haben keinen Punkt mit gültiger Zeit</translation>
    </message>
    <message>
        <source>track %1 moves only in jumps no one can make (GPS glitches)</source>
        <translation>Track %1 bewegt sich nur in Sprüngen, die niemand machen kann (GPS-Aussetzer)</translation>
    </message>
    <message>
        <source>no track in the GPX file</source>
        <translation>kein Track in der GPX-Datei</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a GPX, TCX, FIT or CSV file</source>
        <translation>keine GPX-, TCX-, FIT- oder CSV-Datei</translation>
    </message>
    <message>
        <source>the CSV file holds no rows</source>
        <translation>die CSV-Datei enthält keine Zeilen</translation>
    </message>
    <message>
        <source>no row of the CSV file could be read</source>
        <translation>keine Zeile der CSV-Datei konnte gelesen werden</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>activity %1 has a lap without a valid DistanceMeters or TotalTimeSeconds</source>
        <translation>Aktivität %1 hat eine Runde ohne gültige DistanceMeters oder TotalTimeSeconds</translation>
    </message>
    <message>
        <source>activity %1 has no laps</source>
        <translation>Aktivität %1 hat keine Runden</translation>
    </message>
    <message>
        <source>activity %1 has no valid start time</source>
        <translation>Aktivität %1 hat keine gültige Startzeit</translation>
    </message>
    <message>
        <source>no activity in the TCX file</source>
        <translation>keine Aktivität in der TCX-Datei</translation>
    </message>
    <message>
        <source>damaged XML at line %1: %2</source>
        <translation>beschädigtes XML in Zeile %1: %2</translation>
    </message>
    <message>
        <source>more than one root element</source>
        <translation>mehr als ein Wurzelelement</translation>
    </message>
</context>
<context>
    <name>ListTexts</name>
    <message>
        <source>Removing this category will cause all entries assigned to this category to be reassigned to the Untitled category.  Are you sure?</source>
        <translation>Wird diese Kategorie entfernt, kommen alle ihr zugeordneten Einträge in die Kategorie „Untitled“.  Sind Sie sicher?</translation>
    </message>
    <message>
        <source>They keep its place: an activity named there later takes them over.</source>
        <translation>Sie behalten ihren Platz: Eine Aktivität, die später dort benannt wird, übernimmt sie.</translation>
    </message>
    <message>
        <source>They will show no event.</source>
        <translation>Sie zeigen dann keine Veranstaltung.</translation>
    </message>
    <message>
        <source>They will show no equipment.</source>
        <translation>Sie zeigen dann keine Ausrüstung.</translation>
    </message>
    <message>
        <source>Category List</source>
        <translation>Kategorienliste</translation>
    </message>
    <message>
        <source>Add New Category</source>
        <translation>Neue Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a name for the new Category:</source>
        <translation>Bitte geben Sie einen Namen für die neue Kategorie ein:</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for the Category:</source>
        <translation>Bitte geben Sie einen neuen Namen für die Kategorie ein:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the Category list?</source>
        <translation>Möchten Sie „%1“ wirklich aus der Kategorienliste entfernen?</translation>
    </message>
    <message>
        <source>A name in the Category list holds at most %1 characters.</source>
        <translation>Ein Name in der Kategorienliste fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The Category list already holds &quot;%1&quot;.</source>
        <translation>Die Kategorienliste enthält „%1“ bereits.</translation>
    </message>
    <message>
        <source>Activity List</source>
        <translation>Aktivitätenliste</translation>
    </message>
    <message>
        <source>Add New Activity</source>
        <translation>Neue Aktivität hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a name for the new Activity:</source>
        <translation>Bitte geben Sie einen Namen für die neue Aktivität ein:</translation>
    </message>
    <message>
        <source>Rename Activity</source>
        <translation>Aktivität umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for the Activity:</source>
        <translation>Bitte geben Sie einen neuen Namen für die Aktivität ein:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the Activity list?</source>
        <translation>Möchten Sie „%1“ wirklich aus der Aktivitätenliste entfernen?</translation>
    </message>
    <message>
        <source>A name in the Activity list holds at most %1 characters.</source>
        <translation>Ein Name in der Aktivitätenliste fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The Activity list already holds &quot;%1&quot;.</source>
        <translation>Die Aktivitätenliste enthält „%1“ bereits.</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Veranstaltungsliste</translation>
    </message>
    <message>
        <source>Add New Event</source>
        <translation>Neue Veranstaltung hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a name for the new Event:</source>
        <translation>Bitte geben Sie einen Namen für die neue Veranstaltung ein:</translation>
    </message>
    <message>
        <source>Rename Event</source>
        <translation>Veranstaltung umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for the Event:</source>
        <translation>Bitte geben Sie einen neuen Namen für die Veranstaltung ein:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the Event list?</source>
        <translation>Möchten Sie „%1“ wirklich aus der Veranstaltungsliste entfernen?</translation>
    </message>
    <message>
        <source>A name in the Event list holds at most %1 characters.</source>
        <translation>Ein Name in der Veranstaltungsliste fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The Event list already holds &quot;%1&quot;.</source>
        <translation>Die Veranstaltungsliste enthält „%1“ bereits.</translation>
    </message>
    <message>
        <source>Equipment List</source>
        <translation>Ausrüstungsliste</translation>
    </message>
    <message>
        <source>Add New Equipment</source>
        <translation>Neue Ausrüstung hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a name for the new Equipment:</source>
        <translation>Bitte geben Sie einen Namen für die neue Ausrüstung ein:</translation>
    </message>
    <message>
        <source>Rename Equipment</source>
        <translation>Ausrüstung umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for the Equipment:</source>
        <translation>Bitte geben Sie einen neuen Namen für die Ausrüstung ein:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the Equipment list?</source>
        <translation>Möchten Sie „%1“ wirklich aus der Ausrüstungsliste entfernen?</translation>
    </message>
    <message>
        <source>A name in the Equipment list holds at most %1 characters.</source>
        <translation>Ein Name in der Ausrüstungsliste fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The Equipment list already holds &quot;%1&quot;.</source>
        <translation>Die Ausrüstungsliste enthält „%1“ bereits.</translation>
    </message>
</context>
<context>
    <name>LockAge</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%n days</source>
        <translation>%n Tagen</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%n hours</source>
        <translation>%n Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%n minutes</source>
        <translation>%n Minuten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%n seconds</source>
        <translation>%n Sekunden</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>you may not create the lock file &quot;%1&quot;</source>
        <translation>Sie dürfen die Sperrdatei „%1“ nicht anlegen</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; could not be made: %2</source>
        <translation>die Sperrdatei „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; could not be written: %2</source>
        <translation>die Sperrdatei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; could not be read: %2</source>
        <translation>die Sperrdatei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; is a symbolic link to %2, not a lock file</source>
        <translation>die Sperrdatei „%1“ ist ein symbolischer Link auf %2, keine Sperrdatei</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; is %2, not a lock file</source>
        <translation>die Sperrdatei „%1“ ist %2, keine Sperrdatei</translation>
    </message>
</context>
<context>
    <name>LogColumn</name>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Heartrate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>USERFIELD</source>
        <translation>EIGENES FELD</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
</context>
<context>
    <name>LogDocument</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The data file could not be read completely</source>
        <translation>Die Datendatei konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>A new log could not be created</source>
        <translation>Ein neues Protokoll konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation>Das Protokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be added</source>
        <translation>Die Kategorie „%1“ konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be removed</source>
        <translation>Die Kategorie „%1“ konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be renamed</source>
        <translation>Die Kategorie „%1“ konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be added: a log holds at most 16 categories.</source>
        <translation>Die Kategorie „%1“ konnte nicht hinzugefügt werden: Ein Protokoll fasst höchstens 16 Kategorien.</translation>
    </message>
    <message>
        <source>The entry could not be read</source>
        <translation>Der Eintrag konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The entry could not be added</source>
        <translation>Der Eintrag konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The entry could not be stored</source>
        <translation>Der Eintrag konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The entry could not be deleted</source>
        <translation>Der Eintrag konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The data file could not be read again</source>
        <translation>Die Datendatei konnte nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>The merged entries could not be stored</source>
        <translation>Die zusammengeführten Einträge konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The entry could not be put back</source>
        <translation>Der Eintrag konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>The lists could not be put back</source>
        <translation>Die Listen konnten nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>LogImport</name>
    <message>
        <source>the activity name &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Aktivitätsname „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the activity list is full, so &quot;%1&quot; cannot be added</source>
        <translation>die Aktivitätenliste ist voll, daher kann „%1“ nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the equipment name &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Ausrüstungsname „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the equipment list is full, so &quot;%1&quot; cannot be added</source>
        <translation>die Ausrüstungsliste ist voll, daher kann „%1“ nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the event name &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Veranstaltungsname „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the event list is full, so &quot;%1&quot; cannot be added</source>
        <translation>die Veranstaltungsliste ist voll, daher kann „%1“ nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the category name &quot;%1&quot; is longer than %2 characters</source>
        <translation>der Kategoriename „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the category list is full, so &quot;%1&quot; cannot be added</source>
        <translation>die Kategorienliste ist voll, daher kann „%1“ nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>%1 imported, %2 already in the log, %3 could not be read</source>
        <translation>%1 importiert, %2 schon im Protokoll, %3 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 imported, %2 already in the log, 1 row refused, %3 could not be read</source>
        <translation>%1 importiert, %2 schon im Protokoll, 1 Zeile abgelehnt, %3 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 imported, %2 already in the log, %n rows refused, %3 could not be read</source>
        <translation>%1 importiert, %2 schon im Protokoll, %n Zeilen abgelehnt, %3 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: imported 1 entry</source>
        <translation>%1: 1 Eintrag importiert</translation>
    </message>
    <message>
        <source>%1: imported %n entries</source>
        <translation>%1: %n Einträge importiert</translation>
    </message>
    <message>
        <source>%1: imported 1 entry, %2 already in the log</source>
        <translation>%1: 1 Eintrag importiert, %2 schon im Protokoll</translation>
    </message>
    <message>
        <source>%1: imported %n entries, %2 already in the log</source>
        <translation>%1: %n Einträge importiert, %2 schon im Protokoll</translation>
    </message>
    <message>
        <source>nothing could be added</source>
        <translation>nichts konnte hinzugefügt werden</translation>
    </message>
    <message>
        <source>the log is full: it holds 32,768 entries, the most a log can hold</source>
        <translation>das Protokoll ist voll: Es enthält 32.768 Einträge, die Höchstzahl für ein Protokoll</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; read in part: %2</source>
        <translation>%1; teilweise gelesen: %2</translation>
    </message>
    <message>
        <source>%1; %2: %3</source>
        <translation>%1; %2: %3</translation>
    </message>
    <message>
        <source>%1: duplicate</source>
        <translation>%1: schon im Protokoll</translation>
    </message>
    <message>
        <source>%1: unreadable: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>LogSession</name>
    <message>
        <source>The data file &quot;%1&quot; exists but could not be read as a log.  It will be kept as &quot;%2&quot; before the first save, and a new, empty log takes its place.</source>
        <translation>Die Datendatei „%1“ ist vorhanden, konnte aber nicht als Protokoll gelesen werden.  Sie wird vor dem ersten Speichern als „%2“ aufbewahrt, und ein neues, leeres Protokoll tritt an ihre Stelle.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could only be read in part: 1 entry was read.  The original will be kept as &quot;%2&quot; before the first save.</source>
        <translation>Die Datendatei „%1“ konnte nur teilweise gelesen werden: 1 Eintrag wurde gelesen.  Das Original wird vor dem ersten Speichern als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could only be read in part: %n entries were read.  The original will be kept as &quot;%2&quot; before the first save.</source>
        <translation>Die Datendatei „%1“ konnte nur teilweise gelesen werden: %n Einträge wurden gelesen.  Das Original wird vor dem ersten Speichern als „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; has no program block, and a log with the default block could not be made (store result %2: %3).</source>
        <translation>Die Datendatei „%1“ hat keinen Programmblock, und ein Protokoll mit dem Standardblock konnte nicht angelegt werden (Ergebnis %2 der Ablage: %3).</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1

The log was not opened, so nothing in it is lost.</source>
        <translation>%1

Das Protokoll wurde nicht geöffnet, es ist also nichts darin verloren.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be opened for reading (store result %2: %3).</source>
        <translation>Die Datendatei „%1“ konnte nicht zum Lesen geöffnet werden (Ergebnis %2 der Ablage: %3).</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be read completely (store result %2: %3).</source>
        <translation>Die Datendatei „%1“ konnte nicht vollständig gelesen werden (Ergebnis %2 der Ablage: %3).</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is already open in another %2 window.  Use that window, or close it and start the program again.</source>
        <translation>Die Datendatei „%1“ ist bereits in einem anderen %2-Fenster geöffnet.  Verwenden Sie jenes Fenster, oder schließen Sie es und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is locked by %2 on the computer &quot;%3&quot;; the lock was last renewed %4 ago.  If that program is no longer running, you can take the lock over; otherwise the log is not saved there.</source>
        <translation>Die Datendatei „%1“ ist von %2 auf dem Rechner „%3“ gesperrt; die Sperre wurde zuletzt vor %4 erneuert.  Läuft jenes Programm nicht mehr, können Sie die Sperre übernehmen; andernfalls wird das Protokoll dort nicht gespeichert.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is locked by %2 on the computer &quot;%3&quot;; the lock was last renewed %4 ago.  If that program is no longer running, you can take the lock over; otherwise the log opens read-only.</source>
        <translation>Die Datendatei „%1“ ist von %2 auf dem Rechner „%3“ gesperrt; die Sperre wurde zuletzt vor %4 erneuert.  Läuft jenes Programm nicht mehr, können Sie die Sperre übernehmen; andernfalls wird das Protokoll schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The log was not saved to &quot;%1&quot;, because no lock could be taken: %2.</source>
        <translation>Das Protokoll wurde nicht in „%1“ gespeichert, weil keine Sperre gesetzt werden konnte: %2.</translation>
    </message>
    <message>
        <source>another program on the computer &quot;%1&quot; holds its lock</source>
        <translation>ein anderes Programm auf dem Rechner „%1“ ihre Sperre hält</translation>
    </message>
    <message>
        <source>no lock could be taken: %1</source>
        <translation>keine Sperre gesetzt werden konnte: %1</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie nicht gelesen werden konnte</translation>
    </message>
    <message>
        <source>it was opened only to be read</source>
        <translation>sie nur zum Lesen geöffnet wurde</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open read-only, because %2.  No change can be saved; choose another data file with &quot;Data file...&quot; to make changes.</source>
        <translation>Die Datendatei „%1“ ist schreibgeschützt geöffnet, weil %2.  Keine Änderung kann gespeichert werden; wählen Sie mit „Datendatei...“ eine andere Datendatei, um Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; is open read-only, because %2.  Choose another data file with &quot;Data file...&quot; to make changes.</source>
        <translation>Die Datendatei „%1“ ist schreibgeschützt geöffnet, weil %2.  Wählen Sie mit „Datendatei...“ eine andere Datendatei, um Änderungen vorzunehmen.</translation>
    </message>
    <message>
        <source>The destination folder may not exist, or the file is write protected.</source>
        <translation>Der Zielordner existiert womöglich nicht, oder die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Unable to save the file to the destination:
&quot;%1&quot;
%2</source>
        <translation>Die Datei konnte nicht am Ziel gespeichert werden:
„%1“
%2</translation>
    </message>
    <message>
        <source>The data file could not be read completely, so the original has been kept as:
&quot;%1&quot;
Your log is now saved to &quot;%2&quot;.</source>
        <translation>Die Datendatei konnte nicht vollständig gelesen werden, daher wurde das Original aufbewahrt als:
„%1“
Ihr Protokoll wird jetzt in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>Another program changed the data file &quot;%1&quot; while it was open here, and its version could not be kept, so your log was not saved.  %2</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ geändert, während sie hier geöffnet war, und seine Fassung konnte nicht aufbewahrt werden; Ihr Protokoll wurde daher nicht gespeichert.  %2</translation>
    </message>
    <message>
        <source>Another program changed the data file &quot;%1&quot; while it was open here, and its version could not be read, so it is kept as &quot;%2&quot;.  Your log was saved.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ geändert, während sie hier geöffnet war, und seine Fassung konnte nicht gelesen werden; sie wird als „%2“ aufbewahrt.  Ihr Protokoll wurde gespeichert.</translation>
    </message>
    <message>
        <source>Another program changed the data file &quot;%1&quot; while it was open here.  1 entry from its version was merged into your log.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ geändert, während sie hier geöffnet war.  1 Eintrag aus seiner Fassung wurde in Ihr Protokoll übernommen.</translation>
    </message>
    <message>
        <source>Another program changed the data file &quot;%1&quot; while it was open here.  %n entries from its version were merged into your log.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ geändert, während sie hier geöffnet war.  %n Einträge aus seiner Fassung wurden in Ihr Protokoll übernommen.</translation>
    </message>
    <message>
        <source>1 entry was changed in both places: yours is in the log, and the other version is kept as &quot;%1&quot;.</source>
        <translation>1 Eintrag wurde an beiden Stellen geändert: Ihre Fassung steht im Protokoll, die andere wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%n entries were changed in both places: yours are in the log, and the other version is kept as &quot;%1&quot;.</source>
        <translation>%n Einträge wurden an beiden Stellen geändert: Ihre Fassungen stehen im Protokoll, die andere wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>The data file was changed by another program and has been read again.</source>
        <translation>Die Datendatei wurde von einem anderen Programm geändert und wurde neu eingelesen.</translation>
    </message>
    <message>
        <source>The last changes could not be saved to &quot;%1&quot;.</source>
        <translation>Die letzten Änderungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>A data file was not found, so a new one will be created for you with the first save.  Your log data will be stored in the file %1.</source>
        <translation>Es wurde keine Datendatei gefunden, daher wird beim ersten Speichern eine neue für Sie angelegt.  Ihre Protokolldaten werden in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; was not read whole, and no copy of its original could be kept before a save replaces it, so your log was not saved.  %2</source>
        <translation>Die Datendatei „%1“ wurde nicht vollständig gelesen, und von ihrem Original konnte keine Kopie aufbewahrt werden, bevor das Speichern sie ersetzt; Ihr Protokoll wurde daher nicht gespeichert.  %2</translation>
    </message>
    <message>
        <source>Your log was saved, but not confirmed.  %1</source>
        <translation>Ihr Protokoll wurde gespeichert, aber nicht bestätigt.  %1</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; has other names as well (hard links).  A save puts a new file under this name only: the other names keep the version they hold now.</source>
        <translation>Die Datendatei „%1“ hat noch weitere Namen (harte Links).  Das Speichern legt nur unter diesem Namen eine neue Datei ab: Die anderen Namen behalten ihre jetzige Fassung.</translation>
    </message>
    <message>
        <source>The log was saved, but the retirement distances of its equipment could not be written beside it to &quot;%1&quot;.
%2</source>
        <translation>Das Protokoll wurde gespeichert, aber die Ausmusterungsdistanzen seiner Ausrüstung konnten nicht daneben in „%1“ geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>Another program replaced the data file &quot;%1&quot; while your log was being saved, and its version could not be read, so it is kept as &quot;%2&quot;.  Your log was saved.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ ersetzt, während Ihr Protokoll gespeichert wurde, und seine Fassung konnte nicht gelesen werden; sie wird als „%2“ aufbewahrt.  Ihr Protokoll wurde gespeichert.</translation>
    </message>
    <message>
        <source>Other programs replaced the data file &quot;%1&quot; again and again while your log was being saved; the last version is kept as &quot;%2&quot;.  Your log was saved.</source>
        <translation>Andere Programme haben die Datendatei „%1“ immer wieder ersetzt, während Ihr Protokoll gespeichert wurde; die letzte Fassung wird als „%2“ aufbewahrt.  Ihr Protokoll wurde gespeichert.</translation>
    </message>
    <message>
        <source>Another program replaced the data file &quot;%1&quot; while your log was being saved.  1 entry from its version was merged into your log, which was saved again.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ ersetzt, während Ihr Protokoll gespeichert wurde.  1 Eintrag aus seiner Fassung wurde in Ihr Protokoll übernommen, das erneut gespeichert wurde.</translation>
    </message>
    <message>
        <source>Another program replaced the data file &quot;%1&quot; while your log was being saved.  %n entries from its version were merged into your log, which was saved again.</source>
        <translation>Ein anderes Programm hat die Datendatei „%1“ ersetzt, während Ihr Protokoll gespeichert wurde.  %n Einträge aus seiner Fassung wurden in Ihr Protokoll übernommen, das erneut gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>LogStatus</name>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 — these filters hide all %2</source>
        <translation>%1 — diese Filter verbergen alle %2</translation>
    </message>
    <message>
        <source>%1 — %2 of %3</source>
        <translation>%1 — %2 von %3</translation>
    </message>
    <message>
        <source>Your log is kept in the file %1.</source>
        <translation>Ihr Protokoll wird in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>Your log will be kept in the file %1.</source>
        <translation>Ihr Protokoll wird künftig in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>Welcome to Fellstride!
%1

Choose New Entry on the toolbar or in the Edit menu (Ctrl+N) to record a workout,
or Import... in the File menu to add the workouts of GPX, TCX, FIT and CSV files.
The Help menu (F1) opens the manual.</source>
        <translation>Willkommen bei Fellstride!
%1

Wählen Sie „Neuer Eintrag“ in der Werkzeugleiste oder im Menü „Bearbeiten“ (Ctrl+N), um ein Training einzutragen,
oder „Importieren...“ im Menü „Datei“, um die Trainings aus GPX-, TCX-, FIT- und CSV-Dateien hinzuzufügen.
Das Menü „Hilfe“ (F1) öffnet das Handbuch.</translation>
    </message>
    <message>
        <source>No entry matches the filters.
Choose Show All Entries in the View menu to see every entry.</source>
        <translation>Kein Eintrag passt zu den Filtern.
Wählen Sie „Alle Einträge anzeigen“ im Menü „Ansicht“, um alle Einträge zu sehen.</translation>
    </message>
</context>
<context>
    <name>LogViewPrefsPage</name>
    <message>
        <source>The Log Screen shows at most 16 columns.</source>
        <translation>Die Protokollansicht zeigt höchstens 16 Spalten.</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>Hinzufügen nicht möglich</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>The log holds %1 entries, the most a log can hold. Delete entries, or choose another data file under &quot;Data file...&quot;, to add more.</source>
        <translation>Das Protokoll enthält %1 Einträge, die Höchstzahl für ein Protokoll. Löschen Sie Einträge, oder wählen Sie unter „Datendatei...“ eine andere Datendatei, um weitere hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>NewRecords</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PersonalRecords</name>
    <message>
        <source>Longest distance</source>
        <translation>Längste Distanz</translation>
    </message>
    <message>
        <source>Longest duration</source>
        <translation>Längste Dauer</translation>
    </message>
    <message>
        <source>Fastest 1 mile</source>
        <translation>Schnellste Meile</translation>
    </message>
    <message>
        <source>Fastest 5 km</source>
        <translation>Schnellste 5 km</translation>
    </message>
    <message>
        <source>Fastest 10 km</source>
        <translation>Schnellste 10 km</translation>
    </message>
    <message>
        <source>Fastest half marathon</source>
        <translation>Schnellster Halbmarathon</translation>
    </message>
    <message>
        <source>Fastest marathon</source>
        <translation>Schnellster Marathon</translation>
    </message>
    <message>
        <source>Biggest week</source>
        <translation>Stärkste Woche</translation>
    </message>
    <message>
        <source>Biggest month</source>
        <translation>Stärkster Monat</translation>
    </message>
    <message>
        <source>Biggest year</source>
        <translation>Stärkstes Jahr</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Data Entry</source>
        <translation>Dateneingabe</translation>
    </message>
    <message>
        <source>Log Screen</source>
        <translation>Protokollansicht</translation>
    </message>
    <message>
        <source>Summary Screen</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Activity Setup</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <source>Error %1 %2</source>
        <translation>Fehler %1 %2</translation>
    </message>
    <message>
        <source>Program Error</source>
        <translation>Programmfehler</translation>
    </message>
</context>
<context>
    <name>ResultCode</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>a buffer was too small</source>
        <translation>ein Puffer war zu klein</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>der Arbeitsspeicher reicht nicht</translation>
    </message>
    <message>
        <source>no buffer was given</source>
        <translation>es wurde kein Puffer übergeben</translation>
    </message>
    <message>
        <source>a name or block is too long</source>
        <translation>ein Name oder Block ist zu lang</translation>
    </message>
    <message>
        <source>no category at that position</source>
        <translation>an dieser Stelle steht keine Kategorie</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>no category has that id or name</source>
        <translation>keine Kategorie hat diese Kennung oder diesen Namen</translation>
    </message>
    <message>
        <source>data is missing</source>
        <translation>es fehlen Daten</translation>
    </message>
    <message>
        <source>the log has no category table</source>
        <translation>das Protokoll hat keine Kategorientabelle</translation>
    </message>
    <message>
        <source>there is no such entry</source>
        <translation>diesen Eintrag gibt es nicht</translation>
    </message>
    <message>
        <source>the entry was not found in the log</source>
        <translation>der Eintrag wurde im Protokoll nicht gefunden</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file ends inside an entry</source>
        <translation>die Datei endet mitten in einem Eintrag</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>the file&apos;s header could not be read</source>
        <translation>der Kopf der Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file&apos;s lists could not be read</source>
        <translation>die Listen der Datei konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file&apos;s second info block could not be read</source>
        <translation>der zweite Infoblock der Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>an entry&apos;s header could not be read</source>
        <translation>der Kopf eines Eintrags konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the log has no info block</source>
        <translation>das Protokoll hat keinen Infoblock</translation>
    </message>
    <message>
        <source>the log has no second info block</source>
        <translation>das Protokoll hat keinen zweiten Infoblock</translation>
    </message>
    <message>
        <source>there is no readable data file</source>
        <translation>es gibt keine lesbare Datendatei</translation>
    </message>
    <message>
        <source>a size in the file is out of range</source>
        <translation>eine Größe in der Datei liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>the file path or the log&apos;s name is too long</source>
        <translation>der Dateipfad oder der Name des Protokolls ist zu lang</translation>
    </message>
    <message>
        <source>the log has no header to write</source>
        <translation>das Protokoll hat keinen Kopf, der geschrieben werden könnte</translation>
    </message>
    <message>
        <source>the log holds 32768 entries, the most it can hold</source>
        <translation>das Protokoll enthält 32768 Einträge, die Höchstzahl</translation>
    </message>
    <message>
        <source>the category table is full</source>
        <translation>die Kategorientabelle ist voll</translation>
    </message>
    <message>
        <source>the category table is too short</source>
        <translation>die Kategorientabelle ist zu kurz</translation>
    </message>
    <message>
        <source>a category with that id exists already</source>
        <translation>eine Kategorie mit dieser Kennung gibt es schon</translation>
    </message>
    <message>
        <source>that category position is free</source>
        <translation>diese Kategorienstelle ist frei</translation>
    </message>
    <message>
        <source>there is no such category number</source>
        <translation>diese Kategorienummer gibt es nicht</translation>
    </message>
    <message>
        <source>an unknown store result</source>
        <translation>ein unbekanntes Ergebnis der Ablage</translation>
    </message>
</context>
<context>
    <name>SessionPrompts</name>
    <message>
        <source>Data File Not Read Whole</source>
        <translation>Datendatei nicht vollständig gelesen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1

Open the log anyway?</source>
        <translation>%1

Das Protokoll trotzdem öffnen?</translation>
    </message>
    <message>
        <source>%1

Save the log there anyway?</source>
        <translation>%1

Das Protokoll trotzdem dort speichern?</translation>
    </message>
    <message>
        <source>Data File Not Found</source>
        <translation>Datendatei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>A personal training log.</source>
        <translation>Ein persönliches Trainingsprotokoll.</translation>
    </message>
    <message>
        <source>A data file (.dat) to open, or GPX, TCX, FIT and CSV files to import into the log.</source>
        <translation>Eine zu öffnende Datendatei (.dat) oder GPX-, TCX-, FIT- und CSV-Dateien, die ins Protokoll importiert werden sollen.</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Total Duration</source>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>First Used</source>
        <translation>Erste Nutzung</translation>
    </message>
    <message>
        <source>Last Used</source>
        <translation>Letzte Nutzung</translation>
    </message>
    <message>
        <source>Retire At</source>
        <translation>Ausmustern bei</translation>
    </message>
    <message>
        <source>Time Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Ave Distance</source>
        <translation>Ø Distanz</translation>
    </message>
    <message>
        <source>Ave Time</source>
        <translation>Ø Dauer</translation>
    </message>
    <message>
        <source>Ave Pace</source>
        <translation>Ø Tempo</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Ave Weight</source>
        <translation>Ø Gewicht</translation>
    </message>
    <message>
        <source>Unhandled statistic type!</source>
        <translation>Unbekannte Art von Statistik!</translation>
    </message>
    <message>
        <source>Runtime Error</source>
        <translation>Laufzeitfehler</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Selection is out of range.</source>
        <translation>Die Auswahl liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Could not read from database.</source>
        <translation>Aus der Datenbank konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t create category manager!</source>
        <translation>Die Kategorienverwaltung konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Help for this item could not be located.</source>
        <translation>Zu diesem Element wurde keine Hilfe gefunden.</translation>
    </message>
    <message>
        <source>There was a synchronization problem encountered while editing the list.  You should exit and restart the program.</source>
        <translation>Beim Bearbeiten der Liste sind die Daten aus dem Gleichschritt geraten.  Beenden Sie das Programm und starten Sie es neu.</translation>
    </message>
    <message>
        <source>Could not create new record.</source>
        <translation>Der neue Datensatz konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Invalid data filename.</source>
        <translation>Ungültiger Name der Datendatei.</translation>
    </message>
    <message>
        <source>Unable to create main program frame.</source>
        <translation>Das Hauptfenster des Programms konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No entry is selected.</source>
        <translation>Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Can&apos;t add any more items to the list</source>
        <translation>Die Liste kann keine weiteren Einträge aufnehmen</translation>
    </message>
    <message>
        <source>Can&apos;t remove that item from the list.</source>
        <translation>Dieser Eintrag kann nicht aus der Liste entfernt werden.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>SummaryPeriod</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>Workouts</name>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1 was not kept: %2</source>
        <translation>%1 wurde nicht aufbewahrt: %2</translation>
    </message>
    <message>
        <source>the imported files&apos; index was not saved: %1</source>
        <translation>das Verzeichnis der importierten Dateien wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the workouts index could not be read: %1</source>
        <translation>das Verzeichnis der Trainings konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the workouts index is not one this program wrote</source>
        <translation>das Verzeichnis der Trainings stammt nicht von diesem Programm</translation>
    </message>
    <message>
        <source>its kept file %1 is missing</source>
        <translation>seine aufbewahrte Datei %1 fehlt</translation>
    </message>
    <message>
        <source>its kept file could not be read: %1</source>
        <translation>seine aufbewahrte Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its kept file no longer holds this workout</source>
        <translation>seine aufbewahrte Datei enthält dieses Training nicht mehr</translation>
    </message>
</context>
<context>
    <name>fellstride::AboutDialog</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Qt version: %1</source>
        <translation>Qt-Version: %1</translation>
    </message>
</context>
<context>
    <name>fellstride::CalendarView</name>
    <message>
        <source>%1 %2</source>
        <comment>activity and distance</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Heu&amp;te</translation>
    </message>
    <message>
        <source>The month before (Page Up)</source>
        <translation>Der vorige Monat (Page Up)</translation>
    </message>
    <message>
        <source>The month after (Page Down)</source>
        <translation>Der nächste Monat (Page Down)</translation>
    </message>
    <message>
        <source>This month (Home)</source>
        <translation>Dieser Monat (Home)</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fellstride::DistanceChart</name>
    <message>
        <source>%1: %2</source>
        <comment>a bar&apos;s period: its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chart: %1</source>
        <translation>Diagramm: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>fellstride::FilterDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>fellstride::GoalBars</name>
    <message>
        <source>All activities</source>
        <translation>Alle Aktivitäten</translation>
    </message>
    <message>
        <source>%1, distance this week</source>
        <translation>%1, Distanz diese Woche</translation>
    </message>
    <message>
        <source>%1, duration this week</source>
        <translation>%1, Dauer diese Woche</translation>
    </message>
    <message>
        <source>%1, distance this month</source>
        <translation>%1, Distanz diesen Monat</translation>
    </message>
    <message>
        <source>%1, duration this month</source>
        <translation>%1, Dauer diesen Monat</translation>
    </message>
    <message>
        <source>%1, distance this year</source>
        <translation>%1, Distanz dieses Jahr</translation>
    </message>
    <message>
        <source>%1, duration this year</source>
        <translation>%1, Dauer dieses Jahr</translation>
    </message>
</context>
<context>
    <name>fellstride::GoalsPrefsPage</name>
    <message>
        <source>Each goal shows its progress on the Summary Screen.</source>
        <translation>Jedes Ziel zeigt seinen Fortschritt in der Zusammenfassung.</translation>
    </message>
    <message>
        <source>&amp;Add Goal</source>
        <translation>&amp;Ziel hinzufügen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Alle Aktivitäten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this goal</source>
        <translation>Dieses Ziel entfernen</translation>
    </message>
    <message>
        <source> h</source>
        <comment>hours</comment>
        <translation> h</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source> mi</source>
        <translation> mi</translation>
    </message>
</context>
<context>
    <name>fellstride::InputBox</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Prompt:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>This text holds at most %1 characters.</source>
        <translation>Dieser Text fasst höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>fellstride::ListEditDialog</name>
    <message>
        <source>Confirm Removal</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>No entry uses it.</source>
        <translation>Von keinem Eintrag verwendet.</translation>
    </message>
    <message>
        <source>1 entry uses it.</source>
        <translation>Von 1 Eintrag verwendet.</translation>
    </message>
    <message>
        <source>%1 entries use it.</source>
        <translation>Von %1 Einträgen verwendet.</translation>
    </message>
    <message>
        <source>A name cannot be blank.</source>
        <translation>Ein Name darf nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>fellstride::LogView</name>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
</context>
<context>
    <name>fellstride::MainView</name>
    <message>
        <source>%1  Try again?  Choose No to open another data file.</source>
        <translation>%1  Erneut versuchen?  Wählen Sie „Nein“, um eine andere Datendatei zu öffnen.</translation>
    </message>
    <message>
        <source>Data Files (*.dat);;All Files (*)</source>
        <translation>Datendateien (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Choose Another File...</source>
        <translation>Andere Datei wählen...</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>%1

Try again, save the log to another data file (used from then on), or quit without saving and lose the last changes.</source>
        <translation>%1

Versuchen Sie es erneut, speichern Sie das Protokoll in einer anderen Datendatei (die ab dann verwendet wird), oder beenden Sie ohne Speichern und verlieren die letzten Änderungen.</translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Workouts (*.gpx *.tcx *.fit *.csv);;All files (*)</source>
        <translation>Trainings (*.gpx *.tcx *.fit *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The log could not be exported.
%1</source>
        <translation>Das Protokoll konnte nicht exportiert werden.
%1</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <comment>window title</comment>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>The workouts&apos; files could not all be kept beside the log: %1</source>
        <translation>Nicht alle Trainingsdateien konnten neben dem Protokoll aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Exported 1 entry to %1.</source>
        <translation>1 Eintrag nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Exported %1 entries to %2.</source>
        <translation>%1 Einträge nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The Log View no longer shows the %1 column, as its field is no longer recorded under the Data Entry preferences.</source>
        <translation>Die Protokollansicht zeigt die Spalte %1 nicht mehr, da ihr Feld laut den Einstellungen der Dateneingabe nicht mehr erfasst wird.</translation>
    </message>
    <message>
        <source>The Log View no longer shows the columns %1, as their fields are no longer recorded under the Data Entry preferences.</source>
        <translation>Die Protokollansicht zeigt die Spalten %1 nicht mehr, da ihre Felder laut den Einstellungen der Dateneingabe nicht mehr erfasst werden.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>fellstride::MainWindow</name>
    <message>
        <source>Command bar</source>
        <translation>Befehlsleiste</translation>
    </message>
    <message>
        <source>The manual could not be opened: it is missing from this installation, or no web browser is set up.</source>
        <translation>Das Handbuch konnte nicht geöffnet werden: Es fehlt in dieser Installation, oder es ist kein Webbrowser eingerichtet.</translation>
    </message>
    <message>
        <source>Fellstride Manual</source>
        <translation>Fellstride-Handbuch</translation>
    </message>
</context>
<context>
    <name>fellstride::RecordsView</name>
    <message>
        <source>Record</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>Akti&amp;vität:</translation>
    </message>
    <message>
        <source>Personal records</source>
        <translation>Persönliche Bestleistungen</translation>
    </message>
    <message>
        <source>Double-click to open the entry</source>
        <translation>Doppelklicken, um den Eintrag zu öffnen</translation>
    </message>
    <message>
        <source>Double-click to list its entries</source>
        <translation>Doppelklicken, um die zugehörigen Einträge aufzulisten</translation>
    </message>
    <message>
        <source>Best efforts from tracks</source>
        <translation>Bestzeiten aus den Aufzeichnungen</translation>
    </message>
</context>
<context>
    <name>fellstride::RouteView</name>
    <message>
        <source>The workout recorded no positions.</source>
        <translation>Das Training hat keine Positionen aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>fellstride::RunningTotalChart</name>
    <message>
        <source>%1 %2</source>
        <comment>year and value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>day and values</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>fellstride::SummaryView</name>
    <message>
        <source>Time frame</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>C&amp;hart:</source>
        <translation>Dia&amp;gramm:</translation>
    </message>
    <message>
        <source>The log has no entries yet.</source>
        <translation>Das Protokoll enthält noch keine Einträge.</translation>
    </message>
    <message>
        <source>The filters hide every entry of these periods.</source>
        <translation>Die Filter verbergen alle Einträge dieser Zeiträume.</translation>
    </message>
    <message>
        <source>No entries in these weeks.</source>
        <translation>Keine Einträge in diesen Wochen.</translation>
    </message>
    <message>
        <source>No entries in these months.</source>
        <translation>Keine Einträge in diesen Monaten.</translation>
    </message>
    <message>
        <source>No entries in these periods.</source>
        <translation>Keine Einträge in diesen Zeiträumen.</translation>
    </message>
    <message>
        <source>The retirement distance could not be saved.
%1</source>
        <translation>Die Ausmusterungsdistanz konnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>fellstride::TrackBestsList</name>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
</context>
<context>
    <name>fellstride::TrackChart</name>
    <message>
        <source>Elevation (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Heart rate (bpm)</source>
        <translation>Herzfrequenz (bpm)</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>The workout recorded no elevation, heart rate or pace.</source>
        <translation>Das Training hat weder Höhe noch Herzfrequenz noch Tempo aufgezeichnet.</translation>
    </message>
    <message>
        <source>Point at the chart to read its values.</source>
        <translation>Zeigen Sie auf das Diagramm, um seine Werte abzulesen.</translation>
    </message>
</context>
<context>
    <name>fellstride::TrendsView</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message>
        <source>no pace</source>
        <translation>kein Tempo</translation>
    </message>
    <message>
        <source>%1 per km</source>
        <translation>%1 pro km</translation>
    </message>
    <message>
        <source>%1 per mile</source>
        <translation>%1 pro Meile</translation>
    </message>
    <message>
        <source>Entries per week</source>
        <translation>Einträge pro Woche</translation>
    </message>
    <message>
        <source>Entries per month</source>
        <translation>Einträge pro Monat</translation>
    </message>
    <message>
        <source>Distance (km) per week</source>
        <translation>Distanz (km) pro Woche</translation>
    </message>
    <message>
        <source>Distance (km) per month</source>
        <translation>Distanz (km) pro Monat</translation>
    </message>
    <message>
        <source>Distance (mi) per week</source>
        <translation>Distanz (mi) pro Woche</translation>
    </message>
    <message>
        <source>Distance (mi) per month</source>
        <translation>Distanz (mi) pro Monat</translation>
    </message>
    <message>
        <source>Duration (hours) per week</source>
        <translation>Dauer (Stunden) pro Woche</translation>
    </message>
    <message>
        <source>Duration (hours) per month</source>
        <translation>Dauer (Stunden) pro Monat</translation>
    </message>
    <message>
        <source>Average pace (minutes per km) by week</source>
        <translation>Durchschnittstempo (Minuten pro km) je Woche</translation>
    </message>
    <message>
        <source>Average pace (minutes per km) by month</source>
        <translation>Durchschnittstempo (Minuten pro km) je Monat</translation>
    </message>
    <message>
        <source>Average pace (minutes per mile) by week</source>
        <translation>Durchschnittstempo (Minuten pro Meile) je Woche</translation>
    </message>
    <message>
        <source>Average pace (minutes per mile) by month</source>
        <translation>Durchschnittstempo (Minuten pro Meile) je Monat</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Average pace</source>
        <translation>Durchschnittstempo</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Last 5 years</source>
        <translation>Letzte 5 Jahre</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>&amp;Statistic:</source>
        <translation>&amp;Statistik:</translation>
    </message>
    <message>
        <source>&amp;Totals:</source>
        <translation>Su&amp;mmen:</translation>
    </message>
    <message>
        <source>S&amp;pan:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>This year&apos;s running total beside last year&apos;s</source>
        <translation>Aufgelaufene Summe dieses Jahres neben der des Vorjahres</translation>
    </message>
</context>
<context>
    <name>fellstride::WorkoutPanel</name>
    <message>
        <source>1 mile</source>
        <translation>1 Meile</translation>
    </message>
    <message>
        <source>Half marathon</source>
        <translation>Halbmarathon</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation>Marathon</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Avg HR</source>
        <translation>Ø HF</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Best efforts</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>&amp;Against:</source>
        <translation>&amp;X-Achse:</translation>
    </message>
    <message>
        <source>The recorded workout cannot be shown: %1. The entry&apos;s totals are above.</source>
        <translation>Das aufgezeichnete Training kann nicht angezeigt werden: %1. Die Gesamtwerte des Eintrags stehen oben.</translation>
    </message>
</context>
</TS>

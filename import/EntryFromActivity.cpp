#include "import/EntryFromActivity.h"

#include "import/XmlText.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"

#include <QDateTime>
#include <QString>

#include <cmath>

namespace fellstride::import {

namespace {

constexpr double kMetresPerKm = 1000.0;
constexpr double kMetresPerMile = 1609.344;
constexpr double kMaxHundredths = 65535.0;
constexpr double kMaxDurationSeconds = 255.0 * 3600 + 59 * 60 + 59;

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

int FindActivityNamed(QStringView name, const AppInfoBlock& appInfo) {
    for (int activity = 0; activity < kActivityCount; ++activity) {
        const std::u16string slotName = appInfo.ActivityName(activity);
        if (!slotName.empty() && name.compare(ToQString(slotName), Qt::CaseInsensitive) == 0) {
            return activity;
        }
    }
    return -1;
}

QString ActivityForSport(const QString& sport) {
    const QString lower = sport.toLower();
    if (lower == u"running") {
        return QStringLiteral("Run");
    }
    if (lower == u"cycling" || lower == u"biking") {
        return QStringLiteral("Bike");
    }
    if (lower == u"walking" || lower == u"hiking") {
        return QStringLiteral("Hike/Walk");
    }
    return sport;
}

std::u16string Fixed(double value, int decimals) {
    return ToWide(QString::number(value, 'f', decimals));
}

} // namespace

int ChooseActivity(std::u16string_view sport, const AppInfoBlock& appInfo) {
    const QString wanted = ActivityForSport(ToQString(sport).trimmed());
    if (!wanted.isEmpty()) {
        const int match = FindActivityNamed(wanted, appInfo);
        if (match >= 0) {
            return match;
        }
    }
    const int other = FindActivityNamed(u"Other", appInfo);
    return other >= 0 ? other : 0;
}

LocalDate LocalDateOf(std::int64_t utcSeconds) {
    const QDate date = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime).date();
    return {date.year(), date.month(), date.day()};
}

std::u16string EntryFromActivity(const ImportedActivity& activity, const AppInfoBlock& appInfo,
                                 const DisplayPrefs& prefs, std::u16string_view fileName,
                                 ImportedEntry& out) {
    const LocalDate date = LocalDateOf(activity.startUtcSeconds);
    if (date.year < kFirstEntryYear || date.year > kLastEntryYear) {
        return u"the start date " + ToWide(QString::number(date.year)) +
               u" lies outside the years an entry holds (1904-2159)";
    }
    const bool inKm = prefs.SummaryInKm();
    const double units = activity.distanceMetres / (inKm ? kMetresPerKm : kMetresPerMile);
    const double hundredths = std::round(units * 100.0);
    if (!(hundredths >= 0.0 && hundredths <= kMaxHundredths)) {
        return u"the distance of " + Fixed(units, 2) + (inKm ? u" km" : u" miles") +
               u" is more than an entry holds (655.35)";
    }
    const double seconds = std::round(activity.durationSeconds);
    if (!(seconds >= 0.0 && seconds <= kMaxDurationSeconds)) {
        return u"the duration of " + Fixed(activity.durationSeconds / 3600.0, 1) +
               u" hours is more than an entry holds (255:59:59)";
    }
    out = ImportedEntry{LogEntry(&prefs, &appInfo), {}, {}, {}, {}, {}, 0};
    LogEntry& entry = out.entry;
    entry.InitNewEntry(date.year, date.month, date.day, true);
    entry.SetDistanceInKm(inKm);
    entry.SetDistanceHundredths(static_cast<std::uint16_t>(hundredths));
    const auto whole = static_cast<int>(seconds);
    entry.SetDuration(whole / 3600, whole / 60 % 60, whole % 60);
    entry.SetHeartRate(activity.averageHeartRate);
    entry.SetActivity(ChooseActivity(activity.sport, appInfo));
    entry.SetLocation(activity.name);
    out.notes = std::u16string(fileName);
    return {};
}

} // namespace fellstride::import

#include "import/GpxReader.h"

#include "import/IsoTime.h"
#include "import/TrackTotals.h"
#include "import/XmlText.h"

#include <cmath>
#include <limits>

namespace fellstride::import {

namespace {

constexpr QStringView kGpx11 = u"http://www.topografix.com/GPX/1/1";
constexpr QStringView kGpx10 = u"http://www.topografix.com/GPX/1/0";
constexpr QStringView kTrackPointExtension =
    u"http://www.garmin.com/xmlschemas/TrackPointExtension";

double Attribute(const QXmlStreamAttributes& attributes, QLatin1String name) {
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// The first "hr" of a TrackPointExtension anywhere inside <extensions>.
int ReadHeartRate(QXmlStreamReader& xml) {
    int heartRate = 0;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (heartRate == 0 && xml.name() == u"hr" &&
                xml.namespaceUri().startsWith(kTrackPointExtension)) {
                const double value = ElementNumber(xml);
                heartRate = std::isfinite(value) && value >= 1.0 && value <= 255.0
                                ? static_cast<int>(std::lround(value))
                                : 0;
            } else {
                ++depth;
            }
        }
    }
    return heartRate;
}

void ReadPoint(QXmlStreamReader& xml, TrackTotals& totals) {
    const QXmlStreamAttributes attributes = xml.attributes();
    TrackPoint point;
    point.latitude = Attribute(attributes, QLatin1String("lat"));
    point.longitude = Attribute(attributes, QLatin1String("lon"));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"time") {
            point.time = ParseIsoTime(View(ElementText(xml)));
            point.badTime = !point.time.has_value();
        } else if (xml.name() == u"extensions") {
            point.heartRate = ReadHeartRate(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    totals.Add(point);
}

void ReadSegment(QXmlStreamReader& xml, TrackTotals& totals) {
    while (xml.readNextStartElement()) {
        if (xml.name() == u"trkpt") {
            ReadPoint(xml, totals);
        } else {
            xml.skipCurrentElement();
        }
    }
}

ImportedActivity ReadTrack(QXmlStreamReader& xml, TrackTotals& totals) {
    ImportedActivity activity;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name") {
            activity.name = ToWide(ElementText(xml));
        } else if (xml.name() == u"type") {
            activity.sport = ToWide(ElementText(xml));
        } else if (xml.name() == u"trkseg") {
            ReadSegment(xml, totals);
        } else {
            xml.skipCurrentElement();
        }
    }
    activity.startUtcSeconds = static_cast<std::int64_t>(std::floor(totals.FirstTime()));
    activity.distanceMetres = totals.DistanceMetres();
    activity.durationSeconds = totals.DurationSeconds();
    activity.averageHeartRate = totals.AverageHeartRate();
    return activity;
}

std::u16string TrackNumber(std::size_t index) {
    return ToWide(QString::number(index + 1));
}

} // namespace

bool IsGpxRoot(const QXmlStreamReader& xml) {
    return xml.name() == u"gpx" && (xml.namespaceUri() == kGpx11 || xml.namespaceUri() == kGpx10);
}

ActivityReadResult ReadGpx(QXmlStreamReader& xml) {
    ActivityReadResult result;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"trk") {
            xml.skipCurrentElement();
            continue;
        }
        TrackTotals totals;
        ImportedActivity activity = ReadTrack(xml, totals);
        if (xml.hasError()) {
            break;
        }
        if (!totals.HasTime()) {
            return ActivityReadResult::Failed(u"track " + TrackNumber(result.activities.size()) +
                                              u" has no point with a valid position and time");
        }
        result.activities.push_back(std::move(activity));
    }
    if (xml.hasError()) {
        return ActivityReadResult::Failed(XmlFailure(xml));
    }
    if (result.activities.empty()) {
        return ActivityReadResult::Failed(u"no track in the GPX file");
    }
    return result;
}

} // namespace fellstride::import

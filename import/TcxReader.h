#pragma once

// TCX (Training Center XML) activities: each <Activity> is one activity. Its
// distance and duration are the sums of its laps' DistanceMeters and
// TotalTimeSeconds; its heart rate is the average of the track points' rates,
// or, without any, of the laps' averages weighted by lap time.

#include "import/ImportedActivity.h"

class QXmlStreamReader;

namespace fellstride::import {

bool IsTcxRoot(const QXmlStreamReader& xml);
ActivityReadResult ReadTcx(QXmlStreamReader& xml);

} // namespace fellstride::import

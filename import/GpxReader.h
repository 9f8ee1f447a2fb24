#pragma once

// GPX 1.1 (and 1.0) tracks: each track is one activity. Its distance is the
// sum of great-circle distances between its points in order, its duration
// runs from the first to the last point's time, and its heart rate comes from
// the Garmin TrackPointExtension "hr" of each point.

#include "import/ImportedActivity.h"

class QXmlStreamReader;

namespace fellstride::import {

// True for the root element of a GPX file (the reader stands on it).
bool IsGpxRoot(const QXmlStreamReader& xml);
// Reads the rest of the document from its root element.
ActivityReadResult ReadGpx(QXmlStreamReader& xml);

} // namespace fellstride::import

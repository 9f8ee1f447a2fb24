#pragma once

// The import of GPX files beside its reference: a plain QXmlStreamReader pass
// over the same files, measured in the same run.

#include <string>
#include <vector>

namespace fellstride::bench {

// Files of the full run; the reduced run writes only a few.
inline constexpr int kImportFiles = 1000;
inline constexpr int kImportFilesReduced = 10;
inline constexpr int kPointsPerFile = 3600;

// Writes the GPX files into a folder of their own: one track each, a point a
// second with time and heart rate, each file on another day.
class GpxBenchFiles {
public:
    GpxBenchFiles(const std::string& folder, int count);
    const std::vector<std::string>& Paths() const { return m_paths; }
    int Count() const { return static_cast<int>(m_paths.size()); }

private:
    std::vector<std::string> m_paths;
};

// "import_gpx/N": a whole import session over the files into an empty log;
// "gpx_xml_pass/N": each file read and passed through QXmlStreamReader.
void RegisterImportActions(const GpxBenchFiles& files);

} // namespace fellstride::bench

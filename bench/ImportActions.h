#pragma once

// The import of GPX files beside its reference: `xmllint --stream` over the
// same files, both as whole processes in the same run.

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

class TargetReport;

// "import_gpx/N": a whole import session over the files, in this process.
void RegisterImportActions(const GpxBenchFiles& files);

// "import_gpx_vs_xmllint_stream": `fellstride-cli import` of the files into a
// new log against `xmllint --stream --noout` over them, alternating runs.
void AddImportTarget(const GpxBenchFiles& files, const std::string& folder, const std::string& cli,
                     bool reduced, TargetReport& report);

} // namespace fellstride::bench

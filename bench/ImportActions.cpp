/*
 * Writes GPX files for the import benchmarks and times importing them in two ways. In process, an
 * ImportSession over all files is registered with Google Benchmark. As whole processes, the
 * command-line tool's import is set against xmllint streaming over the same files, and the median
 * ratio goes to the TargetReport. The registered benchmark keeps only the address of the
 * GpxBenchFiles, which must outlive the run.
 */
#include "bench/ImportActions.h"

#include "import/ImportSession.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"

#include "bench/ProcessTimer.h"
#include "bench/TargetReport.h"
#include "bench/WorkoutFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fellstride::bench {

namespace {

// Seconds as IsoTimeText takes them; file n starts n times 86400 seconds later.
constexpr long long kFirstStart = 1704103200; // 2024-01-01 10:00 UTC

// A run around a small loop with a heart rate that drifts.
std::string GpxFile(long long start) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
        "<trk><name>Lunch run</name><type>running</type><trkseg>\n";
    char point[320];
    for (int i = 0; i < kPointsPerFile; ++i) {
        // Point i=0 has lat 47.3, lon 8.5, ele 410.0 and hr 120. Latitude cycles every 600 points
        // while longitude steps once per 600, elevation runs 410 to 446 and heart rate 120 to 169,
        // each point one second after the last.
        std::snprintf(point, sizeof point,
                      "<trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>%s</time>"
                      "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>%d</gpxtpx:hr>"
                      "</gpxtpx:TrackPointExtension></extensions></trkpt>\n",
                      47.3 + 0.00003 * (i % 600), 8.5 + 0.00002 * (i / 600), 410.0 + i % 37,
                      IsoTimeText(static_cast<double>(start + i)).c_str(), 120 + i % 50);
        text += point;
    }
    return text + "</trkseg></trk></gpx>\n";
}

void ImportAll(benchmark::State& state, const GpxBenchFiles* files) {
    const AppInfoBlock appInfo = MakeDefaultAppInfo();
    const DisplayPrefs prefs;
    for (auto _ : state) {
        import::ImportSession session(appInfo, prefs);
        std::size_t entries = 0;
        for (const std::string& path : files->Paths()) {
            entries += session.ImportFile(path).entries.size();
        }
        // One entry is expected per file; any other total marks the run failed.
        if (entries != files->Paths().size()) {
            state.SkipWithError("an import file was not imported");
        }
    }
}

} // namespace

GpxBenchFiles::GpxBenchFiles(const std::string& folder, int count) {
    const std::filesystem::path dir = std::filesystem::path(folder) / "gpx";
    std::filesystem::create_directories(dir);
    for (int n = 0; n < count; ++n) {
        m_paths.push_back((dir / ("run" + std::to_string(n) + ".gpx")).string());
        std::ofstream(m_paths.back(), std::ios::binary) << GpxFile(kFirstStart + n * 86400LL);
    }
}

void RegisterImportActions(const GpxBenchFiles& files) {
    const std::string count = "/" + std::to_string(files.Count());
    // Milliseconds, since one round covers all the files.
    benchmark::RegisterBenchmark(("import_gpx" + count).c_str(), ImportAll, &files)
        ->Unit(benchmark::kMillisecond);
}

void AddImportTarget(const GpxBenchFiles& files, const std::string& folder, const std::string& cli,
                     bool reduced, TargetReport& report) {
    // Each run imports into a log of its own, as a first import does.
    const std::string log = folder + "/import.dat";
    // Inside the script, $1 is the log and $2 the tool; shift 2 leaves the GPX paths as "$@". rm
    // -f gives each run a new log, and exec makes the timed process the tool itself.
    std::vector<std::string> import = {
        "sh",
        "-c",
        "log=$1; cli=$2; shift 2; rm -f \"$log\" && exec \"$cli\" import --file \"$log\" \"$@\"",
        "sh",
        log,
        cli};
    std::vector<std::string> xmllint = {"xmllint", "--stream", "--noout"};
    for (const std::string& path : files.Paths()) {
        import.push_back(path);
        xmllint.push_back(path);
    }
    // After the warm-up, reduced runs time one pair and full runs five.
    const ProcessPairTiming timing = ProcessTimer(folder).Compare(import, xmllint, reduced ? 1 : 5);
    std::printf("info import_gpx_vs_xmllint_stream: %d files, %.0f ms against %.0f ms (medians)\n",
                files.Count(), timing.first * 1e3, timing.second * 1e3);
    report.Ratio("import_gpx_vs_xmllint_stream", timing.first, timing.second, 1.5);
}

} // namespace fellstride::bench

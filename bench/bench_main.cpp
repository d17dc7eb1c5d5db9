// Runs every benchmark of the program, then prints the speed ratios the project tracks: the
// template search against OpenCV's template matching and against the plain loop it replaces.
// The benchmark files themselves only define benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Comparison {
    const char* label;
    const char* slower;  // numerator
    const char* faster;  // denominator
    bool needsOpenCv;
};

constexpr Comparison kComparisons[] = {
    {"opencv/tessaly (425x325, tol 10)", "BM_OpenCvMatchTemplate/width:425/height:325",
     "BM_MatchTemplateLoose/width:425/height:325/tolerance:10", true},
    {"opencv/tessaly (425x325, tol 25)", "BM_OpenCvMatchTemplate/width:425/height:325",
     "BM_MatchTemplateLoose/width:425/height:325/tolerance:25", true},
    {"opencv/tessaly (51x51, tol 25)", "BM_OpenCvMatchTemplate/width:51/height:51",
     "BM_MatchTemplateLoose/width:51/height:51/tolerance:25", true},
    {"plain-loop/tessaly (425x325, tol 25)", "BM_PlainLooseLoop/width:425/height:325/tolerance:25",
     "BM_MatchTemplateLoose/width:425/height:325/tolerance:25", false},
};

#ifdef TESSALY_HAVE_OPENCV
constexpr bool kHaveOpenCv = true;
#else
constexpr bool kHaveOpenCv = false;
#endif

// The console output as usual, plus the CPU time of every run kept by benchmark name. CPU time,
// not wall time: every benchmark here runs on one thread, and the build machine is shared, so
// wall time also counts the waits for a core.
class ComparingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const double seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                seconds_[run.run_name.str()].push_back(seconds);
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintComparisons(std::ostream& out) const {
        if (seconds_.empty() && medians_.empty()) {
            return;  // nothing ran, e.g. only listed
        }
        if (!kHaveOpenCv) {
            out << "OpenCV reference not built (OpenCV was not found when configuring): "
                   "no opencv/tessaly ratio\n";
        }
        out << "ratios of median CPU times:\n";
        for (const Comparison& c : kComparisons) {
            if (c.needsOpenCv && !kHaveOpenCv) {
                continue;
            }
            const std::optional<double> slower = Median(c.slower);
            const std::optional<double> faster = Median(c.faster);
            out << "ratio " << c.label << ": ";
            if (slower && faster && *faster > 0.0) {
                out << std::fixed << std::setprecision(1) << *slower / *faster << "x\n";
            } else {
                out << "not measured in this run\n";
            }
        }
    }

  private:
    // With repetitions the median of the runs, as reported or as worked out here.
    std::optional<double> Median(const std::string& name) const {
        if (const auto reported = medians_.find(name); reported != medians_.end()) {
            return reported->second;
        }
        const auto it = seconds_.find(name);
        if (it == seconds_.end() || it->second.empty()) {
            return std::nullopt;
        }
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2.0;
    }

    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparisons(std::cout);
    benchmark::Shutdown();
    return 0;
}

// Runs every benchmark of the program, then prints the speed ratios the project tracks: the
// template search against OpenCV's template matching and against the plain loop it replaces,
// and the X11 capture against a memcpy of as many bytes. The benchmark files themselves only
// define benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// CPU time for work done in this process alone; wall time where another process (the X
// server) does part of it.
enum class Clock { Cpu, Wall };

struct Comparison {
    const char* label;
    const char* slower;  // numerator
    const char* faster;  // denominator
    bool needsOpenCv;
    Clock clock = Clock::Cpu;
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
    {"x11-capture/memcpy (850x650, MIT-SHM, wall)", "BM_X11CaptureScreen/plain:0/real_time",
     "BM_MemcpyCaptureBytes/real_time", false, Clock::Wall},
    {"x11-capture/memcpy (850x650, GetImage, wall)", "BM_X11CaptureScreen/plain:1/real_time",
     "BM_MemcpyCaptureBytes/real_time", false, Clock::Wall},
};

#ifdef TESSALY_HAVE_OPENCV
constexpr bool kHaveOpenCv = true;
#else
constexpr bool kHaveOpenCv = false;
#endif

// The console output as usual, plus the CPU and wall times of every run kept by benchmark name.
// CPU time by default: every benchmark here runs on one thread, and the build machine is shared,
// so wall time also counts the waits for a core.
class ComparingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Record(Clock::Cpu, run, run.GetAdjustedCPUTime() / unit);
            Record(Clock::Wall, run, run.GetAdjustedRealTime() / unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintComparisons(std::ostream& out) const {
        const Times& cpu = times_[static_cast<int>(Clock::Cpu)];
        if (cpu.seconds.empty() && cpu.medians.empty()) {
            return;  // nothing ran, e.g. only listed
        }
        if (!kHaveOpenCv) {
            out << "OpenCV reference not built (OpenCV was not found when configuring): "
                   "no opencv/tessaly ratio\n";
        }
        out << "ratios of median times (CPU unless marked wall):\n";
        for (const Comparison& c : kComparisons) {
            if (c.needsOpenCv && !kHaveOpenCv) {
                continue;
            }
            const std::optional<double> slower = Median(c.clock, c.slower);
            const std::optional<double> faster = Median(c.clock, c.faster);
            out << "ratio " << c.label << ": ";
            if (slower && faster && *faster > 0.0) {
                out << std::fixed << std::setprecision(1) << *slower / *faster << "x\n";
            } else {
                out << "not measured in this run\n";
            }
        }
    }

  private:
    struct Times {
        std::map<std::string, std::vector<double>> seconds;
        std::map<std::string, double> medians;
    };

    void Record(Clock clock, const Run& run, double seconds) {
        Times& times = times_[static_cast<int>(clock)];
        if (run.run_type == Run::RT_Iteration) {
            times.seconds[run.run_name.str()].push_back(seconds);
        } else if (run.aggregate_name == "median") {
            times.medians[run.run_name.str()] = seconds;
        }
    }

    // With repetitions the median of the runs, as reported or as worked out here.
    std::optional<double> Median(Clock clock, const std::string& name) const {
        const Times& recorded = times_[static_cast<int>(clock)];
        if (const auto reported = recorded.medians.find(name); reported != recorded.medians.end()) {
            return reported->second;
        }
        const auto it = recorded.seconds.find(name);
        if (it == recorded.seconds.end() || it->second.empty()) {
            return std::nullopt;
        }
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2.0;
    }

    std::array<Times, 2> times_;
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

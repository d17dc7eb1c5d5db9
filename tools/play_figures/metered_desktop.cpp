#include "metered_desktop.h"

#include <ctime>

namespace tessaly {

namespace {

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadCpuSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

MeteredDesktop::Meter::Meter(MeteredDesktop& desktop)
    : desktop_(desktop), outermost_(desktop.depth_++ == 0) {
    if (outermost_) {
        start_ = ThreadCpuSeconds();
    }
}

MeteredDesktop::Meter::~Meter() {
    --desktop_.depth_;
    if (outermost_) {
        desktop_.worldCpuSeconds_ += ThreadCpuSeconds() - start_;
    }
}

std::optional<Image> MeteredDesktop::CaptureScreen(const Rect& area) {
    std::optional<Image> picture;
    {
        const Meter meter(*this);
        ++captures_;
        picture = inner_.CaptureScreen(area);
    }
    if (captureObserver_) {
        captureObserver_(picture);
    }
    return picture;
}

int MeteredDesktop::SendMouseInput(const MouseInput& input) {
    const Meter meter(*this);
    return inner_.SendMouseInput(input);
}

int MeteredDesktop::SendKeyInput(const KeyInput& input) {
    const Meter meter(*this);
    return inner_.SendKeyInput(input);
}

void MeteredDesktop::Sleep(std::uint32_t milliseconds) {
    const Meter meter(*this);
    inner_.Sleep(milliseconds);
}

}  // namespace tessaly

#include "opencv_reference.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace tessaly {
namespace {

// A header over the picture's own rows, three bytes blue, green, red as OpenCV expects.
cv::Mat Wrap(const Image& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<std::uint8_t*>(image.data()),
                   image.stride());
}

}  // namespace

struct OpenCvReference::Mats {
    cv::Mat image;
    cv::Mat templ;
    cv::Mat scores;
};

OpenCvReference::OpenCvReference(const Image& image, const Image& templ)
    : mats_(std::make_unique<Mats>(Mats{Wrap(image), Wrap(templ), cv::Mat()})) {
    cv::setNumThreads(1);
}

OpenCvReference::~OpenCvReference() = default;

double OpenCvReference::BestScore() {
    cv::matchTemplate(mats_->image, mats_->templ, mats_->scores, cv::TM_SQDIFF);
    double best = 0.0;
    cv::minMaxLoc(mats_->scores, &best);
    return best;
}

}  // namespace tessaly

#pragma once

#include <memory>

#include "base/image.h"

namespace tessaly {

// OpenCV's own template matching (sum of squared differences over the three channels, on one
// thread) of a template over a picture: the yardstick the template search is measured against.
// Only the benchmark program has it, and only when OpenCV was found.
class OpenCvReference {
  public:
    // Both pictures must outlive the reference: it reads their pixels in place.
    OpenCvReference(const Image& image, const Image& templ);
    ~OpenCvReference();
    OpenCvReference(const OpenCvReference&) = delete;
    OpenCvReference& operator=(const OpenCvReference&) = delete;

    // One full pass; the lowest (best) score, so the work cannot be optimised away.
    double BestScore();

  private:
    struct Mats;
    std::unique_ptr<Mats> mats_;
};

}  // namespace tessaly

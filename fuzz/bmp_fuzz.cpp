// Feeds arbitrary bytes to the BMP reader: it must refuse or decode, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<tessaly::Image> image =
        tessaly::DecodeBmp(std::span<const std::uint8_t>(data, size), &error);
    if (image) {
        // A decoded picture must survive a round trip unchanged.
        const std::optional<tessaly::Image> again = tessaly::DecodeBmp(tessaly::EncodeBmp(*image));
        if (!again || !(*again == *image)) {
            __builtin_trap();
        }
    }
    return 0;
}

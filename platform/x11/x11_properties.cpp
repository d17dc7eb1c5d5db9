#include "platform/x11/x11_properties.h"

#include <memory>

namespace tessaly {
namespace {

// Longer values are cut; the longest text the program reads is far shorter.
constexpr long kMaxPropertyLongs = 1 << 16;

struct XFreeDeleter {
    void operator()(unsigned char* data) const { XFree(data); }
};

}  // namespace

std::optional<PropertyValue> ReadProperty(Display* display, Window window, Atom property,
                                          Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* raw = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, kMaxPropertyLongs, False, type,
                           &actualType, &actualFormat, &count, &bytesAfter, &raw);
    const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
    if (status != Success || actualType == None ||
        (type != AnyPropertyType && actualType != type)) {
        return std::nullopt;
    }
    PropertyValue value;
    value.type = actualType;
    value.format = actualFormat;
    if (actualFormat == 8) {
        value.bytes.assign(data.get(), data.get() + count);
    } else if (actualFormat == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data.get());
        value.items.assign(items, items + count);
    }
    return value;
}

std::vector<unsigned long> ReadItems(Display* display, Window window, Atom property, Atom type) {
    std::optional<PropertyValue> value = ReadProperty(display, window, property, type);
    if (!value || value->format != 32) {
        return {};
    }
    return std::move(value->items);
}

std::string Latin1ToUtf8(const std::vector<unsigned char>& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace tessaly

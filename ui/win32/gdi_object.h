#pragma once

#include <windows.h>

#include <utility>

namespace tessaly {

// One owned GDI object (bitmap, font, brush, icon through DestroyIcon is not one of them):
// deleted with the holder. A device context must not have it selected by then.
template <typename Handle>
class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset(Handle handle = nullptr) {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
        handle_ = handle;
    }
    Handle release() { return std::exchange(handle_, nullptr); }

  private:
    Handle handle_ = nullptr;
};

using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;

// A memory device context compatible with another, with one object selected into it for the
// holder's life; the previous selection comes back first.
class SelectedDC {
  public:
    explicit SelectedDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    ~SelectedDC() {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
        }
        DeleteDC(dc_);
    }
    SelectedDC(const SelectedDC&) = delete;
    SelectedDC& operator=(const SelectedDC&) = delete;

    void Select(HGDIOBJ object) {
        HGDIOBJ old = SelectObject(dc_, object);
        if (previous_ == nullptr) {
            previous_ = old;
        }
    }
    HDC get() const { return dc_; }

  private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

// The program's bitmap resource of that id; empty when there is none.
Bitmap LoadResourceBitmap(int id);
// The pixel size of a bitmap; zero for none.
SIZE BitmapSize(HBITMAP bitmap);

}  // namespace tessaly

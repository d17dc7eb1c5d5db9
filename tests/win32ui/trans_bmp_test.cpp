#include <gtest/gtest.h>

#include <array>

#include "ui/win32/c_trans_bmp.h"

namespace tessaly {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNearWhite = RGB(254, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// A 32-bit top-down bitmap selected into a memory context, to draw on and read back.
class Canvas {
  public:
    Canvas(int width, int height, COLORREF fill) : dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                SetPixel(dc_, x, y, fill);
            }
        }
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // Hands the bitmap over (deselected first).
    HBITMAP Release() {
        SelectObject(dc_, previous_);
        previous_ = SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
        return bitmap_;
    }

  private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// A picture of four pixels in a row: white, red, near-white, white.
CTransBmp FourPixels() {
    Canvas picture(4, 1, kWhite);
    SetPixel(picture.dc(), 1, 0, kRed);
    SetPixel(picture.dc(), 2, 0, kNearWhite);
    CTransBmp bitmap;
    bitmap.Attach(picture.Release());
    return bitmap;
}

TEST(TransBmpTest, OnlyPureWhiteLeavesTheDestination) {
    const CTransBmp bitmap = FourPixels();
    EXPECT_EQ(bitmap.GetSize().cx, 4);
    Canvas target(6, 1, kGreen);
    bitmap.DrawTransparent(target.dc(), 1, 0);
    const std::array expected = {kGreen, kGreen, kRed, kNearWhite, kGreen, kGreen};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(target.At(x, 0), expected[x]) << x;
    }
}

TEST(TransBmpTest, MaskIsOneWhereWhite) {
    const CTransBmp bitmap = FourPixels();
    Canvas reader(1, 1, kWhite);
    const Bitmap mask = bitmap.CreateMask(reader.dc());
    ASSERT_TRUE(mask);
    SelectedDC maskDc(reader.dc());
    maskDc.Select(mask.get());
    const std::array expected = {kWhite, RGB(0, 0, 0), RGB(0, 0, 0), kWhite};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(GetPixel(maskDc.get(), x, 0), expected[x]) << x;
    }
}

TEST(TransBmpTest, StretchedKeepsTheTransparentParts) {
    const CTransBmp bitmap = FourPixels();
    Canvas target(8, 2, kGreen);
    bitmap.DrawTransparentStretched(target.dc(), 0, 0, 8, 2);
    // Each picture pixel covers two columns; the ends are white in the picture.
    EXPECT_EQ(target.At(0, 0), kGreen);
    EXPECT_EQ(target.At(7, 1), kGreen);
    EXPECT_NE(target.At(2, 0), kGreen);
    // No context, no picture or no size: nothing is drawn and nothing fails.
    bitmap.DrawTransparent(nullptr, 0, 0);
    CTransBmp().DrawTransparent(target.dc(), 0, 0);
    bitmap.DrawTransparentStretched(target.dc(), 0, 0, 0, 2);
    EXPECT_EQ(target.At(0, 0), kGreen);
}

}  // namespace
}  // namespace tessaly

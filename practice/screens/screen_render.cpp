/*
 * Paints a ScreenModel onto a page image and can frame that page in a plain browser window.
 * RenderScreen paints the backdrop and then hands each element to DrawElement in list order, so
 * later elements cover earlier ones and a dimmer darkens only what came before it. Elements with
 * template art are blitted as that art. The others are drawn here from shapes, program resources,
 * the cached PuzzleSet of the screen's picture and difficulty, or the digit and word fonts.
 * ShowInBrowser places the finished page at kPageInWindow in a window sized by BrowserWindowSize.
 */
#include "practice/screens/screen_render.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/image_copy.h"
#include "paint/bitmap_font.h"
#include "paint/canvas.h"
#include "pictures/game_elements.h"
#include "pictures/palette.h"
#include "pictures/texture.h"
#include "practice/art/board_grid.h"
#include "practice/art/digit_font.h"
#include "practice/art/puzzle_picture.h"
#include "practice/screens/screen_art.h"
#include "practice/screens/screen_backdrop.h"
#include "practice/screens/screen_geometry.h"
#include "practice/screens/screen_layout.h"
#include "practice/screens/screen_pieces.h"
#include "res/program_resources.h"
#include "res/resource_ids.h"

namespace tessaly {
namespace {

using namespace screen_colors;

// Integer halving: a 29-wide picture centred at x = 100 starts at x = 86.
Point TopLeftForCentre(const Image& picture, Point centre) {
    return {centre.x - picture.width() / 2, centre.y - picture.height() / 2};
}

void DrawLamp(Image& page, Point centre, bool lit) {
    // The dim bulb is compiled in but searched by nobody.
    Image lamp = ProgramResources().Find(
        HintLampBulbId(lit ? ElementKind::kHintLampLit : ElementKind::kHintLampDim));
    if (lit) {
        // The lit lamp glows in the highlight colour the reader counts in its slot.
        const Color glass = lamp.pixel(14, 8);
        // Every pixel equal to the sample at (14, 8) is recoloured, so all of the glass changes
        // and not just that one point.
        for (int y = 0; y < lamp.height(); ++y) {
            for (int x = 0; x < lamp.width(); ++x) {
                if (lamp.pixel(x, y) == glass) {
                    lamp.setPixel(x, y, kHintGlow);
                }
            }
        }
    }
    Blit(page, lamp, TopLeftForCentre(lamp, centre));
}

// Moves every side inward by `by`.
Rect Shrink(const Rect& r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Bands of the carved frame, outermost first, as the frame-corner anchor shows them.
void DrawCarvedFrame(Image& page, const Rect& area) {
    const Color bands[] = {MakeColor(62, 46, 34), MakeColor(30, 22, 16), MakeColor(82, 62, 44),
                           MakeColor(30, 22, 16), MakeColor(62, 46, 34), MakeColor(12, 10, 8)};
    // The whole area is filled first; the bands are then drawn on top of that fill.
    FillRect(page, area, kIntroPanel);
    int at = 0;
    for (const Color band : bands) {
        const Rect r = Shrink(area, at);
        // Top and left first, as in the corner; the far sides mirror them.
        FillRect(page, {r.left, r.top, r.right, r.top + 1}, band);
        FillRect(page, {r.left, r.top, r.left + 1, r.bottom}, band);
        FillRect(page, {r.left, r.bottom - 1, r.right, r.bottom}, band);
        FillRect(page, {r.right - 1, r.top, r.right, r.bottom}, band);
        // Each band is one pixel wide but the step is two, so the panel colour shows between
        // bands, and six bands reach 11 pixels in.
        at += 2;
    }
}

void DrawPanel(Image& page, const Element& e) {
    // Dark ink and a darkened panel shadow serve the light styles; the wood and carved styles
    // switch to white ink.
    Color ink = kInk;
    Color shadow = ShadeColor(kDialogPanel, -30);
    switch (static_cast<PanelStyle>(e.variant)) {
        case PanelStyle::kOkDialog:
        case PanelStyle::kTealDialog: {
            const Color body = static_cast<PanelStyle>(e.variant) == PanelStyle::kOkDialog
                                   ? kOkPanel
                                   : kDialogPanel;
            // A much darker outer round rect under the body drawn 2 pixels smaller leaves a thin
            // dark rim.
            FillRoundRect(page, e.area, 10, ShadeColor(body, -140));
            FillRoundRect(page, Shrink(e.area, 2), 8, body);
            break;
        }
        case PanelStyle::kGreyLobby:
            // Drawn the way the grey-corner anchor was cut from it.
            FillRoundRect(page, e.area, 11, MakeColor(150, 150, 155));
            FillRoundRect(page, Shrink(e.area, 1), 10, MakeColor(208, 208, 212));
            FillRoundRect(page, Shrink(e.area, 3), 8, MakeColor(224, 224, 228));
            break;
        case PanelStyle::kFocusRing:
            // Only an outline: the inside keeps whatever was drawn before.
            FrameRect(page, e.area, MakeColor(15, 40, 90));
            break;
        case PanelStyle::kWood:
            FillRect(page, e.area, MakeColor(60, 38, 20));
            FillWood(page, Shrink(e.area, 2), MakeColor(150, 110, 70), 9);
            ink = palette::kWhite;
            shadow = MakeColor(60, 38, 20);
            break;
        case PanelStyle::kCarvedFrame:
            DrawCarvedFrame(page, e.area);
            ink = palette::kWhite;
            shadow = palette::kBlack;
            break;
        case PanelStyle::kList:
            FillRect(page, e.area, MakeColor(200, 206, 216));
            FillRect(page, Shrink(e.area, 1), kListPanel);
            break;
        case PanelStyle::kTrophyCard:
            FillRoundRect(page, e.area, 6, MakeColor(90, 140, 200));
            FillRoundRect(page, Shrink(e.area, 2), 4, MakeColor(150, 200, 240));
            break;
    }
    // Every title gets a 20-pixel caption band spanning the panel's full width.
    if (!e.text.empty()) {
        // Below the carved frame's bands, or near the top of a plain panel.
        const int top =
            e.area.top + (static_cast<PanelStyle>(e.variant) == PanelStyle::kCarvedFrame ? 24 : 10);
        DrawCaption(page, {e.area.left, top, e.area.right, top + 20}, e.text, WordStyle(), ink,
                    shadow);
    }
}

// Darkens everything drawn so far, as the game does behind a dialog.
void Dim(Image& page, int percent) {
    // Covers the whole page whatever the element's area, so only elements drawn after the dimmer
    // stay bright.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            page.setPixel(x, y, MixColors(page.pixel(x, y), palette::kBlack, percent, 100));
        }
    }
}

void DrawChest(Image& page, Point centre) {
    // A lighter lid above a dark seam just over the centre, a gold band down the middle, and a
    // dark lock below the seam.
    const Rect body{centre.x - 19, centre.y - 12, centre.x + 18, centre.y + 14};
    FillRoundRect(page, body, 4, MakeColor(60, 36, 16));
    FillRoundRect(page, {body.left + 1, body.top + 1, body.right - 1, body.bottom - 1}, 3,
                  MakeColor(128, 78, 36));
    FillRect(page, {body.left + 1, body.top + 1, body.right - 1, centre.y - 3},
             MakeColor(150, 94, 46));
    FillRect(page, {body.left + 1, centre.y - 2, body.right - 1, centre.y - 1},
             MakeColor(60, 36, 16));
    FillRect(page, {centre.x - 3, body.top + 1, centre.x + 2, body.bottom - 1},
             MakeColor(206, 164, 58));
    FillRect(page, {centre.x - 2, centre.y, centre.x + 1, centre.y + 4}, MakeColor(70, 50, 20));
}

// A heap: three pieces of the puzzle lying on each other at the pick-up point.
void DrawHeap(Image& page, const PuzzleSet& set, int heap, Point centre) {
    // Heap h holds cells h, h + 13 and h + 26, drawn at three fixed offsets; heap 2, for example,
    // draws cells 2, 15 and 28.
    constexpr Point kOffsets[] = {{-7, -5}, {6, -2}, {-1, 6}};
    constexpr int kHeaps = 13;
    for (int i = 0; i < 3; ++i) {
        const int cell = heap + kHeaps * i;
        // Cells past the end of the set are skipped, so a small puzzle's heap may show fewer than
        // three pieces.
        if (cell < static_cast<int>(set.pieces.size())) {
            DrawPieceCentredAt(page, set.pieces[static_cast<std::size_t>(cell)],
                               {centre.x + kOffsets[i].x, centre.y + kOffsets[i].y});
        }
    }
}

// The pieces in the box, the last one on top, cut off at the box's inside.
void DrawBoxPile(Image& page, const PuzzleSet& set, const Element& e) {
    const Rect box = BoardRectsAt(kPuzzleOrigin).trayC;
    const Rect inside{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4};
    // Pieces are drawn on a full copy of the page and only the box's inside is copied back, which
    // clips whatever spills past it.
    Image scratch = page;
    constexpr Point kOffsets[] = {{-12, -8}, {10, -4}, {-6, 9}, {9, 10}, {0, 0}};
    const Point middle = RectCenter(inside);
    int i = 0;
    for (const int cell : e.cells) {
        // The offsets repeat every five pieces, so the sixth piece lands on the first one's spot,
        // above it.
        const Point at{middle.x + kOffsets[i % 5].x, middle.y + kOffsets[i % 5].y};
        DrawPieceCentredAt(scratch, set.pieces[static_cast<std::size_t>(cell)], at);
        ++i;
    }
    Blit(page, CopyArea(scratch, inside), {inside.left, inside.top});
}

void DrawSnapGlow(Image& page, int difficulty, int cell) {
    // The cell code is split into column and row, and the cell's rectangle is taken for the
    // screen's difficulty.
    const Rect r =
        GridCellAt(kPuzzleOrigin, difficulty, BoardGrid::ColumnOf(cell), BoardGrid::RowOf(cell));
    // The frame is drawn on the cell grown 2 pixels in each direction.
    FrameRect(page, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, kSnapGlowColor, 3);
}

void DrawNumber(Image& page, const Element& e, DigitStyle style, Color ink, Color ground) {
    // The ground fills the whole area first, erasing anything drawn there before.
    FillRect(page, e.area, ground);
    const std::string digits = std::to_string(e.value);
    // Vertically centred: an area 30 tall with a line height of 14 puts the digits' top 8 pixels
    // below the area's top.
    const int top = e.area.top + (e.area.Height() - LineHeight(style)) / 2;
    // Well clear of the left edge: the reader skips a glyph that touches its area's edge.
    DrawDigitText(page, {e.area.left + 10, top}, digits, style, ink);
}

void DrawTextElement(Image& page, const Element& e) {
    const Color inks[] = {kInk, palette::kWhite, MakeColor(120, 128, 140)};
    // Variant 0 is dark ink, 1 white and 2 grey; other values clamp to the nearest, so the puzzle
    // screen's "Menu" caption (variant 2) is grey.
    const Color ink = inks[std::clamp(e.variant, 0, 2)];
    DrawTextCentered(page, e.area, e.text, ink, WordStyle());
}

// A puzzle picture in a small frame, the way the picture choice shows the ones on offer.
void DrawPictureCard(Image& page, int picture, Point centre) {
    const Rect card = BoxAround(centre, kPictureCardSize);
    FillRect(page, card, MakeColor(40, 40, 40));
    FillRect(page, Shrink(card, 1), MakeColor(242, 242, 236));
    // Cards always show the Easy set's preview, whatever the screen's difficulty.
    const Image& preview = PuzzleSetFor(picture, kEasy).preview;
    const Rect inside = Shrink(card, 3);
    // Nearest-neighbour scaling: with a 300-wide preview and an inside 60 wide, card column 7
    // reads preview column 7 * 300 / 60 = 35.
    for (int y = 0; y < inside.Height(); ++y) {
        for (int x = 0; x < inside.Width(); ++x) {
            const int sx = x * preview.width() / inside.Width();
            const int sy = y * preview.height() / inside.Height();
            page.setPixel(inside.left + x, inside.top + y, preview.pixel(sx, sy));
        }
    }
}

void DrawTrophy(Image& page, int kind, Point centre) {
    const Color metals[] = {MakeColor(232, 190, 56), MakeColor(200, 202, 212),
                            MakeColor(196, 124, 62)};
    // 0 is gold, 1 silver and 2 bronze; other values clamp to the nearest.
    const Color metal = metals[std::clamp(kind, 0, 2)];
    const Color edge = ShadeColor(metal, -110);
    const Point bowl[] = {{centre.x - 20, centre.y - 30}, {centre.x + 20, centre.y - 30},
                          {centre.x + 14, centre.y - 4},  {centre.x + 4, centre.y + 2},
                          {centre.x - 4, centre.y + 2},   {centre.x - 14, centre.y - 4}};
    // Two outlined ellipses left and right of the bowl make the handles.
    FrameEllipse(page, {centre.x - 30, centre.y - 28, centre.x - 12, centre.y - 10}, edge, 3);
    FrameEllipse(page, {centre.x + 12, centre.y - 28, centre.x + 30, centre.y - 10}, edge, 3);
    FillPolygon(page, bowl, metal);
    FillRect(page, {centre.x - 3, centre.y + 2, centre.x + 2, centre.y + 16}, metal);
    FillRect(page, {centre.x - 14, centre.y + 16, centre.x + 13, centre.y + 24}, edge);
    FillRect(page, {centre.x - 12, centre.y + 17, centre.x + 11, centre.y + 22}, metal);
    // A lighter strip down the bowl's left side.
    FillRect(page, {centre.x - 12, centre.y - 27, centre.x - 8, centre.y - 10},
             ShadeColor(metal, 120));
}

void DrawElement(Image& page, const ScreenModel& screen, const Element& e) {
    // Any element whose art ArtFor finds is drawn as that art and skips the switch, so the lamp
    // cases below run only when no art is found.
    if (const std::optional<ElementArt> art = ArtFor(e)) {
        const Rect box = ElementBox(*art, e.at);
        Blit(page, art->picture, {box.left, box.top});
        return;
    }
    switch (e.kind) {
        case ElementKind::kHintLampDim:
            DrawLamp(page, e.at, false);
            break;
        case ElementKind::kHintLampLit:
            DrawLamp(page, e.at, true);
            break;
        case ElementKind::kDialogPanel:
            DrawPanel(page, e);
            break;
        case ElementKind::kDimmer:
            Dim(page, e.value);
            break;
        case ElementKind::kPreview: {
            const PuzzleSet& set = PuzzleSetFor(screen.picture, screen.difficulty);
            Blit(page, set.preview, {e.area.left, e.area.top});
            break;
        }
        case ElementKind::kPickupItem: {
            // Points 0..2 are chests and 3..15 are heaps 0..12.
            if (e.value < 3) {
                DrawChest(page, e.at);
            } else if (e.value < kPickupPointCount - 1) {
                DrawHeap(page, PuzzleSetFor(screen.picture, screen.difficulty), e.value - 3, e.at);
            }
            break;  // the last point is the box's handle, part of the table
        }
        case ElementKind::kPiece: {
            const PuzzleSet& set = PuzzleSetFor(screen.picture, screen.difficulty);
            // The value is the cell code, used directly as an index because the pieces are stored
            // in cell-code order.
            DrawPieceCentredAt(page, set.pieces[static_cast<std::size_t>(e.value)], e.at);
            break;
        }
        case ElementKind::kBoxPile:
            DrawBoxPile(page, PuzzleSetFor(screen.picture, screen.difficulty), e);
            break;
        case ElementKind::kSnapGlow:
            DrawSnapGlow(page, screen.difficulty, e.value);
            break;
        case ElementKind::kScore:
            DrawNumber(page, e, DigitStyle::kScore, kScoreInk, palette::kWhite);
            break;
        case ElementKind::kTokens:
            DrawNumber(page, e, DigitStyle::kTokens, palette::kWhite, palette::kBlack);
            break;
        case ElementKind::kText:
            DrawTextElement(page, e);
            break;
        case ElementKind::kPictureCard:
            DrawPictureCard(page, e.value, e.at);
            break;
        case ElementKind::kTrophy:
            DrawTrophy(page, e.value, e.at);
            break;
        case ElementKind::kPageDot:
            FillRect(page, {e.at.x - 4, e.at.y - 4, e.at.x + 4, e.at.y + 4}, MakeColor(40, 40, 42));
            FillRect(page, {e.at.x - 3, e.at.y - 3, e.at.x + 3, e.at.y + 3},
                     MakeColor(120, 120, 124));
            break;
        // Kinds without a case here leave the page unchanged.
        default:
            break;
    }
}

}  // namespace

Image RenderScreen(const ScreenModel& screen) {
    // The page is always kPageWidth by kPageHeight, and the backdrop is painted before any
    // element.
    Image page(kPageWidth, kPageHeight);
    PaintBackdrop(page, screen);
    for (const Element& e : screen.elements) {
        DrawElement(page, screen, e);
    }
    return page;
}

Image ShowInBrowser(const Image& page) {
    const Color frame = MakeColor(60, 64, 72);
    const Color tabs = MakeColor(200, 204, 212);
    const Color bar = MakeColor(240, 242, 245);
    // The window adds 8 pixels left, 100 above and 8 right and below, so an 848 by 600 page gives
    // 864 by 708.
    const Size size = BrowserWindowSize(page.size());
    Image window(size.width, size.height, frame);
    // The tab strip, a rounded tab with the title, the toolbar band down to just above the page,
    // and the address field are drawn first.
    FillRect(window, {4, 4, size.width - 5, 40}, tabs);
    FillRoundRect(window, {12, 10, 220, 44}, 6, bar);
    DrawText(window, {24, 20}, "Jigsaw - Game Site", kInk);
    FillRect(window, {4, 41, size.width - 5, kPageInWindow.y - 1}, bar);
    FillRoundRect(window, {90, 54, 700, 84}, 12, palette::kWhite);
    DrawText(window, {106, 65}, "https://games.example/jigsaw", kInk);
    // The page is blitted last, so none of the window's chrome covers it.
    Blit(window, page, kPageInWindow);
    return window;
}

}  // namespace tessaly

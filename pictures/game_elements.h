#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/image.h"
#include "paint/bitmap_font.h"

namespace tessaly {

// Whole elements of the game's screens. Several templates are cuts of these (a word of a label,
// a band of a button), so the practice game draws exactly these pictures and the reader's
// templates then match them. Every element is a plain opaque picture.

// Lettering styles of the game: bold white letters with a dark drop shadow.
TextStyle WordStyle();       // mixed case words on labels and dialog buttons, cap height 9
TextStyle BigWordStyle();    // the Ok button, twice the font size
TextStyle SiteCapsStyle();   // CONTINUE on the site's buttons, cap height 11
TextStyle SiteSmallStyle();  // BACK TO GAME, CONTINUE GAME, cap height 9
TextStyle PlayStyle();       // PLAY

// Where DrawCaption puts the top-left corner of the text's first cell when centring it in box.
Point CaptionOrigin(const Rect& box, std::string_view text, const TextStyle& style);
// Draws the text with its shadow one pixel right and down, centred like DrawTextCentered.
void DrawCaption(Image& image, const Rect& box, std::string_view text, const TextStyle& style,
                 Color ink, Color shadow);
// Draws the text with a one-pixel edge all round, centred like DrawCaption. The dialogs' words
// are drawn this way: the dark edge makes them read on any teal and makes every word's
// outline its own.
void DrawOutlinedCaption(Image& image, const Rect& box, std::string_view text,
                         const TextStyle& style, Color ink, Color edge);

// The difficulty label under the board: Easy, Normal, Hard, Elite or Master (84 x 29), white
// outlined letters on a plate of the difficulty's colour. The reader tells the words apart
// within one search area at 55 per channel with a fifth of the pixels allowed to differ; the
// letters alone (Easy against Hard share half their shapes) do not keep that margin, the
// plate colours do.
inline constexpr Size kDifficultyLabelSize{84, 29};
Color DifficultyPlateColor(std::string_view word);
Image DrawDifficultyLabel(std::string_view word);
// The same word on a plate of another colour.
Image DrawDifficultyLabel(std::string_view word, Color plate);

// The teal buttons of the puzzle screen's dialogs; `light` is the lighter look. The reader
// clicks them inside a rectangle it narrows around the word it found, 34 rows for Ok and 36
// for Continue; the buttons are tall enough to hold it, as the game's own must be.
inline constexpr Size kOkButtonSize{64, 36};
inline constexpr Size kContinueButtonSize{104, 36};
Image DrawOkButton(bool light);
Image DrawContinueButton(bool light);

// The teal buttons the reader finds by a band of their colour: Five and Seven of the mode
// dialog (Seven also on the intro dialog), Nine of the break dialog. Five is greener and Seven
// bluer, so that neither band is found on the other button where their search areas overlap.
enum class TealButton { Five, Seven, Nine };
Size TealButtonSize(TealButton kind);  // 49 x 40, 100 x 38, 47 x 38
Image DrawTealButton(TealButton kind, std::string_view caption, bool light);

// The orange (or yellow) button beside the board and the navy play-again button.
inline constexpr Size kOrangeButtonSize{70, 36};
Image DrawOrangeButton(bool yellow);
Image DrawNavyButton(Size size, std::string_view caption);

// The buttons of the site pages around the game: CONTINUE and CONTINUE GAME blue, BACK TO
// GAME green.
inline constexpr Size kSiteContinueSize{120, 30};
inline constexpr Size kSiteWideSize{130, 28};
Image DrawSiteContinueButton();
Image DrawSiteWideButton(std::string_view caption);  // BACK TO GAME or CONTINUE GAME

// The lobby's PLAY button; `hover` is the lighter look.
inline constexpr Size kPlayButtonSize{80, 30};
Image DrawPlayButton(bool hover);

}  // namespace tessaly

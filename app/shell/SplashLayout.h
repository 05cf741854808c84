#pragma once
#include <cstdint>

namespace pc::app {

// A rectangle in twips.
struct TwipRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The measured size of a text in twips: its widest line and all its lines.
struct TextExtent {
  double width = 0;
  double height = 0;
};

// Where the splash window's elements are, in twips.
struct SplashLayout {
  TwipRect frame{0, 0, 4230, 3708};
  TwipRect logo{45, 60, 4095, 1350};
  TwipRect productName{1620, 1440, 915, 285};
  TwipRect licenseTo{1215, 1785, 1815, 210};
  TwipRect version{1635, 2325, 885, 285};
  TwipRect legalNotice{1560, 2808, 984, 780};
};

// Lays the elements out in a window whose inner area is `innerWidth` by
// `innerHeight`: the frame fills it; the lines span it less a margin of 30
// each side; the litigation line and the legal notice grow one text height
// for each whole width of the line their text measures, and the lines below
// the litigation line move down as it grows; the logo is centred.
void sizeSplash(SplashLayout& layout, int32_t innerWidth, int32_t innerHeight,
                const TextExtent& litigation, const TextExtent& legalNotice);

}  // namespace pc::app

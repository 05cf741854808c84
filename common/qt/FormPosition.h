#pragma once
#include <cstdint>

namespace pc {

// Where a window is and how large, in twips, and its state (windowstate::).
struct FormPosition {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t WindowState = 0;
  friend bool operator==(const FormPosition&, const FormPosition&) = default;
};

}  // namespace pc

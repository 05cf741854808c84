#pragma once
#include "ShellOpen.h"

namespace pc {

// Opens checked targets through the desktop's handler of their type.
class QtShellService : public ShellService {
 public:
  void open(QWidget* owner, const ShellTarget& target) override;
};

}  // namespace pc

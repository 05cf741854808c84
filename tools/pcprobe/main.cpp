// pcprobe: drives the engine and the data components from a shell, the way
// the program does, and prints what they answer.
#include <iostream>
#include <string>
#include <vector>

#include "tools/pcprobe/Probe.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return pc::probe::run(args, std::cout, std::cerr);
}

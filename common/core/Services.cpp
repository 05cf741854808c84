/*
 * Keeps the clock and message box in one static that current() hands out by reference and adopt()
 * overwrites. The defaults fill in for null pointers, so neither is null after adopt(). The
 * pointers are borrowed: what they lead to must outlive its installation.
 */
#include "Services.h"

#include <ctime>
#include <iostream>

namespace pc {
namespace {

class SystemClock : public Clock {
 public:
  Date today() const override {
    const std::time_t t = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&t, &local);
    return Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  }
  std::chrono::system_clock::time_point now() const override {
    return std::chrono::system_clock::now();
  }
};

class ConsoleMessageBox : public MessageBox {
 public:
  int show(std::string_view prompt, int, std::string_view title, std::string_view,
           int) override {
    std::cerr << title << ": " << prompt << '\n';
    return mb::AnswerOk;
  }
};

SystemClock systemClock;
ConsoleMessageBox consoleMessageBox;

}  // namespace

Services& Services::current() {
  static Services services{&systemClock, &consoleMessageBox};
  return services;
}

void Services::adopt(const Services& services) {
  Services& mine = current();
  mine.clock = services.clock ? services.clock : &systemClock;
  mine.messageBox = services.messageBox ? services.messageBox : &consoleMessageBox;
}

std::chrono::system_clock::time_point FixedClock::now() const {
  std::tm local{};
  local.tm_year = today_.year() - 1900;
  local.tm_mon = today_.month() - 1;
  local.tm_mday = today_.day();
  // Noon keeps clear of clock changes around midnight, and the -1 below lets mktime work out
  // whether summer time applies that day.
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The copy is taken before adopt() overwrites the original; nested scopes must end in reverse
// order for the right one to come back.
ScopedServices::ScopedServices(const Services& services) : previous_(Services::current()) {
  Services::adopt(services);
}

ScopedServices::~ScopedServices() { Services::adopt(previous_); }

}  // namespace pc

#pragma once
// A fresh headless runtime and fresh services for every test, with the console captured.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/services.h"

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::resetServices();
    pv::rt().headless = true;
    pv::setPrintSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    pv::setPrintSink(nullptr);
    pv::resetServices();
    pv::resetRuntime();
  }
  bool printed(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> lines;
};

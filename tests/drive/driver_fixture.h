// A driver on a fresh empty program folder, started, for the driver's own tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace kestrune::drive {

struct DriverTest : ::testing::Test {
    DriverTest() { driver.Start(); }

    // A command that prints exactly one line.
    std::string One(std::string_view line) {
        const auto out = driver.Execute(line);
        EXPECT_EQ(out.size(), 1u) << line;
        return out.empty() ? std::string() : out.front();
    }
    // A command that prints nothing.
    void Quiet(std::string_view line) {
        const auto out = driver.Execute(line);
        EXPECT_TRUE(out.empty()) << line << " printed " << (out.empty() ? "" : out.front());
    }
    // The main window on top, as after the splash, without waiting for it.
    MainWindow& ShowMain() {
        MainWindow& w = driver.TheGame().Main();
        w.frmMain->Show();
        return w;
    }

    Driver driver{Options{.dir = std::string()}};
};

}  // namespace kestrune::drive

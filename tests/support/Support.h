#pragma once

// Everything that tests are written with. docs/testing.md introduces it.

#include <support/Capture.h>
#include <support/Desktop.h>
#include <support/Leaks.h>
#include <support/Look.h>
#include <support/MessageLog.h>
#include <support/Reports.h>
#include <support/Scratch.h>
#include <support/UiTest.h>
#include <support/User.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Support;

// Comparison of points within a tolerance, with both points in the message.
#pragma once

#include "geometry/point2.h"

#include <gtest/gtest.h>

#include <cmath>

inline ::testing::AssertionResult Near(Point2 actual, Point2 expected, double tolerance = 1e-6)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within "
                                         << tolerance << " of (" << expected.x << ", " << expected.y << ")";
}

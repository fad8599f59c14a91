/*
 * Checks that a measurement is rounded to one decimal before its idle zero and point go.
 */
#include "geometry/measurement_text.h"

#include <gtest/gtest.h>

namespace {

TEST(MeasurementTextTest, MeasurementsLoseTrailingZerosAndAPointWithNothingAfterIt)
{
    EXPECT_EQ(FormatMeasurement(12.0), "12");
    EXPECT_EQ(FormatMeasurement(12.04), "12");
    // Rounds up to 13.0 first, then loses the ending.
    EXPECT_EQ(FormatMeasurement(12.96), "13");
    EXPECT_EQ(FormatMeasurement(12.5), "12.5");
    EXPECT_EQ(FormatMeasurement(100.0), "100");
    EXPECT_EQ(FormatMeasurement(0.04), "0");
    EXPECT_EQ(FormatMeasurement(1820.25), "1820.2");  // as "%0.1f" rounds the double 1820.25
}

}  // namespace

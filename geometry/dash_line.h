// A pattern pen: draws straight lines and cubic Beziers through a device
// context with an on/off pattern of run lengths in logical units, keeping the
// rhythm from one piece to the next. Even runs are drawn, odd runs are gaps.
#pragma once

#include "platform/device_context.h"

#include <span>
#include <vector>

class CDashLine {
public:
    // Starts at the device context's current position, which the owner has
    // moved to the figure's first point; solid until a pattern is set.
    explicit CDashLine(DeviceContext& dc);
    CDashLine(const CDashLine&) = delete;
    CDashLine& operator=(const CDashLine&) = delete;

    // Replaces the pattern and restarts it at its first run. No runs, or any
    // run that is not positive (a pattern scaled down to nothing), draws solid.
    void SetPattern(std::span<const int> runs);

    // Moves the current point and the device context without drawing; the
    // pattern carries on from where it was.
    void MoveTo(IntPoint p);
    // Steps the line one logical unit at a time along its major axis.
    void LineTo(IntPoint p);
    // The cubic Bezier from the current point, cut into runs by arc length.
    void PolyBezierTo(IntPoint control1, IntPoint control2, IntPoint end);

    int runIndex() const { return m_runIndex; }
    int runCount() const { return static_cast<int>(m_runs.size()); }
    int stepsLeft() const { return m_stepsLeft; }
    IntPoint CurrentPoint() const { return m_point; }

private:
    void NextRun();
    bool InGap() const { return m_runIndex % 2 == 1; }

    DeviceContext& m_dc;
    int m_runIndex = 0;
    int m_stepsLeft = 0;
    std::vector<int> m_runs;
    IntPoint m_point;
};

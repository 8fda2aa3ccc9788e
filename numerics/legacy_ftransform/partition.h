#pragma once

// An equidistant partition of [low, high] into `parts` parts, nodes at
// low + (high - low) * i / parts for i = 0 ... parts. Every query clamps x
// into [low, high] first.

class TPartition {
public:
    TPartition(double const& low, double const& high, int const& parts);

    double low() const { return m_low; }
    double high() const { return m_high; }
    int parts() const { return m_parts; }

    double partWidth() const;
    // The part holding x; `parts` itself for x = high.
    int getPart(double x) const;
    // The nearest node.
    int getNode(double x) const;
    // The position of node i.
    double getValue(int i) const;

private:
    double bound(double x) const;

    double m_low;
    double m_high;
    int m_parts;
};

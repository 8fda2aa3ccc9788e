#pragma once

// The work of one smoothing answer, counted in steps as its inferences do
// it (the costs are smoothing_cost's, defuzzification_methods.h). While
// the answer runs, the base's m_workMeter points to it: the crisp methods
// charge each antecedent degree they compute and each consequent row they
// fold, the smoothing each inference's own part. A charge that takes the
// total past the limit is refused and the meter is over from then on: the
// work it stands for is left undone, the inference returns what it has and
// the smoothing fails with the total reached.
class WorkMeter {
public:
    // degree and row: the steps of one antecedent degree and of one
    // consequent row in the base being answered.
    WorkMeter(double limit, double degree, double row)
        : m_limit(limit), m_degree(degree), m_row(row)
    {
    }

    // Adds steps; false, and nothing added, once the meter is over.
    bool charge(double steps)
    {
        if (m_over)
            return false;
        m_total += steps;
        m_over = m_total > m_limit;
        return !m_over;
    }
    bool chargeDegree() { return charge(m_degree); }
    bool chargeRow() { return charge(m_row); }
    bool over() const { return m_over; }
    // The steps counted, with the charge that went past the limit.
    double total() const { return m_total; }

private:
    double m_limit;
    double m_degree;
    double m_row;
    double m_total = 0;
    bool m_over = false;
};

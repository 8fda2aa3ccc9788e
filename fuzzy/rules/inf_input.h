#pragma once

class CFuzzyDiscreteSet;

// The input of an inference, passed by value as one pointer: for the crisp
// methods one double per antecedent variable, for the fuzzy-input methods
// one set pointer per antecedent variable, in antecedent order. The caller
// owns what it points to.
class InfInput {
public:
    InfInput(double* crisp) : m_p(crisp) { }
    InfInput(CFuzzyDiscreteSet** sets) : m_p(sets) { }

    double* crisp() const { return static_cast<double*>(m_p); }
    CFuzzyDiscreteSet** sets() const { return static_cast<CFuzzyDiscreteSet**>(m_p); }
    // Crisp input i.
    double& operator[](int i) const { return crisp()[i]; }

private:
    void* m_p;
};

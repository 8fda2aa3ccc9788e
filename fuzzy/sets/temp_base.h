#pragma once

// Mark of a heap object handed over as a temporary result: whoever receives
// a marked object deletes it after reading it, unless it clears the mark to
// keep the object. A copy never inherits the mark.
class CTempBase {
public:
    CTempBase() : m_temp(false) { }
    CTempBase(const CTempBase&) : m_temp(false) { }
    CTempBase& operator=(const CTempBase&) { return *this; }
    virtual ~CTempBase() = default;

    virtual bool setTemp()
    {
        m_temp = true;
        return true;
    }
    virtual bool clrTemp()
    {
        m_temp = false;
        return false;
    }
    virtual bool isTemp() const { return m_temp; }
    virtual void clear() = 0;

    bool m_temp;
};

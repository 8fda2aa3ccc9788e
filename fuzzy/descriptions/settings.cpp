#include "fuzzy/descriptions/settings.h"

#include "fuzzy/expressions/fe_parser.h"

CSettings::CSettings(double low, double high) : m_mainUniv(low, high, 1), m_parser(nullptr)
{
    m_parser = new CFEParser(this);
}

CSettings::~CSettings() { delete m_parser; }

bool CSettings::isTesk() const { return false; }

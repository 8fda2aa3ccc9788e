/*
 * Two syntax exceptions that print themselves to std::cout. ESyntax keeps strnew copies of a
 * message and a text, freed with delete[], and can mark a position in the text. ESyntaxRB takes
 * over two flag arrays, one for antecedent and one for succedent terms. It prints one row per
 * rule, with 'x' for a flagged term. Its copy constructor moves that ownership to the copy.
 */
#include "fuzzy/base/errors.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "fuzzy/base/strman.h"

// A null message or text stays null and is printed as nothing or skipped.
ESyntax::ESyntax(const char* msg, int pos, const char* text)
    : m_msg(msg ? strnew(msg) : nullptr), m_text(text ? strnew(text) : nullptr), m_pos(pos)
{
}

ESyntax::~ESyntax()
{
    delete[] m_msg;
    delete[] m_text;
}

void ESyntax::display()
{
    std::ostream& out = std::cout;
    out << "\nSyntax error: " << (m_msg ? m_msg : "") << "\n";
    if (m_text == nullptr)
        return;
    out << m_text;
    // Position 0 prints no position. A negative position prints the position but no marker.
    if (m_pos != 0) {
        out << " (at pos. " << m_pos << ")\n";
        if (m_pos > 0) {
            // The marker is drawn on a copy, so the text stays for the next call.
            std::string marked(m_text);
            // Clamped to the text length, so a position past the end marks the last character.
            const std::size_t pos = std::min(static_cast<std::size_t>(m_pos), marked.size());
            if (pos > 0) {
                // With text "abcdef" and position 4, the first three characters become '-' and
                // index 3 becomes '>', giving "--->ef".
                marked.replace(0, pos - 1, pos - 1, '-');
                marked[pos - 1] = '>';
            }
            out << marked;
        }
    }
    out << "\n";
}

ESyntaxRB::ESyntaxRB(CRuleBase* rb, char* antErr, char* sucErr, int nRules, int nAntVar,
                     int nSucVar)
    : m_antErr(antErr), m_sucErr(sucErr), m_ruleBase(rb), m_nRules(nRules), m_nAntVar(nAntVar),
      m_nSucVar(nSucVar)
{
}

ESyntaxRB::ESyntaxRB(ESyntaxRB& other)
    : m_antErr(other.m_antErr), m_sucErr(other.m_sucErr), m_ruleBase(other.m_ruleBase),
      m_nRules(other.m_nRules), m_nAntVar(other.m_nAntVar), m_nSucVar(other.m_nSucVar)
{
    // The source gives up its pointers, so only the copy deletes the arrays.
    other.m_antErr = nullptr;
    other.m_sucErr = nullptr;
    other.m_ruleBase = nullptr;
}

ESyntaxRB::~ESyntaxRB()
{
    delete[] m_antErr;
    delete[] m_sucErr;
}

void ESyntaxRB::display()
{
    std::ostream& out = std::cout;
    out << "syntax error in rulebase term(s):\n";
    for (int r = 0; r < m_nRules; ++r) {
        for (int v = 0; v < m_nAntVar; ++v)
            out << ((m_antErr && m_antErr[r * m_nAntVar + v]) ? 'x' : '.');
        // '|' separates the antecedent columns from the succedent columns.
        out << '|';
        for (int v = 0; v < m_nSucVar; ++v)
            out << ((m_sucErr && m_sucErr[r * m_nSucVar + v]) ? 'x' : '.');
        out << "\n";
    }
}

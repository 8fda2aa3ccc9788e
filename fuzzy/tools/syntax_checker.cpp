// The recognizer behind CBasicSettings::abbrevToName: a recursive descent
// over one description's vocabulary that rewrites abbreviations as full
// names and reports the first fault with its position.

#include <cstring>
#include <string>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/expressions/decimal_reader.h"

namespace {

// Parentheses nest at most this deep; deeper texts end in an error instead
// of exhausting the stack.
constexpr int kMaxNesting = 500;

// Nesting of the recognition in progress on this thread.
thread_local int tNesting = 0;

// Counts one level of parentheses for the current recognition. The destructor undoes the count
// even when an ESyntax is thrown through it, so tNesting is back at zero after every call of
// abbrevToName.
struct NestingGuard {
    NestingGuard() { ++tNesting; }
    ~NestingGuard() { --tNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// checkTerm uses this to leave out atomic terms whose name or abbreviation is written with a
// leading sign.
bool unsignedEntry(const char* name, const char* abbrev)
{
    return name[0] != '+' && name[0] != '-' && abbrev[0] != '+' && abbrev[0] != '-';
}

} // namespace

// Runs the recognizer with translation on and returns what was translated up to the point where it
// stopped. A syntax error is swallowed, so the result is the translation of the text before the
// first fault. A null text is read as the empty string.
char* CBasicSettings::abbrevToName(const char* text)
{
    prepareSyntaxAnalyser(text ? text : "");
    m_chkTranslate = true;
    m_chkTranslation.clear();
    try {
        checkExpr();
    } catch (ESyntax* e) {
        delete e;
    }
    char* result = strnew(m_chkTranslation.c_str());
    // Clears the text pointer so that no later call reads a buffer the caller may already have
    // released.
    m_chkText = nullptr;
    return result;
}

// n == 0 means the whole NUL-terminated piece. Any other n copies exactly n characters, which lets
// checkFactor copy a number straight out of the source text.
void CBasicSettings::addTranslation(const char* piece, int n)
{
    if (n == 0)
        m_chkTranslation += piece;
    else
        m_chkTranslation.append(piece, static_cast<std::size_t>(n));
}

// The blank flag starts true, so the first word counts as preceded by a blank. Translation stays
// off until abbrevToName turns it on.
void CBasicSettings::prepareSyntaxAnalyser(const char* text)
{
    m_chkText = text;
    m_chkPos = 0;
    m_chkBlankSeen = true;
    m_chkTranslate = false;
}

// The blank flag is set only when at least one space was skipped. This lets testStr tell a word
// that follows a blank from one glued to the token before it.
void CBasicSettings::skipSpaces()
{
    if (m_chkText[m_chkPos] != ' ')
        return;
    while (m_chkText[m_chkPos] == ' ')
        ++m_chkPos;
    m_chkBlankSeen = true;
}

bool CBasicSettings::isEnd()
{
    skipSpaces();
    // The cursor only ever moves over characters of the text, so the end is
    // where it stands on the terminating NUL.
    return m_chkText[m_chkPos] == '\0';
}

bool CBasicSettings::isRightSeparator(char c) { return c == ' ' || c == ')' || c == '\0'; }

// needBlank requires a blank, the start of the text or an opening parenthesis before the token.
// needSeparator requires a space, ')' or the end after it, so "ab" does not match the start of
// "abc". A token that begins with a space is matched without skipping spaces first. An empty token
// never matches.
bool CBasicSettings::testStr(const char* token, bool needBlank, bool needSeparator, bool translate)
{
    if (token[0] != ' ')
        skipSpaces();
    if (needBlank && !m_chkBlankSeen)
        return false;
    const char* at = m_chkText + m_chkPos;
    std::size_t n = 0;
    for (; token[n] != '\0'; ++n)
        if (at[n] != token[n])
            return false;
    if (n == 0)
        return false;
    if (needSeparator && !isRightSeparator(at[n]))
        return false;
    m_chkPos += static_cast<int>(n);
    m_chkBlankSeen = false;
    if (translate && m_chkTranslate)
        addTranslation(token, 0);
    return true;
}

// The grammar is expr := factor (op factor)*. The method returns 0 when a factor fails without
// throwing. It stops at ')' for the enclosing factor; otherwise it requires the end of the text.
int CBasicSettings::checkExpr()
{
    if (!checkFactor())
        return 0;
    while (checkOp())
        if (!checkFactor())
            return 0;
    if (testStr(")", false, false, false)) {
        --m_chkPos; // the enclosing factor reads it
        return 1;
    }
    // After a complete factor, anything that is neither an operator nor ')' nor the end is a
    // fault.
    if (!isEnd())
        throw new ESyntax("connective expected", m_chkPos, m_chkText);
    return 1;
}

// The grammar is factor := '(' expr ')' | "about" number | [sign] [modifier] term.
int CBasicSettings::checkFactor()
{
    if (testStr("(", true, false, true)) {
        // After '(' the next word counts as preceded by a blank, so "(x" can still match words
        // that need one.
        m_chkBlankSeen = true;
        // The check comes before the guard increments the count. Trace: the 500th '(' sees 499 and
        // passes, while the 501st sees 500 and throws.
        if (tNesting >= kMaxNesting)
            throw new ESyntax("expression nested too deeply", m_chkPos, m_chkText);
        NestingGuard nested;
        if (!checkExpr())
            return 0;
        if (testStr(")", false, false, true))
            return 1;
        // A missing ')' at the end is reported. Any other character there makes the factor fail
        // silently with 0.
        if (isEnd())
            throw new ESyntax("missing right parenthesis", m_chkPos, m_chkText);
        return 0;
    }
    if (testStr("about", true, false, true)) {
        if (m_chkText[m_chkPos] != ' ')
            throw new ESyntax("Space required", m_chkPos, m_chkText);
        // The token starts with a space, so it matches without skipping spaces first and copies
        // exactly one blank into the translation.
        testStr(" ", false, false, true);
        skipSpaces();
        const char* number = m_chkText + m_chkPos;
        double value = 0;
        // readDecimal returns how many characters it read, or 0 when there is no number. The
        // number's own text goes into the translation unchanged.
        int len = readDecimal(number, &value);
        if (len == 0)
            throw new ESyntax("Number expected", m_chkPos, m_chkText);
        if (m_chkTranslate)
            addTranslation(number, len);
        m_chkPos += len;
        m_chkBlankSeen = false;
        // The cursor has already moved, so this error points just past the number.
        if (value < contextLow() || value > contextHigh())
            throw new ESyntax("fuzzy number out of context", m_chkPos, m_chkText);
        return 1;
    }
    checkMod();
    return checkTerm();
}

// Both the sign and the modifier are optional, so this method returns 1 even when neither is
// present.
int CBasicSettings::checkMod()
{
    if (testStr("-", true, false, true)) {
        m_chkBlankSeen = true;
        // A minus is allowed only when the context's lower bound is negative. The cursor steps
        // back one character so the error points at the '-'.
        if (contextLow() >= 0) {
            --m_chkPos;
            throw new ESyntax("negative term is not allowed in this context", m_chkPos, m_chkText);
        }
    } else if (testStr("+", true, false, true)) {
        m_chkBlankSeen = true;
    }
    checkFMod();
    return 1;
}

// Modifier names are tried in list order and the first match wins; the translation gets that name
// followed by a blank. A return of 0 is ignored by checkMod.
int CBasicSettings::checkFMod()
{
    for (int i = 0; i < m_modifiers.GetSize(); ++i)
        for (char** name = m_modifiers[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, true)) {
                if (m_chkTranslate)
                    addTranslation(" ", 0);
                return 1;
            }
    return 0;
}

// testStr is called without translating because the translation puts blanks around the operator
// name.
int CBasicSettings::checkOp()
{
    for (int i = 0; i < m_operators.GetSize(); ++i)
        for (char** name = m_operators[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, false)) {
                if (m_chkTranslate) {
                    addTranslation(" ", 0);
                    addTranslation(*name, 0);
                    addTranslation(" ", 0);
                }
                return 1;
            }
    return 0;
}

// Only full names are tried here, so a user term goes into the translation as written.
int CBasicSettings::checkTerm()
{
    for (int i = 0; i < m_userTerms.GetSize(); ++i)
        for (char** name = m_userTerms[i]->m_names; name && *name; ++name)
            if (testStr(*name, true, true, true))
                return 1;
    skipSpaces(); // the position names the word, not the blanks before it
    throw new ESyntax("atomic term expected", m_chkPos, m_chkText);
}

// Built-in modifiers are tried in modifScanOrder before the user's. A match on either the name or
// the abbreviation is written out as the full name plus a blank.
int CLinguisticSettings::checkFMod()
{
    for (int i : ling_vocabulary::modifScanOrder)
        if (testStr(modifNames[i], true, true, false)
            || testStr(modifAbbrevs[i], true, true, false)) {
            if (m_chkTranslate) {
                addTranslation(modifNames[i], 0);
                addTranslation(" ", 0);
            }
            return 1;
        }
    return CBasicSettings::checkFMod();
}

// Built-in operators are matched by name or abbreviation and translated to the full name between
// blanks. Otherwise the user's operators are tried.
int CLinguisticSettings::checkOp()
{
    for (int i = 0; i < ling_vocabulary::opCount; ++i)
        if (testStr(OpNam[i], true, true, false) || testStr(OpAbb[i], true, true, false)) {
            if (m_chkTranslate) {
                addTranslation(" ", 0);
                addTranslation(OpNam[i], 0);
                addTranslation(" ", 0);
            }
            return 1;
        }
    return CBasicSettings::checkOp();
}

// Entries with a signed name or abbreviation are skipped, and an abbreviation is translated to the
// full name. The fallback to the user terms throws when nothing matches.
int CLinguisticSettings::checkTerm()
{
    for (int i = 0; i < ling_vocabulary::atTermCount; ++i) {
        if (!unsignedEntry(atTermNames[i], atTermAbbrevs[i]))
            continue;
        if (testStr(atTermNames[i], true, true, false)
            || testStr(atTermAbbrevs[i], true, true, false)) {
            if (m_chkTranslate)
                addTranslation(atTermNames[i], 0);
            return 1;
        }
    }
    return CBasicSettings::checkTerm();
}

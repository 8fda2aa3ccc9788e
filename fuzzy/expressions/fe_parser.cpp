/*
 * Scans expression texts and drives their parsing. BaseParser keeps a cursor over the text.
 * CFEParser::scan turns the text at the cursor into tokens for the generated driver, trying user
 * term names first, then the keyword table, then decimal numbers, and otherwise the single
 * character. The driver calls keep, join and hedgeRead as grammar actions, and parseError on
 * failure. Partial trees stay in m_nodes until they are joined under a parent, so that parseError
 * can delete whatever is left; each parse goes through init, which resets the state of the
 * previous one.
 */
#include "fuzzy/expressions/fe_parser.h"

#include <cstring>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/expressions/decimal_reader.h"

// Pulls tokens through scan and calls the grammar actions below; parse reads m_result once it
// returns.
int feRunParser(CFEParser* parser); // the generated LALR(1) driver

namespace {
// Only ASCII letters count; the tests after a matched word or number use these.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

// A word of the language, its token code, and the value scan puts into m_lval.ival: a hedge or
// operator index, or 0, 1, 2 for the three sizes.
struct TKeyword {
    const char* text;
    int token;
    int value;
};

// Searched in order. The two-word hedges come before "very", which would
// otherwise take the first word of "very roughly".
const TKeyword tokens[] = {
    {"sm", CFEParser::SM, 0},
    {"small", CFEParser::SM, 0},
    {"me", CFEParser::ME, 1},
    {"medium", CFEParser::ME, 1},
    {"bi", CFEParser::BI, 2},
    {"big", CFEParser::BI, 2},
    {"ex", CFEParser::EX, MOD_EXTREMELY},
    {"extremely", CFEParser::EX, MOD_EXTREMELY},
    {"si", CFEParser::SI, MOD_SIGNIFICANTLY},
    {"significantly", CFEParser::SI, MOD_SIGNIFICANTLY},
    {"ml", CFEParser::ML, MOD_MORE_OR_LESS},
    {"more or less", CFEParser::ML, MOD_MORE_OR_LESS},
    {"qr", CFEParser::QR, MOD_QUITE_ROUGHLY},
    {"quite roughly", CFEParser::QR, MOD_QUITE_ROUGHLY},
    {"vr", CFEParser::VR, MOD_VERY_ROUGHLY},
    {"very roughly", CFEParser::VR, MOD_VERY_ROUGHLY},
    {"ve", CFEParser::VE, MOD_VERY},
    {"very", CFEParser::VE, MOD_VERY},
    {"ra", CFEParser::RA, MOD_RATHER},
    {"rather", CFEParser::RA, MOD_RATHER},
    {"ro", CFEParser::RO, MOD_ROUGHLY},
    {"roughly", CFEParser::RO, MOD_ROUGHLY},
    {"ze", CFEParser::ZE, 0},
    {"zero", CFEParser::ZE, 0},
    {"and", CFEParser::AND, OP_AND},
    {"or", CFEParser::OR, OP_OR},
    {"about", CFEParser::ABOUT, MOD_ABOUT},
    {"ignor", CFEParser::IGNOR, 0},
    {"undef", CFEParser::UNDEF, 0},
    {"no", CFEParser::NOT, MOD_NOT},
    {"not", CFEParser::NOT, MOD_NOT},
    {nullptr, 0, 0},
};
} // namespace

void BaseParser::init(const char* text)
{
    m_pos = 0;
    m_text = text;
    m_status = STATUS_OK;
}

void BaseParser::skipWSpaces()
{
    while (isWSpace(m_text[m_pos]))
        ++m_pos;
}

bool BaseParser::testStr(const char* s)
{
    const size_t n = std::strlen(s);
    // The boundary test keeps "sm" from matching the start of "small" and "no" from matching
    // "not"; an empty s never matches. Reading m_text[m_pos + n] stays inside the text, because
    // strncmp matched n non-null characters before it.
    if (n == 0 || std::strncmp(m_text + m_pos, s, n) != 0 || isLetterOrDigit(m_text[m_pos + n]))
        return false;
    m_pos += static_cast<int>(n);
    return true;
}

CFEParser::CFEParser(CSettings* owner)
    : m_errorPos(0), m_result(nullptr), m_nodes(new List<ELingExpr>), m_basic(nullptr),
      m_settings(owner), m_lastReduced(-1), m_lastModifier(MOD_NONE)
{
    m_lval.dval = 0;
}

CFEParser::~CFEParser() { delete m_nodes; }

void CFEParser::init(const char* text)
{
    BaseParser::init(text);
    // Only a non-TESK owner that casts to CBasicSettings reads user terms; otherwise m_basic is
    // null, which also makes isSingleton true.
    m_basic
        = m_settings && !m_settings->isTesk() ? dynamic_cast<CBasicSettings*>(m_settings) : nullptr;
    m_lastReduced = -1;
    m_result = nullptr;
    m_errorPos = 0;
    // Drops the list entries left from the previous parse, but not the trees they point to.
    m_nodes->clear();
}

void CFEParser::parseError(const char*)
{
    // join takes operands off the list once they have a parent, so each node still present is
    // deleted exactly once here.
    m_nodes->freeItems();
    m_result = nullptr;
    m_status = STATUS_ERROR;
    m_errorPos = m_tokenStart;
}

// Without an owner any text counts as linguistic; with one, only when the owner reads user terms.
bool CFEParser::isLinguistic() const { return m_settings == nullptr || m_basic != nullptr; }

int CFEParser::scan()
{
    skipWSpaces();
    m_tokenStart = m_pos;
    if (m_text[m_pos] == '\0')
        return 0;
    // User term names are tried before keywords, so a user term spelled like a keyword wins.
    if (m_basic) {
        for (int i = 0; i < m_basic->m_userTerms.GetSize(); ++i)
            for (char** name = m_basic->m_userTerms[i]->m_names; name && *name; ++name)
                if (testStr(*name)) {
                    m_lval.ival = i;
                    return USERTERM;
                }
    }
    for (const TKeyword* k = tokens; k->text; ++k)
        if (testStr(k->text)) {
            m_lval.ival = k->value;
            return k->token;
        }
    double value;
    // As sscanf's "%lf": white space of any kind may stand before a number.
    const int length = readDecimalAfterSpace(m_text + m_pos, &value);
    // A number followed directly by a letter, as in "2x", is not a NUMBER; the scan falls through,
    // and "2" becomes a single-character token.
    if (length > 0 && !isLetter(m_text[m_pos + length])) {
        m_pos += length;
        m_lval.dval = value;
        return NUMBER;
    }
    // Any other byte is its own token code, read as unsigned so it stays below 258, where the
    // named tokens start.
    return static_cast<unsigned char>(m_text[m_pos++]);
}

ELingExpr* CFEParser::parse(const char* text)
{
    init(text);
    feRunParser(this);
    return m_result;
}

ELingExpr* CFEParser::keep(ELingExpr* node)
{
    // Recording the node lets parseError free it if the parse fails before the node gets a parent.
    m_nodes->add(node);
    return node;
}

ELingExpr* CFEParser::join(ELingExpr* left, int op, ELingExpr* right)
{
    EBinaryExpr* node = new EBinaryExpr(left, static_cast<TOpIndex>(op), right);
    // The operands now belong to the binary node and leave the list; remove matches them through
    // ELingExpr::compare, which is pointer identity unless a node overrides it.
    m_nodes->remove(left);
    m_nodes->remove(right);
    return keep(node);
}

int CFEParser::hedgeRead(int modifier)
{
    // A value of 0 marks a hedge as the last reduction; getStructOfLingExpr keeps m_lastModifier
    // from a failed parse only in that case.
    m_lastReduced = 0;
    m_lastModifier = modifier;
    return modifier;
}

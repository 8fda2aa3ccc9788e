// Writer of the rule-base text file: CRuleBase::save, savetofile, writeFVar,
// getInfName and getDefName. Before anything is written the base is checked
// for everything that the reader could not give back as it is (names,
// texts, grids, vocabulary), so a file is never truncated and then left half
// filled; savetofile writes beside the old file and renames over it only
// once complete, so a failed write keeps the old file too.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/files/rule_base_file.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"
#include "numerics/text/c_locale.h"
#include "numerics/text/replacing_file.h"

namespace rb_file {

std::string formatNumber(double value, int digits)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return std::string(buf, r.ptr);
}

CFuzzyParamSet* newParamSet(int type, double low, double high)
{
    switch (type) {
    case 0:
        return new CFuzzyTriangSet(low, high);
    case 1:
        return new CFuzzyTrapezoidSet(low, high);
    case 2:
        return new CFuzzyQuadraticSet(low, high);
    case 3:
        return new CFuzzyGaussianSet(low, high);
    default:
        return nullptr;
    }
}

const char* containedKey(const std::string& text, const char* const* keys)
{
    for (; *keys; ++keys)
        if (text.find(*keys) != std::string::npos)
            return *keys;
    return nullptr;
}

} // namespace rb_file

namespace {

using rb_file::formatNumber;

double readBack(const std::string& s) { return strtod_l(s.c_str(), nullptr, norva::c_locale()); }

[[noreturn]] void refuse(const char* what, const std::string& text)
{
    throw new ESyntax((std::string("cannot write to a rule-base file: ") + what).c_str(), 0,
                      text.c_str());
}

// Bytes that every text of the file before the rules may hold and the
// reader reads back unchanged in a name.
bool nameByte(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 32 && u < 127 && c != ',';
}

bool hasKey(const std::string& s)
{
    return rb_file::containedKey(s, rb_file::kFileKeys)
        || rb_file::containedKey(s, rb_file::kSectionKeys);
}

// A variable name as the reader takes it after "name=": blanks skipped, up
// to a comma or a control byte.
bool writableVarName(const char* name)
{
    std::string s = name ? name : "";
    if (s.empty() || s.front() == ' ' || hasKey(s))
        return false;
    for (char c : s)
        if (!nameByte(c))
            return false;
    return true;
}

// Inside "alias(...)" the name ends at the first ')' and loses its blanks.
bool writableAliasName(const char* name)
{
    return std::strchr(name, ')') == nullptr && name[std::strlen(name) - 1] != ' ';
}

// The names of a user term as the reader splits "name=a, b": the first
// begins right after "=", later ones lose their leading blanks, every one
// its trailing blanks.
bool writableTermNames(char** names)
{
    if (!names || !names[0])
        return false;
    for (int i = 0; names[i]; ++i) {
        std::string s = names[i];
        if (s.empty() || s.back() == ' ' || (i > 0 && s.front() == ' ') || hasKey(s))
            return false;
        for (char c : s)
            if (!nameByte(c))
                return false;
    }
    return true;
}

// The comment comes back from between its tags with one line break
// dropped at either end, and every header key it held would be found there
// first.
bool writableComment(const std::string& c)
{
    if (c.front() == '\r' || c.back() == '\r')
        return false;
    return !rb_file::containedKey(c, rb_file::kFileKeys);
}

// The reader looks for the section tags and the comment block in the whole
// file, rules included, so a text holding one of the file's keys would not
// read back.
bool writableExpression(const char* text)
{
    return text && text[0] != '\0' && std::strchr(text, '"') == nullptr
        && !rb_file::containedKey(text, rb_file::kFileKeys);
}

int infRow(void* method)
{
    for (int i = 0; i < 8; ++i)
        if (reinterpret_cast<void*>(CRuleBase::m_infTable[i].handler) == method)
            return i;
    return -1;
}

int defRow(void* method)
{
    for (int i = 0; i < 6; ++i)
        if (reinterpret_cast<void*>(CRuleBase::m_defTable[i].handler) == method)
            return i;
    return -1;
}

// The file order of variables: antecedents, then succedents.
CFuzzyVariable* fileVar(CRuleBase& rb, int f)
{
    return f < rb.nAntVar() ? rb.m_antVars[f] : rb.m_sucVars[f - rb.nAntVar()];
}

// The file position of the first variable before position f that shares
// f's description, or -1.
int aliasTarget(CRuleBase& rb, int f)
{
    CSettings* s = fileVar(rb, f)->m_settings;
    for (int g = 0; g < f; ++g)
        if (fileVar(rb, g)->m_settings == s)
            return g;
    return -1;
}

// The variable the reader finds for name while it reads position f: the
// first in index order among those read so far (later succedents first,
// then the antecedents).
int readerLookup(CRuleBase& rb, int f, const char* name)
{
    int nAnt = rb.nAntVar();
    if (f >= nAnt)
        for (int j = f - nAnt - 1; j >= 0; --j)
            if (std::strcmp(rb.m_sucVars[j]->m_name, name) == 0)
                return nAnt + j;
    for (int i = 0; i < nAnt && i < f; ++i)
        if (std::strcmp(rb.m_antVars[i]->m_name, name) == 0)
            return i;
    return -1;
}

// Both bounds in "%g", or with every digit when "%g" would make them meet.
void contextTexts(CSettings* s, std::string& low, std::string& high)
{
    low = formatNumber(s->contextLow());
    high = formatNumber(s->contextHigh());
    if (!(readBack(low) < readBack(high))) {
        low = formatNumber(s->contextLow(), 17);
        high = formatNumber(s->contextHigh(), 17);
    }
}

// The description the reader builds for a section of kind, before its
// user terms; NULL for a kind without user vocabulary.
std::unique_ptr<CBasicSettings> sectionDescription(const char* kind, double low, double high)
{
    if (std::strcmp(kind, "linguistic") == 0)
        return std::make_unique<CLinguisticSettings>(low, high);
    if (std::strcmp(kind, "triang") == 0)
        return std::make_unique<CTriangSettings>(low, high);
    if (std::strcmp(kind, "basic") == 0)
        return std::make_unique<CBasicSettings>(low, high);
    return nullptr;
}

bool sameNames(char** a, char** b)
{
    for (; a && b && *a && *b; ++a, ++b)
        if (std::strcmp(*a, *b) != 0)
            return false;
    return (!a || !*a) && (!b || !*b);
}

bool sameOperator(const C1ArgOper& a, const C1ArgOper& b)
{
    if (typeid(a) != typeid(b))
        return false;
    const CModifier* power = dynamic_cast<const CModifier*>(&a);
    return !power || power->m_exponent == static_cast<const CModifier&>(b).m_exponent;
}

bool sameOperator(const C2ArgOper& a, const C2ArgOper& b) { return typeid(a) == typeid(b); }

// The same operators under the same names in the same order. The file holds
// no modifiers or connectives: the reader gives a description those of its
// kind only.
template <class Op> bool sameOperators(CUserItemArray<Op>& a, CUserItemArray<Op>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!sameNames(a[i]->m_names, b[i]->m_names)
            || !sameOperator(*a[i]->m_element, *b[i]->m_element))
            return false;
    return true;
}

bool sameTerm(CNamedElement<CFuzzySet>& a, CNamedElement<CFuzzySet>& b)
{
    const CFuzzyParamSet* pa = dynamic_cast<const CFuzzyParamSet*>(a.m_element);
    const CFuzzyParamSet* pb = dynamic_cast<const CFuzzyParamSet*>(b.m_element);
    if (!sameNames(a.m_names, b.m_names) || !pa || !pb
        || std::strcmp(pa->getName(), pb->getName()) != 0 || pa->paramCnt() != pb->paramCnt()
        || pa->getLowUniv() != pb->getLowUniv() || pa->getHighUniv() != pb->getHighUniv())
        return false;
    double p[8];
    double q[8];
    pa->getParams(p);
    pb->getParams(q);
    for (int k = 0; k < pa->paramCnt(); ++k)
        if (p[k] != q[k])
            return false;
    return true;
}

// A triang section carries no user terms: the reader's constructor gives
// back the standard ones only, so rules using any other term, or a term
// changed or moved, would not read back.
bool standardTerms(CBasicSettings& s, CBasicSettings& standard)
{
    if (s.m_userTerms.GetSize() != standard.m_userTerms.GetSize())
        return false;
    for (int t = 0; t < s.m_userTerms.GetSize(); ++t)
        if (!sameTerm(*s.m_userTerms[t], *standard.m_userTerms[t]))
            return false;
    return true;
}

bool writesUserTerms(const char* kind)
{
    return std::strcmp(kind, "linguistic") == 0 || std::strcmp(kind, "basic") == 0;
}

void checkUserTerms(CBasicSettings* s, double low, double high)
{
    // Expressions number user terms 0 to 99, and the description refuses a
    // 101st, so the file's reader never meets one.
    FUZZY_ASSERT(s->m_userTerms.GetSize() <= kMaxUserItems, "fuzzy/rb_write");
    for (int t = 0; t < s->m_userTerms.GetSize(); ++t) {
        CNamedElement<CFuzzySet>* term = s->m_userTerms[t];
        if (!writableTermNames(term->m_names))
            refuse("user term name", term->firstName());
        CFuzzyParamSet* set = dynamic_cast<CFuzzyParamSet*>(term->m_element);
        int type = -1;
        for (int k = 0; set && k < 4; ++k)
            if (std::strcmp(set->getName(), FSNames[k]) == 0)
                type = k;
        if (type < 0)
            refuse("user term of a kind the file cannot hold", term->firstName());
        // The reader places every user term on its description's context.
        if (set->getLowUniv() != s->contextLow() || set->getHighUniv() != s->contextHigh())
            refuse("user term on a universe other than its description's context",
                   term->firstName());
        // The parameters as the reader gets them back must still form a set.
        double p[8];
        double q[8];
        set->getParams(p);
        for (int k = 0; k < set->paramCnt(); ++k)
            q[k] = readBack(formatNumber(p[k]));
        CFuzzyParamSet* probe = rb_file::newParamSet(type, low, high);
        try {
            probe->setParams(q);
        } catch (ESyntax* e) {
            delete e;
            delete probe;
            refuse("user term parameters", term->firstName());
        }
        delete probe;
    }
}

// Everything the reader would refuse or read back otherwise, found before
// the file is touched.
void checkWritable(CRuleBase& rb)
{
    if (rb.m_comment && rb.m_comment[0] && !writableComment(rb.m_comment))
        refuse("comment", rb.m_comment);

    int inf = infRow(reinterpret_cast<void*>(rb.m_infMethod));
    // clang-format off
    FUZZY_ASSERT_TEXT(inf >= 0, "0", "fuzzy/rb_write");
    FUZZY_ASSERT_TEXT(defRow(reinterpret_cast<void*>(rb.m_defMethod)) >= 0, "0", "fuzzy/rb_write");
    // clang-format on
    bool linguistic = rb.getTypeOfBase() == enums::linguistic;
    if (linguistic != (inf != 7))
        refuse("inference method does not fit the type of description",
               CRuleBase::m_infTable[inf].key);
    // What the reader refuses for its cost is not written either.
    const std::string costly = linguistic && rb.m_defMethod == &SmoothDeffuzLingExpr
        ? smoothingRefusal(rb)
        : std::string();
    if (!costly.empty())
        refuse("defuzzification method too costly for this rule base", costly);
    if (rb_file::meaningPoints(rb) > rb_file::kMaxMeaningPoints)
        refuse("meanings need more discretized points than the reader takes",
               std::to_string(rb_file::meaningPoints(rb)));

    int nAnt = rb.nAntVar();
    int nVars = nAnt + rb.nSucVar();
    // The discretization the reader gives each variable, in file order.
    std::vector<int> readDisc(static_cast<std::size_t>(nVars));
    int lastDisc = rb_file::kDefaultDiscretization;
    for (int f = 0; f < nVars; ++f) {
        CFuzzyVariable* v = fileVar(rb, f);
        if (!writableVarName(v->m_name))
            refuse("variable name", v->m_name ? v->m_name : "");
        int target = aliasTarget(rb, f);
        // A Takagi-Sugeno or singleton consequent needs no grid.
        bool tesk = v->m_settings->isTesk();
        if (target >= 0) {
            if (!writableAliasName(fileVar(rb, target)->m_name))
                refuse("alias to a variable whose name an alias cannot hold",
                       fileVar(rb, target)->m_name);
            if (readerLookup(rb, f, fileVar(rb, target)->m_name) != target)
                refuse("alias to a variable whose name is not unique", fileVar(rb, target)->m_name);
            lastDisc = readDisc[static_cast<std::size_t>(f)]
                = readDisc[static_cast<std::size_t>(target)];
            if (!tesk && v->m_discretization != lastDisc)
                refuse("alias to a variable of another discretization", v->m_name);
            continue;
        }
        CSettings* s = v->m_settings;
        const char* kind = s->getName();
        if (!tesk && !writesUserTerms(kind) && std::strcmp(kind, "triang") != 0)
            refuse("description kind", kind);
        if (tesk && (linguistic || f < nAnt))
            refuse("Takagi-Sugeno or singleton description of this variable", v->m_name);
        if (!tesk && !linguistic && f >= nAnt)
            refuse("description of a Takagi-Sugeno or singleton consequent", v->m_name);
        double low = s->contextLow();
        double high = s->contextHigh();
        if (!std::isfinite(low) || !std::isfinite(high) || !(low < high))
            refuse("context", v->m_name);
        bool triang = std::strcmp(kind, "triang") == 0;
        if (!tesk) {
            CBasicSettings* bs = static_cast<CBasicSettings*>(s);
            std::unique_ptr<CBasicSettings> standard = sectionDescription(kind, low, high);
            if (!sameOperators(bs->m_modifiers, standard->m_modifiers))
                refuse("user modifiers the file cannot hold", v->m_name);
            if (!sameOperators(bs->m_operators, standard->m_operators))
                refuse("user connectives the file cannot hold", v->m_name);
            if (triang && !standardTerms(*bs, *standard))
                refuse("user terms of a triang description", v->m_name);
        }
        lastDisc = readDisc[static_cast<std::size_t>(f)]
            = writesUserTerms(kind) ? v->m_discretization : lastDisc;
        if (!gridArithmeticFits(low, high, lastDisc))
            refuse("context too wide for inference", v->m_name);
        if (triang && v->m_discretization != lastDisc)
            refuse("discretization of a triang description", v->m_name);
        if (!writesUserTerms(kind))
            continue;
        if (v->m_discretization < rb_file::kMinDiscretization
            || v->m_discretization > rb_file::kMaxDiscretization)
            refuse("discretization", v->m_name);
        std::string lowText;
        std::string highText;
        contextTexts(s, lowText, highText);
        if (CLinguisticSettings* ls = dynamic_cast<CLinguisticSettings*>(s)) {
            ATBasePar par;
            ls->getATBasePar(par);
            double p[4] = {par.m_smc2, par.m_mea1, par.m_centOfTerms, par.m_bic1};
            for (int k = 0; k < 4; ++k)
                p[k] = readBack(formatNumber(p[k]));
            // The values as read back must still be accepted.
            ATBasePar back;
            back.m_smc2 = p[0];
            back.m_mea1 = p[1];
            back.m_centOfTerms = p[2];
            back.m_bic1 = p[3];
            CLinguisticSettings probe(low, high);
            try {
                probe.setATBasePar(back);
            } catch (ESyntax* e) {
                delete e;
                refuse("lingparams", v->m_name);
            }
        }
        checkUserTerms(static_cast<CBasicSettings*>(s), readBack(lowText), readBack(highText));
    }

    for (int r = 0; r < rb.nRules(); ++r) {
        for (int i = 0; i < nAnt; ++i)
            if (!writableExpression(rb.getAntExpression(i, r)))
                refuse("expression", rb.getAntExpression(i, r) ? rb.getAntExpression(i, r) : "");
        for (int j = 0; j < rb.nSucVar(); ++j)
            if (!writableExpression(rb.getSucExpression(j, r)))
                refuse("expression", rb.getSucExpression(j, r) ? rb.getSucExpression(j, r) : "");
    }
}

void put(FILE* file, const std::string& s) { std::fwrite(s.data(), 1, s.size(), file); }

std::string variableSection(CRuleBase& rb, int kind, int k)
{
    int f = kind == 0 ? k : rb.nAntVar() + k;
    CFuzzyVariable* v = fileVar(rb, f);
    const std::string tag = (kind == 0 ? "AntVariable" : "SucVariable") + std::to_string(k + 1);
    std::string out = tag + "\n name=" + v->m_name + "\n";
    int target = aliasTarget(rb, f);
    if (target >= 0) {
        out += " settings=alias(" + std::string(fileVar(rb, target)->m_name) + ")\n";
    } else {
        CSettings* s = v->m_settings;
        const char* name = s->getName();
        std::string low;
        std::string high;
        contextTexts(s, low, high);
        out += std::string(" settings=") + name + "\n context=<" + low + "," + high + ">\n";
        if (writesUserTerms(name)) {
            out += " discretization=" + std::to_string(v->m_discretization) + "\n";
            if (CLinguisticSettings* ls = dynamic_cast<CLinguisticSettings*>(s)) {
                ATBasePar par;
                ls->getATBasePar(par);
                out += " lingparams=" + formatNumber(par.m_smc2) + " " + formatNumber(par.m_mea1)
                    + " " + formatNumber(par.m_centOfTerms) + " " + formatNumber(par.m_bic1) + "\n";
            }
            CBasicSettings* bs = static_cast<CBasicSettings*>(s);
            for (int t = 0; t < bs->m_userTerms.GetSize(); ++t) {
                CNamedElement<CFuzzySet>* term = bs->m_userTerms[t];
                CFuzzyParamSet* set = static_cast<CFuzzyParamSet*>(term->m_element);
                out += " UserTerm\n  name=";
                for (int n = 0; term->m_names[n]; ++n)
                    out += (n ? ", " : "") + std::string(term->m_names[n]);
                out += std::string("\n  type=") + set->getName() + "\n  parameters=";
                double p[8];
                set->getParams(p);
                for (int i = 0; i < set->paramCnt(); ++i)
                    out += " " + formatNumber(p[i]);
                out += "\n End_UserTerm\n";
            }
        }
    }
    return out + "End_" + tag + "\n\n";
}

// The whole file; the base has passed checkWritable. False when the stream
// reports an error.
bool writeBase(CRuleBase& rb, FILE* file)
{
    std::string head;
    if (rb.m_comment && rb.m_comment[0])
        head += std::string("!COMMENT!\n") + rb.m_comment + "\n!END_COMMENT!\n\n";
    head += std::string("TypeOfDescription=") + BaseNames[rb.getTypeOfBase()] + "\n";
    head += std::string("InfMethod=") + rb.getInfName(reinterpret_cast<void*>(rb.m_infMethod))
        + "\n";
    head += std::string("DefuzzMethod=") + rb.getDefName(reinterpret_cast<void*>(rb.m_defMethod))
        + "\n";
    head += std::string("UseFuzzyFilter=") + (rb.m_useFilter ? "true" : "false") + "\n\n";
    head += "NumberOfAntecedentVariables=" + std::to_string(rb.nAntVar()) + "\n";
    head += "NumberOfSuccedentVariables=" + std::to_string(rb.nSucVar()) + "\n";
    head += "NumberOfRules=" + std::to_string(rb.nRules()) + "\n\n";
    put(file, head);

    for (int k = 0; k < rb.nAntVar(); ++k)
        rb.writeFVar(file, 0, k);
    for (int k = 0; k < rb.nSucVar(); ++k)
        rb.writeFVar(file, 1, k);

    put(file, "RULES\n");
    std::string line;
    for (int r = 0; r < rb.nRules(); ++r) {
        line.clear();
        if (rb.m_enabled && !rb.m_enabled[r])
            line += '#';
        for (int i = 0; i < rb.nAntVar(); ++i)
            line += std::string(" \"") + rb.getAntExpression(i, r) + "\"";
        line += " |";
        for (int j = 0; j < rb.nSucVar(); ++j)
            line += std::string(" \"") + rb.getSucExpression(j, r) + "\"";
        line += '\n';
        put(file, line);
    }
    put(file, "END_RULES\n");
    return std::ferror(file) == 0;
}

} // namespace

int CRuleBase::writeFVar(FILE* file, int kind, int k)
{
    put(file, variableSection(*this, kind, k));
    return 0;
}

const char* CRuleBase::getInfName(void* method)
{
    int row = infRow(method);
    return row < 0 ? "" : m_infTable[row].key;
}

const char* CRuleBase::getDefName(void* method)
{
    int row = defRow(method);
    return row < 0 ? "" : m_defTable[row].key;
}

int CRuleBase::save(FILE* file)
{
    try {
        checkWritable(*this);
    } catch (ESyntax*) {
        std::fclose(file);
        throw;
    }
    bool written = writeBase(*this, file);
    bool closed = std::fclose(file) == 0;
    return written && closed ? 0 : -1;
}

int CRuleBase::savetofile(char* path)
{
    checkWritable(*this);
    if (path == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // A write that fails part-way leaves the file that was there.
    ReplacingFile file(path);
    if (file.stream() == nullptr)
        return -1;
    bool written = writeBase(*this, file.stream());
    // A file longer than the reader takes would not read back; the one that
    // was there stays.
    if (written && std::ftell(file.stream()) > rb_file::kMaxFileBytes) {
        errno = EFBIG;
        return -1;
    }
    bool finished = file.finish();
    return written && finished ? 0 : -1;
}

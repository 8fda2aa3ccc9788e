/*
 * Gives evaluative expressions their meanings as quadratic sets on the normalised context. Four
 * base parameters feed recomputeAtTerms, which fills the six points of the small, medium, big and
 * zero rows of m_atomPoints. recomputeModifConsts reads those rows to set the hedge coefficients
 * of each m_terms entry. getMeaning combines a row with an entry's coefficients. findSuitableTerm,
 * through findTerm, goes from a value to the best-fitting term, and getTypicalValue goes back from
 * a term to one value.
 */
#include "fuzzy/descriptions/linguistic_settings.h"

#include <cmath>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/lingset";

enum { ROW_SMALL = 0, ROW_MEDIUM = 1, ROW_BIG = 2, ROW_ZERO = 3 };

// These are the rows recomputeAtTerms starts from. With the default parameters its formulas give
// back exactly these points, e.g. m[5] = 0.4 + 2 * 0.6 * 0.096 / 0.8 = 0.544.
const double kResetPoints[4][6] = {{0, 0, 0, 0.05, 0.24, 0.36},
                                   {0.304, 0.348, 0.392, 0.408, 0.476, 0.544},
                                   {0.44, 0.6, 0.94, 1, 1, 1},
                                   {-0.05, -0.025, 0, 0, 0.025, 0.05}};

// Coefficients of extremely, significantly and very for small and big, as
// literals: 0.2 * 3 is one unit in the last place above 0.6.
const double kPowerHedges[3] = {0.2, 0.4, 0.6};

// Base parameters read from a file can push a hedged flank past its other
// end; such a meaning is refused rather than built out of order.
CFuzzyQuadraticSet* quadratic(const double* q, double k)
{
    // k is the normalised context's lower bound, -1 or 0; the upper bound passed is always 1.
    if (!CFuzzyQuadraticSet::admissible(q, k, 1))
        throw new ESyntax("no meaning for this expression", 0, nullptr);
    return new CFuzzyQuadraticSet(q[0], q[1], q[2], q[3], q[4], q[5], k, 1);
}

bool rowsInOrder(const double points[4][6])
{
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 6; ++i)
            if (!std::isfinite(points[r][i]) || (i > 0 && points[r][i - 1] > points[r][i]))
                return false;
    return true;
}
} // namespace

CLinguisticSettings::CLinguisticSettings(double low, double high)
    : CBasicSettings(low, high), m_smc2(0.05), m_bic1(0.94), m_mea1(0.304), m_centOfTerms(0.4)
{
    // recomputeModifConsts runs last because it reads both m_atomPoints and the entries added
    // here.
    setType();
    recomputeAtTerms();
    // The 25 entries are the only atom and hedge pairs getMeaning accepts: small and big with no
    // hedge or hedges 0 to 7, medium with none or 4 to 7, and zero with none or roughly. "not
    // small" and "very medium", for example, have no entry.
    auto add = [this](int atom, int hedge) { m_terms.Add(new CLingTerm(atom, hedge, 0, 0)); };
    for (int atom : {TERM_SMALL, TERM_BIG}) {
        add(atom, MOD_NONE);
        for (int h = MOD_EXTREMELY; h <= MOD_VERY_ROUGHLY; ++h)
            add(atom, h);
    }
    add(TERM_MEDIUM, MOD_NONE);
    for (int h = MOD_MORE_OR_LESS; h <= MOD_VERY_ROUGHLY; ++h)
        add(TERM_MEDIUM, h);
    add(AT_ZERO, MOD_NONE);
    add(AT_ZERO, MOD_ROUGHLY);
    recomputeModifConsts();
}

CLinguisticSettings::~CLinguisticSettings()
{
    for (int i = 0; i < m_terms.GetSize(); ++i)
        delete m_terms[i];
    m_terms.RemoveAll();
}

const char* CLinguisticSettings::getName() const { return "linguistic"; }

void CLinguisticSettings::setType() { m_symmetric = contextLow() == -contextHigh() ? 1 : 0; }

void CLinguisticSettings::setATBasePar(const ATBasePar& p)
{
    const double old[4] = {m_smc2, m_bic1, m_mea1, m_centOfTerms};
    // The parameters must be finite and ordered m_smc2 < m_mea1 < m_centOfTerms < m_bic1, and the
    // rows they give must also pass rowsInOrder.
    const bool ordered = std::isfinite(p.m_smc2) && std::isfinite(p.m_bic1)
        && std::isfinite(p.m_mea1) && std::isfinite(p.m_centOfTerms) && p.m_smc2 < p.m_mea1
        && p.m_mea1 < p.m_centOfTerms && p.m_centOfTerms < p.m_bic1;
    if (ordered) {
        m_smc2 = p.m_smc2;
        m_bic1 = p.m_bic1;
        m_mea1 = p.m_mea1;
        m_centOfTerms = p.m_centOfTerms;
        recomputeAtTerms();
        if (rowsInOrder(m_atomPoints))
            return;
    }
    // Values that would give meanings out of order are refused; they come
    // from rule-base files.
    m_smc2 = old[0];
    m_bic1 = old[1];
    m_mea1 = old[2];
    m_centOfTerms = old[3];
    // The rows are rebuilt from the restored values before the throw, so m_atomPoints matches the
    // old parameters again.
    recomputeAtTerms();
    throw new ESyntax("missing or bad parameter", 0, nullptr);
}

void CLinguisticSettings::getATBasePar(ATBasePar& p) const
{
    p.m_smc2 = m_smc2;
    p.m_bic1 = m_bic1;
    p.m_mea1 = m_mea1;
    p.m_centOfTerms = m_centOfTerms;
}

void CLinguisticSettings::recomputeAtTerms()
{
    double(&q)[4][6] = m_atomPoints;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 6; ++i)
            q[r][i] = kResetPoints[r][i];
    const double c = m_centOfTerms;
    double* s = q[ROW_SMALL];
    double* m = q[ROW_MEDIUM];
    double* b = q[ROW_BIG];
    s[3] = m_smc2;
    b[2] = m_bic1;
    m[0] = m_mea1;
    m[5] = c + 2 * (1 - c) * (c - m_mea1) / (2 * c);
    // h reduces to c - 0.392 for any nonzero c, so m[2] stays 0.392 and m[3] is its mirror about
    // c, 2c - 0.392.
    const double h = 2 * c * ((c - 0.392) * 0.5 / c);
    m[2] = c - h;
    m[3] = c + h;
    m[1] = (m[0] + m[2]) / 2;
    m[4] = (m[3] + m[5]) / 2;
    // s[5] lies below c by c - m[0] times (c - 0.36) / (c - 0.304). At the defaults c = 0.4 and
    // m[0] = 0.304 this distance is 0.04, which gives 0.36. s[4], b[0] and b[1] follow the same
    // pattern.
    s[5] = c - (c - m[0]) * (c - 0.36) / (c - 0.304);
    s[4] = s[5] - (c - s[3]) * (0.36 - 0.24) / (c - 0.05);
    b[0] = c + (m[5] - c) * (0.44 - c) / (0.544 - c);
    b[1] = b[0] + (b[2] - c) * (0.6 - 0.44) / (0.94 - c);
}

void CLinguisticSettings::recomputeModifConsts()
{
    // The condition's text is the assertion's message: keep it as written.
    // clang-format off
    FUZZY_ASSERT_TEXT((m_smc2 < m_mea1) && (m_mea1 < m_centOfTerms) && (m_centOfTerms < m_bic1),
                      "(m_smc2 < m_mea1) && (m_mea1 < m_centOfTerms) && (m_centOfTerms < m_bic1)",
                      kSource);
    // clang-format on
    const double c = m_centOfTerms;
    const double* s = m_atomPoints[ROW_SMALL];
    const double* m = m_atomPoints[ROW_MEDIUM];
    const double* b = m_atomPoints[ROW_BIG];
    // ds, db, dl and dr make very roughly (j = 4) land exactly on a midpoint. Small's q[3] becomes
    // (m[0] + m[1]) / 2 and big's q[2] becomes (m[5] + m[4]) / 2. Medium's q[2] becomes (s[5] +
    // s[4]) / 2 and its q[3] becomes (b[0] + b[1]) / 2. With the default rows, ds = ((0.304 +
    // 0.348) / 0.1 - 1) / 4 = 1.38.
    const double ds = ((m[0] + m[1]) / (2 * s[3]) - 1) / 4;
    const double db = ((m[5] + m[4] - 2 * b[3]) / (2 * (b[2] - b[3])) - 1) / 4;
    const double dl = ((s[5] + s[4] - 2 * c) / (2 * (m[2] - c)) - 1) / 4;
    const double dr = ((b[0] + b[1] - 2 * c) / (2 * (m[3] - c)) - 1) / 4;
    for (int i = 0; i < m_terms.GetSize(); ++i) {
        CLingTerm* t = m_terms[i];
        const int hedge = t->m_modifier;
        const int j = hedge - MOD_MORE_OR_LESS + 1; // 1..4 for ml, ro, qr, vr
        if (t->m_atom == TERM_SMALL || t->m_atom == TERM_BIG) {
            double k = 0;
            // Entries with no hedge get k = 0, and medium's unhedged entry keeps the 0 it was
            // built with; getMeaning reads no coefficient for either.
            if (hedge >= MOD_EXTREMELY && hedge <= MOD_VERY)
                k = kPowerHedges[hedge - MOD_EXTREMELY];
            else if (hedge == MOD_RATHER)
                k = 2.5;
            else if (hedge >= MOD_MORE_OR_LESS)
                k = 1 + j * (t->m_atom == TERM_SMALL ? ds : db);
            t->m_kL = t->m_kR = k;
        } else if (t->m_atom == TERM_MEDIUM && hedge >= MOD_MORE_OR_LESS) {
            t->m_kL = 1 + j * dl;
            t->m_kR = 1 + j * dr;
        }
    }
}

CFuzzyQuadraticSet* CLinguisticSettings::getMeaning(atTerms t, int hedge)
{
    const double k = m_symmetric ? -1 : 0;
    const int ti = t;
    if (ti < AT_SMALL || ti > AT_NEG_ZERO)
        throw new ESyntax("no meaning for this expression", 0, nullptr);
    const bool negative = ti >= AT_NEG_SMALL;
    // Signed forms share the unsigned entry: ti % 4 maps AT_NEG_BIG (10) and AT_POS_BIG (6) to 2.
    const int atom = ti % 4;
    if (negative && !m_symmetric)
        throw new ESyntax("negative term is not allowed in this context", 0, nullptr);
    const CLingTerm* entry = nullptr;
    for (int i = 0; i < m_terms.GetSize() && !entry; ++i)
        if (m_terms[i]->m_atom == atom && m_terms[i]->m_modifier == hedge)
            entry = m_terms[i];
    if (!entry)
        throw new ESyntax("no meaning for this expression", 0, nullptr);

    double q[6];
    for (int i = 0; i < 6; ++i)
        q[i] = m_atomPoints[atom][i];

    if (atom == AT_ZERO) {
        const double r = hedge == MOD_ROUGHLY ? 2 : 1;
        const double* z = m_atomPoints[ROW_ZERO];
        // Zero on a context that is not symmetric is its right half on [0, 1].
        const bool left = k == -1 && ti != AT_POS_ZERO;
        const bool right = k == 0 || ti != AT_NEG_ZERO;
        for (int i = 0; i < 3; ++i) {
            q[i] = left ? r * z[i] : 0;
            q[i + 3] = right ? r * z[i + 3] : 0;
        }
        return quadratic(q, k);
    }

    if (hedge != MOD_NONE) {
        const double c = m_centOfTerms;
        const double kL = entry->m_kL;
        const double kR = entry->m_kR;
        // r1 and r2 say where q[1] and q[4] sit within their flanks. The branches below keep these
        // ratios after moving a flank's ends, and a flank of zero width gives 0.
        const double r1 = q[2] != q[0] ? (q[2] - q[1]) / (q[2] - q[0]) : 0;
        const double r2 = q[3] != q[5] ? (q[4] - q[5]) / (q[3] - q[5]) : 0;
        const double* s = m_atomPoints[ROW_SMALL];
        const double* b = m_atomPoints[ROW_BIG];
        if (hedge == MOD_RATHER && atom == TERM_SMALL) {
            // Example with the default small row and kR = 2.5: q[5] = 0.36 * 2.5 / 3 = 0.3 and
            // q[3] = 0.125. With r2 about 0.387, q[4] comes to about 0.232.
            q[5] = q[5] * kR / 3;
            q[3] = q[3] * kR;
            q[4] = q[5] + (q[3] - q[5]) * r2;
        } else if (hedge == MOD_RATHER && atom == TERM_BIG) {
            q[0] = (kL / 3) * q[0] + (1 - kL / 3) * q[3];
            q[2] = kL * q[2] + (1 - kL) * q[3];
            q[1] = q[2] - (q[2] - q[0]) * r1;
        } else if (atom == TERM_MEDIUM) {
            // Medium's flanks move toward or away from c by kL and kR. Its left foot stops at the
            // middle of small's s[3] and s[4], and its right foot at the middle of big's b[1] and
            // b[2].
            for (int i = 0; i < 3; ++i)
                q[i] = kL * q[i] + (1 - kL) * c;
            if (q[0] < (s[3] + s[4]) / 2) {
                q[0] = (s[3] + s[4]) / 2;
                q[1] = q[2] - (q[2] - q[0]) * r1;
            }
            for (int i = 3; i < 6; ++i)
                q[i] = kR * q[i] + (1 - kR) * c;
            if (q[5] > (b[1] + b[2]) / 2) {
                q[5] = (b[1] + b[2]) / 2;
                q[4] = q[5] + (q[3] - q[5]) * r2;
            }
        } else if (atom == TERM_SMALL) {
            // Small's right flank scales from 0 by kR and may not pass c. Big's left flank, in the
            // branch below, scales about b[3] by kL and may not fall below c.
            for (int i = 3; i < 6; ++i)
                q[i] = kR * s[i];
            if (q[5] > c) {
                q[5] = c;
                q[4] = q[5] + (q[3] - q[5]) * r2;
            }
        } else {
            for (int i = 0; i < 3; ++i)
                q[i] = kL * b[i] + (1 - kL) * b[3];
            if (q[0] < c) {
                q[0] = c;
                q[1] = q[2] - (q[2] - q[0]) * r1;
            }
        }
    }
    if (negative) {
        // Mirroring about 0 also reverses the order, so the points stay ascending: the default
        // small row becomes -0.36, -0.24, -0.05, 0, 0, 0.
        const double mirrored[6] = {-q[5], -q[4], -q[3], -q[2], -q[1], -q[0]};
        return quadratic(mirrored, k);
    }
    return quadratic(q, k);
}

// Tries the same pairs that m_terms holds for atom and for medium, building each meaning as a new
// set that is deleted after one degree is read. Degrees are capped at 0.9, so when several
// candidates reach 0.9 the lower sharpness wins; in mode 2, extremely small (12) beats small (19).
// A candidate of degree 0 is never chosen, so when every degree is 0, t keeps the atom and hedge
// it came with.
int findTerm(CLingTerm* t, double d, int atom, CLinguisticSettings* s, int mode)
{
    double best = 0;
    int bestSharpness = 0;
    // Mode 0 admits only unhedged terms. Mode 1 adds more or less and, for every atom except
    // medium, very.
    auto admitted = [mode](int candidateAtom, int hedge) {
        if (mode == 0)
            return hedge == MOD_NONE;
        if (mode == 1)
            return hedge == MOD_NONE || hedge == MOD_MORE_OR_LESS
                || (candidateAtom != TERM_MEDIUM && hedge == MOD_VERY);
        return true;
    };
    auto consider = [&](int candidateAtom, int hedge) {
        if (!admitted(candidateAtom, hedge))
            return;
        CFuzzyQuadraticSet* set = s->getMeaning(static_cast<atTerms>(candidateAtom), hedge);
        double mu = set->getMembDeg(&d);
        delete set;
        if (mu > 0.9)
            mu = 0.9;
        const int sharpness = CLingTerm(candidateAtom, hedge, 0, 0).sharpness();
        if (mu > best || (mu > 0 && mu == best && sharpness < bestSharpness)) {
            t->m_atom = candidateAtom;
            t->m_modifier = hedge;
            best = mu;
            bestSharpness = sharpness;
        }
    };
    consider(atom, MOD_NONE);
    for (int h = MOD_EXTREMELY; h <= MOD_VERY_ROUGHLY; ++h)
        consider(atom, h);
    consider(TERM_MEDIUM, MOD_NONE);
    for (int h = MOD_MORE_OR_LESS; h <= MOD_VERY_ROUGHLY; ++h)
        consider(TERM_MEDIUM, h);
    return 0;
}

int CLinguisticSettings::findSuitableTerm(double x, CLingTerm* t, int mode)
{
    if (std::isnan(x))
        throw new ESyntax("value is not a number", 0, nullptr);
    const double low = contextLow();
    const double high = contextHigh();
    int sign;
    double d;
    // A symmetric context measures |x| against the bound on its own side: on [-10, 10], x = -4
    // gives the negative sign and d = 0.4, and x = 0 gets the positive sign. Other contexts clamp
    // d to [0, 1] and give no sign.
    if (m_symmetric) {
        if (x < 0) {
            sign = SIGN_NEG;
            d = x / low;
        } else {
            sign = SIGN_POS;
            d = x / high;
        }
        if (d > 1)
            d = 1;
    } else {
        sign = SIGN_NONE;
        d = (x - low) / (high - low);
        if (d < 0)
            d = 0;
        if (d > 1)
            d = 1;
    }
    if (d == 0) {
        t->m_atom = AT_ZERO;
        t->m_modifier = MOD_NONE;
    } else {
        // Values below m_centOfTerms are matched among the small terms and the rest among the big
        // ones; medium terms are tried in both cases.
        findTerm(t, d, d < m_centOfTerms ? TERM_SMALL : TERM_BIG, this, mode);
    }
    t->m_sign = sign;
    return 0;
}

double CLinguisticSettings::getTypicalValue(CLingTerm& t)
{
    // Only t's atom and hedge are read, not its sign.
    CFuzzyQuadraticSet* set = getMeaning(static_cast<atTerms>(t.m_atom), t.m_modifier);
    const bool small = t.m_atom == TERM_SMALL;
    double alpha = 0.8;
    double p = 0.7;
    // alpha picks the cut level and p the place within the cut. Unhedged small, with 0.8 and 0.7,
    // gives lo + 0.7 * (hi - lo). Big measures p from hi, and medium takes the middle of the cut.
    switch (t.m_modifier) {
    case MOD_EXTREMELY:
        alpha = 0.95;
        break;
    case MOD_VERY:
        alpha = small ? 0.8 : 0.85;
        break;
    case MOD_MORE_OR_LESS:
        alpha = 0.7;
        p = small ? 0.8 : 0.7;
        break;
    case MOD_ROUGHLY:
    case MOD_QUITE_ROUGHLY:
    case MOD_VERY_ROUGHLY:
        p = 0.9;
        break;
    default:
        break;
    }
    const CAlphaCut cut = set->getACut(alpha);
    delete set;
    const TInterval* iv = cut.intervalBounds(1, 1);
    const double lo = iv->low;
    const double hi = iv->high;
    if (small)
        return lo + (hi - lo) * p;
    if (t.m_atom == TERM_BIG)
        return hi - (hi - lo) * p;
    return (lo + hi) / 2;
}

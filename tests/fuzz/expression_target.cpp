// An expression text evaluated into its meaning by every description kind,
// and read as a Takagi-Sugeno consequent. Each ends in a meaning or in an
// ESyntax*, which is deleted; a meaning's degrees lie in [0, 1].

#include "fuzz_descriptions.h"
#include "fuzz_targets.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/sets/discrete_set.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace palvex_fuzz {

int expression(const std::uint8_t* data, std::size_t size)
{
    // Expression texts are C strings: they end at the first NUL.
    const std::string text(reinterpret_cast<const char*>(data),
                           std::find(data, data + size, 0) - data);
    for (CBasicSettings* d : fuzz_descriptions()) {
        try {
            std::unique_ptr<CFuzzyDiscreteSet> meaning(d->getDiscreteMeaning(text.c_str(), 21));
            FUZZ_CHECK(meaning != nullptr);
            for (int i = 0; i < meaning->m_totalMembNum; ++i)
                FUZZ_CHECK(meaning->m_membDeg[i] >= 0 && meaning->m_membDeg[i] <= 1);
        } catch (ESyntax* e) {
            delete e;
        }
    }
    static CTeskSettings tesk(0, 10);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    double coef[4] = {0, 0, 0, 0};
    try {
        tesk.getMeaning(buffer.data(), coef, 3);
    } catch (ESyntax* e) {
        delete e;
    }
    return 0;
}

} // namespace palvex_fuzz

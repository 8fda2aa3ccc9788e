// The syntax checker and the abbreviation translation on any text, for
// every description kind. The checker answers NULL or a new ESyntax; the
// translation always gives a new text.

#include "fuzz_descriptions.h"
#include "fuzz_targets.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/tesk_settings.h"

#include <algorithm>
#include <string>

namespace palvex_fuzz {

int syntax_check(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data),
                           std::find(data, data + size, 0) - data);
    for (CBasicSettings* d : fuzz_descriptions()) {
        delete d->checkSyntax(text.c_str());
        char* translation = d->abbrevToName(text.c_str());
        FUZZ_CHECK(translation != nullptr);
        delete[] translation;
    }
    static CTeskSettings tesk(0, 10);
    delete tesk.checkSyntax(text.c_str());
    return 0;
}

} // namespace palvex_fuzz

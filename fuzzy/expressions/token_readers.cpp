/*
 * Reads the name of a term, hedge or operator at a cursor and returns its index, moving the cursor
 * past the name. CBasicSettings looks only at the description's user-defined items, whose names
 * form null-terminated lists. CLinguisticSettings first tries the built-in vocabulary by full name
 * or abbreviation, with indices offset by ling_vocabulary::builtinBase, and falls back to the user
 * items. A miss returns -1 and leaves the cursor where it was.
 */
#include <cstring>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"

namespace {
// True, moving cursor past name and one blank, when name stands at cursor
// followed by a blank or the end.
bool takeName(char*& cursor, const char* name)
{
    const size_t n = std::strlen(name);
    // A name must end at a blank or at the end of the text, so "big" does not match "bigger"; one
    // following blank is consumed.
    if (n == 0 || std::strncmp(cursor, name, n) != 0 || (cursor[n] != ' ' && cursor[n] != '\0'))
        return false;
    cursor += n;
    if (*cursor == ' ')
        ++cursor;
    return true;
}

template <class ARRAY> int takeUserName(char*& cursor, const ARRAY& items)
{
    // The first item, and the first of its names, to match wins.
    for (int i = 0; i < items.GetSize(); ++i)
        for (char** name = items[i]->m_names; name && *name; ++name)
            if (takeName(cursor, *name))
                return i;
    return -1;
}

int takeBuiltin(char*& cursor, const char* const* names, const char* const* abbrevs,
                const int* order, int count)
{
    for (int k = 0; k < count; ++k) {
        // order, when given, sets the sequence in which entries are tried, as modifScanOrder does
        // for hedges; the returned value still uses the table index.
        const int i = order ? order[k] : k;
        // For each entry the full name is tried before the abbreviation.
        if (takeName(cursor, names[i]) || takeName(cursor, abbrevs[i]))
            return i + ling_vocabulary::builtinBase;
    }
    return -1;
}
} // namespace

int CBasicSettings::getTermI(char*& cursor) { return takeUserName(cursor, m_userTerms); }

int CBasicSettings::getModI(char*& cursor) { return takeUserName(cursor, m_modifiers); }

int CBasicSettings::getOpI(char*& cursor) { return takeUserName(cursor, m_operators); }

int CLinguisticSettings::getTermI(char*& cursor)
{
    const int i = takeBuiltin(cursor, ling_vocabulary::atTermNames, ling_vocabulary::atTermAbbrevs,
                              nullptr, ling_vocabulary::atTermCount);
    return i >= 0 ? i : CBasicSettings::getTermI(cursor);
}

int CLinguisticSettings::getModI(char*& cursor)
{
    const int i = takeBuiltin(cursor, ling_vocabulary::modifNames, ling_vocabulary::modifAbbrevs,
                              ling_vocabulary::modifScanOrder, ling_vocabulary::modifCount);
    return i >= 0 ? i : CBasicSettings::getModI(cursor);
}

int CLinguisticSettings::getOpI(char*& cursor)
{
    const int i = takeBuiltin(cursor, OpNam, OpAbb, nullptr, ling_vocabulary::opCount);
    return i >= 0 ? i : CBasicSettings::getOpI(cursor);
}

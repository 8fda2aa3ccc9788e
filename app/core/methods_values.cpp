/*
 * Holds one int per input control of the methods dialog in a map keyed by id. Every access first
 * checks the id against the control table, so an unknown id, or the id of a text or button, throws
 * std::out_of_range. effective_defaults() fills the map from the table. copy_into() and
 * store_control_value() write values into the settings record through each control's int or bool
 * member pointer.
 */
#include "app/core/methods_values.h"

#include <stdexcept>
#include <string>

namespace palvex {
namespace app {

namespace {

const ControlDef& input_control(int id)
{
    const ControlDef* c = find_control(id);
    if (!c || !c->isInput())
        throw std::out_of_range("no input control with id " + std::to_string(id));
    return *c;
}

void write_field(const ControlDef& c, int value, norva::data::Settings& settings)
{
    // A control has either an int field or a bool field. For a bool field any nonzero value counts
    // as true, so 2 stores true.
    if (c.intField)
        settings.*c.intField = value;
    else
        settings.*c.boolField = value != 0;
}

} // namespace

MethodsValues MethodsValues::effective_defaults()
{
    MethodsValues v;
    for (const ControlDef& c : methods_controls())
        if (c.isInput())
            v.values_[c.id] = c.effectiveValue;
    return v;
}

int MethodsValues::get(int id) const
{
    // Called only for its throw on a bad id.
    input_control(id);
    auto it = values_.find(id);
    // A valid id that was never set reads as 0, as in a default-constructed MethodsValues.
    return it == values_.end() ? 0 : it->second;
}

void MethodsValues::set(int id, int value)
{
    input_control(id);
    values_[id] = value;
}

void copy_into(const MethodsValues& values, norva::data::Settings& settings)
{
    for (const ControlDef& c : methods_controls())
        if (c.isInput())
            write_field(c, values.get(c.id), settings);
}

bool store_control_value(int id, int value, norva::data::Settings& settings, bool computing)
{
    const ControlDef& c = input_control(id);
    // The id is checked before this test, so a bad id still throws during a computation.
    if (computing && id != ids::predictorCount)
        return false;
    write_field(c, value, settings);
    return true;
}

} // namespace app
} // namespace palvex

/*
 * Hands host to make_analysis_commands(); the caller owns the returned commands.
 */
#include "app/core/result_commands.h"

#include "app/core/results/analysis_commands.h"

namespace palvex {
namespace app {

std::unique_ptr<ResultCommands> make_result_commands(ResultHost& host)
{
    return make_analysis_commands(host);
}

} // namespace app
} // namespace palvex

#include "forecasting/trends/trend_producer.h"

namespace norva {
namespace data {

double TrendProducer::getValue(unsigned t) { return getTrendValue(t); }

} // namespace data
} // namespace norva

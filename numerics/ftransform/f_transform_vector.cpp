#include "numerics/ftransform/f_transform_vector.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "numerics/ftransform/inverse_f_transform.h"

namespace norva {
namespace data {

FTransformVector::FTransformVector(unsigned period, double origin)
    : m_period(period), m_length(0), m_origin(origin) {}

double FTransformVector::halfPeriod() const { return m_period / 2.0; }

std::unique_ptr<FTransform> FTransformVector::getFTransform(doubleSubVector const& v) const {
  unsigned n = v.size();
  double h = halfPeriod();
  if (!(h > 0)) throw std::domain_error("Period has to be positive.");
  double parts = std::ceil(n / h);
  if (!(parts < INT_MAX)) throw std::domain_error("Period has to be positive.");
  int k = static_cast<int>(parts);

  yasper::ptr<Partition> partition(
      new EquidistantPartition(Interval(m_origin, m_origin + h * k), static_cast<unsigned>(k)));
  yasper::ptr<FuzzyCover> cover(new FuzzyTriangCover());
  FTransform::Coverings coverings;
  coverings.push_back(yasper::ptr<FuzzyCovering>(new FuzzyCovering(partition, cover)));

  std::unique_ptr<FTransform> ft(new FTransform(coverings));
  ft->beginComputation();
  std::vector<double> point(2);
  for (unsigned i = 0; i < n; ++i) {
    point[0] = i;
    point[1] = v[i];
    ft->computeData(point);
  }
  ft->endComputation();
  return ft;
}

doubleVector FTransformVector::computeFT(doubleSubVector const& v) {
  std::unique_ptr<FTransform> ft = getFTransform(v);
  MultiArray<FTransform::ArrayElement> const& c = ft->getComponents();
  unsigned count = static_cast<unsigned>(c.size());
  m_components.resize(count);
  for (unsigned j = 0; j < count; ++j) m_components[j] = c.getValue({j}).value;
  m_length = v.size();
  return m_components;
}

double FTransformVector::inverse(double x) const {
  if (x < 0 || x > m_length || std::isnan(x) || m_components.size() == 0)
    throw std::out_of_range("Value out of range");
  unsigned last = m_components.size() - 1;
  if (last == 0) return m_components[0];
  double h = halfPeriod();
  double q = std::floor((x - m_origin) / h);
  if (q >= 0 && q < last) return inverse_f_transform(m_components, m_period, x, m_origin);
  // Left of the first or at/after the last node: continue the nearest segment
  // instead of reading past the components.
  unsigned k = q < 0 ? 0 : last - 1;
  double l = k * h + m_origin;
  return ((l + h) - x) * m_components[k] / h + (x - l) * m_components[k + 1] / h;
}

}  // namespace data
}  // namespace norva

// The table of the three extrapolation methods (there is no code 2).
#include "extrapolation/methods.h"

namespace {
constexpr ExtrapolationMethod Methods[] = {
    {1, "Linear ", " Linearly"},
    {3, "Exponential ", " Exponentially"},
    {4, "Mean of L./E. ", " by Mean of Linear and Exponential"},
};
}  // namespace

const ExtrapolationMethod* MethodOf(double exType) {
  for (const ExtrapolationMethod& method : Methods) {
    if (method.code == exType) return &method;
  }
  return nullptr;
}
